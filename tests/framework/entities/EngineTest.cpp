/*
 * Checks entities, node lists, handles and systems of the engine. An entity joins a node list once
 * it has the components that the node type refers to, and leaves it when one of them is removed or
 * replaced. Listeners and systems write what they see into a shared log, so the tests can compare
 * the exact order of events. Many of the changes are made from inside a listener, a walk or an
 * update. What is removed stays readable until the stage releases it.
 */
#include "framework/entities/Engine.h"

#include "framework/display/Stage.h"

#include <gmock/gmock.h>

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

struct Shirt {
    int number = 0;
};
struct Marker {
    int value = 0;
};
struct ShirtNode : Node {
    Shirt& shirt;
};
struct MarkedNode : ShirtNode {
    Marker& marker;
};
struct MarkerNode : Node {
    const Marker& marker;
};

template <char NAME>
struct NamedSystem {
    Log& log;
    Engine& engine;
    std::function<void()> onUpdate;
    Subscriptions subscriptions;

    void initialize() {
        subscriptions += engine.nodes<ShirtNode>().nodeAdded.connect([this] { log.push_back({NAME, '+'}); });
    }

    // Logs after calling onUpdate, which shows that a system removed during its own update still
    // finishes it.
    void update() {
        if (onUpdate)
            onUpdate();
        log.push_back({NAME});
    }
};

struct Entities : testing::Test {
    Stage stage{{100, 100}};
    Injector injector;
    Engine engine{injector, stage};
    Log log;
    Subscriptions subscriptions;

    Entities() { injector.mapValue(log); }

    Entity& addPlayer(int number) {
        auto entity = std::make_unique<Entity>(std::to_string(number));
        entity->add<Shirt>(number);
        return engine.addEntity(std::move(entity));
    }

    template <class NodeType>
    Log listed() {
        Log names;
        for (const Node& node : engine.nodes<NodeType>())
            names.push_back(node.entity.name());
        return names;
    }

    /// Writes down the list's events, each with the value of the node's marker.
    template <class NodeType>
    void listenTo(const std::string& list) {
        // list is captured by value, since the events arrive after listenTo() has returned.
        const auto note = [&](char event) {
            return [=, this](NodeType& node) { log.push_back(list + event + std::to_string(node.marker.value)); };
        };
        subscriptions += engine.nodes<NodeType>().nodeAdded.connect(note('+'));
        subscriptions += engine.nodes<NodeType>().nodeRemoved.connect(note('-'));
    }
};

TEST_F(Entities, ListsKeepTheOrderInWhichEntitiesCameToFormTheirNodes) {
    Entity& one = addPlayer(1);
    Entity& two = addPlayer(2);
    Entity& three = addPlayer(3);
    three.add<Marker>();
    two.add<Marker>();
    EXPECT_THAT(listed<MarkedNode>(), ElementsAre("2", "3")) << "a new list starts in the engine's order";

    one.add<Marker>();
    // Adding a component that the entity already has replaces it, so two leaves the list and joins
    // again at the end.
    two.add<Marker>();
    EXPECT_THAT(listed<MarkedNode>(), ElementsAre("3", "1", "2"));

    one.remove<Shirt>();
    engine.removeEntity(three);
    // A second removal does nothing. The reference is still good here because the stage has not
    // released the entity yet.
    engine.removeEntity(three);
    EXPECT_THAT(listed<MarkedNode>(), ElementsAre("2"));
    EXPECT_THAT(listed<MarkerNode>(), ElementsAre("1", "2"));
}

TEST_F(Entities, OneObjectMayGoUnderTwoKeys) {
    // Marker and Shirt lie at different places inside a Bib, so each key needs a pointer converted
    // to its own type. Bib itself was not used as a key, which is why asking for it throws.
    struct Bib : Marker, Shirt {};
    Entity& entity = engine.addEntity(std::make_unique<Entity>());
    const auto bib = std::make_shared<Bib>(Bib{{4}, {7}});
    entity.share<Marker>(bib);
    entity.share<Shirt>(bib);

    EXPECT_EQ(engine.nodes<MarkedNode>().first()->marker.value, 4);
    EXPECT_EQ(engine.nodes<MarkedNode>().first()->shirt.number, 7);
    EXPECT_FALSE(entity.has<Bib>());
    EXPECT_THROW(entity.get<Bib>(), std::logic_error);
}

TEST_F(Entities, NamesAreUniqueWhileTheirEntitiesAreInTheEngine) {
    Entity& one = addPlayer(1);
    engine.addEntity(std::make_unique<Entity>());
    engine.addEntity(std::make_unique<Entity>());
    EXPECT_EQ(engine.getEntityByName("1"), &one);
    EXPECT_THROW(addPlayer(1), std::logic_error);

    engine.removeAllEntities();
    EXPECT_EQ(engine.getEntityByName("1"), nullptr);
    EXPECT_NO_THROW(addPlayer(1));
}

TEST_F(Entities, ReplacingAComponentAnnouncesTheOldOneToAllListsBeforeTheNewOne) {
    listenTo<MarkedNode>("a");
    listenTo<MarkerNode>("b");
    Entity& one = addPlayer(1);
    one.add<Marker>(1);
    one.add<Marker>(2);
    engine.removeEntity(one);
    EXPECT_THAT(log, ElementsAre("a+1", "b+1", "a-1", "b-1", "a+2", "b+2", "a-2", "b-2"));
}

// The first listener of list "a" logs "a+5"; the second takes the marker away while it is being
// announced, so "a-5" is logged from inside that call. The node can still be read afterwards. List
// "b" hears neither an arrival nor a removal.
TEST_F(Entities, AListNeverHearsOfAComponentThatAnEarlierListenerTookAway) {
    listenTo<MarkedNode>("a");
    listenTo<MarkerNode>("b");
    subscriptions += engine.nodes<MarkedNode>().nodeAdded.connect([&](MarkedNode& node) {
        node.entity.remove<Marker>();
        log.push_back("still " + std::to_string(node.marker.value));
    });
    addPlayer(1).add<Marker>(5);
    EXPECT_THAT(log, ElementsAre("a+5", "a-5", "still 5"));
    EXPECT_THAT(listed<MarkerNode>(), IsEmpty());
}

// The new marker is added before list "b" has heard that the old one is gone. List "a" announces
// it at once, while "b" still reports the removal before the arrival, so the events of each list
// stay in pairs.
TEST_F(Entities, AComponentThatAListenerPutsBackReachesEveryListOnce) {
    listenTo<MarkedNode>("a");
    listenTo<MarkerNode>("b");
    subscriptions += engine.nodes<MarkedNode>().nodeRemoved.connect([](Node& node) { node.entity.add<Marker>(2); });
    Entity& one = addPlayer(1);
    one.add<Marker>(1);
    one.remove<Marker>();
    EXPECT_THAT(log, ElementsAre("a+1", "b+1", "a-1", "a+2", "b-1", "b+2"));
}

TEST_F(Entities, AWalkSkipsWhatIsRemovedAndDoesNotReachWhatIsAdded) {
    for (int number = 1; number <= 6; ++number)
        addPlayer(number);
    for (ShirtNode& node : engine.nodes<ShirtNode>()) {
        if (node.shirt.number == 2) {
            for (const char* name : {"1", "2", "3"})
                engine.removeEntity(*engine.getEntityByName(name));
            // Replacing the shirt moves 5 to the end of the list, where it counts as added, so the
            // walk visits neither it nor 7.
            engine.getEntityByName("5")->add<Shirt>(5);
            addPlayer(7);
        }
        log.push_back(std::to_string(node.shirt.number));
    }
    EXPECT_THAT(log, ElementsAre("1", "2", "4", "6"));
    EXPECT_THAT(listed<ShirtNode>(), ElementsAre("4", "6", "5", "7"));
}

TEST_F(Entities, SortingKeepsTheOrderOfEquals) {
    for (const int number : {21, 12, 20, 11})
        addPlayer(number);
    // The tens alone are compared, so 21, 12, 20, 11 become 12, 11, 21, 20. Taking out 21 then
    // shows that a sorted list still handles removals.
    engine.nodes<ShirtNode>().sort([](auto& a, auto& b) { return a.shirt.number / 10 < b.shirt.number / 10; });
    engine.removeEntity(*engine.getEntityByName("21"));
    EXPECT_THAT(listed<ShirtNode>(), ElementsAre("12", "11", "20"));
}

TEST_F(Entities, AHandleOutlivesAMarkerButNotItsEntity) {
    Entity& one = addPlayer(1);
    one.add<Marker>();
    // The handle is made from a MarkedNode, which goes when the marker does. It still finds the
    // player's shirt afterwards, so it follows the entity and not that one node.
    const Handle<ShirtNode> player = engine.nodes<MarkedNode>().first();
    one.remove<Marker>();
    stage.releaseRetired();
    EXPECT_EQ(player->shirt.number, 1);
    EXPECT_TRUE(player == *engine.nodes<ShirtNode>().first());
    EXPECT_FALSE(player == engine.nodes<ShirtNode>().find(addPlayer(2)));

    engine.removeEntity(one);
    EXPECT_FALSE(player);
    // Once the entity is removed the handle tests false, yet it can be read until the stage
    // releases the entity. After that get() returns null and dereferencing throws, as it does for
    // an empty handle.
    EXPECT_EQ(player->shirt.number, 1);
    stage.releaseRetired();
    EXPECT_EQ(player.get(), nullptr);
    EXPECT_THROW(*player, std::logic_error);
    EXPECT_THROW(*Handle<Entity>(), std::logic_error);
}

TEST_F(Entities, SystemsRunByPriorityAndMayBeSwappedDuringATick) {
    auto& a = engine.addSystem<NamedSystem<'a'>>(5);
    engine.addSystem<NamedSystem<'b'>>(5);
    engine.addSystem<NamedSystem<'c'>>(1);
    engine.update();
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("c", "a", "b"));

    a.onUpdate = [&] {
        // The system removes itself and b, then adds d. The new player makes c and d log "c+" and
        // "d+", but not a, whose subscription ended with its removal. b no longer runs in this
        // tick, and d does not run until the next.
        engine.removeSystem<NamedSystem<'a'>>();
        engine.removeSystem<NamedSystem<'b'>>();
        engine.addSystem<NamedSystem<'d'>>(7);
        addPlayer(1);
    };
    engine.update();
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("c", "c+", "d+", "a"));

    engine.update();
    engine.removeAllSystems();
    engine.update();
    addPlayer(2);
    EXPECT_THAT(log, ElementsAre("c", "d"));
}

} // namespace
} // namespace tormalo

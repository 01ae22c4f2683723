#pragma once
/// The entity engine: it owns the entities, keeps the node lists and runs the systems.
///
/// A system is built by the injector, like a mediator: a struct of references, or a class whose constructor takes them.
/// It has what it needs of these: `initialize()`, which runs when it is added; `update()`, on every tick; a member
/// `Subscriptions subscriptions`, which end when it is removed; and `destroy()`, which runs after that.
///
///     struct RenderSystem {
///         Engine& engine;
///         NodeList<RenderNode>& nodes = engine.nodes<RenderNode>();
///         Subscriptions subscriptions;
///
///         void initialize() { subscriptions += nodes.nodeAdded.connect([this](RenderNode& node) { attach(node); }); }
///         void update();
///     };

#include "framework/context/Injector.h"
#include "framework/entities/NodeList.h"

#include <string_view>

namespace tormalo {

class Stage;

/// Entities, components and systems may be added and removed at any time. What is removed stays readable until the
/// frame ends, whether or not the engine is being updated.
class Engine {
public:
    Engine(Injector& injector, Stage& stage) : injector_(injector), stage_(stage) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Throws when the entity's name is in use.
    Entity& addEntity(std::unique_ptr<Entity> entity);

    /// Does nothing when the entity has been removed already.
    void removeEntity(Entity& entity);
    void removeAllEntities();

    /// Null when there is none.
    Entity* getEntityByName(std::string_view name) const;
    std::size_t entityCount() const { return entities_.size(); }

    /// The list is made on first request and lives as long as the engine. Lists hear of a change in that order.
    template <class NodeType>
    NodeList<NodeType>& nodes() {
        const std::size_t type = TypeId<NodeListBase>::of<NodeType>();
        if (type >= listsByType_.size() || !listsByType_[type])
            addList(type, std::make_unique<NodeList<NodeType>>());
        return static_cast<NodeList<NodeType>&>(*listsByType_[type]);
    }

    /// Systems run by rising priority, and at equal priority in order of adding. `given` goes to the injector.
    template <class System, class... Given>
    System& addSystem(int priority, Given&... given) {
        auto running = std::make_shared<Running<System>>(injector_, *this, given...);
        System& system = running->system;
        running->priority = priority;
        insertSystem(std::move(running));
        if constexpr (requires { system.initialize(); })
            system.initialize();
        return system;
    }

    /// Null when there is none.
    template <class System>
    System* findSystem() const {
        RunningSystem* running = findRunning(typeid(Running<System>));
        return running ? &static_cast<Running<System>*>(running)->system : nullptr;
    }

    /// Does nothing when there is none.
    template <class System>
    void removeSystem() {
        if (RunningSystem* running = findRunning(typeid(Running<System>)))
            removeRunning(*running);
    }

    void removeAllSystems();

    /// One tick. A system that is removed meanwhile does not run; one that is added meanwhile runs from the next tick
    /// on.
    void update();

private:
    friend class Entity;

    struct RunningSystem {
        virtual ~RunningSystem() = default;
        virtual void update() = 0;
        virtual void end() = 0;

        int priority = 0;
        bool isRemoved = false;
    };

    template <class System>
    struct Running final : RunningSystem {
        template <class... Given>
        explicit Running(Injector& injector, Given&... given) : system(injector.create<System>(given...)) {}

        void update() override {
            if constexpr (requires { system.update(); })
                system.update();
        }

        void end() override {
            if constexpr (requires { system.subscriptions; })
                system.subscriptions.clear();
            if constexpr (requires { system.destroy(); })
                system.destroy();
        }

        System system;
    };

    void addList(std::size_t type, std::unique_ptr<NodeListBase> list);
    void reviewEntity(Entity& entity);
    void reviewComponent(Entity& entity, std::size_t key);
    void retire(std::shared_ptr<void> removed);

    void insertSystem(std::shared_ptr<RunningSystem> running);
    RunningSystem* findRunning(const std::type_info& type) const;
    void removeRunning(RunningSystem& running);

    Injector& injector_;
    Stage& stage_;
    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<std::unique_ptr<NodeListBase>> lists_;
    std::vector<NodeListBase*> listsByType_;
    std::vector<std::shared_ptr<RunningSystem>> systems_;
    std::vector<RunningSystem*> dueThisTick_;
};

/// A type of node as a value, for a signal to carry: `nodeClass<BallNode>`.
using NodeClass = NodeListBase& (*)(Engine&);

template <class NodeType>
NodeListBase& nodeClass(Engine& engine) {
    return engine.nodes<NodeType>();
}

} // namespace tormalo

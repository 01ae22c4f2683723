/*
 * Checks how signals, mapped commands, injected objects and view mediators work together. A
 * dispatched word travels from the signal through the command map to commands that the injector
 * fills in, and they append to one shared diary. The tests compare that text with an exact string,
 * so it shows which commands ran as well as their order.
 */
#include "framework/context/CommandMap.h"
#include "framework/context/MediatorMap.h"

#include <gtest/gtest.h>

namespace tormalo {
namespace {

struct Diary {
    std::string text;
    Done pending;
};

struct WordSignal : Signal<std::string> {};

template <char MARK>
struct Write {
    const std::string& word;
    Diary& diary;

    void execute() { diary.text += MARK + word; }
};

struct UnmapB {
    CommandMap& commands;

    void execute() { commands.unmap<WordSignal, Write<'b'>>(); }
};

struct Wait {
    Diary& diary;

    void execute(const Done& done) { diary.pending = done; }
};

struct NothingWrittenGuard {
    const Diary& diary;

    bool approve() const { return diary.text.empty(); }
};

struct Context : testing::Test {
    // Declared first because commands is built from it and so has to be destroyed before it.
    Injector injector;
    CommandMap commands{injector};
    Diary diary;
    // No test maps WordSignal beforehand, yet commands mapped to the type answer this very
    // reference, so the injector has to hand out one shared signal.
    WordSignal& word = injector.get<WordSignal>();

    Context() {
        injector.mapValue(commands);
        injector.mapValue(diary);
    }
};

TEST(Signal, SkipsWhoLeftAndWhoJoinedDuringADispatch) {
    Signal<int> signal;
    std::string heard;
    Subscription first, second, late;
    first = signal.connect([&] {
        // The listener goes on using its captures after disconnecting itself, so its function must
        // stay alive until it returns. The first dispatch yields "first " alone; the second
        // reaches only the late listener.
        first.disconnect();
        second.disconnect();
        late = signal.connect([&](int value) { heard += "late" + std::to_string(value); });
        heard += "first ";
    });
    second = signal.connect([&] { heard += "second "; });
    signal.dispatch(1);
    signal.dispatch(2);
    EXPECT_EQ(heard, "first late2");
}

TEST(Signal, MayBeDestroyedByItsListenerAndBeforeItsSubscription) {
    auto signal = std::make_unique<Signal<>>();
    const Subscription subscription = signal->connect([&] { signal.reset(); });
    signal->dispatch();
    EXPECT_FALSE(subscription.isConnected());
}

// The listener is connected first, yet "!" follows "c1". Mapping Write<'a'> twice adds nothing,
// and mapOnce lets 'b' answer the first word alone; after unmapAll the third word leaves just "!".
TEST_F(Context, CommandsRunInMappingOrderAndBeforeListeners) {
    const Subscription listener = word.connect([&] { diary.text += "!"; });
    commands.map<WordSignal, Write<'a'>>();
    commands.mapOnce<WordSignal, Write<'b'>>();
    commands.map<WordSignal, Write<'c'>>();
    commands.map<WordSignal, Write<'a'>>();
    word.dispatch("1");
    word.dispatch("2");
    commands.unmapAll<WordSignal>();
    word.dispatch("3");
    EXPECT_EQ(diary.text, "a1b1c1!a2c2!!");
}

TEST_F(Context, ACommandUnmappedDuringTheDispatchDoesNotRun) {
    commands.map<WordSignal, UnmapB>();
    commands.map<WordSignal, Write<'b'>>();
    commands.map<WordSignal, Write<'c'>>();
    word.dispatch("1");
    EXPECT_EQ(diary.text, "c1");
}

TEST_F(Context, ASequenceWaitsAsksGuardsLateAndGoesOnAfterAFailure) {
    struct Inner : Sequence<Write<'a'>, Wait> {};
    struct Macro : Sequence<Inner, Guarded<Write<'b'>, NothingWrittenGuard>, Write<'c'>> {};
    std::optional<bool> outcome;
    // The string is a temporary, gone when this statement ends, yet 'c' still writes it after the
    // wait, so the run has to keep the payload.
    runCommand<Macro>(
        injector, [&](bool success) { outcome = success; }, std::string("1"));
    EXPECT_EQ(diary.text, "a1");
    EXPECT_EQ(outcome, std::nullopt);
    // The failure ends Inner but not Macro. The guard is asked now, when the text is "a1", so 'b'
    // is skipped; asked at the start, it would have approved.
    diary.pending(false);
    EXPECT_EQ(diary.text, "a1c1");
    EXPECT_EQ(outcome, false);
}

TEST_F(Context, TheInjectorBuildsASingletonOnceAndNamesWhatIsMissing) {
    struct Reader {
        explicit Reader(Diary& read) : diary(read) {}
        Diary& diary;
    };
    EXPECT_THROW(injector.get<Reader>(), std::logic_error);
    injector.mapSingleton<Reader>();
    EXPECT_EQ(&injector.get<Reader>().diary, &diary);
    EXPECT_EQ(&injector.get<Reader>(), &injector.get<Reader>());
}

// A model is lent to what the injector builds: a copy would go its own way unnoticed, so it does not compile.
struct CopiesTheDiary {
    Diary diary;
    WordSignal& word;
};
struct CopiesTheWord {
    std::string word;
    Diary& diary;
};
static_assert(Injector::canCreate<Write<'a'>, const std::string>);

TEST(Injector, FillsReferencesOnlyAndTakesOnlyTheGivenPayloadByValue) {
    EXPECT_FALSE(Injector::canCreate<CopiesTheDiary>);
    EXPECT_TRUE((Injector::canCreate<CopiesTheWord, const std::string>));
    EXPECT_FALSE(Injector::canCreate<CopiesTheWord>);
}

struct PopupView : Sprite {};

struct PopupMediator {
    PopupView& view;
    WordSignal& word;
    Diary& diary;
    Subscriptions subscriptions;

    void initialize() {
        subscriptions += word.connect([this] {
            // Removing the view calls destroy() at once, which writes "gone " before the name is
            // added. The view and the mediator are both used after that, so neither may be freed
            // inside this call.
            view.removeFromParent();
            diary.text += view.name;
        });
    }

    void destroy() { diary.text += "gone "; }
};

TEST_F(Context, AMediatorMayRemoveItsOwnViewAndHearsNothingAfterwards) {
    Stage stage({100, 100});
    MediatorMap mediators(injector, stage);
    mediators.map<PopupView, PopupMediator>();
    auto holder = std::make_shared<Sprite>();
    auto& view = holder->add<PopupView>();
    view.name = "popup";
    const auto alive = view.watch();
    stage.addChild(holder);

    word.dispatch("");
    word.dispatch("");
    EXPECT_EQ(diary.text, "gone popup");
    EXPECT_FALSE(alive.expired());
    stage.releaseRetired();
    EXPECT_TRUE(alive.expired());
}

} // namespace
} // namespace tormalo

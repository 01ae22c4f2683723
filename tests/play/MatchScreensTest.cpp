#include "base/layer/LayerSignals.h"
#include "game/engine/PlayerView.h"
#include "game/gameplay/booster/BoosterModel.h"
#include "game/gameplay/game/TurnSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/shoot/ShootSignals.h"
#include "game/gui/match/BoosterViews.h"
#include "game/gui/match/CutsceneScreenViews.h"
#include "game/gui/match/MatchScreenView.h"
#include "game/gui/result/ResultScreenView.h"
#include "game/gui/screennavigator/ScreenSignals.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

/// The first object of that class at or below the root, back to front.
template <class T>
T* find(DisplayObject& root) {
    if (auto* found = dynamic_cast<T*>(&root))
        return found;
    if (auto* sprite = dynamic_cast<Sprite*>(&root))
        for (const auto& child : sprite->children())
            if (T* found = find<T>(*child))
                return found;
    return nullptr;
}

struct MatchScreens : GameTest {
    MatchScreens() { game.get<ShowMenuScreenSignal>().dispatch({ScreenConstants::HOME}); }

    void addToLayer(std::shared_ptr<DisplayObject> view, LayerConstants layer = LayerConstants::GAME_BLOCK) {
        game.get<AddToLayerSignal>().dispatch({layer, std::move(view)});
    }

    /// A match between two teams of the game, as it stands at its end.
    MatchVO& playedMatch(ScoreVO score, PlayerControllerEnum guestController) {
        const auto& teams = game.get<FootballTeamModel>();
        MatchVO& played = game.get<MatchModel>().currentMatchVO;
        played.homeTeam = teams.createTeamById(teams.singlePlayerTeams().front());
        played.homeTeam.origin = OriginEnum::HOME;
        played.guestTeam = teams.createTeamById(teams.singlePlayerTeams().back());
        played.guestTeam.playerController = guestController;
        played.scoreVO = score;
        return played;
    }
};

TEST_F(MatchScreens, ThePauseMenuAndCutscenesHideTheWholeScreenAndTheLastWordCounts) {
    game.get<ShowMenuScreenSignal>().dispatch({ScreenConstants::MATCH});
    game.step(0.5);
    EXPECT_FALSE(game.canPress("BUTTON_PAUSE")) << "not before the match has started";
    find<MatchScreenView>(game.get<Stage>())->showMenus();
    game.get<TimeCountChangedSignal>().dispatch(0);
    const std::string clock = game.get<MatchModel>().getTimeString();
    EXPECT_TRUE(game.shows(clock));

    game.press("BUTTON_PAUSE");
    game.step(0.5);
    EXPECT_FALSE(game.shows(clock));
    EXPECT_FALSE(game.canPress("BUTTON_PAUSE"));
    game.get<CutsceneStateChangedSignal>().dispatch(true);
    game.press("BUTTON_RESUME");
    game.step(0.5);
    EXPECT_TRUE(game.shows(clock)) << "a resume shows the screen even during a cutscene";
    EXPECT_TRUE(game.canPress("BUTTON_PAUSE"));
    EXPECT_FALSE(game.canPress("BUTTON_RESUME"));

    game.get<CutsceneStateChangedSignal>().dispatch(true);
    EXPECT_FALSE(game.shows(clock));
    game.get<CutsceneStateChangedSignal>().dispatch(false);
    EXPECT_TRUE(game.shows(clock));
}

TEST_F(MatchScreens, ABannerGoesByItsClipOrASelectionAndTheGoalOneAlsoByATap) {
    enum class Closer { CLIP, TAP, SELECTION };
    struct Case {
        std::function<std::shared_ptr<BaseUiView>()> make;
        Closer closer;
        bool closes; ///< Before its clip has ended.
        int kickOffs;
        int celebrations;
    };
    const auto kickOff = [] { return std::make_shared<KickOffScreenView>(); };
    const auto stateChange = [] { return std::make_shared<StateChangeScreenView>("second halftime"); };
    const auto goal = [] { return std::make_shared<GoalScreenView>("2:1"); };
    using enum Closer;
    // The banners only report; what the match then does needs a board, and is not what is tested here.
    game.get<CommandMap>().unmapAll<KickOffSignal>();
    game.get<CommandMap>().unmapAll<AfterGoalCelebrationSignal>();
    for (const auto& [make, closer, closes, kickOffs, celebrations] : {
             Case{kickOff, TAP, false, 1, 0},
             Case{kickOff, SELECTION, true, 1, 0},
             Case{stateChange, TAP, false, 0, 0},
             Case{stateChange, CLIP, false, 0, 0},
             Case{goal, TAP, true, 0, 1},
             Case{goal, SELECTION, true, 0, 1},
             Case{goal, CLIP, false, 0, 1},
         }) {
        int kickOffsSeen = 0;
        int celebrationsSeen = 0;
        const Subscription kicking = game.get<KickOffSignal>().connect([&] { ++kickOffsSeen; });
        const Subscription celebrating = game.get<AfterGoalCelebrationSignal>().connect([&] { ++celebrationsSeen; });
        const std::shared_ptr<BaseUiView> banner = make();
        addToLayer(banner);
        game.step(0.5);
        EXPECT_FALSE(game.canPress("BUTTON_PLAY")) << "the banner takes every touch";
        if (closer == TAP)
            game.tap({480, 320});
        else if (closer == SELECTION)
            game.get<PlayerSelectedSignal>().dispatch({});
        EXPECT_EQ(banner->stage() == nullptr, closes) << typeid(*banner).name();
        game.step(3);
        EXPECT_EQ(banner->stage(), nullptr);
        EXPECT_TRUE(game.canPress("BUTTON_PLAY"));
        EXPECT_EQ(kickOffsSeen, kickOffs) << typeid(*banner).name();
        EXPECT_EQ(celebrationsSeen, celebrations) << typeid(*banner).name();
    }
}

TEST_F(MatchScreens, OnlyTheFirstBallCountsAndItsBoosterStartsTheMatchAfterItHasBeenShown) {
    std::vector<BoosterEnum> activated;
    const Subscription activating =
        game.get<BoosterActivatedSignal>().connect([&](BoosterEnum booster) { activated.push_back(booster); });
    addToLayer(std::make_shared<SelectBoosterView>());
    game.step(0.5);
    game.press("BOOSTER_2");
    EXPECT_FALSE(game.canPress("BOOSTER_0"));
    EXPECT_FALSE(game.canPress("BOOSTER_2"));
    game.step(2);
    EXPECT_THAT(activated, testing::IsEmpty()) << "the pick is shown first";
    game.step(1);
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(game.get<BoosterModel>().activeBooster, activated.front());
    EXPECT_FALSE(game.shows(boosterBonusText(activated.front()))) << "the overlay has gone";
}

TEST_F(MatchScreens, EveryOrderOfTheBoostersIsAsLikely) {
    std::map<std::vector<BoosterEnum>, int> orders;
    constexpr int DRAWS = 600;
    for (int draw = 0; draw < DRAWS; ++draw) {
        SelectBoosterView view;
        std::vector<BoosterEnum> order;
        for (const auto& element : find<BoosterElementView>(view)->parent()->children())
            order.push_back(static_cast<BoosterElementView&>(*element).boosterEnum);
        ++orders[order];
    }
    ASSERT_EQ(orders.size(), 6);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, DRAWS / 6, 35);
}

TEST_F(MatchScreens, TheResultComesInBeforeNextAndTheMusicIsTheHumanWinnersOrADraws) {
    using enum PlayerControllerEnum;
    struct Case {
        ScoreVO score;
        PlayerControllerEnum guest;
        std::string_view music;
        std::string_view homeFigure;
    };
    for (const auto& [score, guest, music, homeFigure] : {
             Case{{.home = 2, .guest = 1}, AI, "music_win", "idle_cheer"},
             Case{{.home = 1, .guest = 2}, AI, "music_loose", "idle_sad"},
             Case{{.home = 0, .guest = 3}, HUMAN, "music_win", "idle_sad"},
             Case{{.home = 2, .guest = 2, .inExtra = true}, AI, "music_win", "idle"},
         }) {
        const MatchVO& played = playedMatch(score, guest);
        std::vector<EndMatchVO> ends;
        const Subscription ending =
            game.get<EndMatchSignal>().connect([&](const EndMatchVO& end) { ends.push_back(end); });
        game.get<ShowMenuScreenSignal>().dispatch({ScreenConstants::MATCH_RESULT});
        game.step(1.2);
        EXPECT_FALSE(game.canPress("NEXT"));
        EXPECT_TRUE(game.device().recorder.isAudible(music)) << score.getResultAsString();
        game.step(0.5);
        EXPECT_TRUE(game.shows(score.getResultAsString()));
        auto* view = find<ResultScreenView>(game.get<Stage>());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->teamSelectionLeft.playerView->animationName(), homeFigure) << score.getResultAsString();
        game.press("NEXT");
        ASSERT_EQ(ends.size(), 1);
        EXPECT_EQ(ends.front().endMatchReason, EndMatchReasonEnum::REGULAR);
        EXPECT_EQ(ends.front().matchVO.scoreVO, played.scoreVO);
        game.get<ShowMenuScreenSignal>().dispatch({ScreenConstants::HOME});
        game.step(1);
    }
}

} // namespace
} // namespace tormalo

#include "base/layer/LayerModel.h"
#include "game/engine/BallEntityModel.h"
#include "game/engine/BoardComponents.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/engine/Transformations.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/tutorial/TutorialModel.h"
#include "game/tutorial/TutorialSpotlight.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"
#include "support/MatchShortcuts.h"
#include "support/MenuShortcuts.h"

#include <fmt/ranges.h>

namespace tormalo {
namespace {

using namespace testing;

constexpr int SAMPLE_SPACING = 16;

/// The colours at a grid of points of the screen.
std::vector<std::uint32_t> lookOf(GameHarness& game, glm::ivec2 size) {
    OffscreenRenderer& renderer = game.device().renderer;
    renderer.render(game.game().draw());
    std::vector<std::uint32_t> look;
    for (int y = SAMPLE_SPACING / 2; y < size.y; y += SAMPLE_SPACING)
        for (int x = SAMPLE_SPACING / 2; x < size.x; x += SAMPLE_SPACING)
            look.push_back(renderer.pixelAt(x, y));
    return look;
}

/// Pictures held at another sharpness differ a little along their edges.
bool areAlike(std::uint32_t one, std::uint32_t other) {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(one >> shift & 0xFF) - static_cast<int>(other >> shift & 0xFF)) < 40;
    });
}

OffsetCoord cellOf(const PlayerNode& player) {
    return Transformations::defaultHex().fromCubePos(player.cell());
}

OffsetCoord cellOfPlayer(GameHarness& game, int id) {
    for (const PlayerNode* player : game.get<PlayerEntityModel>().getAllPlayers())
        if (player->player.id == id)
            return cellOf(*player);
    throw std::runtime_error(fmt::format("There is no player {}", id));
}

/// What a player sees: the buttons and where they are, the texts and the picture.
struct Sight {
    std::vector<std::string> buttons;
    std::vector<std::string> texts;
    std::vector<std::uint32_t> look;
    std::vector<std::string> details; ///< What is too small to tell in the picture.
};

/// One game has only one runtime, so a scenario is played twice from the same seed: first in a game that starts at the
/// size, then in one that starts at the default size and whose window takes the new size at `resize`. Whatever the
/// second shows after its resize, the first showed at the same moment; and the second is tapped where the first showed
/// the button or the cell, as a player would tap who sees the screen.
class Replay {
public:
    Replay(glm::ivec2 size, bool offerTutorial) : size_(size), offerTutorial_(offerTutorial) {}

    TestGame& game() { return *game_; }

    /// Taps from here on go where the first game showed their targets.
    void resize() {
        hasResized_ = true;
        if (isSecond_)
            game_->resize(size_);
    }

    /// The first game remembers what it shows; the second must show the same.
    void look(std::vector<std::string> details = {}) {
        keepShot(*game_,
                 fmt::format("resize-{}-{}", isSecond_ ? "resized" : "fresh", isSecond_ ? nextSight_ : sights_.size()));
        Sight sight{{}, game_->texts(), lookOf(*game_, size_), std::move(details)};
        // Each installation has an id of its own, which the options show.
        std::erase_if(sight.texts, [](std::string_view text) { return text.starts_with("Version:"); });
        for (const auto& [name, position] : game_->buttons())
            sight.buttons.push_back(fmt::format("{} {:.0f},{:.0f}", name, position.x, position.y));
        if (!isSecond_) {
            sights_.push_back(std::move(sight));
            return;
        }
        SCOPED_TRACE(fmt::format("sight {}", nextSight_));
        ASSERT_LT(nextSight_, sights_.size());
        const Sight& wanted = sights_[nextSight_++];
        EXPECT_EQ(sight.buttons, wanted.buttons);
        EXPECT_EQ(sight.texts, wanted.texts);
        EXPECT_EQ(sight.details, wanted.details);
        long alike = 0;
        for (std::size_t point = 0; point < sight.look.size(); ++point)
            alike += areAlike(sight.look[point], wanted.look[point]);
        EXPECT_GT(static_cast<double>(alike), 0.99 * static_cast<double>(sight.look.size()));
    }

    void press(std::string_view name) {
        const auto buttons = game_->buttons();
        const auto button = std::ranges::find(buttons, name, &ReachableButton::name);
        if (button == buttons.end() && !(isSecond_ && hasResized_)) {
            ADD_FAILURE() << "No button " << name;
            return;
        }
        tap(button == buttons.end() ? Point{} : button->position);
    }

    void tapCell(OffsetCoord cell) { tap(cellOnScreen(*game_, cell)); }

    void play(const std::function<void(Replay&)>& scenario) {
        for (const bool second : {false, true}) {
            isSecond_ = second;
            hasResized_ = false;
            game_.emplace(
                HarnessOptions{.screenSize = second ? glm::ivec2{960, 640} : size_, .offerTutorial = offerTutorial_});
            scenario(*this);
            EXPECT_EQ(nextSight_, second ? sights_.size() : 0);
            game_.reset();
        }
    }

private:
    void tap(Point own) {
        if (!hasResized_)
            return game_->tap(own);
        if (!isSecond_)
            taps_.push_back(own);
        game_->tap(isSecond_ ? taps_.at(nextTap_++) : own);
    }

    glm::ivec2 size_;
    bool offerTutorial_;
    bool isSecond_ = false;
    bool hasResized_ = false;
    std::optional<TestGame> game_;
    std::vector<Sight> sights_;
    std::vector<Point> taps_;
    std::size_t nextSight_ = 0;
    std::size_t nextTap_ = 0;
};

TEST(Resize, MenusAndPopupsAreLaidOutAsAFreshStartAtTheNewSizeWouldLayThemOut) {
    struct Case {
        glm::ivec2 size;
        std::vector<std::string_view> presses; ///< From the home screen, a second apart.
        double beforeResize;                   ///< After the last press.
    };
    const std::array cases{
        Case{{1900, 800}, {}, 0},
        // The slide from home to the history mode ends at once.
        Case{{800, 800}, {"BUTTON_PLAY"}, 0.2},
        Case{{2560, 1080}, {"BUTTON_OPTIONS"}, 1},
        // The saga map's camera fits its cells again.
        Case{{2560, 1080}, {"BUTTON_PLAY", "BUTTON_PLAY"}, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{}x{} after {}", test.size.x, test.size.y, fmt::join(test.presses, ", ")));
        Replay(test.size, false).play([&](Replay& replay) {
            TestGame& game = replay.game();
            game.skipSplash();
            for (std::size_t index = 0; index < test.presses.size(); ++index) {
                replay.press(test.presses[index]);
                game.step(index + 1 < test.presses.size() ? 1 : test.beforeResize);
            }
            replay.resize();
            game.step(1);
            replay.look();
        });
    }
}

TEST(Resize, APopupOpenedOverTheOldScreenClosesByItsButtonWhereItNowIs) {
    Replay({1900, 800}, false).play([](Replay& replay) {
        TestGame& game = replay.game();
        game.skipSplash();
        replay.press("BUTTON_OPTIONS");
        game.step(1);
        replay.resize();
        replay.look();
        replay.press("BUTTON_EXIT");
        game.step(1);
        EXPECT_THAT(game.popups(), IsEmpty());
        replay.look();
    });
}

/// A match between two players in which the home side is to act.
void startHotseat(TestGame& game) {
    game.skipSplash();
    game.startMatch(MatchType::TYPE_TWO_PLAYER, 1, 2);
    awaitPlayersTurn(game);
}

const PlayerNode& selectablePlayer(GameHarness& game, bool withBall) {
    for (const PlayerNode* player : game.get<PlayerEntityModel>().getSelectablePlayers())
        if (player->entity.has<HasBallComponent>() == withBall)
            return *player;
    throw std::runtime_error("Nobody of that kind may be selected");
}

TEST(Resize, AWalkGoesOnWhereItWasAndTheNextTapFindsItsCell) {
    Replay({800, 800}, false).play([](Replay& replay) {
        TestGame& game = replay.game();
        startHotseat(game);
        const PlayerNode& walker = selectablePlayer(game, false);
        const int walkerId = walker.player.id;
        replay.tapCell(cellOf(walker));
        game.step(0.1);
        const auto* moves = walker.entity.find<PossibleMovePositionsComponent>();
        ASSERT_TRUE(moves && !moves->fields.empty());
        const OffsetCoord target = Transformations::defaultHex().fromCubePos(moves->fields.back());
        replay.tapCell(target);
        game.step(0.2);
        ASSERT_TRUE(game.get<MatchModel>().isActionRunning);

        replay.resize();
        replay.look();
        ASSERT_TRUE(game.stepUntil([&] { return !game.get<MatchModel>().isActionRunning; }, 10));
        EXPECT_EQ(cellOfPlayer(game, walkerId), target);

        awaitPlayersTurn(game);
        const PlayerNode& next = selectablePlayer(game, false);
        const int nextId = next.player.id;
        replay.tapCell(cellOf(next));
        const PlayerNode* selected = game.get<PlayerEntityModel>().getSelectedPlayer();
        ASSERT_TRUE(selected);
        EXPECT_EQ(selected->player.id, nextId);
        replay.look();
    });
}

TEST(Resize, ABallInFlightLandsWhereItWasPlayed) {
    Replay({2560, 1080}, false).play([](Replay& replay) {
        TestGame& game = replay.game();
        startHotseat(game);
        // The ball lies free at the kick-off: the first who reaches it has it.
        const CubePos ball = game.get<BallEntityModel>().getBall()->cell();
        const PlayerNode* runner = nullptr;
        for (const PlayerNode* player : game.get<PlayerEntityModel>().getSelectablePlayers()) {
            replay.tapCell(cellOf(*player));
            game.step(0.1);
            const auto* moves = player->entity.find<PossibleMovePositionsComponent>();
            if (moves && moves->isPointOnList(ball)) {
                runner = player;
                break;
            }
        }
        ASSERT_TRUE(runner);
        replay.tapCell(Transformations::defaultHex().fromCubePos(ball));
        ASSERT_TRUE(game.stepUntil([&] { return !game.get<MatchModel>().isActionRunning; }, 10));
        awaitPlayersTurn(game);
        ASSERT_TRUE(runner->entity.has<HasBallComponent>());

        replay.tapCell(cellOf(*runner));
        game.step(0.1);
        const auto* shots = runner->entity.find<PossibleShootPositionsComponent>();
        ASSERT_TRUE(shots && !shots->fields.empty());
        replay.tapCell(Transformations::defaultHex().fromCubePos(shots->fields.front()));
        game.step(0.1);
        ASSERT_TRUE(game.get<MatchModel>().isActionRunning);

        replay.resize();
        replay.look();
        game.step(3);
        replay.look();
    });
}

TEST(Resize, AShootOutGoesOnWithItsBarAndItsKickersInPlace) {
    Replay({1900, 800}, false).play([](Replay& replay) {
        TestGame& game = replay.game();
        game.skipSplash();
        game.startMatch(MatchType::TYPE_TWO_PLAYER_PENALTY, 1, 2);
        // While the first pair walks up to the spot.
        game.step(2);
        replay.resize();
        replay.look();
        awaitPlayersTurn(game);
        replay.look();
    });
}

TEST(Resize, TheSpotlightStaysOnItsCellAndOnlyThatCellTakesTheTap) {
    Replay({1900, 800}, true).play([](Replay& replay) {
        TestGame& game = replay.game();
        game.skipSplash();
        game.step(1);
        game.press("TAP_SCREEN");
        game.press("TAP_SCREEN");
        // The first teaching's trainer speaks until his texts are read; then the spotlight stands on one cell.
        ASSERT_TRUE(game.stepUntil(
            [&] {
                if (game.canPress("TAP_SCREEN"))
                    game.press("TAP_SCREEN");
                return game.get<UserInteractionModel>().allowedTiles.has_value() &&
                       !game.get<LayerModel>().getLayer(LayerConstants::TUTORIAL_SPOTLIGHT).children().empty();
            },
            60));
        game.step(1);
        replay.resize();
        const SpotlightView& spotlight = game.get<TutorialSpotlight>().getSpotlight();
        replay.look({fmt::format("spot at {:.0f},{:.0f}", spotlight.spotCenter().x, spotlight.spotCenter().y),
                     fmt::format("spot of {:.0f}x{:.0f}", spotlight.spotSize().x, spotlight.spotSize().y)});

        const std::optional<std::vector<CubePos>> lit = game.get<UserInteractionModel>().allowedTiles;
        replay.tapCell(Transformations::defaultHex().fromCubePos(lit->front()));
        game.step(1);
        EXPECT_NE(game.get<UserInteractionModel>().allowedTiles, lit) << "the tap on the lit cell was taken";
        replay.look();
    });
}

} // namespace
} // namespace tormalo

/*
 * Starts the game in a harness on simulated time and checks what a player sees from the first
 * frame to the first screen. Most tests move the clock with `step` and then look at the LOADING
 * layer, whose first child is the splash. The splash's timing tests depend on the order of steps
 * and of `setActive` calls, since time counts only while the game is active. The tests on broken
 * assets work in a temporary mirror of the baked folder, and the last one carries saved progress
 * across `restart`.
 */
#include "base/assets/Assets.h"
#include "base/layer/LayerModel.h"
#include "framework/display/Images.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/assets/AssetNames.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "platform/desktop/PageLoader.h"
#include "support/GameTest.h"
#include "support/ScreenCover.h"

#include <filesystem>

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::UnorderedElementsAre;

// Judges by the layer alone: the splash counts as shown while LOADING has a child, and as gone
// once the layer is empty.
bool showsSplash(GameHarness& game) {
    return !game.get<LayerModel>().getLayer(LayerConstants::LOADING).children().empty();
}

TEST(StartUp, TheSplashStaysForThreeAndAHalfSecondsOutsideTheBackground) {
    TestGame game;
    // Just short of the 3.5 seconds. The 10 seconds spent inactive must not count, so the 0.2
    // after them bring the active time to 3.6 and end the splash.
    game.step(3.4);
    game.game().setActive(false);
    game.step(10);
    EXPECT_TRUE(showsSplash(game));
    game.game().setActive(true);
    game.step(0.2);
    EXPECT_FALSE(showsSplash(game));
}

TEST(StartUp, TheMakersPictureGivesWayToTheGamesOnTheFirstFrameAfterTwoSeconds) {
    TestGame game;
    // Compares addresses, not pixels: the splash's second child must use the very texture object
    // that `Assets::texture` hands out for the name. The casts to references throw if the splash
    // is built from other types, which fails the test.
    const auto shows = [&](std::string_view picture) {
        const auto& splash =
            dynamic_cast<const Sprite&>(*game.get<LayerModel>().getLayer(LayerConstants::LOADING).children().front());
        return &dynamic_cast<const Image&>(*splash.children()[1]).texture() == &Assets::texture(picture);
    };
    game.step(1.9);
    EXPECT_TRUE(shows(EmbedAssets::splashscreenCompany));
    game.game().setActive(false);
    // Were this pause counted, the clock would stand at 6.9 seconds and the picture would have
    // changed. The active time is still 1.9, and the 0.1 further down brings it to the 2 seconds
    // at which the pictures swap.
    game.step(5);
    game.game().setActive(true);
    EXPECT_TRUE(shows(EmbedAssets::splashscreenCompany));
    game.step(0.1);
    EXPECT_TRUE(shows(EmbedAssets::splashscreenGame));
}

TEST(StartUp, BothSplashesFillEveryShapeOfScreenAndShowWhatMattersWhole) {
    // Finds out from the second child's texture which of the two splashes is up, so the same check
    // serves before and after the swap. The first splash may leave bare screen around its picture,
    // so only wholeness is asked of it. The second must also leave no point of the screen
    // uncovered.
    const auto looksWhole = [](GameHarness& game, glm::ivec2 screen) {
        const auto& splash =
            dynamic_cast<const Sprite&>(*game.get<LayerModel>().getLayer(LayerConstants::LOADING).children().front());
        const auto picture = [&](std::size_t index) -> const Image& {
            return dynamic_cast<const Image&>(*splash.children()[index]);
        };
        const std::string shape = fmt::format("{}x{}", screen.x, screen.y);
        if (&picture(1).texture() == &Assets::texture(EmbedAssets::splashscreenCompany)) {
            EXPECT_TRUE(isWholeOnScreen(picture(1), screen)) << shape << ": the maker's name on black";
            return;
        }
        EXPECT_EQ(uncoveredPoint(splash, screen), std::nullopt) << shape << ": the stadium behind the game's title";
        EXPECT_TRUE(isWholeOnScreen(picture(2), screen)) << shape << ": the title";
        EXPECT_TRUE(isWholeOnScreen(picture(3), screen)) << shape << ": the children";
    };
    // Runs from portrait over square to very wide; 3840x1080 is more than three and a half times
    // as wide as high. Swapping the sides below adds the opposite shapes, such as 1080x3840.
    for (const glm::ivec2 screen : {glm::ivec2{720, 1280}, glm::ivec2{640, 960}, glm::ivec2{900, 900},
                                    glm::ivec2{1920, 1080}, glm::ivec2{2560, 1080}, glm::ivec2{3840, 1080}}) {
        TestGame game({.screenSize = screen});
        game.step(1);
        looksWhole(game, screen);
        // 1 second falls in the first picture's time; 2.5 falls in the second's, which lasts from
        // 2 to 3.5.
        game.step(1.5);
        looksWhole(game, screen);
        // And as the window takes another shape.
        game.resize({screen.y, screen.x});
        // No step comes between the resize and this check, so the layout has to be right as soon
        // as `resize` returns.
        looksWhole(game, {screen.y, screen.x});
    }
}

TEST(StartUp, TheSplashsOwnPagesAreLetGoOnceItHasGoneAndTheSpinnersStays) {
    TestGame game;
    auto& pages = dynamic_cast<PageLoader&>(game.device().graphics());
    game.step(3.4);
    // Nothing may be released while the splash still needs its pages.
    EXPECT_THAT(pages.takeReleased(), IsEmpty());
    game.step(0.2);
    ASSERT_FALSE(showsSplash(game));
    const PageId spinner = Assets::texture(EmbedAssets::loadingCircle).page;
    // Four pictures, but two pages: the title and the children lie on the same page as the maker's
    // picture, as the loop below confirms. The matcher wants each page exactly once, so releasing
    // the shared page once for each picture would fail here.
    EXPECT_THAT(pages.takeReleased(), UnorderedElementsAre(Assets::texture(EmbedAssets::splashscreenGame).page,
                                                           Assets::texture(EmbedAssets::splashscreenCompany).page));
    for (const std::string_view picture : {EmbedAssets::splashscreenTitle, EmbedAssets::splashscreenKids})
        EXPECT_EQ(Assets::texture(picture).page, Assets::texture(EmbedAssets::splashscreenCompany).page) << picture;
    // If the spinner lay on the shared page, it would have been released along with it.
    EXPECT_NE(Assets::texture(EmbedAssets::splashscreenCompany).page, spinner);
}

TEST(StartUp, AMissingTextFileEndsTheGameWithItsName) {
    const TempFolder assets;
    assets.mirror(bakedAssetFolder());
    std::filesystem::remove(assets.path() + "/locale/de_DE/localizedStrings.txt");

    // An Austrian locale is used on purpose: it has to resolve to the de_DE folder, whose text
    // file has just been removed.
    TestGame game({.language = "de-AT", .assetFolder = assets.path()});
    game.step(5);
    // 5 seconds is well past the splash's usual end, so it is the failed load that holds the game
    // here.
    EXPECT_TRUE(showsSplash(game));
    EXPECT_THAT(game.device().failure, Optional(HasSubstr("de_DE/localizedStrings.txt")));
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("Uncaught Error: LoadLocalizationCommand failed")));
}

TEST(StartUp, AnAssetThatCannotBeLoadedIsNamedAndSkipped) {
    const TempFolder assets;
    assets.mirror(bakedAssetFolder());
    // The line break puts the bare page element on the second line, which is where the expected
    // "extra.xml:2" comes from.
    assets.write("textures/extra.xml", "<atlas>\n<page/></atlas>");

    TestGame game({.assetFolder = assets.path()});
    game.skipSplash();
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("extra.xml:2: <page> lacks")));
}

TEST(StartUp, ATutorialNotYetPlayedIsOfferedFirstUntilStarsHaveBeenEarned) {
    TestGame game({.offerTutorial = true});
    game.skipSplash();
    EXPECT_EQ(game.screen(), "TUTORIAL_INTRODUCTION");

    game.restart();
    game.skipSplash();
    EXPECT_EQ(game.screen(), "TUTORIAL_INTRODUCTION") << "the tutorial was neither played nor left";

    // As when a backend's progress is taken over on a new device.
    game.get<HistoryModeModel>().events.front().recordWin(0, {9, 0});
    // Has to come before the restart, so that the next run finds the win in storage.
    game.get<SaveHistoryModeProgressSignal>().dispatch();
    game.restart();
    game.skipSplash();
    // The flag that asks for the tutorial is still set, so it must be the earned stars that lead
    // to HOME. Without this check the test could pass merely because the flag had been cleared.
    ASSERT_TRUE(game.get<SessionStatsModel>().sessionStatsVO.startTutorial);
    EXPECT_EQ(game.screen(), "HOME");
}

} // namespace
} // namespace tormalo

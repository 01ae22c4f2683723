/*
 * Runs the popups of a whole game and checks what each leaves behind: the popups on screen, the
 * links handed to the device, the tracked events and the stored values. A test builds its game
 * with the settings that matter to it, since a missing store, page or address takes away what
 * depends on it. It then dispatches a signal or presses a button by name, and mostly steps the
 * game before it looks at the popups. Events are taken before the part under test, so that an
 * exact list holds only what came after.
 */
#include "base/ads/AdSignals.h"
#include "base/backend/PlayFabService.h"
#include "base/loca/Loca.h"
#include "base/localStorage/ILocalStorageService.h"
#include "base/localStorage/LocalStorage.h"
#include "base/sound/SoundService.h"
#include "base/ui/PanelSignals.h"
#include "framework/display/TextField.h"
#include "game/gameplay/booster/BoosterModel.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gui/historyMode/HistoryModePopups.h"
#include "game/gui/menu/rateMe/RateMePopupView.h"
#include "game/gui/screennavigator/ScreenSignals.h"
#include "support/GameTest.h"
#include "support/MenuShortcuts.h"

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The settings are made by a lambda called on the spot, because the game needs them when it is
// constructed, before the body of the constructor runs. Google Test makes a new fixture for each
// test, so no flag or event carries over from one to the next.
struct Popups : testing::Test {
    TestGame game{{.settings = [] {
        Settings settings;
        settings.store = {.url = "https://store.example/tormalo", .supportMail = "help@example.org"};
        settings.adColony.preMatchBoostZone = "vz_boost";
        return settings;
    }()}};

    Popups() { game.skipSplash(); }

    /// As a won match in a later run would.
    void askForRating() {
        // A reference into the live model, so these values count for the very next request. With
        // the numbers of a fresh first run the request is ignored. The events tracked so far are
        // thrown away, so that the list begins with the popup's own.
        auto& stats = game.get<SessionStatsModel>().sessionStatsVO;
        stats.sessionAmount = 2;
        stats.gamesStarted = 1;
        game.takeEvents();
        game.get<ShowRateMePopupSignal>().dispatch();
        game.step(1);
    }

    std::vector<std::string> eventNames() {
        std::vector<std::string> names;
        for (const TrackEventVO& event : game.takeEvents())
            names.push_back(event.eventID);
        return names;
    }
};

TEST_F(Popups, TheRatingPopupComesOnceARunAndLeadsToTheStoreOrAFeedbackMail) {
    // The refused request must not use up the run's one showing, as the next one, in the same run,
    // has to bring the popup.
    game.get<ShowRateMePopupSignal>().dispatch();
    game.step(1);
    EXPECT_THAT(game.popups(), IsEmpty()); // the first run

    askForRating();
    ASSERT_THAT(game.popups(), ElementsAre("RateMePopupView"));
    EXPECT_FALSE(game.shows("Choose a game mode")) << "the popup's top would cover the home's title in part";
    keepShot(game, "rate-me");
    // The last star pressed counts, not the highest. The names count from zero, so star_2 means
    // three stars, which is the 3 in the mail's subject below.
    game.press("star_1");
    game.press("star_4");
    game.press("star_2");
    game.press(RateMePopupConstants::RATE_LOW);
    game.step(1);
    ASSERT_THAT(game.popups(), ElementsAre("YesNoPopupView"));
    EXPECT_FALSE(game.shows("Choose a game mode")) << "the next popup covers it as well";
    // It is the NO button that opens the feedback mail. Its subject is percent-encoded: %20 is a
    // space, and %28 and %29 are the brackets around the 3.
    game.press("NO");
    EXPECT_THAT(game.device().links, ElementsAre("mailto:help@example.org?subject=Tormalo%20feedback%20%283%29"));
    EXPECT_TRUE(game.get<SessionStatsModel>().sessionStatsVO.hasRated2);
    EXPECT_THAT(eventNames(), ElementsAre("RATE_ME_SHOWN", "RATE_ME_RESULT"));

    // With the flag for this run cleared, only the stored rating is left to keep the popup away,
    // so the empty list proves that hasRated2 does.
    game.get<SessionStatsModel>().ratingWasShownThisSession = false;
    game.get<ShowRateMePopupSignal>().dispatch();
    game.step(1);
    EXPECT_THAT(game.popups(), IsEmpty()); // rated for good
    EXPECT_TRUE(game.shows("Choose a game mode"));
}

// In a mail link "?" begins the fields, "&" parts them and "=" gives them values. Left as they
// are, these characters in an address would start a field of their own, here a cc. They become
// %3F, %26 and %3D, while "@" stays as it is.
TEST(RateMeMail, KeepsTheAddressReadableAndNothingElseCanAddAField) {
    for (const auto& [address, link] : {
             std::pair{"help@example.org", "mailto:help@example.org?subject=Tormalo%20feedback%20%282%29"},
             std::pair{"a&cc=b?x@example.org",
                       "mailto:a%26cc%3Db%3Fx@example.org?subject=Tormalo%20feedback%20%282%29"},
         }) {
        Settings settings;
        settings.store.supportMail = address;
        EXPECT_EQ(rateMeMailAddress(settings, 2), link);
    }
}

TEST(RateMe, WithoutASupportAddressALowRatingOffersNoFeedback) {
    TestGame game({.settings = [] {
        Settings settings;
        settings.store.url = "https://store.example/tormalo";
        return settings;
    }()});
    game.skipSplash();
    auto& stats = game.get<SessionStatsModel>().sessionStatsVO;
    stats.sessionAmount = 2;
    stats.gamesStarted = 1;
    game.get<ShowRateMePopupSignal>().dispatch();
    game.step(1);
    // Three stars again, as in the test with an address, but here no question follows. The rating
    // still counts as given, so the player is not asked again.
    game.press("star_2");
    game.press(RateMePopupConstants::RATE_LOW);
    game.step(1);
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_TRUE(stats.hasRated2);
}

TEST_F(Popups, FiveStarsOpenTheStoreAndClosingRatesNothing) {
    askForRating();
    // No star is pressed first: the popup opens with all five set, as the tracked result shows.
    game.press(RateMePopupConstants::RATE_HIGH);
    EXPECT_THAT(game.device().links, ElementsAre("https://store.example/tormalo"));
    const std::vector<TrackEventVO> events = game.takeEvents();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1], TrackEventVO("RATE_ME_RESULT", {{"stars", 5}}));

    // Either flag alone would keep the popup from coming a second time, so both are cleared. The
    // second flag must then still be false after closing, or a player who only closed the popup
    // would count as having rated.
    game.get<SessionStatsModel>().ratingWasShownThisSession = false;
    game.get<SessionStatsModel>().sessionStatsVO.hasRated2 = false;
    askForRating();
    game.press("BUTTON_EXIT");
    EXPECT_THAT(eventNames(), ElementsAre("RATE_ME_SHOWN", "RATE_ME_CLOSE"));
    EXPECT_FALSE(game.get<SessionStatsModel>().sessionStatsVO.hasRated2);
}

TEST_F(Popups, TheOptionsShowAndStoreTheSoundSwitches) {
    game.press("BUTTON_OPTIONS");
    game.step(1);
    ASSERT_THAT(game.popups(), ElementsAre("OptionsPopupView"));
    EXPECT_TRUE(game.shows(Loca::getString("OPTIONS_MUSIC_ON")));
    // The stored value is the mute and so the opposite of the label: music off is stored as
    // "true", music on as "false". Both change with the press itself, without a step.
    game.press("MUSIC");
    EXPECT_TRUE(game.shows(Loca::getString("OPTIONS_MUSIC_OFF")));
    EXPECT_EQ(game.get<ILocalStorageService>().loadString(LocalStorage::MUSIC_MUTE), "true");
    keepShot(game, "options");
    game.press("MUSIC");
    EXPECT_TRUE(game.shows(Loca::getString("OPTIONS_MUSIC_ON")));
    EXPECT_EQ(game.get<ILocalStorageService>().loadString(LocalStorage::MUSIC_MUTE), "false");
    // Without the settings of the pages and the social network nothing here could open them, and nothing offers to.
    for (const std::string_view name : {"LIKE_US_FACEBOOK", "FOLLOW_US_TWITTER", "BUTTON_FACEBOOK"})
        EXPECT_FALSE(game.canPress(name)) << name;
}

TEST(Options, OfferOnlyThePagesThatAreSetAndKeepTheSwitchesInTheMiddle) {
    TestGame game({.settings = [] {
        Settings settings;
        settings.twitter.page = "tormalo";
        return settings;
    }()});
    game.skipSplash();
    game.get<ShowMenuScreenSignal>().dispatch({ScreenConstants::HOME});
    game.step(1);
    // Nor, without a store, a recommendation or a request for a rating.
    EXPECT_FALSE(game.canPress("BUTTON_FACEBOOK"));
    EXPECT_FALSE(game.canPress("BUTTON_SHARE"));
    // The same numbers that bring the rating popup elsewhere, so that its absence here can only
    // come from the missing store address.
    auto& stats = game.get<SessionStatsModel>().sessionStatsVO;
    stats.sessionAmount = 2;
    stats.gamesStarted = 1;
    game.get<ShowRateMePopupSignal>().dispatch();
    game.step(1);
    EXPECT_THAT(game.popups(), IsEmpty());
    game.press("BUTTON_OPTIONS");
    game.step(1);
    std::map<std::string, Point> at;
    for (const ReachableButton& button : game.buttons())
        at[button.name] = button.position;
    // This must stop the test before the lookups below, since the map's index operator would
    // quietly add an entry for a missing name and compare a position that no button has.
    ASSERT_TRUE(at.contains("FOLLOW_US_TWITTER"));
    EXPECT_FALSE(at.contains("LIKE_US_FACEBOOK"));
    EXPECT_FALSE(at.contains("BUTTON_FACEBOOK"));
    // The one page button takes the middle of its row, and the switches move up into the login's room.
    EXPECT_NEAR(at["FOLLOW_US_TWITTER"].x, at["MUSIC"].x, 1);
    EXPECT_LT(at["MUSIC"].y, 292);
    EXPECT_NEAR(at["SFX"].y - at["MUSIC"].y, 72, 1);
    keepShot(game, "options-one-page");
}

/// The text field that shows exactly this text, or null.
TextField* fieldShowing(DisplayObject& object, std::string_view text) {
    if (auto* field = dynamic_cast<TextField*>(&object); field && field->text() == text)
        return field;
    // Searches depth first and returns the first match. The sprite is laid out before its children
    // are read, so that positions measured on the found field are current.
    if (auto* sprite = dynamic_cast<Sprite*>(&object)) {
        sprite->layOut();
        for (const auto& child : sprite->children())
            if (TextField* found = fieldShowing(*child, text))
                return found;
    }
    return nullptr;
}

TEST(Options, TheVersionLineNamesTheBackendAccountWithinItsPlaceInEveryLanguage) {
    // Both pages and the login are set up, so that the popup holds their buttons too and the
    // version line has the least room.
    Settings everything;
    everything.facebook = {.appId = "1234", .clientToken = "token", .fanpageId = "tormalo"};
    everything.twitter.page = "tormalo";
    for (const char* language : {"en", "de", "es", "fr", "it", "pt"}) {
        TestGame game({.language = language, .settings = everything});
        game.skipSplash();
        PlayFabService& backend = game.get<PlayFabService>();
        ASSERT_TRUE(backend.isEmbedded() && backend.playFabId) << "the embedded backend has logged in";
        // The list copies the real account before the loop first overwrites it in the backend. The
        // three cases are that account, a very wide one of 100 letters, and none, which the line
        // shows as "-". The field is looked up by its full text, so a shortened line would not be
        // found.
        for (const std::optional<std::string>& account :
             {backend.playFabId, std::optional(std::string(100, 'W')), std::optional<std::string>()}) {
            // Set before the popup is opened, and the popup is closed at the end of each round, so
            // that every round opens a new one with its own account.
            backend.playFabId = account;
            game.press("BUTTON_OPTIONS");
            game.step(1);
            const std::string line = Loca::getString("VERSION") + ": 3.0.2 " + account.value_or("-");
            TextField* field = fieldShowing(game.get<Stage>(), line);
            ASSERT_NE(field, nullptr) << language << ": " << line;
            // Inside the popup's frame, and clear of every button in it.
            const Rect shown = field->transformToScreen()(field->textBounds());
            auto& popup = *field->parent();
            const Rect body = popup.transformToScreen()(popup.localBounds());
            // A rectangle cut with another stays the same only if it lies wholly inside it.
            EXPECT_EQ(shown.intersectedWith(body), shown) << language;
            EXPECT_GE(body.bottom() - shown.bottom(), 8) << language;
            for (const auto& child : popup.children()) {
                // Only visible children with a control name are compared. The others, such as the
                // frame's background or the text itself, may share the line's place.
                if (child->controlName().empty() || !child->visible)
                    continue;
                EXPECT_TRUE(shown.intersectedWith(child->transformToScreen()(child->localBounds())).isEmpty())
                    << language << ": " << child->controlName();
            }
            keepShot(game, fmt::format("options-{}-{}", language, account ? account->size() : 0));
            game.press("BUTTON_EXIT");
            game.step(1);
        }
    }
}

TEST(Sharing, WritesAMailDraftAndOpensThePagesThatAreSet) {
    TestGame game({.settings = [] {
        Settings settings;
        settings.store.url = "https://store.example/t?id=1&x=2";
        settings.facebook.fanpageId = "123456789012345";
        settings.twitter.page = "tormalo";
        return settings;
    }()});
    game.skipSplash();
    game.get<ShowMenuScreenSignal>().dispatch({ScreenConstants::HOME});
    game.step(1);
    // Drops what the start and the arrival at home tracked, as the list of names at the end is
    // compared whole.
    game.takeEvents();
    game.press("BUTTON_SHARE");
    ASSERT_EQ(game.device().links.size(), 1);
    // The store's address comes whole, with its own "&", inside the encoded message.
    EXPECT_THAT(game.device().links[0], testing::StartsWith("mailto:?subject=Fancy%20a%20game"));
    EXPECT_THAT(game.device().links[0], testing::HasSubstr("%20https%3A%2F%2Fstore.example%2Ft%3Fid%3D1%26x%3D2%20"));
    game.press("BUTTON_OPTIONS");
    game.step(1);
    game.press("LIKE_US_FACEBOOK");
    game.press("FOLLOW_US_TWITTER");
    // The device keeps its links in the order they were opened. The wildcard stands for the mail
    // draft, already checked above.
    EXPECT_THAT(game.device().links,
                ElementsAre(testing::_, "https://www.facebook.com/123456789012345", "https://twitter.com/tormalo"));
    std::vector<std::string> names;
    for (const TrackEventVO& event : game.takeEvents())
        names.push_back(event.eventID);
    EXPECT_THAT(names, ElementsAre("SOCIAL_SHARE_GENERIC", "SOCIAL_SHARE_GENERIC_SUCCESS", "SOCIAL_OPEN_FACEBOOK_PAGE",
                                   "SOCIAL_OPEN_TWITTER_PAGE"));
}

TEST_F(Popups, AFailedVideoSaysSoEvenWithoutTheStartPopup) {
    // Neither the zone nor the reward is one that these settings name, and no start popup is open.
    // The failure is still told to the player, while the unknown reward adds no popup.
    game.get<IncentivisedVideoAdFailedSignal>().dispatch("zone");
    game.get<IncentivisedVideoAdCompleteSignal>().dispatch({.reward = "Other", .amount = 1});
    game.step(1);
    EXPECT_THAT(game.popups(), ElementsAre("OkPopupView"));
    EXPECT_TRUE(game.shows(Loca::getString("Video ad failed to load")));
}

TEST_F(Popups, TheStartPopupNotesAFailedBoostVideoAndPlaysBoostedAfterAWatchedOne) {
    const HistoryModeEventVO& event = game.get<HistoryModeModel>().events.front();
    game.get<ShowPopupSignal>().dispatch({std::make_shared<StartMatchPopupView>(event, 0)});
    game.step(1);
    game.takeEvents();

    game.get<IncentivisedVideoAdFailedSignal>().dispatch("vz_other");
    EXPECT_THAT(game.takeEvents(), IsEmpty()) << "another zone's video is none of its business";
    // Set by hand, so that the failure in the boost's own zone is seen to take the boost back.
    game.get<BoosterModel>().grantedBoost = true;
    game.get<IncentivisedVideoAdFailedSignal>().dispatch("vz_boost");
    EXPECT_THAT(game.takeEvents(),
                ElementsAre(TrackEventVO("VIDEO_AD_AdColony_PRE_MATCH_BOOST", {{"status", "FAILED"}})));
    EXPECT_FALSE(game.get<BoosterModel>().grantedBoost);
    game.step(1);
    // One note for each of the two failures: the other zone's video is not tracked by the start
    // popup, but the player hears of it all the same.
    EXPECT_THAT(game.popups(), ElementsAre("StartMatchPopupView", "OkPopupView", "OkPopupView"));

    // The reward starts the match at once, without a further press. The size is asserted before
    // the third event is read, and the event between the two checked ones is left open.
    game.get<IncentivisedVideoAdCompleteSignal>().dispatch({.reward = "PreMatchBoost", .amount = 1});
    const std::vector<TrackEventVO> events = game.takeEvents();
    ASSERT_GE(events.size(), 3);
    EXPECT_EQ(events[0], TrackEventVO("VIDEO_AD_AdColony_PRE_MATCH_BOOST", {{"status", "SUCCESS"}}));
    EXPECT_EQ(events[2].eventID, "HISTORY_MODE_MATCH_START");
    EXPECT_EQ(events[2].properties->at("withBooster"), TrackingValue(true));
}

TEST(CrossPromo, TheAdvertComesOnTheFirstArrivalAtHomeInEveryRun) {
    TestGame game({.settings = [] {
        Settings settings;
        settings.store.promotedGameUrl = "https://store.example/wendrix";
        return settings;
    }()});
    // The first round closes the advert, comes home again to see that it stays away, and restarts
    // the game. The second finds it back and follows it, and the tracked click then counts two
    // sessions.
    for (int run = 1; run <= 2; ++run) {
        game.skipSplash();
        ASSERT_THAT(game.popups(), ElementsAre("CrossPromoPopupView"));
        if (run == 1) {
            EXPECT_TRUE(game.shows(Loca::getString("CROSS_PROMO_TITLE")));
            keepShot(game, "cross-promo");
            game.press("BUTTON_EXIT");
            game.get<ShowMenuScreenSignal>().dispatch({ScreenConstants::HOME});
            game.step(1);
            EXPECT_THAT(game.popups(), IsEmpty());
            game.restart();
            continue;
        }
        game.takeEvents();
        game.press("CROSS_PROMO");
        EXPECT_THAT(game.device().links, ElementsAre("https://store.example/wendrix"));
        EXPECT_THAT(game.takeEvents(), ElementsAre(TrackEventVO("CROSS_PROMO_WENDRIX_CLICK", {{"sessions", 2}})));
        EXPECT_THAT(game.popups(), IsEmpty());
    }
}

} // namespace
} // namespace tormalo

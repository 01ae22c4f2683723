/*
 * Builds the dialogs before and after a history match and connects them to the game. Each
 * mediator's initialize() subscribes to the buttons, reads conditions, progress and teams from the
 * event that its view refers to, and hands them to the view, which passes them on to the logos,
 * the condition rows and the figures. A view holds its event only by reference, so the event must
 * outlive it. In the end popup the figures have to be placed before the result is set, because the
 * result chooses their animations.
 */
#include "game/gui/historyMode/HistoryModePopups.h"

#include "game/assets/TormaloAssets.h"
#include "game/engine/PlayerView.h"
#include "game/gameplay/historyMode/HistoryModeEventVO.h"
#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

// Both a row's own height and the stacking in the container use this value, so the rows touch
// without overlapping: row 2 starts at 68.
constexpr double CONDITION_ROW_HEIGHT = 34;
constexpr double CONDITION_TEXT_WIDTH = 380;

/// The feet of the two figures, just outside the dialog, so that a raised cup keeps clear of the conditions.
constexpr Point HOME_FEET{-24, 398};
constexpr Point GUEST_FEET{744, 398};

/// The crown of stars rests on the dialog's top edge.
constexpr double HEADER_OVERLAP = 22;

/// How far from the frame's middle the country codes and the goals stand: the codes keep clear of the badges.
constexpr double CODES_FROM_MIDDLE = 128;
constexpr double GOALS_FROM_MIDDLE = 82;

/// The booster video's name in the analytics.
std::string videoAdName() {
    return fmt::format("AdColony_{}", AdColonyZones::PRE_MATCH_BOOST_NAME);
}

// Game ids count from 0 but the text counts from 1, so callers pass gameId + 1: id 2 in an event
// of 7 games gives 3 and 7.
std::string stageText(int currentGame, int gameCount) {
    return Loca::getString("START_MATCH_MENU_STAGE", currentGame, gameCount);
}

/// The user's team at home and the game's opponent, as the match has them.
std::pair<FootballTeamVO, FootballTeamVO> teamsOf(const HistoryModeEventVO& event, int gameId,
                                                  const FootballTeamModel& teams) {
    FootballTeamVO home = teams.createTeamById(event.info.playerTeamId);
    FootballTeamVO guest = teams.createTeamById(event.info.getGameById(gameId).opponentTeamId);
    home.origin = OriginEnum::HOME;
    guest.origin = OriginEnum::GUEST;
    return {std::move(home), std::move(guest)};
}

// The handler holds a reference to the popup, so the returned subscription must not stay active
// beyond the popup's life.
Subscription closeOn(BaseUiView& popup, std::string_view button) {
    return popup.onButton(button, [&popup] { popup.removeFromParent(); });
}

} // namespace

MatchInfoView::MatchInfoView()
    : frame_(add(makeImage("content_container_vs"))),
      homeLogo_(add<Image>(Assets::texture("icon_logo_unknown"))),
      guestLogo_(add<Image>(Assets::texture("icon_logo_unknown"))),
      versus_(place(makeImage("asset_vs"), CENTERED)),
      colon_(place(makeLabel(":", 44), CENTERED)) {
    // setLogos() works out the logos' places from this height, so the size has to be known before
    // either public setter runs.
    size = frame_.bounds().size();
}

// The versus sign and the colon share the middle of the frame, so each of the two setters shows
// one and hides the other.
void MatchInfoView::setMatchInfo(const FootballTeamVO& homeTeam, const FootballTeamVO& guestTeam) {
    setLogos(homeTeam, guestTeam);
    versus_.visible = true;
    colon_.visible = false;
    setTexts(upperCased(homeTeam.country), upperCased(guestTeam.country), 26, CODES_FROM_MIDDLE);
}

void MatchInfoView::setResult(const FootballTeamVO& homeTeam, const FootballTeamVO& guestTeam, int scoreHome,
                              int scoreGuest) {
    setLogos(homeTeam, guestTeam);
    versus_.visible = false;
    colon_.visible = true;
    setTexts(std::to_string(scoreHome), std::to_string(scoreGuest), 44, GOALS_FROM_MIDDLE);
}

void MatchInfoView::setLogos(const FootballTeamVO& homeTeam, const FootballTeamVO& guestTeam) {
    // This is the distance of each logo's centre from its side of the frame. With a frame 100 high
    // it is 58, and a logo 80 wide then gets an edge offset of 58 - 40 = 18. Logos of different
    // widths thus keep the same centre, mirrored left and right.
    const double logoX = size->y / 2 + 8;
    homeLogo_.setTexture(TormaloAssets::getLogoTexture(homeTeam.logo));
    guestLogo_.setTexture(TormaloAssets::getLogoTexture(guestTeam.logo));
    setAnchor(homeLogo_, {.left = logoX - homeLogo_.width() / 2, .centerY = 0});
    setAnchor(guestLogo_, {.right = logoX - guestLogo_.width() / 2, .centerY = 0});
}

// The parameter `size` is the font size and hides the view's own size in this method.
void MatchInfoView::setTexts(std::string_view home, std::string_view guest, double size, double fromMiddle) {
    // The labels are made anew on each call, as font size and distance differ between codes and
    // goals. The old ones must go first, or the new text would stand on top of them; on the first
    // call both pointers are null.
    for (TextField* text : {homeText_, guestText_})
        if (text)
            text->removeFromParent();
    homeText_ = &place(makeLabel(home, size, {.width = 90}), {.centerX = -fromMiddle, .centerY = 0});
    guestText_ = &place(makeLabel(guest, size, {.width = 90}), {.centerX = fromMiddle, .centerY = 0});
}

StarConditionView::StarConditionView()
    : star_(place(makeImage("icon_star_small_empty"), {.left = 0, .centerY = 0})),
      text_(
          place(makeLabel("", 20, {.width = CONDITION_TEXT_WIDTH, .align = Align::START}, FontNames::KOMIKA_TEXT_WHITE),
                {.left = 40, .centerY = 0})) {
    // The 40 repeats the text's left offset, which makes the row 420 wide; the container takes its
    // width from here.
    size = Point{40 + CONDITION_TEXT_WIDTH, CONDITION_ROW_HEIGHT};
}

void StarConditionView::setCondition(const StarCondition& starCondition, bool reached) {
    star_.setTexture(Assets::texture(reached ? "icon_star_small_full" : "icon_star_small_empty"));
    // The key is put together from the condition's name, so a new condition needs a text under a
    // matching key.
    text_.setText(
        Loca::getString(fmt::format("STAR_CONDITION_{}", nameOf(starCondition.condition)), starCondition.value));
}

StarConditionContainerView::StarConditionContainerView() {
    // The rows are made up front and hidden, so the container's size does not depend on how many
    // conditions a game has.
    for (int row = 0; row < STARS_PER_GAME; ++row) {
        StarConditionView& view = place<StarConditionView>({.left = 0, .top = row * CONDITION_ROW_HEIGHT});
        view.visible = false;
        rows_.push_back(&view);
    }
    // front() needs at least one row, so STARS_PER_GAME must not be 0.
    size = Point{rows_.front()->size->x, STARS_PER_GAME * CONDITION_ROW_HEIGHT};
}

void StarConditionContainerView::setConditions(const std::vector<StarCondition>& starConditions,
                                               const std::optional<std::vector<int>>& stars) {
    // The shorter list ends the loop: surplus conditions are not shown, and surplus rows stay as
    // they were.
    for (std::size_t row = 0; row < std::min(starConditions.size(), rows_.size()); ++row) {
        // No progress, a list that is too short and a value other than 1 all count as not reached.
        // Stars {1, 0} with three conditions give full, empty, empty.
        const bool reached = stars && row < stars->size() && (*stars)[row] == 1;
        rows_[row]->setCondition(starConditions[row], reached);
        rows_[row]->visible = true;
    }
}

// The initialisers already read the dialog's width, so the base class must have set `size` by
// then. `button` is the name the mediators subscribe to, `buttonKey` the key of its caption.
HistoryMatchPopupView::HistoryMatchPopupView(const HistoryModeEventVO& event, int gameId, std::string_view button,
                                             std::string_view buttonKey)
    : historyModeEventVO(event),
      gameId(gameId),
      stage_(place(makeLabel("", 26, {.width = size->x - 180}, FontNames::KOMIKA_GOLD), centeredAt(size->x / 2, 37))),
      matchInfo_(place<MatchInfoView>(centeredAt(size->x / 2, 132))),
      conditions_(place<StarConditionContainerView>({.centerX = 0, .top = 188})),
      starsHeader_(add(makeImage("header_stars_0"))),
      figures_(add<LayoutGroup>()) {
    // A header 120 high gets y = 22 - 120 = -98, so its lower 22 pixels overlap the dialog.
    starsHeader_.setPosition((size->x - starsHeader_.width()) / 2, HEADER_OVERLAP - starsHeader_.height());
    // The figures take no touches, so they cannot catch one that is meant for a button.
    figures_.touchable = false;
    addButton(makeTextButton(button, Loca::getString(buttonKey), Skins::GREEN, 30), {.centerX = 0, .bottom = 26})
        .setWidth(340);
}

void HistoryMatchPopupView::setConditions(const std::vector<StarCondition>& starConditions,
                                          const std::optional<std::vector<int>>& stars) {
    conditions_.setConditions(starConditions, stars);
    // The sum works as a count because entries are 0 or 1: {1, 0, 1} gives 2 and the picture
    // header_stars_2. Any other value would make the header disagree with the rows.
    const int earned = stars ? std::reduce(stars->begin(), stars->end()) : 0;
    starsHeader_.setTexture(Assets::texture(fmt::format("header_stars_{}", earned)));
}

// The group takes over both figures; the two public members only point at them, and are valid
// while the figures stay in the group.
void HistoryMatchPopupView::placeFigures(std::shared_ptr<PlayerView> homePlayer,
                                         std::shared_ptr<PlayerView> guestPlayer) {
    figures_.removeChildren();
    homePlayerView = &figures_.add(std::move(homePlayer));
    homePlayerView->setPosition(HOME_FEET.x, HOME_FEET.y);
    guestPlayerView = &figures_.add(std::move(guestPlayer));
    guestPlayerView->setPosition(GUEST_FEET.x, GUEST_FEET.y);
}

void HistoryMatchPopupView::setStage(std::string_view firstHalf, int currentGame, int gameCount) {
    const std::string stage = stageText(currentGame, gameCount);
    // With an empty first half the dash is left out too, so the stage stands alone.
    stage_.setText(firstHalf.empty() ? stage : fmt::format("{} - {}", firstHalf, stage));
}

MatchInfoView& HistoryMatchPopupView::matchInfo() {
    return matchInfo_;
}

void HistoryMatchPopupView::disposeView() {
    // The pointers are cleared before the figures leave, so that they never point at a figure that
    // is gone.
    homePlayerView = guestPlayerView = nullptr;
    figures_.removeChildren();
    BasicPopupView::disposeView();
}

StartMatchPopupView::StartMatchPopupView(const HistoryModeEventVO& event, int gameId)
    : HistoryMatchPopupView(event, gameId, StartMatchPopupConstants::PLAY, "START_MATCH_MENU_PLAY") {}

void StartMatchPopupView::setGameInfo(std::optional<HistoryModePhaseEnum> phase, int currentGame, int gameCount) {
    // A game without a phase passes an empty first half, which leaves just the stage.
    setStage(phase ? Loca::getString(fmt::format("EVENT_PHASE_{}", nameOf(*phase))) : "", currentGame, gameCount);
}

void StartMatchPopupView::setTeams(const FootballTeamVO& homeTeam, const FootballTeamVO& guestTeam,
                                   std::shared_ptr<PlayerView> homePlayer, std::shared_ptr<PlayerView> guestPlayer) {
    matchInfo().setMatchInfo(homeTeam, guestTeam);
    placeFigures(std::move(homePlayer), std::move(guestPlayer));
}

void StartMatchPopupMediator::initialize() {
    subscriptions += view.onButton(StartMatchPopupConstants::PLAY, [this] { play(TrackVideoAdVO::SKIPPED_NO_AD); });
    subscriptions += closeOn(view, BasicMenuConstants::BUTTON_EXIT);
    subscriptions += videoAdComplete.connect([this](const IncentivisedVideoAdCompleteVO& video) {
        if (video.reward != AdColonyZones::PRE_MATCH_BOOST_REWARD)
            return;
        // The boost has to be set before play(), which starts the match; afterwards would be too
        // late for it.
        boosters.grantedBoost = true;
        play(TrackVideoAdVO::STATUS_SUCCESS);
    });
    // The failure itself is shown by its command; the popup only notes it and stays, with no booster.
    subscriptions += videoAdFailed.connect([this](const std::string& zone) {
        if (zone != settings.adColony.preMatchBoostZone)
            return;
        trackVideoAd.dispatch({TrackVideoAdVO::STATUS_FAILED, videoAdName()});
        boosters.grantedBoost = false;
    });

    const HistoryModeEventVO& event = view.historyModeEventVO;
    view.setConditions(event.info.getGameById(view.gameId).starConditions, event.getGameProgress(view.gameId).stars);
    const auto [home, guest] = teamsOf(event, view.gameId, teams);
    view.setTeams(home, guest, figures.create(home, OriginEnum::HOME), figures.create(guest, OriginEnum::GUEST));
    view.setGameInfo(event.info.getGameById(view.gameId).phase, view.gameId + 1, event.getGameCount());
    // A boost left from an earlier popup is dropped here, so only a video completed during this
    // one grants it.
    boosters.grantedBoost = false;
}

void StartMatchPopupMediator::play(std::string_view videoStatus) {
    trackVideoAd.dispatch({videoStatus, videoAdName()});
    // The popup goes before the match builds its screen; its event outlives it.
    const HistoryModeEventVO& event = view.historyModeEventVO;
    // The id is a member of the view, so it is copied before the view is removed.
    const int gameId = view.gameId;
    // The local reference lets the dispatch below do without the mediator once the view is gone.
    StartHistoryMatchSignal& start = startHistoryMatch;
    view.removeFromParent();
    start.dispatch({event, gameId});
}

EndMatchPopupView::EndMatchPopupView(const HistoryModeEventVO& event, int gameId, const ScoreVO& result)
    : HistoryMatchPopupView(event, gameId, EndMatchPopupConstants::BUTTON_CONTINUE, "END_MATCH_MENU_CONTINUE"),
      result(result) {}

void EndMatchPopupView::setTeams(std::shared_ptr<PlayerView> homePlayer, std::shared_ptr<PlayerView> guestPlayer) {
    placeFigures(std::move(homePlayer), std::move(guestPlayer));
}

// Call setTeams() first, as the figures are used here without a null check. A level score would
// change neither the title nor the poses; the goals of a shoot-out are part of the score, so one
// side leads.
void EndMatchPopupView::setResult(const FootballTeamVO& homeTeam, const FootballTeamVO& guestTeam, const ScoreVO& score,
                                  int currentGame, int gameCount, std::string_view trophy) {
    matchInfo().setResult(homeTeam, guestTeam, score.home, score.guest);
    if (score.home > score.guest) {
        setStage(Loca::getString("END_MATCH_MENU_WIN"), currentGame, gameCount);
        // A trophy's name is appended to the base animation's name, so an animation must exist
        // under the joined name. A lost final ignores the trophy.
        if (trophy.empty())
            homePlayerView->playAnimation(AniEnum::IDLE_CHEER);
        else
            homePlayerView->playAnimationByName(fmt::format("{}{}", nameOf(AniEnum::IDLE_TROPHY), trophy));
        guestPlayerView->playAnimation(AniEnum::IDLE_SAD);
    } else if (score.home < score.guest) {
        setStage(Loca::getString("END_MATCH_MENU_LOOSE"), currentGame, gameCount);
        homePlayerView->playAnimation(AniEnum::IDLE_SAD);
        guestPlayerView->playAnimation(AniEnum::IDLE_CHEER);
    }
}

void EndMatchPopupMediator::initialize() {
    subscriptions += view.onButton(EndMatchPopupConstants::BUTTON_CONTINUE, [this] { close(); });
    subscriptions += view.onButton(BasicMenuConstants::BUTTON_EXIT, [this] { close(); });

    const HistoryModeEventVO& event = view.historyModeEventVO;
    view.setConditions(event.info.getGameById(view.gameId).starConditions, event.getGameProgress(view.gameId).stars);
    const auto [home, guest] = teamsOf(event, view.gameId, teams);
    view.setTeams(figures.create(home, OriginEnum::HOME), figures.create(guest, OriginEnum::GUEST));
    // Only the event's last game names a cup; any other passes an empty string, and a win there
    // gets the plain cheer.
    const std::string trophy = view.gameId == event.getLastGameId() ? lowerCased(event.info.eventType) : "";
    view.setResult(home, guest, view.result, view.gameId + 1, event.getGameCount(), trophy);
}

void EndMatchPopupMediator::close() {
    // The outcome is read while the view is still there, because the walk is dispatched only after
    // its removal.
    const bool won = view.result.home > view.result.guest;
    MovePlayerToNextNodeSignal& walk = movePlayerToNextNode;
    view.removeFromParent();
    if (won)
        walk.dispatch();
}

} // namespace tormalo

/*
 * Shows the global, social and friends' boards in one menu, with a podium for the first three and
 * a list for the rest. The view switches between a board area and a message area; the mediator
 * decides which. Every refresh either loads the board, starts a backend login that leads to a
 * load, or fails, and `onLeaderboardUpdated` and `loadingFailed` are where a wait ends: both take
 * the blocker away and clear `isWaitingForBoard`. `leaderboardType` is the board in view, and it
 * has to be set before a refresh, which reads it.
 */
#include "game/gui/menu/leaderboard/LeaderboardMenuView.h"

#include "framework/controls/Scroller.h"
#include "game/gui/GuiKit.h"
#include "game/gui/button/FacebookConnectButtonView.h"

namespace tormalo {

using namespace LeaderboardMenuConstants;
using enum LeaderboardViewState;
using enum LeaderboardType;

namespace {

/// Wider than its rows, so that the scroll bar runs beside them.
constexpr Point LIST_SIZE{540 + 30, 275};
constexpr Point MESSAGE_AREA_SIZE{600, 260};
constexpr double TABS_TOP = 14;
/// In the board area, below the podium.
constexpr double LIST_TOP = 104;
constexpr double PODIUM_TOP = 14;
constexpr double PODIUM_STEP = 236;

// Whatever is neither global nor social counts as friends, so a new type would need its own case
// here.
std::string_view tabOf(LeaderboardType type) {
    return type == TYPE_GLOBAL ? BUTTON_GLOBAL : type == TYPE_SOCIAL ? BUTTON_SOCIAL : BUTTON_FRIENDS;
}

} // namespace

LeaderboardMenuView::LeaderboardMenuView() {
    // Offsets from the middle: the tabs stand at -220, 0 and 220, and at 200 wide they leave gaps
    // of 20.
    double left = -220;
    for (const auto& [tab, label] :
         {std::pair{BUTTON_GLOBAL, "LEADERBOARD_BUTTON_GLOBAL"}, std::pair{BUTTON_SOCIAL, "LEADERBOARD_BUTTON_SOCIAL"},
          std::pair{BUTTON_FRIENDS, "LEADERBOARD_BUTTON_FRIENDS"}}) {
        ButtonStyle style = ButtonStyleProviderFactory::getTextButtonFunctionStyleProvider(Skins::ORANGE_SMALL, 25,
                                                                                           FontNames::KOMIKA_WHITE);
        style.selectedSkin = &Assets::texture("btn_orange_200x54_down");
        auto& button =
            addButton(std::make_shared<Button>(tab, style, Loca::getString(label)), {.centerX = left, .top = TABS_TOP});
        button.setWidth(200);
        tabs_.add(button);
        // The global tab goes in first, and `leaveOutSocialNetwork` counts on finding it at the
        // front.
        tabButtons_.push_back(&button);
        left += 220;
    }
    // Matches the type that the mediator starts with.
    tabs_.select(0);

    // The message stands above the middle of the screen, where the blocker's spinner turns while a board loads.
    messageArea_ = &place<LayoutGroup>(CENTERED);
    messageArea_->size = MESSAGE_AREA_SIZE;
    message_ = &messageArea_->place(makeLabel("", 24, {.width = MESSAGE_AREA_SIZE.x, .height = 80, .wrap = true}),
                                    centeredAt(MESSAGE_AREA_SIZE.x / 2, MESSAGE_AREA_SIZE.y / 2 - 70));
    // The refresh button and the connect slot share this place, 130 + 50 = 180 down the area, so
    // `setViewState` must never show both.
    const Anchor underMessage = centeredAt(MESSAGE_AREA_SIZE.x / 2, MESSAGE_AREA_SIZE.y / 2 + 50);
    addButton(messageArea_->place(
        makeTextButton(BUTTON_REFRESH, Loca::getString("LEADERBOARD_BUTTON_REFRESH"), Skins::ORANGE, 25),
        underMessage));
    connectSlot_ = &messageArea_->place<LayoutGroup>(underMessage, 340, 64);

    boardArea_ = &place<LayoutGroup>({.centerX = 0, .top = 66});
    // Begins at 66 and ends at 520, the menu's lower edge. `centerY` counts from the area's middle
    // at 227, so the note for an empty list gets 104 + 137.5 - 227 = 14.5 to stand in the middle
    // of the list.
    boardArea_->size = Point{720, 454};
    // The cards start at -236, 0 and 236 for places 1 to 3; `addTop3` moves them when there are
    // fewer.
    for (int place = 0; place < 3; ++place)
        podium_[place] = &boardArea_->place<LeaderboardTop3ItemView>(
            {.centerX = (place - 1) * PODIUM_STEP, .top = PODIUM_TOP}, place + 1);
    // The same divider closes the list at both ends, mirrored here at the top.
    auto& upsideDown = boardArea_->place(makeImage("asset_trenner"), {.centerX = 0, .top = LIST_TOP - 6});
    upsideDown.scaleY = -1;
    upsideDown.touchable = false;
    list_ = &boardArea_->place<List>({.centerX = 0, .top = LIST_TOP}, LIST_SIZE, BoxLayout::column(1, 15));
    // A board of three or fewer has nobody below its podium.
    emptyListNote_ = &boardArea_->place<Box>(
        {.centerX = 0, .centerY = LIST_TOP + LIST_SIZE.y / 2 - boardArea_->size->y / 2}, BoxLayout::column(12));
    emptyListNote_->add(makeImage("trophy", 0.8));
    emptyListNote_->add(makeLocaLabel("LEADERBOARD_CLIMB", 24, {.width = 480, .height = 64, .wrap = true}));
    emptyListNote_->touchable = false;
    boardArea_->place(makeImage("asset_trenner"), {.centerX = 0, .top = LIST_TOP + LIST_SIZE.y + 2}).touchable = false;
    auto& invite = boardArea_->place(makeTextButton(BUTTON_INVITE, " " + Loca::getString("FACEBOOK_ADD_FRIENDS"),
                                                    Skins::FACEBOOK_SMALL, 25, "icon_facebook"),
                                     {.centerX = 0, .bottom = 14});
    invite.setWidth(300);
    addButton(invite);
}

void LeaderboardMenuView::onAddedToStage() {
    BasicMenuView::onAddedToStage();
    addButton(connectSlot_->place<FacebookConnectOnlyButtonView>(CENTERED));
    boardConnectSlot_ = &boardArea_->place<LayoutGroup>({.centerX = 0, .bottom = 14}, 300, 54);
    addButton(boardConnectSlot_->place<FacebookConnectOnlyButtonView>(CENTERED));
    // The slot exists only from here on, so `leaveOutSocialNetwork` tests it for null. If that ran
    // first, its flag hides the slot now.
    boardConnectSlot_->visible = hasSocialNetwork_;
    // Passes the stage's frames on, so that the mediator can wait for one without knowing the
    // stage.
    frames_ = stage()->enterFrame.connect([this] { frameEntered.dispatch(); });
}

// Exactly one of the two areas shows. The score states leave the message and the refresh button as
// they were, since these are hidden with their area; each message state sets both again.
void LeaderboardMenuView::setViewState(LeaderboardViewState state) {
    const bool showsBoard = state == STATE_SHOW_SCORES || state == STATE_SHOW_SCORES_GLOBAL;
    boardArea_->visible = showsBoard;
    messageArea_->visible = !showsBoard;
    // The message's connect button is the way out of this state only; under the refresh button or the blocker's
    // spinner it would be in the way.
    connectSlot_->visible = hasSocialNetwork_ && state == STATE_NO_CONNECTION;
    switch (state) {
    case STATE_LOADING:
        message_->setText(Loca::getString("LEADERBOARD_LOADING_SCORES"));
        hideButton(BUTTON_REFRESH);
        break;
    case STATE_LOADING_FAILED:
        message_->setText(Loca::getString("LEADERBOARD_LOADING_SCORES_FAILED"));
        showButton(BUTTON_REFRESH);
        break;
    case STATE_NO_CONNECTION:
        message_->setText(Loca::getString("LEADERBOARD_CONNECT_WITH_FACEBOOK"));
        hideButton(BUTTON_REFRESH);
        break;
    case STATE_SHOW_SCORES: showButton(BUTTON_INVITE); break;
    case STATE_SHOW_SCORES_GLOBAL: hideButton(BUTTON_INVITE); break;
    }
}

void LeaderboardMenuView::leaveOutSocialNetwork() {
    // The flag has to stay, not just the hidden slots: each later `setViewState` would otherwise
    // bring the connect button back.
    hasSocialNetwork_ = false;
    for (Button* tab : tabButtons_)
        tab->visible = tab->name == BUTTON_GLOBAL;
    // With its neighbours hidden, the global tab moves from the left to the middle.
    setAnchor(*tabButtons_.front(), {.centerX = 0, .top = TABS_TOP});
    connectSlot_->visible = false;
    if (boardConnectSlot_)
        boardConnectSlot_->visible = false;
}

void LeaderboardMenuView::addTop3(const std::vector<LeaderboardItemVO>& items) {
    // Fewer than three stand in the middle, in the same order.
    const std::size_t shown = std::min(items.size(), podium_.size());
    // Two cards stand at -118 and 118, one at 0, three at -236, 0 and 236. The count becomes a
    // double before 1 is taken off, since an unsigned 0 - 1 would wrap round; with no items the
    // value goes unused.
    const double first = -(static_cast<double>(shown) - 1) * PODIUM_STEP / 2;
    for (std::size_t place = 0; place < podium_.size(); ++place) {
        podium_[place]->visible = place < shown;
        if (place >= shown)
            continue;
        podium_[place]->show(items[place]);
        // Set anew each time, because the board before may have had another number of cards.
        boardArea_->setAnchor(*podium_[place],
                              {.centerX = first + static_cast<double>(place) * PODIUM_STEP, .top = PODIUM_TOP});
    }
}

void LeaderboardMenuView::addMainListData(const std::vector<LeaderboardItemVO>& items, int myIndex) {
    // The rows come first, as `myIndex` counts within the new ones. A negative index means that
    // the player has no row here, and the list doesn't jump.
    list_->setItems<LeaderboardItemRenderer>(items);
    emptyListNote_->visible = items.empty();
    if (myIndex >= 0)
        list_->jumpToItem(static_cast<std::size_t>(myIndex));
}

void LeaderboardMenuMediator::initialize() {
    subscriptions +=
        leaderboardUpdated.connect([this](const PlayFabLeaderboard& board) { onLeaderboardUpdated(board); });
    // Only the board's own request fails it: a failed save elsewhere leaves the board that is shown.
    subscriptions += backendError.connect([this] {
        if (isWaitingForBoard)
            loadingFailed();
    });
    // Answers the login that `refreshLeaderboardData` may have started. It loads directly: going
    // through the refresh again would start another login if the social tie were still missing,
    // and could go round for ever.
    subscriptions += backendDataInitialized.connect([this](bool success) {
        if (success)
            loadLeaderBoard();
        else
            loadingFailed();
    });
    subscriptions += loginStatusChanged.connect([this](FacebookLoginStatus status) {
        // Only a login that came to nothing is dealt with here; a successful one leaves the menu
        // waiting for another signal.
        if (status == FacebookLoginStatus::FACEBOOK_LOGGED_IN)
            return;
        // The world's board needs no social login, so one that came to nothing takes the player back to it.
        if (leaderboardType == TYPE_GLOBAL && backend.playFabId)
            refreshLeaderboardData();
        else
            loadingFailed();
    });
    subscriptions += loginStarted.connect([this] { view.setViewState(STATE_LOADING); });
    subscriptions += view.onButton(BasicMenuConstants::BUTTON_EXIT, [this] { showLastMenuScreen.dispatch(); });
    subscriptions += view.onButton(BUTTON_REFRESH, [this] { refreshLeaderboardData(); });
    subscriptions += view.onButton(BUTTON_INVITE, [this] { facebook.inviteFriends(settings.facebook.inviteLink); });
    for (const LeaderboardType type : {TYPE_GLOBAL, TYPE_SOCIAL, TYPE_FRIENDS})
        subscriptions += view.onButton(tabOf(type), [this, type] { selectTab(type); });
    // A tab's change waits for the next frame, and of several taps before it the last one counts.
    subscriptions += view.frameEntered.connect([this] {
        // Taking the value also empties it, so one change of tab refreshes once and not in every
        // frame after it.
        if (const auto type = std::exchange(delayedFunction, std::nullopt)) {
            leaderboardType = *type;
            refreshLeaderboardData();
        }
    });

    // Comes after the subscriptions and before the first refresh, because a refresh can answer at
    // once from a held board or fail at once, and `loadingFailed` sets a view state of its own.
    if (!facebook.isSupported())
        view.leaveOutSocialNetwork();
    view.setViewState(STATE_LOADING);
    leaderboardType = TYPE_GLOBAL;
    refreshLeaderboardData();
}

void LeaderboardMenuMediator::selectTab(LeaderboardType type) {
    if (type != leaderboardType)
        delayedFunction = type;
}

void LeaderboardMenuMediator::refreshLeaderboardData() {
    const bool isSocial = leaderboardType != TYPE_GLOBAL;
    // The social boards need the backend's account to hold the social one, which an earlier try may have missed.
    const bool needsTie = isSocial && facebook.isAuthenticated() && !backend.isTiedToFacebook();
    // The global board needs just a backend id. A social one also needs a social login that is
    // tied to the backend's account; with the login but no tie, the next branch logs in again to
    // make it.
    if (backend.playFabId && !needsTie && (!isSocial || facebook.isAuthenticated())) {
        loadLeaderBoard();
    } else if (facebook.isAuthenticated()) {
        // The backend was out of reach, but the social login can still bring its own, or tie it, for every board.
        // It always ends in `BackendDataInitializedSignal`, so the menu waits for it.
        showUiBlocker.dispatch();
        view.setViewState(STATE_LOADING);
        // The token is there because this branch requires a social login. A profile that hasn't
        // been loaded is passed as an empty id.
        backend.loginWithFacebook(facebook.accessToken().value(),
                                  facebookModel.myProfile ? facebookModel.myProfile->id : "");
    } else {
        loadingFailed();
    }
}

void LeaderboardMenuMediator::loadLeaderBoard() {
    const PlayFabLeaderboard* held = backend.getLeaderBoard(leaderboardType);
    // A held board is good only while its own score equals the player's stars. Held with 12 and
    // now at 14, it would show an old score, so it is asked for again.
    if (held && held->isInitialized() && held->ownScore == stars.getTotalStars()) {
        onLeaderboardUpdated(*held);
        return;
    }
    showUiBlocker.dispatch();
    view.setViewState(STATE_LOADING);
    // Set before the request, so that an error reported while the request is being made already
    // counts as this board's.
    isWaitingForBoard = true;
    backend.loadLeaderBoard(leaderboardType, facebookModel.namesById());
}

LeaderboardItemVO LeaderboardMenuMediator::buildLeaderboardItemVO(const PlayerLeaderboardEntry& entry,
                                                                  const PlayFabLeaderboard& board) const {
    // Details are looked up by display name. Without them, or without a social id in them, the
    // address stays empty, which makes rows and cards show the generic avatar. Positions count
    // from 0, so position 0 is place 1.
    const auto details = board.getEntryDetailsByDisplayName(entry.DisplayName);
    return {.leaderboardEntry = entry,
            .rank = entry.Position + 1,
            .score = entry.StatValue,
            .entryDetails = details,
            .ownPlayFabID = backend.ownPlayFabID(),
            .pictureAddress = details && !details->facebookId.empty()
                                  ? ProfilePictures::addressOf(settings, details->facebookId)
                                  : std::string()};
}

void LeaderboardMenuMediator::onLeaderboardUpdated(const PlayFabLeaderboard& board) {
    if (!board.isInitialized()) {
        loadingFailed();
        return;
    }
    // Done for a held board too, where no blocker was shown by this load but one may remain from a
    // login before it.
    hideUiBlocker.dispatch();
    isWaitingForBoard = false;
    view.setViewState(leaderboardType == TYPE_GLOBAL ? STATE_SHOW_SCORES_GLOBAL : STATE_SHOW_SCORES);
    std::vector<LeaderboardItemVO> top3;
    top3.reserve(board.top3Leaderboard.size());
    for (const PlayerLeaderboardEntry& entry : board.top3Leaderboard)
        top3.push_back(buildLeaderboardItemVO(entry, board));
    view.addTop3(top3);

    std::vector<LeaderboardItemVO> list;
    int myIndex = -1;
    for (const PlayerLeaderboardEntry& entry : board.mainLeaderboard) {
        // Positions 0 to 2 are on the podium already; position 3, place 4, is the first one kept.
        // Unplaced entries are tested for by name and stay in the list whatever number stands for
        // them.
        if (entry.Position != PlayerLeaderboardEntry::UNPLACED && entry.Position + 1 <= 3)
            continue;
        // The index is the row's place in the shortened list, taken before the row is added, and
        // not its place in the board. A player on the podium leaves it at -1.
        if (entry.PlayFabId == backend.ownPlayFabID())
            myIndex = static_cast<int>(list.size());
        list.push_back(buildLeaderboardItemVO(entry, board));
    }
    view.addMainListData(list, myIndex);
}

// Ends in one of three ways: an offer to connect when only a social login can help, a refresh
// button when a new try can, or the bare message when neither is possible.
void LeaderboardMenuMediator::loadingFailed() {
    hideUiBlocker.dispatch();
    isWaitingForBoard = false;
    // A new try can load the board with a backend login for it, or bring one with the social login.
    const bool canTryAgain = facebook.isAuthenticated() || (leaderboardType == TYPE_GLOBAL && backend.playFabId);
    if (!canTryAgain && facebook.isSupported()) {
        view.setViewState(STATE_NO_CONNECTION);
        return;
    }
    view.setViewState(STATE_LOADING_FAILED);
    // Has to follow `setViewState`, which has just shown the button for this state.
    if (!canTryAgain)
        view.hideButton(BUTTON_REFRESH); // no backend and no social network: only a new start can help
}

} // namespace tormalo

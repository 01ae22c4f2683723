/*
 * Draws a shoot-out as two strips, one a side, and keeps them in step with the match. The
 * constructor lays out strips, tallies and empty ball holders once; logos come with the team data,
 * tallies and balls with each score. Offsets inside a row are the same for both sides and are
 * added to that row's origin. The mediator passes signals on to the view, and reads teams and
 * match state directly when it starts.
 */
#include "game/gui/match/PenaltyShootOutBarView.h"

#include "game/assets/TormaloAssets.h"
#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

constexpr double GLOW = 8;
constexpr double TALLY_SIZE = 30;
constexpr double BALL_SPACING = 43;

// Within a row.
constexpr Point LOGO_CENTER{60, 31};
constexpr Point BALLS{110, 14};
/// The tally stands in the middle of the strip's shield, above its point.
constexpr Point TALLY{326, 0};
constexpr TextBox TALLY_BOX{.width = 50, .height = 46};

constexpr Point HOME_ROW{PenaltyShootOutBarView::HOME_TO_GUEST_OFFSET_X, -PenaltyShootOutBarView::BG_HEIGHT};
constexpr Point GUEST_ROW{0, 0};

} // namespace

PenaltyShootOutBarView::PenaltyShootOutBarView() {
    touchable = false;

    home_.strip = &add(makeImage("hud_container_c"));
    // The strip is raised by its picture's own height, while the row's contents use `HOME_ROW.y`,
    // which is -58. The two line up as long as the picture is `BG_HEIGHT` high.
    home_.strip->setPosition(HOME_ROW.x, -home_.strip->height());
    guest_.strip = &add(makeImage("hud_container_c"));
    guest_.strip->setPosition(GUEST_ROW.x, GUEST_ROW.y);

    for (auto [row, origin] : {std::pair{&home_, HOME_ROW}, std::pair{&guest_, GUEST_ROW}}) {
        row->tally = &add(makeLabel("", TALLY_SIZE, TALLY_BOX));
        row->tally->setPosition(origin.x + TALLY.x, origin.y + TALLY.y);
    }
    // The home balls start at 15 + 110 = 125 across and -58 + 14 = -44 down, the guests' at 110
    // and 14.
    for (auto [row, origin] : {std::pair{&home_, HOME_ROW}, std::pair{&guest_, GUEST_ROW}}) {
        row->balls = &add(std::make_shared<Sprite>());
        row->balls->setPosition(origin.x + BALLS.x, origin.y + BALLS.y);
    }
}

void PenaltyShootOutBarView::setTeamIcons(const MatchVO& currentMatchVO) {
    setLogo(home_, HOME_ROW, currentMatchVO.homeTeam.logo);
    setLogo(guest_, GUEST_ROW, currentMatchVO.guestTeam.logo);
}

void PenaltyShootOutBarView::setLogo(Row& row, Point origin, const std::string& logo) {
    // Every call makes a fresh image, so the earlier logo has to go or it would stay under the new
    // one.
    if (row.logo)
        row.logo->removeFromParent();
    row.logo = makeImage(TormaloAssets::getLogoTexture(logo));
    row.logo->alignPivot();
    row.logo->setPosition(origin.x + LOGO_CENTER.x, origin.y + LOGO_CENTER.y);
    add(row.logo);
}

void PenaltyShootOutBarView::setScore(const PenaltyScoreVO& penaltyScoreVO) {
    home_.tally->setText(std::to_string(penaltyScoreVO.homeResult()));
    guest_.tally->setText(std::to_string(penaltyScoreVO.guestResult()));
    const int slots = penaltyScoreVO.ballsToDisplay();
    const bool hidden = penaltyScoreVO.forceHideBalls();
    setBalls(home_, penaltyScoreVO.ballsToDisplayHome(), slots, hidden);
    setBalls(guest_, penaltyScoreVO.ballsToDisplayGuest(), slots, hidden);
}

void PenaltyShootOutBarView::setBalls(Row& row, const PenaltyScoreVO::Results& results, int slots, bool hidden) {
    row.balls->removeChildren();
    // Fewer slots, as in sudden death, stand in the middle of the five places rather than at the start of an empty
    // strip.
    const double start = BALL_SPACING * (PenaltyScoreVO::SHOOTS_IN_A_ROW - slots) / 2;
    // One slot starts at 43 * (5 - 1) / 2 = 86, the third of the five places; five slots start at
    // 0.
    for (int k = 0; k < slots; ++k) {
        // Past the end of the results a kick is still to come. `results[k]` is read only when this
        // holds, which keeps the index within bounds.
        const bool isTaken = !hidden && k < static_cast<int>(results.size());
        const std::string_view icon = !isTaken     ? ICON_PENALTY_BALL_EMPTY
                                      : results[k] ? ICON_PENALTY_BALL
                                                   : ICON_PENALTY_BALL_MISS;
        row.balls->add(makeImage(icon)).x = start + BALL_SPACING * k;
    }
}

void PenaltyShootOutBarView::highlightTeam(bool homeTeam, bool guestTeam) {
    home_.strip->glow = homeTeam ? GLOW : 0;
    guest_.strip->glow = guestTeam ? GLOW : 0;
}

void PenaltyShootOutBarMediator::initialize() {
    subscriptions += matchStateChanged.connect(
        [this](MatchStateEnum state) { view.visible = state == MatchStateEnum::PENALTY_SHOOT_OUT; });
    subscriptions +=
        activeTeamPenaltyShootOutChanged.connect([this](const ActiveTeamPenaltyShootOutChangedVO& kicking) {
            const MatchVO& current = match.currentMatchVO;
            // An id that belongs to neither side puts out both glows.
            view.highlightTeam(kicking.id == current.homeTeam.id, kicking.id == current.guestTeam.id);
        });
    subscriptions += penaltyScoreChanged.connect([this](const PenaltyScoreVO& score) { view.setScore(score); });

    // Read once here, since the match may already be in its shoot-out when the view is made.
    view.setTeamIcons(match.currentMatchVO);
    view.visible = match.isInState(MatchStateEnum::PENALTY_SHOOT_OUT);
}

} // namespace tormalo

/*
 * Draws the score bar and the bar of the selected player, and keeps them current from the match's
 * signals. The mediators hold no state of the match: they unpack what a signal carries and call
 * the view. Dots, logos and stat bars are not changed in place but cleared and built anew, each
 * group in a sprite of its own so that the art around it stays. The logos arrive with the start of
 * the match, and the glow can only be set after that.
 */
#include "game/gui/match/MatchHudBars.h"

#include "base/application/AppJugglerCollection.h"
#include "game/assets/TormaloAssets.h"
#include "game/engine/BoardNodes.h"
#include "game/gameplay/player/PlayerStatsMapper.h"
#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

constexpr std::string_view BAR_ART = "hud_element_a";

/// Level with the logos: our font stands higher in its box than the art expects.
constexpr double SCORE_Y = 20;

constexpr Point HOME_LOGO{175, 20};
constexpr Point GUEST_LOGO{305, 20};
constexpr double LOGO_SCALE = 0.6;
constexpr double LOGO_GLOW = 4;

/// The first dot stands next to the active side's logo, and the row runs outwards.
constexpr double DOTS_Y = 15;
constexpr double HOME_DOTS_X = 138;
constexpr double GUEST_DOTS_X = 343;
constexpr double DOT_SPACING = 19;

constexpr double BAR_SPACING = 9;

// The given point is the picture's middle, because the pivot moves there first. A dot that shrinks
// therefore closes on its own centre.
Image& addCentered(Sprite& parent, std::shared_ptr<Image> picture, Point middle) {
    Image& image = parent.add(std::move(picture));
    image.alignPivot();
    image.setPosition(middle.x, middle.y);
    return image;
}

Image& addAt(Sprite& parent, std::string_view texture, Point position) {
    Image& image = parent.add(makeImage(texture));
    image.setPosition(position.x, position.y);
    return image;
}

/// So the top bar's art serves at the bottom.
void addUpsideDown(Sprite& parent, std::string_view texture) {
    Image& image = parent.add(makeImage(texture));
    // The negative scale draws the picture upwards from its origin. Art 60 high would cover -60 to
    // 0, so it is moved down by its own height to cover 0 to 60 again.
    image.scaleY = -1;
    image.y = image.height();
}

} // namespace

// The bar's art has to be added before the score is placed: the score is centred on the view's
// width, and at that moment the art alone gives it.
MatchTopBarView::MatchTopBarView()
    : actionDots_((add(makeImage(BAR_ART)), add<Sprite>())),
      score_(place(makeLabel({}, 30), centeredAt(localBounds().width / 2, SCORE_Y))),
      logos_(add<Sprite>()) {
    touchable = false;
    actionDots_.y = DOTS_Y;
}

// The old logos are dropped and both pointers renewed together, so they do not keep pointing at
// removed pictures. The new logos start without the glow, which highlightTeam() has to set again.
void MatchTopBarView::setTeamIcons(std::string_view homeLogo, std::string_view guestLogo) {
    logos_.removeChildren();
    homeLogo_ = &addCentered(logos_, makeImage(TormaloAssets::getLogoTexture(homeLogo), LOGO_SCALE), HOME_LOGO);
    guestLogo_ = &addCentered(logos_, makeImage(TormaloAssets::getLogoTexture(guestLogo), LOGO_SCALE), GUEST_LOGO);
}

void MatchTopBarView::setScore(int homeScore, int guestScore) {
    score_.setText(fmt::format("{}:{}", homeScore, guestScore));
}

void MatchTopBarView::highlightTeam(bool homeTeam, bool guestTeam) {
    // Both pointers are set in the same call, so testing one covers the other.
    if (!homeLogo_)
        return;
    homeLogo_->glow = homeTeam ? LOGO_GLOW : 0;
    guestLogo_->glow = guestTeam ? LOGO_GLOW : 0;
}

// Here current counts the actions already made: at 0 all dots stay filled, and from max upwards
// none does. A max of 0 leaves the row empty.
void MatchTopBarView::setActionsInTurn(int max, int current, OriginEnum origin) {
    actionDots_.removeChildren();
    for (int i = 0; i < max; ++i) {
        const Point middle{-DOT_SPACING * i, 0};
        addCentered(actionDots_, makeImage("hud_point_b"), middle);
        // Lies exactly over the other dot, which comes into view as this one fades or shrinks.
        Image& filled = addCentered(actionDots_, makeImage("hud_point_a"), middle);
        // The outermost dot goes first. With max 3 and current 2, the dot at i = 0 gives 3 and
        // stays, i = 1 gives 2 and goes out now, and i = 2 gives 1 and is already out.
        if (max - i == current) {
            Juggler& engine = juggler(JugglerType::ENGINE);
            engine.tween(filled, 0.5).to(filled.alpha, 0).ease(Easing::EASE_OUT);
            // The shrinking takes twice as long as the fading, so its second half is no longer
            // seen.
            engine.tween(filled, 1).to(filled.scaleX, 0).to(filled.scaleY, 0).ease(Easing::EASE_OUT);
        } else if (max - i < current) {
            filled.alpha = 0;
            filled.setScale(0);
        }
    }
    const bool isHome = origin == OriginEnum::HOME;
    actionDots_.x = isHome ? HOME_DOTS_X : GUEST_DOTS_X;
    // The row is built towards the left, and the guests' side mirrors it. The third dot lies at
    // 138 - 38 = 100 for the home team and at 343 + 38 = 381 for the guests.
    actionDots_.scaleX = isHome ? 1 : -1;
}

void MatchTopBarMediator::initialize() {
    subscriptions += startMatch.connect(
        [this](const MatchVO& started) { view.setTeamIcons(started.homeTeam.logo, started.guestTeam.logo); });
    // At most one of the two flags is true, so the glow leaves one side in the same call that
    // gives it to the other.
    subscriptions += activeTeamChanged.connect([this](const FootballTeamVO& team) {
        view.highlightTeam(team.origin == OriginEnum::HOME, team.origin == OriginEnum::GUEST);
    });
    subscriptions += scoreChanged.connect([this](const ScoreVO& score) { view.setScore(score.home, score.guest); });
    subscriptions += actionsInTurnChanged.connect([this](const ActionsInTurnChangedVO& turn) {
        // The signal carries the count and the side, while the number of dots comes from the
        // rules.
        view.setActionsInTurn(rules.actionsPerTurn, turn.actions, turn.origin);
    });
    // Other panels leave the bar as it is. Both handlers compare the same name, so what one hides
    // the other brings back.
    subscriptions += showPanel.connect([this](const ShowPanelVO& panel) {
        if (panel.name == PanelNames::TUTORIAL_PANEL)
            view.visible = false;
    });
    subscriptions += closePanel.connect([this](const ClosePanelVO& panel) {
        if (panel.name == PanelNames::TUTORIAL_PANEL)
            view.visible = true;
    });
}

// The icons are fixed parts of the two rows, and the bars go into a separate sprite inside each
// row, so clearing the bars keeps the icons. Both rows stay hidden until stats are set.
MatchBottomBarPlayerDetailView::MatchBottomBarPlayerDetailView()
    : playerRow_((addUpsideDown(*this, BAR_ART), add<Sprite>())),
      playerStats_(playerRow_.add<Sprite>()),
      keeperRow_(add<Sprite>()),
      keeperStats_(keeperRow_.add<Sprite>()) {
    touchable = false;
    addAt(playerRow_, "icon_clashvalue", {105, 18});
    addAt(playerRow_, "icon_shootacc", {195, 20});
    addAt(playerRow_, "icon_passacc", {288, 18});
    addAt(keeperRow_, "icon_keeping", {148, 18});
    addAt(keeperRow_, "icon_kickoff", {245, 20});
    playerRow_.visible = false;
    keeperRow_.visible = false;
}

// Bar k is lit when points reach k + 1, so 3 points of 5 light the first three. Zero or less
// lights none, and more than maxPoints lights them all without adding any.
std::shared_ptr<Sprite> MatchBottomBarPlayerDetailView::getBars(int points, int maxPoints) const {
    auto bars = std::make_shared<Sprite>();
    for (int k = 0; k < maxPoints; ++k)
        addAt(*bars, points >= k + 1 ? "icon_stats_1" : "icon_stats_0", {BAR_SPACING * k, 0});
    return bars;
}

void MatchBottomBarPlayerDetailView::setName(std::string_view playerName) {
    // The label is made on the first call and reused after that.
    if (!name_)
        name_ = &place(makeLabel({}, 22, {.width = 400, .untrusted = true}), {.centerX = 0, .top = -20});
    name_->setText(playerName);
}

// Switches the rows as well as filling one, so a player selected right after a keeper does not
// show both sets.
void MatchBottomBarPlayerDetailView::setPlayerStats(int clashPower, int accuracyShot, int accuracyPass) {
    playerRow_.visible = true;
    keeperRow_.visible = false;
    playerStats_.removeChildren();
    playerStats_.add(getBars(clashPower)).setPosition(138, 20);
    playerStats_.add(getBars(accuracyShot)).setPosition(235, 20);
    playerStats_.add(getBars(accuracyPass)).setPosition(325, 20);
}

// The shift applies to the bars only, putting them at 188 and 285; the icons have their places
// from the constructor. The clash points stand beside the keeping icon.
void MatchBottomBarPlayerDetailView::setKeeperStats(int clashPower, int accuracyPass) {
    keeperRow_.visible = true;
    playerRow_.visible = false;
    keeperStats_.removeChildren();
    keeperStats_.add(getBars(clashPower)).setPosition(138 + delta, 20);
    keeperStats_.add(getBars(accuracyPass)).setPosition(235 + delta, 20);
}

void MatchBottomBarPlayerDetailMediator::initialize() {
    using namespace PlayerStatsMapper;

    // The handle is followed without a test, so it must refer to a living player when the signal
    // is sent. The raw stats are turned into points for the bars here, and the view knows nothing
    // of their scale.
    subscriptions += playerSelected.connect([this](const Handle<PlayerNode>& selected) {
        const PlayerNode& player = *selected;
        const StatsComponent& stats = player.stats;
        view.visible = true;
        view.setName(player.playerIdentityComponent.nameString());
        if (player.isKeeper())
            view.setKeeperStats(getClashPowerPoints(stats.clashPower), getAccuracyPassPoints(stats.accuracyPass));
        else
            view.setPlayerStats(getClashPowerPoints(stats.clashPower), getAccuracyShotPoints(stats.accuracyShot),
                                getAccuracyPassPoints(stats.accuracyPass));
    });
    // Hides the whole view but leaves its name and bars, which the next selection overwrites.
    subscriptions += playerDeselected.connect([this] { view.visible = false; });
}

} // namespace tormalo

/*
 * Builds the figure that stands for a team, and the panel that shows it beside the team's stars,
 * logo and country. The factory creates the figure and the caller hands it to setTeam, which
 * replaces the previous content. Background and headline lie outside that content layer, so they
 * survive each change and disposeView.
 */
#include "game/gui/menu/teamSelection/TeamSelectionContainerView.h"

#include "game/assets/TormaloAssets.h"
#include "game/engine/GameEntityCreator.h"
#include "game/engine/PlayerView.h"
#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

/// Places on the home panel, which the guest panel mirrors.
constexpr Point FEET{198, 250};
constexpr double BANNER_X = 62;

constexpr double FIGURE_SCALE = 0.92;

} // namespace

std::shared_ptr<PlayerView> TeamFigureFactory::create(const FootballTeamVO& team, OriginEnum side) const {
    // The team needs at least one player id, since back() on an empty vector is undefined.
    const FootballPlayerVO& player = players.getPlayerByDefinitionId(team.playersIDs.back());
    return std::make_shared<FieldPlayerView>(mirrorValue(side == OriginEnum::HOME ? SideEnum::LEFT : SideEnum::RIGHT),
                                             GameEntityCreator::createFieldPlayerAnimation(team, player));
}

TeamSelectionContainerView::TeamSelectionContainerView(OriginEnum side, std::string_view headline) : side_(side) {
    // The size must be set before the headline is placed and before setTeam mirrors anything, as
    // both read its width.
    size = add(makeImage(side == OriginEnum::HOME ? "team_container_big_0" : "team_container_big_1")).bounds().size();
    content_ = &add<LayoutGroup>();
    // The content takes no touches itself, so a figure or logo does not get in the way of a tap on
    // the panel.
    content_->touchable = false;
    if (!headline.empty())
        place(makeLabel(headline, 24, {.width = size->x}, FontNames::KOMIKA_GOLD), centeredAt(size->x / 2, -17));
}

void TeamSelectionContainerView::setTeam(const FootballTeamVO& team, std::shared_ptr<PlayerView> figure) {
    // On a guest panel 290 wide, the feet at 198 move to 290 - 198 = 92.
    const auto across = [this](double x) { return side_ == OriginEnum::HOME ? x : size->x - x; };
    content_->removeChildren();
    // The content layer holds the figure; playerView merely points to it and is replaced along
    // with it.
    playerView = &content_->add(std::move(figure));
    playerView->setPosition(across(FEET.x), FEET.y);
    playerView->setScale(FIGURE_SCALE);

    const double bannerX = across(BANNER_X);
    content_->place(makeImage(fmt::format("stars_big_{}", team.stars), 0.9), centeredAt(bannerX, 46));
    content_->place(makeImage(TormaloAssets::getLogoTexture(team.logo), 1.3), centeredAt(bannerX, 104));
    content_->place(makeLabel(upperCased(team.country), 28, {.width = 72}), centeredAt(bannerX, 162));
}

void TeamSelectionContainerView::disposeView() {
    // Cleared before the children are removed, so the pointer is never left on a figure that is
    // gone.
    playerView = nullptr;
    content_->removeChildren();
}

} // namespace tormalo

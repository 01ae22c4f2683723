#pragma once
/// The panel that presents a team, and the figure that stands for a team in menus.

#include "framework/controls/Button.h"
#include "game/gameplay/player/FootballPlayerModel.h"
#include "game/gameplay/team/FootballTeamModel.h"

namespace tormalo {

class PlayerView;

struct TeamFigureFactory {
    const FootballPlayerModel& players;

    /// The team's last player, idle and at full size, with his feet at the origin. A home figure faces right.
    std::shared_ptr<PlayerView> create(const FootballTeamVO& team, OriginEnum side) const;
};

/// 290 by 280: a figure on the inner side, and stars, flag and country code on the outer. It is a button once it has a
/// name.
class TeamSelectionContainerView : public TapArea {
public:
    /// The home panel is the left one. The headline stands above the panel, outside its bounds.
    explicit TeamSelectionContainerView(OriginEnum side, std::string_view headline = {});

    /// Null while no team is shown.
    PlayerView* playerView = nullptr;

    void setTeam(const FootballTeamVO& team, std::shared_ptr<PlayerView> figure);

    /// Releases the figure.
    void disposeView();

private:
    OriginEnum side_;
    LayoutGroup* content_;
};

} // namespace tormalo

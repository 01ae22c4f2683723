#pragma once
/// The two bars of the match HUD: the score and turn at the top, the selected player at the bottom.

#include "base/ui/BaseUiView.h"
#include "base/ui/PanelSignals.h"
#include "game/gameplay/game/TurnSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/match/MatchSignals.h"
#include "game/gameplay/rules/RulesModel.h"

namespace tormalo {

class Image;
class TextField;

/// The logos with the score between them, a glow on the side whose turn it is, and a dot for each action that the side
/// still has. Counts in its own pixels, for its art.
class MatchTopBarView : public BaseUiView {
public:
    MatchTopBarView();

    void setTeamIcons(std::string_view homeLogo, std::string_view guestLogo);
    void setScore(int homeScore, int guestScore);
    /// Before the first logos this marks nothing.
    void highlightTeam(bool homeTeam, bool guestTeam);
    /// Only the dot of the action just made goes out slowly.
    void setActionsInTurn(int max, int current, OriginEnum origin);

private:
    Sprite& actionDots_;
    TextField& score_;
    Sprite& logos_;
    Image* homeLogo_ = nullptr;
    Image* guestLogo_ = nullptr;
};

/// The match screen shows the bar at the start; the tutorial hides it while it talks.
struct MatchTopBarMediator {
    MatchTopBarView& view;
    const RulesModel& rules;
    StartMatchSignal& startMatch;
    ActiveTeamChangedSignal& activeTeamChanged;
    ScoreChangedSignal& scoreChanged;
    ActionsInTurnChangedSignal& actionsInTurnChanged;
    ShowPanelSignal& showPanel;
    ClosePanelSignal& closePanel;
    Subscriptions subscriptions{};

    void initialize();
};

/// The selected player's name and his strengths as rows of five bars: a keeper shows only those that he needs.
class MatchBottomBarPlayerDetailView : public BaseUiView {
public:
    MatchBottomBarPlayerDetailView();

    /// How much further right the keeper's row stands.
    int delta = 50;

    std::shared_ptr<Sprite> getBars(int points, int maxPoints = 5) const;
    void setName(std::string_view playerName);
    void setPlayerStats(int clashPower, int accuracyShot, int accuracyPass);
    void setKeeperStats(int clashPower, int accuracyPass);

private:
    Sprite& playerRow_;
    Sprite& playerStats_;
    Sprite& keeperRow_;
    Sprite& keeperStats_;
    TextField* name_ = nullptr;
};

/// Whichever side selects, so the computer's choices show too.
struct MatchBottomBarPlayerDetailMediator {
    MatchBottomBarPlayerDetailView& view;
    PlayerSelectedSignal& playerSelected;
    PlayerDeselectedSignal& playerDeselected;
    Subscriptions subscriptions{};

    void initialize();
};

} // namespace tormalo

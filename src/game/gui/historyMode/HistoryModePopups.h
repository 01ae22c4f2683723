#pragma once
/// The popups before and after a history match: the game's stage, the two teams, its three star conditions, and a
/// figure of each side.

#include "base/ads/AdSignals.h"
#include "base/application/Settings.h"
#include "game/gameplay/booster/BoosterModel.h"
#include "game/gameplay/historyMode/HistoryModeEventVO.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "game/gui/menu/basic/BasicMenuView.h"
#include "game/gui/menu/teamSelection/TeamSelectionContainerView.h"
#include "game/tracking/GameTrackingSignals.h"

namespace tormalo {

class PlayerView;

namespace StartMatchPopupConstants {
inline constexpr std::string_view PLAY = "PLAY";
} // namespace StartMatchPopupConstants

namespace EndMatchPopupConstants {
inline constexpr std::string_view BUTTON_CONTINUE = "BUTTON_CONTINUE";
} // namespace EndMatchPopupConstants

/// Both logos in a frame: before the match with the country codes and the versus sign, after it with the goals.
class MatchInfoView : public LayoutGroup {
public:
    MatchInfoView();

    void setMatchInfo(const FootballTeamVO& homeTeam, const FootballTeamVO& guestTeam);
    void setResult(const FootballTeamVO& homeTeam, const FootballTeamVO& guestTeam, int scoreHome, int scoreGuest);

private:
    void setLogos(const FootballTeamVO& homeTeam, const FootballTeamVO& guestTeam);
    void setTexts(std::string_view home, std::string_view guest, double size, double fromMiddle);

    Image& frame_;
    Image& homeLogo_;
    Image& guestLogo_;
    Image& versus_;
    TextField& colon_;
    TextField* homeText_ = nullptr;
    TextField* guestText_ = nullptr;
};

class StarConditionView : public LayoutGroup {
public:
    StarConditionView();

    void setCondition(const StarCondition& starCondition, bool reached);

private:
    Image& star_;
    TextField& text_;
};

/// Three rows, one under the other. A game has three conditions; rows that a game lacks stay empty.
class StarConditionContainerView : public LayoutGroup {
public:
    StarConditionContainerView();

    /// `stars` holds a 1 for each condition that has been met; none before the first win.
    void setConditions(const std::vector<StarCondition>& starConditions, const std::optional<std::vector<int>>& stars);

private:
    std::vector<StarConditionView*> rows_;
};

/// What both popups share. The figures leave with the popup.
class HistoryMatchPopupView : public BasicPopupView {
public:
    const HistoryModeEventVO& historyModeEventVO;
    const int gameId;

    PlayerView* homePlayerView = nullptr;
    PlayerView* guestPlayerView = nullptr;

    void setConditions(const std::vector<StarCondition>& starConditions, const std::optional<std::vector<int>>& stars);

protected:
    HistoryMatchPopupView(const HistoryModeEventVO& event, int gameId, std::string_view button,
                          std::string_view buttonKey);

    void placeFigures(std::shared_ptr<PlayerView> homePlayer, std::shared_ptr<PlayerView> guestPlayer);
    void setStage(std::string_view firstHalf, int currentGame, int gameCount);

    MatchInfoView& matchInfo();

private:
    void disposeView() override;

    TextField& stage_;
    MatchInfoView& matchInfo_;
    StarConditionContainerView& conditions_;
    Image& starsHeader_;
    LayoutGroup& figures_;
};

class StartMatchPopupView : public HistoryMatchPopupView {
public:
    StartMatchPopupView(const HistoryModeEventVO& event, int gameId);

    void setGameInfo(std::optional<HistoryModePhaseEnum> phase, int currentGame, int gameCount);
    void setTeams(const FootballTeamVO& homeTeam, const FootballTeamVO& guestTeam,
                  std::shared_ptr<PlayerView> homePlayer, std::shared_ptr<PlayerView> guestPlayer);
};

struct StartMatchPopupMediator {
    StartMatchPopupView& view;
    const FootballTeamModel& teams;
    const TeamFigureFactory& figures;
    BoosterModel& boosters;
    TrackVideoAdSignal& trackVideoAd;
    StartHistoryMatchSignal& startHistoryMatch;
    IncentivisedVideoAdCompleteSignal& videoAdComplete;
    IncentivisedVideoAdFailedSignal& videoAdFailed;
    const Settings& settings;
    Subscriptions subscriptions{};

    void initialize();

private:
    void play(std::string_view videoStatus);
};

class EndMatchPopupView : public HistoryMatchPopupView {
public:
    /// `result` has the goals of a shoot-out, and the user's side at home.
    EndMatchPopupView(const HistoryModeEventVO& event, int gameId, const ScoreVO& result);

    const ScoreVO result;

    void setTeams(std::shared_ptr<PlayerView> homePlayer, std::shared_ptr<PlayerView> guestPlayer);
    /// `trophy` names the cup that a won final shows.
    void setResult(const FootballTeamVO& homeTeam, const FootballTeamVO& guestTeam, const ScoreVO& score,
                   int currentGame, int gameCount, std::string_view trophy);
};

/// Both buttons close the popup; after a win the figure on the map then walks on, if it has somewhere to go.
struct EndMatchPopupMediator {
    EndMatchPopupView& view;
    const FootballTeamModel& teams;
    const TeamFigureFactory& figures;
    MovePlayerToNextNodeSignal& movePlayerToNextNode;
    Subscriptions subscriptions{};

    void initialize();

private:
    void close();
};

} // namespace tormalo

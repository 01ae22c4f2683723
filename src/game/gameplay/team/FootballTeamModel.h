#pragma once
/// The teams as the team file defines them, and as they take part in a match.

#include "game/gameplay/config/Definitions.h"
#include "game/gameplay/enum/MatchEnums.h"

#include <vector>

namespace tormalo {

class FormationVO;

inline constexpr int PLAYERS_PER_TEAM = 5;

/// What a booster or the tutorial does for one team in one match.
struct FootballTeamBoostVO {
    /// These three enter the players' stats when the figures are made.
    double clashPowerModifier = 1;
    double accuracyShotModifier = 1;
    double accuracyPassModifier = 1;

    /// These two are read at each draw.
    double clashAttackChanceModifier = 1;
    double goalChanceModifier = 1;
};

/// A plain value: whoever needs a team takes a copy of its definition.
struct FootballTeamVO {
    int definitionId = 0;
    std::string teamName{};
    std::string country{};
    std::string logo{};
    std::string jerseyHome{};
    std::string jerseyGuest{};
    std::string jerseyKeeperHome{};
    std::string jerseyKeeperGuest{};
    /// In the order of the formation's cells, so the keeper comes first.
    std::vector<int> playersIDs{};
    int defaultFormation = 0;
    int strength = 0;
    int stars = 0;

    /// The rest is given by the start of a match. The id tells the two teams apart even if they share a definition.
    int id = 0;
    const FormationVO* formation = nullptr;
    /// Outside a match a team counts as a guest, and so wears its guest jerseys in the menus.
    OriginEnum origin = OriginEnum::GUEST;
    SideEnum side = SideEnum::LEFT;
    PlayerControllerEnum playerController = PlayerControllerEnum::HUMAN;
    FootballTeamBoostVO teamBoostVO{};
};

class FootballTeamModel {
public:
    void addTeam(const FootballTeamVO& team) { teams_.add(team); }
    bool hasTeam(int definitionId) const { return teams_.contains(definitionId); }

    /// A copy of the definition. Throws when there is none.
    FootballTeamVO createTeamById(int definitionId) const { return teams_.get(definitionId); }

    std::vector<FootballTeamVO> getTeamsVOList(const std::vector<int>& definitionIds) const {
        std::vector<FootballTeamVO> teams;
        teams.reserve(definitionIds.size());
        for (const int definitionId : definitionIds)
            teams.push_back(createTeamById(definitionId));
        return teams;
    }

    /// The teams on offer for single matches and tournaments, in the order in which the pickers show them.
    std::vector<int> singlePlayerTeams() const { return singlePlayerTeams_; }
    void setSinglePlayerTeams(std::vector<int> definitionIds) { singlePlayerTeams_ = std::move(definitionIds); }

private:
    Definitions<FootballTeamVO> teams_{"team"};
    std::vector<int> singlePlayerTeams_;
};

} // namespace tormalo

#pragma once
/// The footballers as the player file defines them.

#include "game/gameplay/config/Definitions.h"
#include "game/gameplay/enum/PlayerEnums.h"

namespace tormalo {

/// The three stats are base values from 0 to 100; a figure on the board carries them times the match's modifiers.
struct FootballPlayerVO {
    int definitionId = 0;
    std::string firstName{};
    std::string lastName{};
    int head = 0;
    int skin = 0;
    RoleEnum role = RoleEnum::FIELD_PLAYER;
    RolePositionEnum rolePosition = RolePositionEnum::DEFENDER;
    double clashPower = 0;
    double accuracyShot = 0;
    double accuracyPass = 0;
};

class FootballPlayerModel {
public:
    void addPlayer(const FootballPlayerVO& player) { players_.add(player); }
    bool hasPlayer(int definitionId) const { return players_.contains(definitionId); }

    /// Throws when there is none.
    const FootballPlayerVO& getPlayerByDefinitionId(int definitionId) const { return players_.get(definitionId); }

private:
    Definitions<FootballPlayerVO> players_{"player"};
};

} // namespace tormalo

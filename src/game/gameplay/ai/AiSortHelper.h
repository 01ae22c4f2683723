#pragma once
/// The orders in which the computer, the tutorial and the shoot-out rank players. Equals keep their order.

#include "base/engine/HexCubeHelper.h"
#include "game/engine/BoardNodes.h"

namespace tormalo::AiSortHelper {

/// The nearest first.
inline void sortPlayerVectorByDistanceToPosition(PlayerList& playerNodes, CubePos target) {
    std::ranges::stable_sort(playerNodes, {}, [target](const PlayerNode* player) {
        return HexCubeHelper::getHexDistanceByCubePos(player->cell(), target);
    });
}

/// The strongest first.
inline void sortPlayersByClashPower(PlayerList& playerNodes) {
    std::ranges::stable_sort(playerNodes, std::greater{},
                             [](const PlayerNode* player) { return player->stats.clashPower; });
}

/// The best shot first.
inline void sortByAccuracyShot(PlayerList& playerNodes) {
    std::ranges::stable_sort(playerNodes, std::greater{},
                             [](const PlayerNode* player) { return player->stats.accuracyShot; });
}

} // namespace tormalo::AiSortHelper

#pragma once
/// The nodes by which the players and the ball are found. A `PlayerNode` stands for its player throughout the game.

#include "base/engine/PathComponents.h"
#include "framework/entities/Engine.h"
#include "game/engine/BallView.h"
#include "game/engine/BoardComponents.h"
#include "game/engine/PlayerView.h"

namespace tormalo {

struct PlayerNode : Node {
    PlayerComponent& player;
    PlayerIdentityComponent& playerIdentityComponent;
    TeamComponent& team;
    PlayerView& view;
    WorldPositionComponent& worldPosition;
    IWorldTransformation& transformation;
    IHexTransformation& hexTransformation;
    InitialPositionComponent& initialPosition;
    const StatsComponent& stats;
    SortableComponent& sortable;

    CubePos cell() const { return worldPosition; }
    bool isKeeper() const { return player.role == RoleEnum::KEEPER; }
    bool holdsBall() const { return entity.has<HasBallComponent>(); }
};

/// Never holds null. It is good for as long as the board stands.
using PlayerList = std::vector<PlayerNode*>;

struct SelectedPlayerNode : PlayerNode {
    SelectedComponent& selected;
};

struct PlayerSelectableNode : PlayerNode {
    PlayerSelectableComponent& selectable;
};

struct PlayerIsUsefulNode : PlayerNode {
    PlayerIsUsefulComponent& isUseful;
};

struct PlayerReachedTargetNode : PlayerNode {
    PathTargetReachedComponent& pathTargetReachedComponent;
};

struct HasBallNode : PlayerNode {
    HasBallComponent& hasBall;
};

/// The field players: keepers have no role icon.
struct StatsComparisonNode : PlayerNode {
    PlayerUI& playerUIView;
};

struct GoalChanceNode : Node {
    const GoalChanceComponent& goalChance;
    const WorldPositionComponent& worldPosition;

    CubePos cell() const { return worldPosition; }
};

struct PlayerWithPathNode : Node {
    PlayerComponent& player;
    PathComponent& path;
};

struct BallNode : Node {
    BallView& view;
    PixelPositionComponent& pixelPosition;
    WorldPositionComponent& worldPosition;
    IWorldTransformation& transformation;
    InitialPositionComponent& initialPositionComponent;

    CubePos cell() const { return worldPosition; }
};

} // namespace tormalo

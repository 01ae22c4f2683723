#pragma once
/// The saga map of a history event: its ground, its decorations, a node for each game with the waypoints that lead to
/// it, and the player's figure.

#include "base/engine/EngineComponents.h"
#include "base/engine/TileMap.h"
#include "framework/display/Images.h"
#include "framework/display/Sprite.h"
#include "framework/entities/Engine.h"

namespace tormalo {

class FootballTeamModel;
class PlayerView;
struct FootballPlayerVO;
struct FootballTeamVO;
struct HistoryModeEventVO;
struct SagamapNode;
struct SagamapVO;

/// The ids are those of the maps' tile set. An unknown id is ground.
struct SagaMapTileNameFactory final : ITileMapNameFactory {
    std::string_view getTileName(int tileId) const override;
};

/// The pad of a game with the opponent's logo, its stars and, on the last node, the cup that waits there.
class SagaMapNodeView : public Sprite {
public:
    /// The end state is that of the last node once it is the next to play: a clean pad with the stars raised above
    /// it, where the figure will stand.
    void updateView(int stars, std::string_view logo, std::string_view trophy = {}, bool isEndNodeEndState = false);
};

class SagaMapWaypointView : public Sprite {
public:
    explicit SagaMapWaypointView(bool isActive);
};

class SagaMapDecoView : public Sprite {
public:
    explicit SagaMapDecoView(std::shared_ptr<Image> image);
};

struct SagaMapNodeComponent {
    int sagamapNodeId; ///< The index of its game in the event.
    const SagamapNode& sagamapNode;
    const HistoryModeEventVO& historyModeEventVO;
};

/// Leads to the node of this id.
struct SagaMapWaypointComponent {
    int sagamapNodeId;
};

struct SagaMapPlayerComponent {
    /// Where the figure is to walk after a first win; null otherwise.
    const SagamapNode* nextNode = nullptr;
};

struct SagaMapNodeNode : Node {
    SagaMapNodeView& view;
    SagaMapNodeComponent& sagaMapNodeComponent;
    WorldPositionComponent& worldPosition;
};

struct SagaMapPlayerNode : Node {
    PlayerView& view;
    SagaMapPlayerComponent& sagaMapPlayer;
    WorldPositionComponent& worldPosition;
};

/// Builds the saga map's entities. Each has a transformation of its own in the map's layout.
class SagaMapEntityCreator {
public:
    SagaMapEntityCreator(Engine& engine, const FootballTeamModel& teams) : engine_(engine), teams_(teams) {}

    /// These two add their entity.
    void createSagaHexMap(const SagamapVO& sagamap);
    /// A map wider than the screen's nine columns gets bounds, so that the camera cannot leave it sideways.
    void createSagaMapCamera(int width, int height);

    /// The rest leave adding to the caller.
    std::unique_ptr<Entity> createSagaMapNode(CubePos pos, int gameId, const SagamapNode& sagamapNode,
                                              const HistoryModeEventVO& historyModeEventVO) const;
    std::unique_ptr<Entity> createSagaMapWayPoint(CubePos pos, int nodeId, bool isActive) const;
    std::unique_ptr<Entity> createSagaMapWayDeco(CubePos pos, int tileId) const;
    /// Idle and half size, at the cell (0, 0, 0).
    std::unique_ptr<Entity> createSagaMapPlayer(const FootballPlayerVO& player, const FootballTeamVO& team) const;

private:
    Engine& engine_;
    const FootballTeamModel& teams_;
    SagaMapTileNameFactory decoNames_;
};

} // namespace tormalo

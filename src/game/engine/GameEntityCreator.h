#pragma once
/// Builds the entities of the match board, and the skinned figures that the saga map and the menus show too.

#include "base/engine/HexCoordinates.h"
#include "framework/entities/Engine.h"
#include "platform/Geometry.h"

namespace tormalo {

class DisplayObject;
class FootballPlayerModel;
class IdGenerator;
class SpriterAnimation;
struct FootballFieldVO;
struct FootballPlayerVO;
struct FootballTeamVO;
struct RulesModel;

/// Every entity is complete before it enters the engine, so it forms all its nodes at once.
class GameEntityCreator {
public:
    GameEntityCreator(Engine& engine, const FootballPlayerModel& footballPlayers, const RulesModel& rules,
                      IdGenerator& ids)
        : engine_(engine), footballPlayers_(footballPlayers), rules_(rules), ids_(ids) {}

    void createCamera();

    /// The stadium with its corner flags, and the two goals.
    void createBackground(const FootballFieldVO& field);

    /// What the camera keeps whole on every screen, in board pixels: both goals with a strip of the stands behind
    /// their nets, and room above and below the pitch for the HUD's bars and the heads of the figures in the end rows.
    static Rect frameOf(const FootballFieldVO& field);

    void createHexMap(const FootballFieldVO& field);
    void createBall(OffsetCoord pos);

    /// Lines the team up in its formation. The order of these calls is the order of every query for players.
    void createTeam(const FootballTeamVO& team);

    /// Puts a mark on a cell. Its node finds it by the view's own class.
    template <class View>
    View& createHexTile(std::shared_ptr<View> view, CubePos pos, std::string_view layer) {
        std::unique_ptr<Entity> tile = createOnCell({}, view, pos, layer);
        View& added = tile->share<View>(std::move(view));
        engine_.addEntity(std::move(tile));
        return added;
    }

    /// A goal cell that a shot may aim at, with the shooter's chance on it.
    void createGoalChanceTile(std::string_view chance, CubePos cell, std::string_view layer);

    /// In the team's home jersey when its origin is `HOME`. The data is shared, and lasts for the run.
    static const SpriterAnimation& createFieldPlayerAnimation(const FootballTeamVO& team,
                                                              const FootballPlayerVO& player);
    /// The holder's clash with `attacker`, who is drawn in the cloud beside him.
    static const SpriterAnimation& createClashAnimation(const FootballTeamVO& team, const FootballPlayerVO& player,
                                                        const FootballTeamVO& attackerTeam,
                                                        const FootballPlayerVO& attacker);
    static const SpriterAnimation& createKeeperFieldPlayerAnimation(const FootballTeamVO& team,
                                                                    const FootballPlayerVO& player);

private:
    static std::unique_ptr<Entity> createOnCell(std::string_view name, std::shared_ptr<DisplayObject> view,
                                                CubePos cell, std::string_view layer);
    std::unique_ptr<Entity> createFootballPlayer(int formationPosition, const FootballPlayerVO& player,
                                                 const FootballTeamVO& team);

    Engine& engine_;
    const FootballPlayerModel& footballPlayers_;
    const RulesModel& rules_;
    IdGenerator& ids_;
};

} // namespace tormalo

#pragma once
/// A tutorial match's board, set up directly, with the tutorial switched on and the player's team to act.

#include "base/engine/EngineComponents.h"
#include "base/layer/LayerModel.h"
#include "game/engine/GameEntityCreator.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/ai/AiSituationAnalyzer.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchBuilder.h"
#include "game/gameplay/rules/MoveRulesModel.h"
#include "game/gameplay/rules/ShootRulesModel.h"
#include "game/tutorial/TutorialSignals.h"
#include "support/GameTest.h"

namespace tormalo {

/// No board systems run: a test moves the figures, hands out the ball and sets the markers that the board would set.
struct TutorialBoard : GameTest {
    explicit TutorialBoard(bool activate = true);

    MatchModel& match = game.get<MatchModel>();
    TutorialModel& tutorial = game.get<TutorialModel>();
    UserInteractionModel& interaction = game.get<UserInteractionModel>();
    PlayerEntityModel& players = game.get<PlayerEntityModel>();

    FootballTeamVO& home() { return match.currentMatchVO.homeTeam; }
    FootballTeamVO& guest() { return match.currentMatchVO.guestTeam; }

    /// 0 is the keeper.
    PlayerNode& player(const FootballTeamVO& team, int formationPosition);

    /// Puts nobody else off the board: a cell may hold two.
    void place(PlayerNode& player, OffsetCoord cell);
    void putBall(OffsetCoord cell);
    void giveBall(PlayerNode& player);

    /// Marks the active team's players as the board would after a change: who may act, and who can get the ball.
    void markPlayers();
    void select(PlayerNode& player);

    void playerTurn() { match.setActiveTeam(home()); }
    void computerTurn() { match.setActiveTeam(guest()); }

    CubePos cell(OffsetCoord cell) const;
    std::size_t onLayer(LayerConstants layer) { return game.get<LayerModel>().getLayer(layer).children().size(); }

    /// What the trainer overlay and the hint say, empty when none is shown.
    bool trainerShown() { return onLayer(LayerConstants::TUTORIAL) > 0 && game.canPress("TAP_SCREEN"); }

    /// Taps the trainer's overlay until it has gone.
    void tapThroughTrainer();

    void start(std::string_view teaching) { game.get<StartTeachingSignal>().dispatch(std::string(teaching)); }
    bool isActive(std::string_view teaching) const { return tutorial.isTeachingActive(teaching); }
};

} // namespace tormalo

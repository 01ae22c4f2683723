/*
 * Lets the match drive the tutorial. When the selectable players are shown, the board decides
 * which teaching starts; when one is picked, the light moves on to his target; the move, kick or
 * clash that follows completes the teaching, and the selectable players are shown again. The
 * commands hold no state of their own but read the active teaching and the limit on taps from the
 * shared models. Clock and goals separately adjust the rigged chances, and map and unmap hook the
 * whole set on and off.
 */
#include "game/tutorial/TutorialConnectors.h"

#include "base/loca/Loca.h"
#include "base/util/MathBase.h"
#include "game/tracking/TormaloTrackingEvent.h"

namespace tormalo {
namespace {

using namespace TutorialTeachings;

/// The lead from which the tutorial match is played fairly.
constexpr int FAIR_LEAD = 2;
// The same two values that StartTutorialMatchCommand sets before kickoff, so a lead that shrinks
// restores the opening state. Change them in both places together.
constexpr double RIGGED_FOR = 100;
constexpr double RIGGED_AGAINST = 0;

// Both units must also stay in TRACKED_UNITS, because the clock command returns early for a unit
// that is not in that table and would skip their changes.
constexpr int GUEST_CLASH_RELIEF_UNIT = 20;
constexpr int SECOND_HALF_UNIT = 31;

struct TrackedUnit {
    int timeCount;
    std::string_view step;
};
/// The steps are named after the clock that the player sees, on which 30 units make 45 minutes.
constexpr std::array TRACKED_UNITS{
    TrackedUnit{3, TormaloTrackingEvent::TUTORIAL_MINUTE_03},
    TrackedUnit{6, TormaloTrackingEvent::TUTORIAL_MINUTE_10},
    TrackedUnit{10, TormaloTrackingEvent::TUTORIAL_MINUTE_20},
    TrackedUnit{GUEST_CLASH_RELIEF_UNIT, TormaloTrackingEvent::TUTORIAL_MINUTE_30},
    TrackedUnit{SECOND_HALF_UNIT, TormaloTrackingEvent::TUTORIAL_MINUTE_46},
    TrackedUnit{40, TormaloTrackingEvent::TUTORIAL_MINUTE_60},
    TrackedUnit{50, TormaloTrackingEvent::TUTORIAL_MINUTE_80},
    TrackedUnit{59, TormaloTrackingEvent::TUTORIAL_MINUTE_89},
};

} // namespace

bool StuckTeachingCheck::completeStuckTeaching() const {
    const TeachingVO* teaching = tutorial.activeTeaching;
    // Without a limit on taps the player is free to act anywhere, so the teaching is not judged
    // stuck and goes on waiting for its event.
    if (!teaching || !interaction.allowedTiles || interaction.allowedTiles->empty())
        return false;
    if (std::ranges::any_of(*interaction.allowedTiles, [this](CubePos cell) { return canActOn(cell); }))
        return false;
    // Completion clears activeTeaching, but the record itself stays in the model's map, so the
    // name outlives the pointer.
    markTeachingComplete.dispatch(teaching->name);
    return true;
}

/// The lists come from the rules, as the board will show them: when a player has just been picked, his own may not
/// be on him yet.
bool StuckTeachingCheck::canActOn(CubePos cell) const {
    const PlayerNode* selected = players.getSelectedPlayer();
    if (selected) {
        // A player on the ball acts on a cell by kicking to it, one without the ball by walking to
        // it, so just the list that fits him counts.
        const bool isTarget = selected->holdsBall()
                                  ? shootRules.getPossibleShootPositionsComponent(*selected).isPointOnList(cell)
                                  : moveRules.getPossibleMovesComponent(*selected).isPointOnList(cell);
        if (isTarget)
            return true;
    }
    // A tap on the one who is picked only lets him go.
    return std::ranges::any_of(players.getSelectablePlayers(), [&](const PlayerNode* player) {
        return player->cell() == cell && !(selected && *player == *selected);
    });
}

void TutorialShowSelectablePlayerCommand::execute() {
    // Ending the stuck teaching shows the selectable players again if there are any, which runs
    // this command anew with no teaching active. That inner run has already made the choice, so
    // this one stops.
    if (stuck.completeStuckTeaching())
        return;
    PlayerNode* carrier = players.getPlayerNodeFromActiveTeamWithBall();
    // Nobody is picked and the active team lacks the ball, so it is loose or with the opponent,
    // and the next test tells which. If the fitting teaching is already done, ask refuses and the
    // checks below still get their turn.
    if (!players.getSelectedPlayer() && !carrier) {
        if (!players.getUsefulPlayers().empty()) {
            if (players.getPlayerNodeFromInactiveTeamWithBall() ? ask(GET_BALL_WITH_CLASH) : ask(GET_BALL))
                return;
        } else if (ask(MOVE_NEAR_BALL)) {
            return;
        }
    }
    // The model is asked first, here and below, to spare the look at the board while a teaching is
    // active or once this one is done.
    if (tutorial.isTeachingAllowedToStart(KEEPER_HAS_BALL) && players.activeTeamKeeperHasBall() && ask(KEEPER_HAS_BALL))
        return;
    if (tutorial.isTeachingAllowedToStart(MOVE_FORWARD) &&
        analyzer.shouldPlayerMovedForward(MIN_GOAL_CHANCE, MIN_PLAYERS_AHEAD) &&
        analyzer.getPlayerThatCanGetNearestToShootPosition(match.activeTeam()->id, true) && ask(MOVE_FORWARD))
        return;
    // Comes before the pass: when a shot is on and the carrier also has team-mates ahead, the shot
    // is taught first, and the pass can follow at a later showing.
    if (tutorial.isTeachingAllowedToStart(SHOOT_ON_GOAL) && analyzer.getPlayerThatCanScore(MIN_GOAL_CHANCE) &&
        ask(SHOOT_ON_GOAL))
        return;
    if (tutorial.isTeachingAllowedToStart(PASS_BALL_FORWARD) && carrier &&
        !analyzer.getPlayersToPassForwardTo(*carrier).empty())
        ask(PASS_BALL_FORWARD);
}

// True means that a start was dispatched and the caller must look no further; false leaves the
// choice to the next check.
bool TutorialShowSelectablePlayerCommand::ask(std::string_view teaching) {
    if (!tutorial.isTeachingAllowedToStart(teaching))
        return false;
    startTeaching.dispatch(std::string(teaching));
    return true;
}

void TutorialPlayerSelectedCommand::execute() {
    if (const PlayerNode* selected = players.getSelectedPlayer()) {
        highlightTarget(*selected);
        // Must follow the highlight. If no target was lit, taps may still be limited to the picked
        // player's own cell, which does not count as an action, and the teaching ends here instead
        // of waiting for an event that cannot come.
        stuck.completeStuckTeaching();
    }
}

void TutorialPlayerSelectedCommand::highlightTarget(const PlayerNode& selected) {
    const auto hint = [this](std::string_view teaching) {
        // Index 1 is the hint for the target, such as TUTORIAL_GET_BALL_HIGHLIGHT_1; index 0
        // belongs to the first light, on the player to pick.
        showTutorialPanel.dispatch({Loca::getString(hintKey(teaching, 1))});
    };

    if (tutorial.isTeachingActive(GET_BALL) && !selected.holdsBall()) {
        showBallSpotlight.dispatch();
        hint(GET_BALL);
    } else if (tutorial.isTeachingActive(GET_BALL_WITH_CLASH) && !selected.holdsBall()) {
        if (PlayerNode* carrier = players.getPlayerNodeFromInactiveTeamWithBall()) {
            showPlayerSpotlight.dispatch(carrier);
            hint(GET_BALL_WITH_CLASH);
        }
    } else if (tutorial.isTeachingActive(MOVE_FORWARD)) {
        if (const auto target = analyzer.getNearestMovePositionToGoal(selected, true)) {
            showPositionSpotlight.dispatch(target->position);
            hint(MOVE_FORWARD);
        }
    } else if (tutorial.isTeachingActive(PASS_BALL_FORWARD)) {
        if (const PlayerList mates = analyzer.getPlayersToPassForwardTo(selected); !mates.empty()) {
            // With three team-mates the bounds are 0 and 2. The test for an empty list keeps the
            // upper bound from becoming -1.
            showPlayerSpotlight.dispatch(mates[MathBase::rand(0, static_cast<int>(mates.size()) - 1)]);
            hint(PASS_BALL_FORWARD);
        }
    } else if (tutorial.isTeachingActive(SHOOT_ON_GOAL) && selected.holdsBall()) {
        if (const auto target = analyzer.getBestGoalPosition(selected)) {
            showPositionSpotlight.dispatch(*target);
            hint(SHOOT_ON_GOAL);
        }
    }
}

void TutorialTimeCountChangedCommand::execute() {
    const auto tracked = std::ranges::find(TRACKED_UNITS, timeCount, &TrackedUnit::timeCount);
    if (tracked == TRACKED_UNITS.end())
        return;
    if (timeCount == GUEST_CLASH_RELIEF_UNIT) {
        match.currentMatchVO.guestTeam.teamBoostVO.clashAttackChanceModifier = 1;
    } else if (timeCount == SECOND_HALF_UNIT) {
        // Takes back what the start of the match set: both interception modifiers rise from 0 to
        // 1, and pass accuracy falls from 1000 to 1.
        rules.globalShootInterceptionModifier = 1;
        rules.globalPassInterceptionModifier = 1;
        rules.globalAccuracyPassModifier = 1;
        // Saved now, although TutorialEndMatchCommand does the same, so that the flag is stored
        // even if that end is never reached.
        sessionStats.sessionStatsVO.startTutorial = false;
        saveSessionStats.dispatch();
    }
    trackTutorialStep.dispatch({tracked->step, {}});
}

void TutorialShootFinishedCommand::execute() {
    if (match.getIsLastMinute())
        return;
    const PlayerNode* kicker = players.getPlayerNodeById(kick.shooterPlayerId);
    if (!kicker || kicker->team.id != tutorial.teamId)
        return;
    const auto teaching = [&]() -> std::optional<std::string_view> {
        switch (kick.shootResult) {
        case ShootResultEnum::INTERCEPTED: return INTERCEPTION;
        case ShootResultEnum::MISS_PASS: return MISS_PASS;
        case ShootResultEnum::HIT_TARGET_CATCH: return SAVED_SHOT;
        default: return std::nullopt;
        }
    }();
    // Must be checked before the pause. StartTeachingCommand refuses silently, and it is the
    // teaching's own start command that resumes the game, so a refused start would leave the match
    // paused.
    if (!teaching || !tutorial.isTeachingAllowedToStart(*teaching))
        return;
    pauseGame.dispatch();
    startTeaching.dispatch(std::string(*teaching));
}

void TutorialGoalShootCommand::execute() {
    const ScoreVO& score = match.currentMatchVO.scoreVO;
    // The lead is signed, so being behind counts as rigged too: 0:1 gives -1 and 1:0 gives 1, both
    // below 2. At 2:0 every modifier becomes 1, and a guest goal to 2:1 brings 100 and 0 back.
    const bool rigged = score.home - score.guest < FAIR_LEAD;
    FootballTeamBoostVO& home = match.currentMatchVO.homeTeam.teamBoostVO;
    FootballTeamBoostVO& guest = match.currentMatchVO.guestTeam.teamBoostVO;
    home.goalChanceModifier = rigged ? RIGGED_FOR : 1;
    guest.goalChanceModifier = rigged ? RIGGED_AGAINST : 1;
    home.clashAttackChanceModifier = rigged ? RIGGED_FOR : 1;
    guest.clashAttackChanceModifier = rigged ? RIGGED_AGAINST : 1;
}

namespace TutorialConnectors {

template <class Command>
using OnTurn = ATutorialConnectorCommand<Command>;

// One list serves both directions, so unmapping removes exactly the pairs that mapping added. A
// new connector needs a single line here.
template <bool MAP>
void connect(CommandMap& commands) {
    const auto pair = [&commands]<class SignalType, class Command>() {
        if constexpr (MAP)
            commands.map<SignalType, Command>();
        else
            commands.unmap<SignalType, Command>();
    };
    pair.template operator()<ShowSelectablePlayerSignal, OnTurn<TutorialShowSelectablePlayerCommand>>();
    pair.template operator()<PlayerSelectedSignal, OnTurn<TutorialPlayerSelectedCommand>>();
    pair.template operator()<PlayerGotBallSignal, OnTurn<TutorialPlayerGotBallCommand>>();
    pair.template operator()<MovePlayerSignal, OnTurn<TutorialMovePlayerCommand>>();
    pair.template operator()<MoveFinishedSignal, OnTurn<TutorialMoveFinishedCommand>>();
    pair.template operator()<AttackMovePlayerSignal, OnTurn<TutorialMovePlayerCommand>>();
    pair.template operator()<KickBallSignal, OnTurn<TutorialKickBallCommand>>();
    pair.template operator()<ClashFinishedSignal, OnTurn<TutorialClashFinishedCommand>>();
    // These last three are not tied to the player's turn: time passes and goals fall in either
    // side's turn, and the command for finished kicks checks the kicker's team itself.
    pair.template operator()<TimeCountChangedSignal, TutorialTimeCountChangedCommand>();
    pair.template operator()<ShootFinishedSignal, TutorialShootFinishedCommand>();
    pair.template operator()<GoalShootSignal, TutorialGoalShootCommand>();
}

void map(CommandMap& commands) {
    connect<true>(commands);
}

void unmap(CommandMap& commands) {
    connect<false>(commands);
}

} // namespace TutorialConnectors

} // namespace tormalo

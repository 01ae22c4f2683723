/*
 * Takes a match from its record to its end by way of `MatchModel`, whose state and flags tell the
 * commands how far it has come. `InitMatchCommand` stores the record there, and the start and the
 * kick-off then work on that stored match rather than on the signal's. The final whistle decides
 * the result and leaves the board up for a while before the result is shown. `EndMatchCommand` can
 * also come earlier, so the flags `hasEnded` and `isResultKept` keep the end and the decision from
 * happening twice.
 */
#include "game/gameplay/match/MatchCommands.h"

#include "base/application/AppJugglerCollection.h"
#include "base/loca/Loca.h"
#include "base/sound/Sounds.h"
#include "game/assets/AssetNames.h"

namespace tormalo {

namespace {

using enum GameModeEnum;

constexpr double RESULT_DELAY_SECONDS = 3;
constexpr int CHEER_DELAY_MILLISECONDS = 300;

} // namespace

void InitMatchCommand::execute() {
    sessionStats.markMatchStart();
    match.beginMatch(matchVO);
    openMatchScreen.dispatch();

    // `beginMatch` has left no team active, so a match that starts as a shoot-out gets the home
    // team here, before the shoot-out is configured and prepared.
    if (match.isInState(MatchStateEnum::PENALTY_SHOOT_OUT)) {
        match.setActiveTeam(match.currentMatchVO.homeTeam);
        configPenaltyShootOut.dispatch();
        preparePenaltyShootOut.dispatch();
    }

    // Tutorials do not count as games started.
    if (matchVO.gameMode != TUTORIAL) {
        ++sessionStats.sessionStatsVO.gamesStarted;
        saveSessionStats.dispatch();
    }
}

void StartMatchCommand::execute() {
    application.isPause = false;
    // A cutscene that the last match left running has no play to hand back to.
    interaction.reset();
    // Locked after the reset, which could otherwise undo it; `KickOffCommand` unlocks it.
    interaction.playerSelectionLocked = true;

    // The booster, if one was picked, has already raised the home team of the match that is kept.
    createMatchBoard.dispatch(match.currentMatchVO);

    match.currentMatchVO.scoreVO = {};
    scoreChanged.dispatch(match.currentMatchVO.scoreVO);

    if (match.isInState(MatchStateEnum::PENALTY_SHOOT_OUT))
        showStateChangeScreen.dispatch(Loca::getString(locaID(MatchStateEnum::PENALTY_SHOOT_OUT)));
    else
        showKickOffScreen.dispatch();
}

void KickOffCommand::execute() {
    // A match that already has a state is under way, be it in a period or in a shoot-out, and must
    // not have its clock set back.
    if (match.currentMatchVO.matchState)
        return;
    Sounds::sfx().playFx(SoundNames::WHISTLE, SoundVolumes::WHISTLE);
    interaction.playerSelectionLocked = false;
    changeMatchState.dispatch(MatchStateEnum::REGULAR_FIRST);
    match.setActionsMade(0);
    // The clock has to be at 0 before `getKickoffTeam` is asked, because that method picks the
    // team by the clock.
    match.setTimeCount(0);
    match.setActiveTeam(match.getKickoffTeam());
    aiTurn.dispatch();
}

void ShowResultCommand::execute() {
    if (match.isInState(MatchStateEnum::GAME_OVER))
        return;
    changeMatchState.dispatch(MatchStateEnum::GAME_OVER);
    // Set before the signal goes out, so that an `EndMatchCommand` that follows does not decide
    // the match again.
    match.isResultKept = true;
    matchDecided.dispatch({match.currentMatchVO, EndMatchReasonEnum::REGULAR});
    clearAllIndicators.dispatch();

    const MatchVO& played = match.currentMatchVO;
    // A draw has no winner, and then neither team cheers or mourns.
    if (const FootballTeamVO* winner = played.getWinner())
        cheer(*winner, played.getOppositeTeamById(winner->id));
    Sounds::sfx().playFx(SoundNames::WHISTLE_END, SoundVolumes::WHISTLE);

    // The end of the match drops this call, and a pause does not hold it up.
    juggler(JugglerType::DEFAULT)
        .delayCall(match.lifetime, RESULT_DELAY_SECONDS,
                   [&match = match, &application = application, &resumeGame = resumeGame, &endMatch = endMatch,
                    &showMenuScreen = showMenuScreen] {
                       // The pause menu goes with the board it paused.
                       if (application.isPause)
                           resumeGame.dispatch();
                       // History mode ends the match at once, without the result screen; the other
                       // modes show that screen first.
                       if (match.currentMatchVO.gameMode == HISTORY_MODE)
                           endMatch.dispatch({match.currentMatchVO, EndMatchReasonEnum::REGULAR});
                       else
                           showMenuScreen.dispatch({ScreenConstants::MATCH_RESULT});
                   });
}

void ShowResultCommand::cheer(const FootballTeamVO& winner, const FootballTeamVO& loser) {
    teamAnimation.dispatch({winner.id, AniEnum::IDLE_CHEER, CHEER_DELAY_MILLISECONDS});
    teamAnimation.dispatch({loser.id, AniEnum::IDLE_SAD, CHEER_DELAY_MILLISECONDS});
}

void EndMatchCommand::execute() {
    // Stands before the guard, so even a repeated end clears the booster.
    boosters.activeBooster.reset();
    if (std::exchange(match.hasEnded, true))
        return;
    // The flag is exchanged only for a REGULAR end. Were it set for any other, the next statement
    // would turn a match broken off early into a regular one.
    if (end.endMatchReason == EndMatchReasonEnum::REGULAR && !std::exchange(match.isResultKept, true))
        matchDecided.dispatch(end);
    const EndMatchVO settled{end.matchVO, match.isResultKept ? EndMatchReasonEnum::REGULAR : end.endMatchReason};
    // Drops the delayed call of `ShowResultCommand`, so that no result screen appears over what
    // follows.
    match.lifetime.renew();
    destroyMatchScreen.dispatch();

    const MatchVO& ended = settled.matchVO;
    switch (ended.gameMode) {
    case HISTORY_MODE: endHistoryMatch.dispatch(settled); break;
    case TOURNAMENT: endTournamentMatch.dispatch(settled); break;
    case SKIRMISH:
    case PENALTY_SHOOT_OUT_AI:
        showMenuScreen.dispatch({ScreenConstants::HOME});
        // Asks for a rating only after a win of the home team; a draw does not count.
        if (ended.scoreVO.home > ended.scoreVO.guest)
            showRateMePopup.dispatch();
        break;
    case TUTORIAL:
        tutorialEndMatch.dispatch(settled);
        showMenuScreen.dispatch({ScreenConstants::HOME});
        break;
    case HOTSEAT:
    case PENALTY_SHOOT_OUT_HOTSEAT:
    case AIVSAI: showMenuScreen.dispatch({ScreenConstants::HOME}); break;
    }

    trackMatchEnd.dispatch({settled});
    saveStarsStatistic.dispatch();
}

void PauseGameCommand::execute() {
    application.isPause = true;
    pauseEngine.dispatch();
    Sounds::pauseAll();
    // Stops the ENGINE juggler alone. The DEFAULT one, which carries the wait for the result,
    // keeps running.
    juggler(JugglerType::ENGINE).paused = true;
}

void ResumeGameCommand::execute() {
    application.isPause = false;
    resumeEngine.dispatch();
    Sounds::resumeAll();
    AppJugglerCollection::resumeAll();
}

} // namespace tormalo

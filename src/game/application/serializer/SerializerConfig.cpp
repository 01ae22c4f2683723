// The stored form of everything that is saved, on the device and on the backend. Saves that exist are read by these
// aliases and member names, so none of them may ever change, whatever becomes of the classes and their fields.

#include "framework/amf/StoredClass.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/backend/GameBackendModel.h"
#include "game/gameplay/historyMode/HistoryModeProgressVO.h"
#include "game/gameplay/missions/MissionCountsVO.h"
#include "game/gameplay/tournament/TournamentVO.h"

namespace tormalo::amf {

// clang-format off
template <>
constexpr auto STORED<SessionStatsVO> = storedAs(
    "com.varnobe.tormalo.application.sessionStats.model.SessionStatsVO",
    Field{"sessionAmount", &SessionStatsVO::sessionAmount},
    Field{"gamesStarted", &SessionStatsVO::gamesStarted},
    Field{"gamesEndedRegular", &SessionStatsVO::gamesEndedRegular},
    Field{"gamesEndedAbort", &SessionStatsVO::gamesEndedAbort},
    Field{"firstStartTimestamp", &SessionStatsVO::firstStartTimestamp},
    Field{"startTutorial", &SessionStatsVO::startTutorial},
    Field{"hasRated", &SessionStatsVO::hasRated},
    Field{"hasRated2", &SessionStatsVO::hasRated2},
    Field{"trackingStepsDict", &SessionStatsVO::trackingStepsDict});

// This alias lies under gameplay.match, while those of the games and rounds below lie under
// gameplay.model.tournament. Each alias is a fixed text of its own and cannot be worked out from
// its neighbours.
template <>
constexpr auto STORED<ScoreVO> = storedAs(
    "com.varnobe.tormalo.gameplay.match.model.ScoreVO",
    Field{"home", &ScoreVO::home},
    Field{"guest", &ScoreVO::guest},
    Field{"inExtra", &ScoreVO::inExtra},
    Field{"onPenalties", &ScoreVO::onPenalties});

// The stored name scoreVO labels the field, and the alias above labels the score's class. The two
// are separate texts, though they look alike.
template <>
constexpr auto STORED<TournamentGameVO> = storedAs(
    "com.varnobe.tormalo.gameplay.model.tournament.TournamentGameVO",
    Field{"homeTeamId", &TournamentGameVO::homeTeamId},
    Field{"guestTeamId", &TournamentGameVO::guestTeamId},
    Field{"scoreVO", &TournamentGameVO::scoreVO});

// gameAmount is saved as a value of its own and is not derived from the games here.
template <>
constexpr auto STORED<TournamentRoundVO> = storedAs(
    "com.varnobe.tormalo.gameplay.model.tournament.TournamentRoundVO",
    Field{"gameAmount", &TournamentRoundVO::gameAmount},
    Field{"games", &TournamentRoundVO::games});

// The pointer on the right may follow a renamed member, but the text on the left has to stay.
// Renaming currentRound in the class, for instance, changes only &TournamentVO::currentRound.
template <>
constexpr auto STORED<TournamentVO> = storedAs(
    "com.varnobe.tormalo.gameplay.model.tournament.TournamentVO",
    Field{"roundAmount", &TournamentVO::roundAmount},
    Field{"currentRound", &TournamentVO::currentRound},
    Field{"playerTeamId", &TournamentVO::playerTeamId},
    Field{"playerFormationId", &TournamentVO::playerFormationId},
    Field{"rounds", &TournamentVO::rounds});

// The short prefix is the complete alias. Bringing it into line with the long ones would cut off
// the saves that carry it.
template <>
constexpr auto STORED<AccountInfoVO> = storedAs(
    "persistence.AccountInfoVO",
    Field{"playFabId", &AccountInfoVO::playFabId});

// One description serves two uses: the counts saved on their own, through the Codec at the end,
// and the clash counts within MissionCountsVO. A changed name would hurt both.
template <>
constexpr auto STORED<ClashCountVO> = storedAs(
    "com.varnobe.tormalo.gameplay.missions.model.vo.clash.ClashCountVO",
    Field{"clashes", &ClashCountVO::clashes},
    Field{"clashesWon", &ClashCountVO::clashesWon},
    Field{"clashesLost", &ClashCountVO::clashesLost},
    Field{"clashesWonByRolePosition", &ClashCountVO::clashesWonByRolePosition},
    Field{"clashesLostByRolePosition", &ClashCountVO::clashesLostByRolePosition},
    Field{"maxClashesPerMatch", &ClashCountVO::maxClashesPerMatch},
    Field{"maxClashesWonPerMatch", &ClashCountVO::maxClashesWonPerMatch},
    Field{"maxClashesLostPerMatch", &ClashCountVO::maxClashesLostPerMatch});

// All four numbers are stored, with the matches played not summed up from the rest. A save of 10
// played, 6 won, 3 lost and 1 tied carries the 10 as well.
template <>
constexpr auto STORED<MatchCountVO> = storedAs(
    "com.varnobe.tormalo.gameplay.missions.model.vo.match.MatchCountVO",
    Field{"matchesPlayed", &MatchCountVO::matchesPlayed},
    Field{"matchesWon", &MatchCountVO::matchesWon},
    Field{"matchesLost", &MatchCountVO::matchesLost},
    Field{"matchesTied", &MatchCountVO::matchesTied});

// Unlike ScoreCountListVO, this class gets no Codec line of its own at the end. Its description
// still has to be declared before those lines, where a class that contains it may need it.
template <>
constexpr auto STORED<ScoreCountVO> = storedAs(
    "com.varnobe.tormalo.gameplay.missions.model.vo.score.ScoreCountVO",
    Field{"goals", &ScoreCountVO::goals},
    Field{"goalsByMinute", &ScoreCountVO::goalsByMinute},
    Field{"goalsByDistance", &ScoreCountVO::goalsByDistance},
    Field{"goalsByTeam", &ScoreCountVO::goalsByTeam},
    Field{"goalsByPlayer", &ScoreCountVO::goalsByPlayer},
    Field{"goalsByRolePosition", &ScoreCountVO::goalsByRolePosition},
    Field{"maxGoalsPerMatch", &ScoreCountVO::maxGoalsPerMatch},
    Field{"maxGoalsPerMatchByOnePlayer", &ScoreCountVO::maxGoalsPerMatchByOnePlayer});

// Despite the name this is not stored as a sequence: the player's and the opponent's counts are
// two named fields, with four more beside them.
template <>
constexpr auto STORED<ScoreCountListVO> = storedAs(
    "com.varnobe.tormalo.gameplay.missions.model.vo.score.ScoreCountListVO",
    Field{"playerScoreCountVO", &ScoreCountListVO::playerScoreCountVO},
    Field{"opponentScoreCountVO", &ScoreCountListVO::opponentScoreCountVO},
    Field{"hattrick", &ScoreCountListVO::hattrick},
    Field{"trueHattrick", &ScoreCountListVO::trueHattrick},
    Field{"rocketStart", &ScoreCountListVO::rocketStart},
    Field{"lastMinute", &ScoreCountListVO::lastMinute});

// The first four fields are running counts and the other four are kept per match, each under its
// own name, so neither group can be rebuilt from the other.
template <>
constexpr auto STORED<ShootCountVO> = storedAs(
    "com.varnobe.tormalo.gameplay.missions.model.vo.shoot.ShootCountVO",
    Field{"missedShots", &ShootCountVO::missedShots},
    Field{"missedPasses", &ShootCountVO::missedPasses},
    Field{"interceptions", &ShootCountVO::interceptions},
    Field{"caughtBalls", &ShootCountVO::caughtBalls},
    Field{"maxMissedShotsPerMatch", &ShootCountVO::maxMissedShotsPerMatch},
    Field{"maxMissedPassesPerMatch", &ShootCountVO::maxMissedPassesPerMatch},
    Field{"maxInterceptionsPerMatch", &ShootCountVO::maxInterceptionsPerMatch},
    Field{"maxCaughtBallsPerMatch", &ShootCountVO::maxCaughtBallsPerMatch});

// Built like ScoreCountListVO, with one named field for each side, but without further fields of
// its own.
template <>
constexpr auto STORED<ShootCountListVO> = storedAs(
    "com.varnobe.tormalo.gameplay.missions.model.vo.shoot.ShootCountListVO",
    Field{"playerShootCountVO", &ShootCountListVO::playerShootCountVO},
    Field{"opponentShootCountVO", &ShootCountListVO::opponentShootCountVO});

// The double "c" is in every save.
template <>
constexpr auto STORED<TournamentCountVO> = storedAs(
    "ccom.varnobe.tormalo.gameplay.missions.model.vo.tournament.TournamentCountVO",
    Field{"tournamentsWon", &TournamentCountVO::tournamentsWon});

// Gathers the five groups of counts into one object, which SaveOnQuitCommand stores and uploads.
// Three of the names begin with "global" and two do not; this unevenness is part of the stored
// form and has to stay.
template <>
constexpr auto STORED<MissionCountsVO> = storedAs(
    "persistence.MissionCountsVO",
    Field{"globalClashCountVO", &MissionCountsVO::globalClashCountVO},
    Field{"matchCountVO", &MissionCountsVO::matchCountVO},
    Field{"globalScoreCountListVO", &MissionCountsVO::globalScoreCountListVO},
    Field{"globalShootCountListVO", &MissionCountsVO::globalShootCountListVO},
    Field{"tournamentCountVO", &MissionCountsVO::tournamentCountVO});

// The result of a single game. Like the event's and the whole progress's aliases, this one has the
// short prefix.
template <>
constexpr auto STORED<HistoryModeEventGameProgressVO> = storedAs(
    "persistence.HistoryModeEventGameProgressVO",
    Field{"score", &HistoryModeEventGameProgressVO::score},
    Field{"stars", &HistoryModeEventGameProgressVO::stars});

// The event's id is saved inside the object, next to the progress of its group and finals.
template <>
constexpr auto STORED<HistoryModeEventProgressVO> = storedAs(
    "persistence.HistoryModeEventProgressVO",
    Field{"id", &HistoryModeEventProgressVO::id},
    Field{"group", &HistoryModeEventProgressVO::group},
    Field{"finals", &HistoryModeEventProgressVO::finals});

// The root of the saved progress has a single field, so everything that the history mode keeps has
// to hang below eventProgress.
template <>
constexpr auto STORED<HistoryModeProgressVO> = storedAs(
    "persistence.HistoryModeProgressVO",
    Field{"eventProgress", &HistoryModeProgressVO::eventProgress});
// clang-format on

template struct Codec<SessionStatsVO>;
// These lines make the compiler emit the members of each Codec in this source file. They stand
// after all the descriptions because a specialisation of STORED must be declared before the first
// use that would instantiate it.
template struct Codec<TournamentVO>;
template struct Codec<AccountInfoVO>;
template struct Codec<MissionCountsVO>;
// A further class that is saved on its own would need both a description above and a line in this
// group.
template struct Codec<HistoryModeProgressVO>;

// Earlier versions saved these one by one.
template struct Codec<ClashCountVO>;
// Together with the line above and the three below, this covers the same five classes that
// MissionCountsVO now gathers. They share the descriptions above, so old single saves and the
// joint one agree on every name.
template struct Codec<MatchCountVO>;
template struct Codec<ScoreCountListVO>;
template struct Codec<ShootCountListVO>;
// Uses the alias with the double "c" here too, as there is only one description of the class.
template struct Codec<TournamentCountVO>;

} // namespace tormalo::amf

/*
 * Pins down the stored AMF form of the saved objects, byte by byte, and checks that damaged saves
 * are handled. The StoredForm tests build the expected hex with names() and literal markers, and
 * expectStoredAs() compares it in both directions. Strings and class descriptions are written out
 * once and referred to by index later, so the order of the pieces counts. readMutationsOf() then
 * decodes randomly changed saves of the same constants.
 */
#include "framework/amf/Codec.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/backend/GameBackendModel.h"
#include "game/gameplay/historyMode/HistoryModeProgressVO.h"
#include "game/gameplay/missions/MissionCountsVO.h"
#include "game/gameplay/tournament/TournamentVO.h"
#include "support/Printers.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <random>

namespace tormalo {
namespace {

using amf::Codec;

// No two fields of an object are equal, so that a mix-up shows.
const SessionStatsVO STATS{2, 3, 1, 0, 1.5, false, false, true, {{"STEP", true}}};
const AccountInfoVO ACCOUNT{"AB12"};
// The second game is left at its defaults, so the stored form also shows team ids of -1 and a null
// score.
const TournamentVO TOURNAMENT{1, 0, 100, -1, {{2, {{100, 101, ScoreVO{5, 4, false, true}}, {}}}}};
const HistoryModeProgressVO HISTORY{{{3, {{ScoreVO{2, 1, true, false}, {{1, 0, 1}}}}, {{}}}}};
const MissionCountsVO COUNTS{
    {1, 2, 3, {{"KEEPER", 4}}, {{"KEEPER", 5}}, 6, 7, 8},
    {1, 2, 3, 4},
    {{1, {{2, 3}}, {{4, 5}}, {{6, 7}}, {{8, 9}}, {{"ATTACKER", 10}}, 11, 12}, {}, 1, 2, 3, 4},
    {{1, 2, 3, 4, 5, 6, 7, 8}, {}},
    {9},
};

/// Names that are written out for the first time: each has twice its length plus one in front, in one or two bytes.
std::string names(std::string_view blankSeparated) {
    std::string hex;
    for (const std::string_view name : split(blankSeparated, ' ')) {
        // "STEP" has 4 letters, so its header is 4 * 2 + 1 = 9, written 09. From 64 letters on,
        // the header is 129 or more and takes two bytes, 8101 for 64. The fixed 81 is right for up
        // to 127 letters, which is a limit for the names given here.
        const std::size_t header = name.size() * 2 + 1;
        hex += header < 128 ? fmt::format("{:02x}", header) : fmt::format("81{:02x}", header - 128);
        hex += toHex(name);
    }
    return hex;
}

template <class T>
void expectStoredAs(const T& object, const std::string& hex) {
    // Passing the expected hex through fromHex() and toHex() removes its blanks and evens out
    // upper and lower case, so that only the bytes count.
    EXPECT_EQ(toHex(Codec<T>::encode(object)), toHex(fromHex(hex)));
    EXPECT_EQ(Codec<T>::decode(fromHex(hex)), object);
    // A default object must survive as well, whatever its empty lists and missing parts are stored
    // as.
    EXPECT_EQ(Codec<T>::decode(Codec<T>::encode({})), T{});
}

// The start of a ScoreVO where its class appears for the first time; the four field values follow.
// The 43 holds the field count in its upper half: 0x43 >> 4 = 4.
const std::string SCORE_TRAITS =
    "0A 43" + names("com.varnobe.tormalo.gameplay.match.model.ScoreVO home guest inExtra onPenalties");

TEST(StoredForm, SessionStatisticsAndAccount) {
    // With nine fields the class header no longer fits one byte: 81 13 stands for 128 + 0x13 =
    // 147, and 147 >> 4 = 9. The 1.5 follows its marker 05 as eight bytes of a double.
    expectStoredAs(STATS, "0A 81 13" +
                              names("com.varnobe.tormalo.application.sessionStats.model.SessionStatsVO sessionAmount "
                                    "gamesStarted gamesEndedRegular gamesEndedAbort firstStartTimestamp startTutorial "
                                    "hasRated hasRated2 trackingStepsDict") +
                              "0402 0403 0401 0400 053FF8000000000000 02 02 03  11 03 00 06" + names("STEP") + "03");
    expectStoredAs(ACCOUNT, "0A 13" + names("persistence.AccountInfoVO playFabId") + "06" + names("AB12"));
}

TEST(StoredForm, Tournament) {
    const std::string package = "com.varnobe.tormalo.gameplay.model.tournament.";
    std::string hex = "0A 53" + names(package + "TournamentVO roundAmount currentRound playerTeamId");
    hex += names("playerFormationId rounds") + "0401 0400 0464 04FFFFFFFF";
    // An item's class name refers to the text that its vector has just brought in: entries 6 and 9.
    hex += "10 03 00" + names(package + "TournamentRoundVO") + "0A 23 0C" + names("gameAmount games") + "0402";
    // 05 is twice the two games plus one, and 12 is twice the entry 9, in hex.
    hex += "10 05 00" + names(package + "TournamentGameVO") + "0A 33 12" + names("homeTeamId guestTeamId scoreVO");
    hex += "0464 0465" + SCORE_TRAITS + "0405 0404 02 03";
    // This game refers to a class already described: 09 >> 2 = 2, the third class after the
    // tournament and the round. Its ids are -1, all 29 bits set, and 01 is the null score.
    hex += "0A 09 04FFFFFFFF 04FFFFFFFF 01";
    expectStoredAs(TOURNAMENT, hex);
}

TEST(StoredForm, HistoryProgress) {
    std::string hex = "0A 13" + names("persistence.HistoryModeProgressVO eventProgress");
    hex +=
        "10 03 00" + names("persistence.HistoryModeEventProgressVO") + "0A 33 04" + names("id group finals") + "0403";
    hex += "10 03 00" + names("persistence.HistoryModeEventGameProgressVO") + "0A 23 0C" + names("score stars");
    hex += SCORE_TRAITS + "0402 0401 03 02  09 07 01 0401 0400 0401";
    // The finals hold one default result. 0C is twice entry 6, the class name that the group's
    // vector brought in, and both score and stars are null.
    hex += "10 03 00 0C  0A 09 01 01";
    expectStoredAs(HISTORY, hex);
}

TEST(StoredForm, MissionCounts) {
    const std::string package = "com.varnobe.tormalo.gameplay.missions.model.vo.";
    std::string hex = "0A 53" + names("persistence.MissionCountsVO globalClashCountVO matchCountVO "
                                      "globalScoreCountListVO globalShootCountListVO tournamentCountVO");
    hex += "0A 81 03" + names(package + "clash.ClashCountVO clashes clashesWon clashesLost clashesWonByRolePosition "
                                        "clashesLostByRolePosition maxClashesPerMatch maxClashesWonPerMatch "
                                        "maxClashesLostPerMatch");
    // The second "KEEPER" is only a reference: it is entry 15 of the strings so far, counted from
    // 0, and 15 * 2 = 0x1E.
    hex += "0401 0402 0403  11 03 00 06" + names("KEEPER") + "0404  11 03 00 06 1E 0405  0406 0407 0408";
    hex += "0A 43" + names(package + "match.MatchCountVO matchesPlayed matchesWon matchesLost matchesTied");
    hex += "0401 0402 0403 0404";
    hex += "0A 63" + names(package + "score.ScoreCountListVO playerScoreCountVO opponentScoreCountVO hattrick "
                                     "trueHattrick rocketStart lastMinute");
    hex +=
        "0A 81 03" + names(package + "score.ScoreCountVO goals goalsByMinute goalsByDistance goalsByTeam "
                                     "goalsByPlayer goalsByRolePosition maxGoalsPerMatch maxGoalsPerMatchByOnePlayer");
    hex += "0401  110300 0402 0403  110300 0404 0405  110300 0406 0407  110300 0408 0409";
    hex += "110300 06" + names("ATTACKER") + "040A  040B 040C";
    // The opponent's counts are all at their defaults. 11 refers to class 4, since 0x11 >> 2 = 4,
    // and each 110100 is an empty dictionary.
    hex += "0A 11  0400 110100 110100 110100 110100 110100 0400 0400  0401 0402 0403 0404";
    hex += "0A 23" + names(package + "shoot.ShootCountListVO playerShootCountVO opponentShootCountVO");
    hex += "0A 81 03" + names(package + "shoot.ShootCountVO missedShots missedPasses interceptions caughtBalls "
                                        "maxMissedShotsPerMatch maxMissedPassesPerMatch maxInterceptionsPerMatch "
                                        "maxCaughtBallsPerMatch");
    hex += "0401 0402 0403 0404 0405 0406 0407 0408  0A 19 0400 0400 0400 0400 0400 0400 0400 0400";
    // The stored class name begins with "cc", as the line below adds a letter to the package. That
    // spelling is part of the format.
    const std::string tournaments = package + "tournament.TournamentCountVO tournamentsWon";
    expectStoredAs(COUNTS, hex + "0A 13" + names("c" + tournaments) + "0409");

    // With a single "c" it is another class, and like a null group costs no other counter.
    MissionCountsVO withoutTournaments = COUNTS;
    // Both saves below must give back this object: only the titles fall back to their default.
    withoutTournaments.tournamentCountVO = {};
    EXPECT_EQ(Codec<MissionCountsVO>::decode(fromHex(hex + "0A 13" + names(tournaments) + "0409")), withoutTournaments);
    EXPECT_EQ(Codec<MissionCountsVO>::decode(fromHex(hex + "01")), withoutTournaments);
}

void mutate(std::string& bytes, std::mt19937& random) {
    // `bytes` must not be empty, or this divides by zero. No change can empty it: erase() starts
    // after `at` and so leaves at least one byte.
    const std::size_t at = random() % bytes.size();
    // Markers, references and short lengths are small numbers, and do the most harm.
    const auto byte = static_cast<char>(random() % (random() % 2 ? 0x14 : 0x100));
    switch (random() % 6) {
    case 0: bytes.insert(at, 1, byte); break;
    case 1: bytes.erase(at + 1, random() % 8); break;
    case 2: bytes.insert(at, bytes.substr(random() % bytes.size(), random() % 32)); break;
    case 3: bytes.replace(at, 1, "\xFF\xFF\xFF\xFF"); break;
    default: bytes[at] = byte;
    }
}

/// Any other outcome than an object, none or an `amf::Error` fails the test, or wakes the sanitizers.
template <class T>
void readMutationsOf(const T& object, int amount) {
    const std::string sound = Codec<T>::encode(object);
    // The fixed seed gives the same mutations in every run, so a failure can be repeated.
    std::mt19937 random(1);
    int readable = 0;
    int rejected = 0;
    for (int i = 0; i < amount; ++i) {
        std::string bytes = sound;
        for (int changes = 1 + i % 4; changes > 0; --changes)
            mutate(bytes, random);
        // No spare capacity, so that reading past the end is caught.
        const std::vector<char> exact(bytes.begin(), bytes.end());
        try {
            readable += Codec<T>::decode({exact.data(), exact.size()}).has_value();
        } catch (const amf::Error&) {
            ++rejected;
        }
    }
    // More than one in a hundred must decode and as many be rejected, so for 20,000 saves above
    // 200 each. Otherwise the mutations would be too harsh or too mild to test anything. A save
    // that decodes to no object counts as neither.
    EXPECT_GT(readable, amount / 100);
    EXPECT_GT(rejected, amount / 100);
}

TEST(StoredForm, IsWhatAFailingTestPrintsOfASavedObject) {
    EXPECT_EQ(testing::PrintToString(MatchCountVO{.matchesPlayed = 3, .matchesWon = 2}),
              "{matchesPlayed: 3, matchesWon: 2, matchesLost: 0, matchesTied: 0}");
    // The score has only its penalties flag set here, and only its extra time flag below, so each
    // wording is seen by itself.
    EXPECT_EQ(testing::PrintToString(TOURNAMENT.rounds.front().games.front()),
              "team 100 against team 101: 5:4 on penalties");
    EXPECT_EQ(testing::PrintToString(ScoreVO{2, 1, true}), "2:1 after extra time");
}

TEST(StoredForm, AHundredThousandMutatedSavesAreReadOrRejected) {
    // The amounts add up to the 100,000 of the name; the account, with its single field, gets the
    // fewest.
    readMutationsOf(STATS, 20'000);
    readMutationsOf(ACCOUNT, 5'000);
    readMutationsOf(TOURNAMENT, 25'000);
    readMutationsOf(HISTORY, 25'000);
    readMutationsOf(COUNTS, 25'000);
}

} // namespace
} // namespace tormalo

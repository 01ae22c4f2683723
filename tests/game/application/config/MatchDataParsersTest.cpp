/*
 * Tests the parsers that turn the match data XML into the player, team, formation, field and rules
 * models. MatchData runs them all over one document, by default DATA, and keeps the models for the
 * checks. Tests that need other data change a piece of DATA with replaced() and parse the result
 * anew, so they share no state that changes.
 */
#include "game/application/config/MatchDataParsers.h"

#include "base/engine/HexLayout.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tormalo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// All the match data in one small document, since each parser looks only at its own elements.
const std::string DATA = R"(<root>
  <players>
    <player id="1" role="Keeper" accuracyPass="80" accuracyShot="25" clashPower="85"/>
    <player id="2" role="FieldPlayer" accuracyPass="80" accuracyShot="57" clashPower="84" lastName="Berg"/>
    <player id="3" role="FieldPlayer" accuracyPass="75" accuracyShot="60" clashPower="60"/>
    <player id="4" role="FieldPlayer" accuracyPass="90" accuracyShot="89" clashPower="70"/>
    <player id="5" role="FieldPlayer" accuracyPass="81" accuracyShot="81" clashPower="51"/>
  </players>
  <singlePlayerTeams><id>7</id></singlePlayerTeams>
  <teams><team>
    <id>7</id><teamName>COUNTRY_GER</teamName><country>GER</country><logo>GER</logo>
    <jerseyHome>1</jerseyHome><jerseyGuest>2</jerseyGuest>
    <jerseyKeeperHome>3</jerseyKeeperHome><jerseyKeeperGuest>4</jerseyKeeperGuest>
    <players><player id='1'/><player id='2'/><player id='3'/><player id='4'/><player id='5'/></players>
    <defaultFormation>3</defaultFormation>
  </team></teams>
  <formations><formation>
    <id>3</id><fieldSize width="10" height="7"/>
    <positions>
      <position x="0" y="3"/><position x="2" y="1"/><position x="2" y="5"/><position x="4" y="2"/><position x="4" y="4"/>
    </positions>
  </formation></formations>
  <fields><field>
    <id>0</id><stadium>0</stadium><fieldSize width="10" height="7"/>
    <goalPositions><position x="0" y="2"/><position x="0" y="3"/><position x="0" y="4"/></goalPositions>
    <kickoffPoint x="4" y="3"/><pixelTopLeft x="542" y="442"/><pixelSize x="832" y="536"/>
  </field></fields>
  <actionsPerTurn>3</actionsPerTurn><timeCountMode>Turns</timeCountMode>
  <unitsPerHalfTime>45</unitsPerHalfTime><unitsPerExtraTime>0</unitsPerExtraTime>
  <keeperMoveFields>1</keeperMoveFields><defenderMoveFields>2</defenderMoveFields>
  <attackerMoveFields>3</attackerMoveFields><playerMoveMode>Ring</playerMoveMode>
  <playerShootFields>4</playerShootFields><keeperShootFields>5</keeperShootFields><shootMode>Area</shootMode>
  <shotAccuracyByDistance><factor>1</factor><factor>.5</factor><factor>.2</factor><factor>.1</factor><factor>0</factor></shotAccuracyByDistance>
  <passAccuracyIncreasePerTile>5</passAccuracyIncreasePerTile>
  <shootInterceptionClashFactor>.5</shootInterceptionClashFactor>
  <passInterceptionClashFactor>1</passInterceptionClashFactor>
  <globalClashPowerModifier>1.5</globalClashPowerModifier>
  <globalAccuracyShotModifier>1</globalAccuracyShotModifier>
  <globalAccuracyPassModifier>1</globalAccuracyPassModifier>
  <globalShootInterceptionModifier>1.5</globalShootInterceptionModifier>
  <globalPassInterceptionModifier>1</globalPassInterceptionModifier>
</root>)";

// Changes only the first occurrence and leaves the caller's text alone, as `text` is a copy. If
// `from` is missing, find() gives npos and replace() throws std::out_of_range, so a pattern that
// no longer fits DATA does not pass unnoticed.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

struct MatchData {
    explicit MatchData(const std::string& text = DATA) {
        // The order matters: teams refer to players by id, and the check of the default formations
        // needs the formations. The document ends with this constructor, while the models are read
        // afterwards.
        const XmlDocument document("Data.xml", text);
        parsePlayers(document.root(), players);
        parseTeams(document.root(), players, teams);
        parseFormations(document.root(), formations);
        checkDefaultFormations(document.root(), formations);
        parseFootballFields(document.root(), fields);
        rules = parseRules(document.root());
    }

    FootballPlayerModel players;
    FootballTeamModel teams;
    FormationModel formations;
    FootballFieldModel fields;
    RulesModel rules;
};

TEST(MatchDataParsers, AFieldPlayerAttacksOnlyIfHeShootsBetterThanHeClashes) {
    const MatchData data;
    // Player 2 shoots 57 and clashes 84, so he defends. Player 3 has 60 for both, and a tie
    // defends too. Player 5, with 81 against 51, attacks.
    const auto positionOf = [&](int id) { return data.players.getPlayerByDefinitionId(id).rolePosition; };
    EXPECT_EQ(positionOf(1), RolePositionEnum::KEEPER);
    EXPECT_EQ(positionOf(2), RolePositionEnum::DEFENDER);
    EXPECT_EQ(positionOf(3), RolePositionEnum::DEFENDER);
    EXPECT_EQ(positionOf(5), RolePositionEnum::ATTACKER);
}

TEST(MatchDataParsers, StarsFollowFromTheRoundedMeanOfTheStats) {
    const struct {
        double stat;
        int strength;
        int stars;
    } cases[] = {{59.25, 59, 1}, {59.5, 60, 2}, {64.25, 64, 2}, {64.5, 65, 3}};
    // All three stats of all five players are alike, so the mean is the stat itself. The cases lie
    // on both sides of the limits: 59.5 rounds to 60 and earns the second star, 64.5 rounds to 65
    // and earns the third.
    for (const auto& [stat, strength, stars] : cases) {
        std::string alike;
        for (int id = 1; id <= PLAYERS_PER_TEAM; ++id)
            alike +=
                fmt::format(R"(<player id="{0}" role="{1}" accuracyPass="{2}" accuracyShot="{2}" clashPower="{2}"/>)",
                            id, id == 1 ? "Keeper" : "FieldPlayer", stat);
        // These come later in the file, and so replace the first five.
        const FootballTeamVO team =
            MatchData(replaced(DATA, "</players>", alike + "</players>")).teams.createTeamById(7);
        EXPECT_EQ(team.strength, strength) << stat;
        EXPECT_EQ(team.stars, stars) << stat;
    }
    // In DATA the stats of the five players add up to 190 + 221 + 195 + 249 + 213 = 1068, and 1068
    // / 15 = 71.2 rounds to 71.
    EXPECT_EQ(MatchData().teams.createTeamById(7).strength, 71);
}

TEST(MatchDataParsers, TheRightSideTurnsItsFormationButMirrorsItsGoal) {
    const MatchData data;
    // A half turn of the 10 by 7 pitch takes y to 6 - y. It takes x to 9 - x in even rows but to 8
    // - x in odd ones, which are one cell shorter: (4,2) becomes (5,4), and (2,1) becomes (6,5).
    const FormationVO& formation = data.formations.getFormationOrDefaultFormation(DEFAULT_FORMATION, 3);
    EXPECT_THAT(
        formation.getPlayerPositionsBySide(SideEnum::RIGHT),
        ElementsAre(OffsetCoord{8, 3}, OffsetCoord{6, 5}, OffsetCoord{6, 1}, OffsetCoord{5, 4}, OffsetCoord{5, 2}));

    // The goal keeps its rows and only x changes, so (0,2) becomes (9,2) and (0,3) becomes (8,3).
    // The list for LEFT is thus the goal at the far end from the cells in the file.
    const auto cube = HexOddRHelper::toCubePos;
    EXPECT_THAT(data.fields.getFootballFieldByID(0).getGoalPosListForSide(SideEnum::LEFT),
                ElementsAre(cube({9, 2}), cube({8, 3}), cube({9, 4})));
}

TEST(MatchDataParsers, OnlyTheStatModifiersLoseTheirFractions) {
    const RulesModel rules = MatchData().rules;
    // The file says 1.5, and the fraction is cut off: rounding would give 2. The interception
    // modifier has the same 1.5 and keeps it.
    EXPECT_EQ(rules.globalClashPowerModifier, 1);
    EXPECT_EQ(rules.globalShootInterceptionModifier, 1.5);
    EXPECT_EQ(rules.shootInterceptionClashFactor, 0.5);
    EXPECT_EQ(rules.timeCountMode, TimeCountEnum::TURNS);
    EXPECT_EQ(rules.moves(RolePositionEnum::ATTACKER), 3);
}

TEST(MatchDataParsers, BadDataIsNamedWithItsFileAndFault) {
    // Each case breaks one place in DATA. The squad entries have single quotes, so a pattern such
    // as <player id='5'/> misses the player definitions. (9,1) is off the pitch although the width
    // is 10, because odd rows end at x = 8. The first <id>7</id> is in singlePlayerTeams, so that
    // list then names a team that does not exist. The five factors match the keeper's range of 5
    // cells in Area mode, while Ring reaches a sixth.
    const struct {
        const char* good;
        const char* bad;
        const char* fault;
    } cases[] = {
        {R"(role="Keeper")", R"(role="KEEPER")", "role"},
        {R"(clashPower="85")", "", "clashPower"},
        {R"(clashPower="85")", R"(clashPower="101")", "at most 100"},
        {"<player id='5'/>", "<player id='6'/>", "unknown player 6"},
        {"<player id='5'/>", "", "instead of 5"},
        {"<player id='5'/>", "<player id='1'/>", "keeper first"},
        {"<player id='1'/>", "<player id='5'/>", "keeper first"},
        {"<id>7</id>", "<id>8</id>", "unknown team 8"},
        {"<defaultFormation>3", "<defaultFormation>4", "unknown formation 4"},
        {R"(width="10")", R"(width="12")", "10 by 7"},
        {R"(x="2" y="1")", R"(x="9" y="1")", "not on the pitch"},
        {R"(x="2" y="1")", R"(x="2" y="5")", "a second time"},
        {"<id>0</id>", "<id>1</id>", "lacks the pitch 0"},
        {"<actionsPerTurn>3", "<actionsPerTurn>0", "at least 1"},
        {"<shootMode>Area</shootMode>", "", "shootMode"},
        {"<factor>0</factor>", "", "has 4 factors, but a kick reaches 5 cells"},
        {"<shootMode>Area", "<shootMode>Ring", "reaches 6 cells"},
        {"<factor>.1</factor>", "<factor>-.1</factor>", "at least 0"},
    };
    // The message must hold both the file name and the fault. The std::out_of_range of a failed
    // replaced() has no "Data.xml" in it and so fails the case.
    for (const auto& entry : cases)
        EXPECT_THAT([&] { MatchData(replaced(DATA, entry.good, entry.bad)); },
                    ThrowsMessage<std::exception>(AllOf(HasSubstr("Data.xml"), HasSubstr(entry.fault))))
            << entry.good << " -> " << entry.bad;
}

} // namespace
} // namespace tormalo

/*
 * Turns configuration documents into the models that matches are built from, and refuses bad data
 * at the element that holds it. The small readers at the top check a number, a count or a cell;
 * the readers of players, teams and fields are put together from them, and the public functions
 * loop over a document's elements and fill a model. References between documents are checked
 * against models that are already filled, so players come before teams, and both teams and
 * formations before the check of default formations.
 */
#include "game/application/config/MatchDataParsers.h"

#include "base/engine/HexLayout.h"

#include <fmt/core.h>

namespace tormalo {

namespace {

/// The stadium picture and the shoot-out's line-up are made for this size alone.
constexpr CellRect PITCH_SIZE{0, 0, 10, 7};
// A field lists the cells of its left goal only, and must list exactly this many.
constexpr std::size_t CELLS_PER_GOAL = 3;

constexpr double MAX_STAT = 100;
constexpr int TWO_STAR_STRENGTH = 60;
constexpr int THREE_STAR_STRENGTH = 65;

// The type follows from `least`: 0 reads an int, 0.0 a double. Since fail throws, a value that is
// returned has passed the test, and the bound itself is allowed.
template <class Number>
Number readAtLeast(const XmlElement& element, std::string_view name, Number least) {
    const auto value = element.get<Number>(name);
    if (value < least)
        element.fail(fmt::format("has \"{}\" of {}, which must be at least {}", name, value, least));
    return value;
}

// Both ends count as valid, so 0 and 100 pass and 100.5 fails.
double readStat(const XmlElement& player, std::string_view name) {
    const double value = readAtLeast(player, name, 0.0);
    if (value > MAX_STAT)
        player.fail(fmt::format("has \"{}\" of {}, which must be at most {}", name, value, MAX_STAT));
    return value;
}

// Too many elements are as wrong as too few, so callers can rely on the count without checking it
// again.
std::vector<XmlElement> readExactly(std::size_t count, const XmlElement& list, std::string_view name) {
    std::vector<XmlElement> elements = list.children(name);
    if (elements.size() != count)
        list.fail(fmt::format("has {} of \"{}\" instead of {}", elements.size(), name, count));
    return elements;
}

// The role alone decides for a keeper, whatever the stats say. For the others a tie makes a
// defender: a shot of 70 against a clash power of 70 is not greater.
RolePositionEnum positionOf(const FootballPlayerVO& player) {
    if (player.role == RoleEnum::KEEPER)
        return RolePositionEnum::KEEPER;
    return player.accuracyShot > player.clashPower ? RolePositionEnum::ATTACKER : RolePositionEnum::DEFENDER;
}

// Names, head and skin may be missing and fall back to empty or 0. The id, the role and the three
// stats must be there.
FootballPlayerVO readPlayer(const XmlElement& element) {
    FootballPlayerVO player{
        .definitionId = readAtLeast(element, "id", 0),
        .firstName = element.find<std::string>("firstName").value_or(""),
        .lastName = element.find<std::string>("lastName").value_or(""),
        .head = element.find<int>("head").value_or(0),
        .skin = element.find<int>("skin").value_or(0),
        .role = element.get<RoleEnum>("role"),
        .clashPower = readStat(element, "clashPower"),
        .accuracyShot = readStat(element, "accuracyShot"),
        .accuracyPass = readStat(element, "accuracyPass"),
    };
    // Derived from the role and the stats, so it has to wait until these are read.
    player.rolePosition = positionOf(player);
    return player;
}

std::vector<int> readSquad(const XmlElement& list, const FootballPlayerModel& players) {
    std::vector<int> squad;
    for (const XmlElement& element : readExactly(PLAYERS_PER_TEAM, list, "player")) {
        const int id = element.get<int>("id");
        // Has to come before the lookup of the role below, which takes for granted that the player
        // exists.
        if (!players.hasPlayer(id))
            element.fail(fmt::format("names the unknown player {}", id));
        // While the squad is empty the player must be a keeper, and afterwards must not be one. A
        // field player in first place fails as false against true, a second keeper as true against
        // false.
        if ((players.getPlayerByDefinitionId(id).role == RoleEnum::KEEPER) != squad.empty())
            element.fail(fmt::format("names player {}, but a team lists its keeper first and no other", id));
        squad.push_back(id);
    }
    return squad;
}

/// The rounded mean of the squad's stats.
int strengthOf(const std::vector<int>& squad, const FootballPlayerModel& players) {
    // Three stats for each player, matching the three that are added up below.
    constexpr int STATS_PER_TEAM = 3 * PLAYERS_PER_TEAM;
    double sum = 0;
    for (const int id : squad) {
        const FootballPlayerVO& player = players.getPlayerByDefinitionId(id);
        sum += player.accuracyPass + player.accuracyShot + player.clashPower;
    }
    // lround takes a half upwards here, as no stat is negative: a mean of 64.5 becomes 65 and
    // earns the third star, while 64.4 becomes 64 and stays at two.
    return static_cast<int>(std::lround(sum / STATS_PER_TEAM));
}

// The higher bound is tested first. A strength of 59 gives one star, 60 to 64 give two, and 65 or
// more give three.
int starsFor(int strength) {
    if (strength >= THREE_STAR_STRENGTH)
        return 3;
    return strength >= TWO_STAR_STRENGTH ? 2 : 1;
}

// The default formation is taken over unchecked, because formations are read later;
// checkDefaultFormations makes up for it.
FootballTeamVO readTeam(const XmlElement& element, const FootballPlayerModel& players) {
    FootballTeamVO team{
        .definitionId = readAtLeast(element, "id", 0),
        .teamName = element.get<std::string>("teamName"),
        .country = element.get<std::string>("country"),
        .logo = element.get<std::string>("logo"),
        .jerseyHome = element.get<std::string>("jerseyHome"),
        .jerseyGuest = element.get<std::string>("jerseyGuest"),
        .jerseyKeeperHome = element.get<std::string>("jerseyKeeperHome"),
        .jerseyKeeperGuest = element.get<std::string>("jerseyKeeperGuest"),
        .playersIDs = readSquad(element.child("players"), players),
        .defaultFormation = element.get<int>("defaultFormation"),
    };
    // Strength comes from the squad and stars from the strength, so these two lines cannot change
    // places.
    team.strength = strengthOf(team.playersIDs, players);
    team.stars = starsFor(team.strength);
    return team;
}

// Whatever passes equals PITCH_SIZE, which is why readCell can test cells against that constant
// without being given the field's own size.
CellRect readFieldSize(const XmlElement& parent) {
    const XmlElement element = parent.child("fieldSize");
    const CellRect size{0, 0, element.get<int>("width"), element.get<int>("height")};
    if (size != PITCH_SIZE)
        element.fail(fmt::format("is not the board's {} by {} cells", PITCH_SIZE.width, PITCH_SIZE.height));
    return size;
}

OffsetCoord readCell(const XmlElement& element) {
    const OffsetCoord cell{element.get<int>("x"), element.get<int>("y")};
    if (!isOnPitch(cell, PITCH_SIZE))
        element.fail(fmt::format("names the cell ({}, {}), which is not on the pitch", cell.col, cell.row));
    return cell;
}

std::vector<OffsetCoord> readCells(std::size_t count, const XmlElement& list) {
    std::vector<OffsetCoord> cells;
    for (const XmlElement& element : readExactly(count, list, "position")) {
        const OffsetCoord cell = readCell(element);
        // A repeated cell would keep the count right while leaving one place too few, so the count
        // alone is not enough.
        if (std::ranges::count(cells, cell) > 0)
            element.fail(fmt::format("names the cell ({}, {}) a second time", cell.col, cell.row));
        cells.push_back(cell);
    }
    return cells;
}

Point readPoint(const XmlElement& element) {
    return {element.get<int>("x"), element.get<int>("y")};
}

FootballFieldVO readField(const XmlElement& element) {
    FootballFieldVO field{
        .definitionId = element.get<int>("id"),
        .fieldSize = readFieldSize(element),
        .kickoffPoint = readCell(element.child("kickoffPoint")),
        .pixelTopLeft = readPoint(element.child("pixelTopLeft")),
        .pixelSize = readPoint(element.child("pixelSize")),
        .stadium = element.get<int>("stadium"),
    };
    // The right goal is never read but mirrored from the left, so cells at the same index in both
    // lists face each other. Mirroring works on columns and rows and therefore comes before the
    // change to cube coordinates.
    for (const OffsetCoord cell : readCells(CELLS_PER_GOAL, element.child("goalPositions"))) {
        field.goalLeft.push_back(HexOddRHelper::toCubePos(cell));
        field.goalRight.push_back(HexOddRHelper::toCubePos(mirroredOnPitch(cell, field.fieldSize)));
    }
    return field;
}

} // namespace

void parsePlayers(const XmlElement& playerConfig, FootballPlayerModel& players) {
    for (const XmlElement& element : playerConfig.child("players").children("player"))
        players.addPlayer(readPlayer(element));
}

void parseTeams(const XmlElement& teamConfig, const FootballPlayerModel& players, FootballTeamModel& teams) {
    for (const XmlElement& element : teamConfig.child("teams").children("team"))
        teams.addTeam(readTeam(element, players));

    // All teams are in the model by now, so a team may be offered wherever it stands in the
    // document.
    std::vector<int> offered;
    for (const XmlElement& element : teamConfig.child("singlePlayerTeams").children("id")) {
        offered.push_back(element.as<int>());
        if (!teams.hasTeam(offered.back()))
            element.fail(fmt::format("names the unknown team {}", offered.back()));
    }
    // Reached only when every id is known; an error above leaves the model's earlier list as it
    // was.
    teams.setSinglePlayerTeams(std::move(offered));
}

// A formation needs one cell for each player of a team, all different and all on the pitch.
void parseFormations(const XmlElement& gameConfig, FormationModel& formations) {
    for (const XmlElement& element : gameConfig.child("formations").children("formation"))
        formations.addFormation({readAtLeast(element, "id", 0), readFieldSize(element),
                                 readCells(PLAYERS_PER_TEAM, element.child("positions"))});
}

void checkDefaultFormations(const XmlElement& teamConfig, const FormationModel& formations) {
    for (const XmlElement& team : teamConfig.child("teams").children("team"))
        if (const int id = team.get<int>("defaultFormation"); !formations.hasFormation(id))
            team.fail(fmt::format("names the unknown formation {}", id));
}

// The pitch that matches use is looked for after the loop, since it may stand anywhere in the
// list. If it is missing no single field is to blame, so the error names the list.
void parseFootballFields(const XmlElement& gameConfig, FootballFieldModel& fields) {
    const XmlElement list = gameConfig.child("fields");
    for (const XmlElement& element : list.children("field"))
        fields.addFootballField(readField(element));
    if (!fields.hasFootballField(MATCH_FIELD_ID))
        list.fail(fmt::format("lacks the pitch {}", MATCH_FIELD_ID));
}

RulesModel parseRules(const XmlElement& rulesConfig) {
    // Counts start at 1 unless a rule passes 0, as extra time, the keeper's moves and the pass
    // accuracy's increase do. Those may be switched off.
    const auto count = [&](std::string_view name, int least = 1) { return readAtLeast(rulesConfig, name, least); };
    // Factors may be fractions, but the three global modifiers for clash power, shot and pass are
    // cut to whole numbers below: 1.9 counts as 1, and 0.5 as 0.
    const auto factor = [&](std::string_view name) { return readAtLeast(rulesConfig, name, 0.0); };
    RulesModel rules{
        .actionsPerTurn = count("actionsPerTurn"),
        .timeCountMode = rulesConfig.get<TimeCountEnum>("timeCountMode"),
        .unitsPerHalfTime = count("unitsPerHalfTime"),
        .unitsPerExtraTime = count("unitsPerExtraTime", 0),
        .keeperMoveFields = count("keeperMoveFields", 0),
        .defenderMoveFields = count("defenderMoveFields"),
        .attackerMoveFields = count("attackerMoveFields"),
        .playerMoveMode = rulesConfig.get<PlayerMoveModeEnum>("playerMoveMode"),
        .playerShootFields = count("playerShootFields"),
        .keeperShootFields = count("keeperShootFields"),
        .shootMode = rulesConfig.get<PlayerShootModeEnum>("shootMode"),
        .passAccuracyIncreasePerTile = count("passAccuracyIncreasePerTile", 0),
        .shootInterceptionClashFactor = factor("shootInterceptionClashFactor"),
        .passInterceptionClashFactor = factor("passInterceptionClashFactor"),
        .globalClashPowerModifier = std::trunc(factor("globalClashPowerModifier")),
        .globalAccuracyShotModifier = std::trunc(factor("globalAccuracyShotModifier")),
        .globalAccuracyPassModifier = std::trunc(factor("globalAccuracyPassModifier")),
        .globalShootInterceptionModifier = factor("globalShootInterceptionModifier"),
        .globalPassInterceptionModifier = factor("globalPassInterceptionModifier"),
    };
    // Each distance that a kick reaches has a factor of its own, so that no longer kick is weighed as a shorter one.
    const XmlElement table = rulesConfig.child("shotAccuracyByDistance");
    // The order of the elements is the order of the distances, so it must be kept.
    for (const XmlElement& element : table.children("factor"))
        if (const double share = element.as<double>(); share >= 0)
            rules.shotAccuracyByDistance.push_back(share);
        else
            element.fail(fmt::format("is {}, which must be at least 0", share));
    // Asked only now because longestKick works on the rules filled in above. If a kick reaches 6
    // cells, 5 factors fail, while 6 or 8 pass.
    if (std::ssize(rules.shotAccuracyByDistance) < rules.longestKick())
        table.fail(fmt::format("has {} factors, but a kick reaches {} cells", rules.shotAccuracyByDistance.size(),
                               rules.longestKick()));
    return rules;
}

} // namespace tormalo

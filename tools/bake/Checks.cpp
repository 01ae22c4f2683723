/*
 * Runs the game's parsers over a content folder and drops what they return, so an exception is the
 * one sign that a source was refused. Texts and rigs stand alone and go first. The config follows
 * in order of need: players before teams, formations before the teams' default ones, and teams
 * before the history events. Those events then say which maps to parse as saga maps.
 */
#include "bake/Checks.h"

#include "base/loca/LocaFile.h"
#include "framework/spriter/SpriterProject.h"
#include "framework/tmx/Tmx.h"
#include "game/application/config/MatchDataParsers.h"
#include "game/gameplay/historyMode/HistoryModeParser.h"
#include "game/gameplay/sagamap/SagamapParser.h"

#include <set>

namespace tormalo::bake {

namespace {

/// Errors name the source as it was given, so that they lead to the file in content/.
XmlDocument readDocument(const Path& file) {
    return {file.string(), readFile(file)};
}

void checkMaps(const Path& content, const std::vector<HistoryModeEventVO>& events) {
    // Both loops build their paths from content / "maps", so a map that an event has used compares
    // equal here and is not parsed again as a plain map.
    std::set<Path> read;
    for (const HistoryModeEventVO& event : events) {
        const Path map = content / "maps" / (event.getSagaMap() + ".tmx");
        parseSagamap(readDocument(map).root(), event.getGameCount());
        read.insert(map);
    }
    for (const Path& map : filesIn(content / "maps", ".tmx"))
        if (!read.contains(map))
            tmx::Map(readDocument(map).root());
}

} // namespace

void checkGameData(const Path& content) {
    const Path config = content / "config";
    for (const Path& file : filesIn(content / "locale", ".txt"))
        Loca::parseTexts(file.string(), readFile(file));
    for (const Path& rig : filesIn(content / "animations", ".scml"))
        spriter::Project(readDocument(rig).root());
    // Without events, every map is parsed as a plain one.
    if (!is_directory(config)) {
        checkMaps(content, {});
        return;
    }
    // These two documents are kept because each is parsed twice below.
    const XmlDocument teamConfig = readDocument(config / "TeamConfig.xml");
    const XmlDocument gameConfig = readDocument(config / "GameConfig.xml");
    FootballPlayerModel players;
    parsePlayers(readDocument(config / "PlayerConfig.xml").root(), players);
    FootballTeamModel teams;
    parseTeams(teamConfig.root(), players, teams);
    FormationModel formations;
    parseFormations(gameConfig.root(), formations);
    checkDefaultFormations(teamConfig.root(), formations);
    FootballFieldModel fields;
    parseFootballFields(gameConfig.root(), fields);
    parseRules(readDocument(config / "RulesConfig.xml").root());
    checkMaps(content, parseHistoryEvents(readDocument(config / "HistoryModeConfig.xml").root(), teams));
}

} // namespace tormalo::bake

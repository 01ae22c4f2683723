/*
 * Supplies the fuzz targets for what the game reads from files: AMF saves, XML, SCML and TMX
 * content, and the settings. fileTargets() pairs each reader with its seeds and tokens, and a fuzz
 * loop hands the reader one input at a time. A reader returns true for accepted input and false
 * for a rejection by std::runtime_error, and throws FuzzFault on another std::exception. The save
 * reader also encodes and decodes again whatever it could decode.
 */
#include "base/application/Settings.h"
#include "framework/amf/Codec.h"
#include "framework/spriter/SpriterProject.h"
#include "framework/tmx/Tmx.h"
#include "framework/util/Xml.h"
#include "fuzz/Fuzz.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/backend/GameBackendModel.h"
#include "game/gameplay/historyMode/HistoryModeProgressVO.h"
#include "game/gameplay/missions/MissionCountsVO.h"
#include "game/gameplay/tournament/TournamentVO.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <numeric>

namespace tormalo::fuzz {
namespace {

/// A decoded object must encode to bytes that decode to it again.
template <class T>
bool decodes(std::string_view input) {
    const std::optional<T> object = amf::Codec<T>::decode(input);
    if (!object)
        return false;
    const std::string bytes = amf::Codec<T>::encode(*object);
    const std::optional<T> again = amf::Codec<T>::decode(bytes);
    // Bytes are compared rather than objects, so a NaN, which does not equal itself, raises no
    // false alarm. readRejectingOnly catches this FuzzFault as a std::exception and throws it
    // again with a longer text.
    if (!again || amf::Codec<T>::encode(*again) != bytes)
        throw FuzzFault("a decoded object does not survive being saved and loaded again");
    return true;
}

bool readSave(std::string_view input) {
    bool isValid = false;
    // All five decoders get the same input, and one success makes it valid. The call stands before
    // `|| isValid`, since the other order would skip the remaining decoders after the first
    // success.
    for (const auto decode : {&decodes<HistoryModeProgressVO>, &decodes<MissionCountsVO>, &decodes<TournamentVO>,
                              &decodes<SessionStatsVO>, &decodes<AccountInfoVO>})
        isValid = readRejectingOnly([&] { return decode(input); }) || isValid;
    return isValid;
}

std::vector<std::string> saves() {
    HistoryModeProgressVO progress;
    progress.eventProgress.push_back({.id = 2, .group = {{ScoreVO{2, 1}, std::vector{1, 0, 1}}, {}}, .finals = {{}}});
    MissionCountsVO counts;
    counts.matchCountVO.matchesWon = 7;
    counts.globalClashCountVO.clashesWonByRolePosition["STRIKER"] = 3;
    // Above 268,435,455, the largest signed value of AMF3's 29-bit integers, so the seeds also
    // hold a count that this form cannot carry.
    counts.globalScoreCountListVO.playerScoreCountVO.goals = 300'000'000;
    TournamentVO tournament;
    tournament.init(TournamentVO::ROUNDS);
    std::vector<int> teams(TournamentVO::TEAMS);
    std::iota(teams.begin(), teams.end(), 1);
    tournament.fill(teams, 3);
    tournament.rounds.back().games.front().scoreVO = ScoreVO{.home = 5, .guest = 4, .onPenalties = true};
    SessionStatsVO stats;
    stats.saveTrackingStep("FIRST_MATCH");
    stats.firstStartTimestamp = 1.7e12;
    return {amf::Codec<HistoryModeProgressVO>::encode(progress), amf::Codec<MissionCountsVO>::encode(counts),
            amf::Codec<TournamentVO>::encode(tournament),        amf::Codec<SessionStatsVO>::encode(stats),
            amf::Codec<AccountInfoVO>::encode({"4F2A"}),         std::string(amf::NULL_BYTES)};
}

/// The content files of that kind, which the game ships as they are.
std::vector<std::string> contentFiles(std::string_view ending) {
    std::vector<std::string> files;
    // Larger files are left out, which keeps the seeds below the mutation loop's cap of 262,144
    // bytes.
    for (const std::string& path : listFiles(CONTENT_FOLDER))
        if (path.ends_with(ending) && std::filesystem::file_size(path) < 200'000)
            files.push_back(readFile(path));
    return files;
}

/// Walks the whole tree, as the readers of the configuration do.
void visit(const XmlElement& element) {
    static_cast<void>(element.text());
    for (const XmlElement& child : element.children())
        visit(child);
}

bool readXml(std::string_view input) {
    // The document is a temporary that lives until visit() has returned, so its elements stay
    // valid during the walk.
    return readRejectingOnly([&] { visit(XmlDocument("fuzzed.xml", std::string(input)).root()); });
}

bool readScml(std::string_view input) {
    return readRejectingOnly([&] {
        const XmlDocument document("fuzzed.scml", std::string(input));
        const spriter::Project project(document.root());
    });
}

bool readTmx(std::string_view input) {
    return readRejectingOnly([&] {
        const XmlDocument document("fuzzed.tmx", std::string(input));
        const tmx::Map map(document.root());
    });
}

/// The settings file must be named in every fault.
bool readSettings(std::string_view input) {
    // One folder serves the whole run, and each input is written under the same name in it.
    static const TempFolder folder;
    const std::string path = folder.write("settings.json", input);
    // readRejectingOnly would drop the text of a rejection, which is checked here. A FuzzFault
    // thrown in the first handler does not reach the second, since handlers of one try do not
    // cover each other.
    try {
        loadSettings(path);
        return true;
    } catch (const std::runtime_error& fault) {
        if (!std::string_view(fault.what()).starts_with(path))
            throw FuzzFault(std::string("a fault of the settings does not name the file: ") + fault.what());
        return false;
    } catch (const std::exception& fault) {
        throw FuzzFault(std::string("an unexpected exception escaped: ") + fault.what());
    }
}

std::vector<std::string> settingsFiles() {
    return {R"({"store": {"url": "https://example.org/tormalo", "supportMail": "help@example.org"},
               "playFab": {"titleId": "A1B2C"}, "facebook": {"appId": "12345", "clientToken": "abc"}})",
            "{}", "// a comment\n{\"flox\": {}}"};
}

} // namespace

std::vector<Target> fileTargets() {
    // 2147483648 is one more than a 32-bit int holds, and 1e308 is close to the largest double.
    const std::vector<std::string> xmlTokens{
        "<",   ">", "</", "/>",    "=\"",        "\"",  "&amp;", "<![CDATA[", "]]>", "<!--",
        "-->", "0", "-1", "1e308", "2147483648", "nan", "<key>", "<object ",  "id=", "<?xml version=\"1.0\"?>"};
    // 1e400 is beyond the range of a double, and 12345678901234567890 fits an unsigned 64-bit
    // integer but not a signed one.
    return {
        {"amf",
         &readSave,
         &saves,
         {"\x01", "\x04", "\x05", "\x06", "\x09", "\x0A", "\x10", "\x11", "\xFF\xFF\xFF\x7F", "\x0B"}},
        {"xml", &readXml, [] { return contentFiles(".xml"); }, xmlTokens},
        {"scml", &readScml, [] { return contentFiles(".scml"); }, xmlTokens},
        {"tmx", &readTmx, [] { return contentFiles(".tmx"); }, xmlTokens},
        {"settings",
         &readSettings,
         &settingsFiles,
         {"{", "}", "[", "]", "\"", ":", ",", "1e400", "-0", "null", "true", "12345678901234567890", "\"\\u0000\"",
          "/*", "\xC3\x28"}},
    };
}

} // namespace tormalo::fuzz

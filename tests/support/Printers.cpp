/*
 * Writes the game's values as readable text for failure messages, in two ways. Small values such
 * as cells and scores have a format of their own, and the larger ones reuse these. Saved objects
 * are encoded with their AMF codec, read back as a generic document and printed recursively, so
 * their output follows the stored form and needs no list of members here.
 */
#include "support/Printers.h"

#include "base/engine/HexCoordinates.h"
#include "base/tracking/TrackingJson.h"
#include "framework/amf/Codec.h"
#include "framework/amf/Reader.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/backend/GameBackendModel.h"
#include "game/gameplay/historyMode/HistoryModeProgressVO.h"
#include "game/gameplay/missions/MissionCountsVO.h"
#include "game/gameplay/sagamap/SagamapModel.h"
#include "game/gameplay/tournament/TournamentVO.h"

#include <fmt/format.h>

namespace tormalo {
namespace {

/// `{name: value, ...}`, `[...]` and plain values, the way a person would write them down.
void printValue(const amf::Value& value, std::ostream& out) {
    if (std::holds_alternative<std::monostate>(value))
        out << "null";
    else if (const bool* flag = std::get_if<bool>(&value))
        out << (*flag ? "true" : "false");
    else if (const double* number = std::get_if<double>(&value))
        out << fmt::format("{}", *number);
    else if (const std::string_view* text = std::get_if<std::string_view>(&value))
        out << '"' << *text << '"';
    else {
        // Whatever is none of the plain kinds has to be a compound; std::get would throw for
        // anything else.
        const amf::Compound& compound = *std::get<const amf::Compound*>(value);
        const bool isList = compound.kind == amf::Compound::Kind::LIST;
        out << (isList ? '[' : '{');
        // Exchange hands out the empty text once and a comma from then on. Both loops share it, so
        // a list with the items 1 and 2 and an entry a of 3 prints as [1, 2, a: 3].
        const char* separator = "";
        for (const amf::Value& item : compound.items) {
            out << std::exchange(separator, ", ");
            printValue(item, out);
        }
        for (const amf::Compound::Entry& entry : compound.entries) {
            out << std::exchange(separator, ", ");
            // Text keys go without quotes, unlike text values; other keys are printed as values.
            if (const std::string_view* key = std::get_if<std::string_view>(&entry.key))
                out << *key;
            else
                printValue(entry.key, out);
            out << ": ";
            printValue(entry.value, out);
        }
        out << (isList ? ']' : '}');
    }
}

template <class Stored>
void printStored(const Stored& stored, std::ostream& out) {
    // Kept in a named variable so that the bytes outlive the document read from them, whose texts
    // are handed out as views.
    const std::string bytes = amf::Codec<Stored>::encode(stored);
    const amf::Document document(bytes);
    printValue(document.root(), out);
}

} // namespace

void PrintTo(const CubePos& cell, std::ostream* out) {
    *out << fmt::format("cube ({}, {}, {})", cell.x, cell.y, cell.z);
}

void PrintTo(const OffsetCoord& cell, std::ostream* out) {
    *out << fmt::format("column {}, row {}", cell.col, cell.row);
}

void PrintTo(const CellRect& cells, std::ostream* out) {
    *out << fmt::format("{}x{} cells from column {}, row {}", cells.width, cells.height, cells.col, cells.row);
}

// Penalties take precedence: a score with both flags set is shown as on penalties alone.
void PrintTo(const ScoreVO& score, std::ostream* out) {
    *out << score.getResultAsString()
         << (score.onPenalties ? " on penalties"
             : score.inExtra   ? " after extra time"
                               : "");
}

// An event without properties prints just its id and a space.
void PrintTo(const TrackEventVO& event, std::ostream* out) {
    *out << event.eventID << ' ' << (event.properties ? toJson(*event.properties).dump() : "");
}

void PrintTo(const TournamentGameVO& game, std::ostream* out) {
    *out << fmt::format("team {} against team {}: ", game.homeTeamId, game.guestTeamId);
    if (game.scoreVO)
        PrintTo(*game.scoreVO, out);
    else
        *out << "not played";
}

void PrintTo(const HistoryModeEventGameProgressVO& game, std::ostream* out) {
    // Returns before the stars, so they are not shown for a game without a score, even if some are
    // set.
    if (!game.score) {
        *out << "not won";
        return;
    }
    // Stars are joined by spaces, so 1 and 3 print as "stars 1 3"; if they are not set, "none"
    // stands there.
    PrintTo(*game.score, out);
    *out << fmt::format(", stars {}", game.stars ? fmt::format("{}", fmt::join(*game.stars, " ")) : "none");
}

// Gives just the number of waypoints, so two nodes that differ only in where their waypoints lie
// print alike.
void PrintTo(const SagamapNode& node, std::ostream* out) {
    PrintTo(node.position, out);
    *out << fmt::format(" after {} waypoints", node.wayPoints.size());
}

// From here on there is one overload for each saved type, all with the same body. A further type
// needs a codec, an overload here and its declaration in the header, which is what lets GoogleTest
// find it.
void PrintTo(const SessionStatsVO& stored, std::ostream* out) {
    printStored(stored, *out);
}
void PrintTo(const AccountInfoVO& stored, std::ostream* out) {
    printStored(stored, *out);
}
void PrintTo(const TournamentVO& stored, std::ostream* out) {
    printStored(stored, *out);
}
void PrintTo(const HistoryModeProgressVO& stored, std::ostream* out) {
    printStored(stored, *out);
}
void PrintTo(const MissionCountsVO& stored, std::ostream* out) {
    printStored(stored, *out);
}
void PrintTo(const ClashCountVO& stored, std::ostream* out) {
    printStored(stored, *out);
}
void PrintTo(const MatchCountVO& stored, std::ostream* out) {
    printStored(stored, *out);
}
void PrintTo(const ScoreCountListVO& stored, std::ostream* out) {
    printStored(stored, *out);
}
void PrintTo(const ShootCountListVO& stored, std::ostream* out) {
    printStored(stored, *out);
}
void PrintTo(const TournamentCountVO& stored, std::ostream* out) {
    printStored(stored, *out);
}

} // namespace tormalo

namespace glm {

// Stands in glm because the lookup goes by the namespace of the vector's own type; in the game's
// namespace it would not be found.
void PrintTo(const ivec2& pixels, std::ostream* out) {
    *out << '(' << pixels.x << ", " << pixels.y << ')';
}

} // namespace glm

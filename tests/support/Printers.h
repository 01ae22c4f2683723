#pragma once
/// How a failing test shows the game's enums and value objects, where GoogleTest would show their bytes. GoogleTest
/// looks for `PrintTo` in the namespace of the value, so these stand in the game's. Every test sees them, through the
/// tests' precompiled header, so that each value is printed alike everywhere.

#include "framework/util/EnumNames.h"

#include <iosfwd>
#include <ostream>

namespace tormalo {

// NOLINTBEGIN(readability-identifier-naming): GoogleTest looks for this name.

/// By its name.
template <NamedEnum Enum>
void PrintTo(const Enum& value, std::ostream* out) {
    *out << nameOf(value);
}

struct CubePos;
struct OffsetCoord;
struct CellRect;
struct ScoreVO;
struct TrackEventVO;
struct TournamentGameVO;
struct HistoryModeEventGameProgressVO;
struct SagamapNode;

void PrintTo(const CubePos& cell, std::ostream* out);
void PrintTo(const OffsetCoord& cell, std::ostream* out);
void PrintTo(const CellRect& cells, std::ostream* out);
void PrintTo(const ScoreVO& score, std::ostream* out);
void PrintTo(const TrackEventVO& event, std::ostream* out);
void PrintTo(const TournamentGameVO& game, std::ostream* out);
void PrintTo(const HistoryModeEventGameProgressVO& game, std::ostream* out);
void PrintTo(const SagamapNode& node, std::ostream* out);

// What is saved, as its stored form names its members.
struct SessionStatsVO;
struct AccountInfoVO;
struct TournamentVO;
struct HistoryModeProgressVO;
struct MissionCountsVO;
struct ClashCountVO;
struct MatchCountVO;
struct ScoreCountListVO;
struct ShootCountListVO;
struct TournamentCountVO;

void PrintTo(const SessionStatsVO& stored, std::ostream* out);
void PrintTo(const AccountInfoVO& stored, std::ostream* out);
void PrintTo(const TournamentVO& stored, std::ostream* out);
void PrintTo(const HistoryModeProgressVO& stored, std::ostream* out);
void PrintTo(const MissionCountsVO& stored, std::ostream* out);
void PrintTo(const ClashCountVO& stored, std::ostream* out);
void PrintTo(const MatchCountVO& stored, std::ostream* out);
void PrintTo(const ScoreCountListVO& stored, std::ostream* out);
void PrintTo(const ShootCountListVO& stored, std::ostream* out);
void PrintTo(const TournamentCountVO& stored, std::ostream* out);

// NOLINTEND(readability-identifier-naming)

} // namespace tormalo

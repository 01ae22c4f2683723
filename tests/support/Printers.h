#pragma once
/// How a failing test shows the game's enums and value objects, where GoogleTest would show their bytes. GoogleTest
/// looks for `PrintTo` in the namespace of the value, so these stand in the game's. Every test sees them, through the
/// tests' precompiled header, so that each value is printed alike everywhere.

#include "framework/util/EnumNames.h"

#include <glm/vec2.hpp>

#include <array>
#include <ostream>
#include <type_traits>
#include <utility>

namespace tormalo {

namespace printers {

/// The enumerator's name as the compiler writes it into the function's name, as `EnumNames.h` reads it.
template <auto Value>
std::string_view spelling() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::string_view argument = signature.substr(signature.find("Value = "));
    const std::string_view qualified = argument.substr(0, argument.find_first_of(";]"));
    return qualified.substr(qualified.rfind("::") + 2);
}

/// Enumerators from 0 up to this are printed by name.
inline constexpr int SPELLED = 64;

template <class Enum, int... Index>
std::string_view spellingOf(Enum value, std::integer_sequence<int, Index...> /*values*/) {
    static const std::array spellings{spelling<static_cast<Enum>(Index)>()...};
    const auto index = static_cast<std::size_t>(value);
    return index < spellings.size() ? spellings[index] : std::string_view();
}

} // namespace printers

// NOLINTBEGIN(readability-identifier-naming): GoogleTest looks for this name.

/// An enum of the game by the name of its enumerator, and one with a table of names by that name too.
template <class Enum>
requires(std::is_enum_v<Enum> &&
         !std::is_convertible_v<Enum, std::underlying_type_t<Enum>>) void PrintTo(const Enum& value,
                                                                                  std::ostream* out) {
    const std::string_view spelled = printers::spellingOf(value, std::make_integer_sequence<int, printers::SPELLED>());
    if (spelled.empty() || spelled.starts_with('('))
        *out << static_cast<std::underlying_type_t<Enum>>(value);
    else
        *out << spelled;
    if constexpr (NamedEnum<Enum>)
        if (static_cast<std::size_t>(value) < enumCount<Enum> && nameOf(value) != spelled)
            *out << " \"" << nameOf(value) << '"';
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

namespace glm {

// NOLINTBEGIN(readability-identifier-naming): GoogleTest looks for this name.

/// A point or a size in pixels, `(x, y)`.
void PrintTo(const ivec2& pixels, std::ostream* out);

// NOLINTEND(readability-identifier-naming)

} // namespace glm

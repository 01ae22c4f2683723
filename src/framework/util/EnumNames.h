#pragma once
/// One table of names per enum, read in both directions.
///
///     enum class SideEnum { LEFT, RIGHT };
///     constexpr auto namesOf(SideEnum) { return enumNames("LEFT", "RIGHT"); }

#include <array>
#include <optional>
#include <string_view>

namespace tormalo {

/// The names in the order of the enumerators, which count from 0.
template <class... Names>
constexpr std::array<std::string_view, sizeof...(Names)> enumNames(Names... names) {
    return {names...};
}

template <class Enum>
concept NamedEnum = requires {
    namesOf(Enum{});
};

template <NamedEnum Enum>
inline constexpr std::size_t enumCount = namesOf(Enum{}).size();

template <NamedEnum Enum>
constexpr std::string_view nameOf(Enum value) {
    return namesOf(value).at(static_cast<std::size_t>(value));
}

template <NamedEnum Enum>
constexpr std::array<Enum, enumCount<Enum>> allOf() {
    std::array<Enum, enumCount<Enum>> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<Enum>(i);
    return values;
}

template <NamedEnum Enum>
constexpr std::optional<Enum> enumNamed(std::string_view name) {
    for (const Enum value : allOf<Enum>())
        if (nameOf(value) == name)
            return value;
    return std::nullopt;
}

} // namespace tormalo

#pragma once
/// One table of names per enum, read in both directions.
///
///     enum class SideEnum { LEFT, RIGHT };
///     constexpr auto namesOf(SideEnum) { return enumNames("LEFT", "RIGHT"); }
///
/// A table that names fewer or more values than the enum has enumerators does not compile where it is used, and an enum
/// whose names are its enumerators' can ask for them to stand in the same order (`namesAreSpellings`).

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace tormalo {

/// The names in the order of the enumerators, which count from 0.
template <class... Names>
constexpr std::array<std::string_view, sizeof...(Names)> enumNames(Names... names) {
    return {names...};
}

namespace detail {

/// Whether the value is one of its type's enumerators. g++ and clang both write the template argument into the
/// function's name: an enumerator by its name, any other value as a number cast to the type, "(SideEnum)2".
template <auto Value>
consteval bool isEnumerator() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view argument = "Value = ";
    static_assert(signature.find(argument) != std::string_view::npos,
                  "this compiler names template arguments otherwise");
    return signature[signature.find(argument) + argument.size()] != '(';
}

/// Whether the value is the enumerator with this name.
template <auto Value>
consteval bool isSpelled(std::string_view name) {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view argument = signature.substr(signature.find("Value = "));
    constexpr std::string_view qualified = argument.substr(0, argument.find_first_of(";]"));
    return qualified.substr(qualified.rfind("::") + 2) == name;
}

} // namespace detail

/// Whether the enumerators of an enum, which count from 0, are exactly this many.
template <class Enum, std::size_t Count>
consteval bool hasEnumerators() {
    if constexpr (Count == 0)
        return !detail::isEnumerator<static_cast<Enum>(0)>();
    else
        return detail::isEnumerator<static_cast<Enum>(Count - 1)>() &&
               !detail::isEnumerator<static_cast<Enum>(Count)>();
}

template <class Enum>
concept NamedEnum = requires {
    namesOf(Enum{});
};

template <NamedEnum Enum>
inline constexpr auto enumNameTable = [] {
    constexpr auto names = namesOf(Enum{});
    static_assert(hasEnumerators<Enum, names.size()>(), "an enum's table of names names each of its enumerators once");
    return names;
}();

template <NamedEnum Enum>
inline constexpr std::size_t enumCount = enumNameTable<Enum>.size();

/// For an enum whose names are those of its enumerators: whether each stands in the place of its enumerator.
template <NamedEnum Enum>
consteval bool namesAreSpellings() {
    return []<std::size_t... Index>(std::index_sequence<Index...>) {
        return (detail::isSpelled<static_cast<Enum>(Index)>(enumNameTable<Enum>[Index]) && ...);
    }
    (std::make_index_sequence<enumCount<Enum>>());
}

template <NamedEnum Enum>
constexpr std::string_view nameOf(Enum value) {
    return enumNameTable<Enum>.at(static_cast<std::size_t>(value));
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

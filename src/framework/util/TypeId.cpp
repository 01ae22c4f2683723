/*
 * Makes a type's runtime name readable, keeping the mangled one if demangling fails.
 */
#include "framework/util/TypeId.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tormalo {

std::string typeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    constexpr std::string_view PREFIX = "tormalo::";
    const std::string name = demangled ? demangled.get() : type.name();
    return name.starts_with(PREFIX) ? name.substr(PREFIX.size()) : name;
}

} // namespace tormalo

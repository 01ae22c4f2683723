#pragma once
/// Small numbers and readable names for types.

#include <cstddef>
#include <string>
#include <typeinfo>

namespace tormalo {

/// Numbers the types of one family from 0 in order of first use, so that a vector can stand in for a map by type.
template <class Family>
class TypeId {
public:
    template <class T>
    static std::size_t of() {
        static const std::size_t id = count++;
        return id;
    }

private:
    static inline std::size_t count = 0;
};

/// The name as written in the code, without the game's namespace.
std::string typeName(const std::type_info& type);

} // namespace tormalo

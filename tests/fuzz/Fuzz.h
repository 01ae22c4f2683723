#pragma once
/// Fuzz targets: each reads one input as the game reads what comes from outside (a save, a content file, the settings,
/// an answer from the network) and throws `FuzzFault` when the reading does what it must not. A crash, a sanitizer's
/// report or a hang is a fault as well.

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tormalo::fuzz {

struct FuzzFault : std::logic_error {
    using std::logic_error::logic_error;
};

struct Target {
    std::string_view name;
    /// Says whether the input was read as valid, which makes it worth mutating further.
    bool (*read)(std::string_view input);
    /// Valid inputs to begin from.
    std::vector<std::string> (*seeds)();
    /// Pieces of the format that a mutation may put in.
    std::vector<std::string> tokens;
};

const std::vector<Target>& targets();
const Target* findTarget(std::string_view name);

/// Rejecting an input with an error that names the fault is the reader's right; any other exception is a fault.
template <class Read>
bool readRejectingOnly(Read read) {
    try {
        if constexpr (std::is_same_v<decltype(read()), bool>) {
            return read();
        } else {
            read();
            return true;
        }
    } catch (const std::runtime_error&) {
        return false;
    } catch (const std::exception& fault) {
        throw FuzzFault(std::string("an unexpected exception escaped: ") + fault.what());
    }
}

// The targets, by the kind of input.
std::vector<Target> fileTargets();
std::vector<Target> answerTargets();

} // namespace tormalo::fuzz

/*
 * Joins the file targets and the answer targets into one list, built on first use and kept, so
 * pointers from findTarget() stay valid.
 */
#include "fuzz/Fuzz.h"

#include <algorithm>

namespace tormalo::fuzz {

const std::vector<Target>& targets() {
    static const std::vector<Target> all = [] {
        std::vector<Target> list = fileTargets();
        std::ranges::move(answerTargets(), std::back_inserter(list));
        return list;
    }();
    return all;
}

const Target* findTarget(std::string_view name) {
    const auto found = std::ranges::find(targets(), name, &Target::name);
    return found == targets().end() ? nullptr : &*found;
}

} // namespace tormalo::fuzz

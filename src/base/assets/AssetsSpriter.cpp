/*
 * Keeps the run's animation projects by name, both those read from SCML and the variants that
 * createAnimation derives from them.
 */
#include "base/assets/AssetsSpriter.h"

#include "base/application/Runtime.h"
#include "framework/util/Strings.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tormalo::AssetsSpriter {
namespace {

StringMap<SpriterAnimation>& animations() {
    return Runtime::state<StringMap<SpriterAnimation>>();
}

} // namespace

// A name that is taken keeps its first animation, and the new data is ignored.
void addSCML(std::string_view name, const XmlElement& scml, const TextureAtlas& atlas) {
    animations().try_emplace(std::string(name), std::string(name), scml, atlas);
}

const SpriterAnimation& getSpriterAnimation(std::string_view name) {
    const auto found = animations().find(name);
    if (found == animations().end())
        throw std::runtime_error(fmt::format("There is no animation project \"{}\"", name));
    return found->second;
}

const SpriterAnimation& createAnimation(std::string_view projectName, const SpriterReplacement& replacement) {
    // The replacement's name alone is the key: a second call with that name returns the animation
    // already stored, whatever project it passes.
    if (!animations().contains(replacement.name))
        animations().emplace(replacement.name, getSpriterAnimation(projectName).replace(replacement));
    return getSpriterAnimation(replacement.name);
}

} // namespace tormalo::AssetsSpriter

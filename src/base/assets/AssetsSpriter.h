#pragma once
/// The run's skeletal animations, by the name of their project or their skin. Each lives as long as the run.

#include "framework/spriter/SpriterAnimation.h"

#include <string_view>

namespace tormalo::AssetsSpriter {

/// Parses a project, unless there is one of that name already.
void addSCML(std::string_view name, const XmlElement& scml, const TextureAtlas& atlas);

/// Throws when there is none.
const SpriterAnimation& getSpriterAnimation(std::string_view name);

/// The project in a skin, made when a skin of that name is first asked for.
const SpriterAnimation& createAnimation(std::string_view projectName, const SpriterReplacement& replacement);

} // namespace tormalo::AssetsSpriter

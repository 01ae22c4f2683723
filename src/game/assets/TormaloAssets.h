#pragma once
/// Textures that are found by a code from the game's data, in whichever case it is written.

#include "framework/display/Texture.h"

namespace tormalo::TormaloAssets {

/// The badge of a team or a host; a stand-in for a code that has none.
const Texture& getLogoTexture(std::string_view logo);

const Texture& getTrophyTexture(std::string_view eventType);

} // namespace tormalo::TormaloAssets

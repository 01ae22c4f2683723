#pragma once
/// The run's assets, for code that counts on finding what it names.

#include "base/assets/AssetManager.h"

namespace tormalo::Assets {

AssetManager& manager();

/// A missing texture or font is logged as a problem and draws nothing.
const Texture& texture(std::string_view name);
const BitmapFont& font(std::string_view name);

/// These two throw when the asset is missing or malformed.
const TextureAtlas& atlas(std::string_view name);
XmlElement xml(std::string_view name);

} // namespace tormalo::Assets

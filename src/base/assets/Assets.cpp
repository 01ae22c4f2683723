/*
 * Looks assets up in the run's AssetManager and spares callers the check for null: a missing
 * texture or font becomes a blank one with a warning, a missing atlas or document an exception.
 */
#include "base/assets/Assets.h"

#include "base/application/App.h"
#include "platform/Log.h"

namespace tormalo::Assets {
namespace {

template <class Asset>
const Asset& orBlank(const Asset* asset, std::string_view kind, std::string_view name) {
    // There is one blank per asset type, shared by all misses and kept beyond the run, so the
    // returned reference stays valid.
    static const Asset blank;
    if (!asset)
        logWarning("There is no {} \"{}\"", kind, name);
    return asset ? *asset : blank;
}

template <class Asset>
const Asset& orThrow(const Asset* asset, std::string_view kind, std::string_view name) {
    if (!asset)
        throw std::runtime_error(
            fmt::format("The {} \"{}\" is missing from {}", kind, name, App::device().facts().assetFolder));
    return *asset;
}

} // namespace

AssetManager& manager() {
    return Runtime::state<AssetManager>();
}

const Texture& texture(std::string_view name) {
    return orBlank(manager().findTexture(name), "texture", name);
}

const BitmapFont& font(std::string_view name) {
    return orBlank(manager().findFont(name), "font", name);
}

const TextureAtlas& atlas(std::string_view name) {
    return orThrow(manager().findTextureAtlas(name), "atlas", name);
}

XmlElement xml(std::string_view name) {
    // findXml can throw by itself as well, when it parses the document on first use.
    return orThrow(manager().findXml(name), "file", name).root();
}

} // namespace tormalo::Assets

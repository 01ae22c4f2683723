/*
 * Builds texture names from a prefix and the lower-cased code.
 */
#include "game/assets/TormaloAssets.h"

#include "base/assets/Assets.h"

namespace tormalo::TormaloAssets {

const Texture& getLogoTexture(std::string_view logo) {
    const Texture* own = Assets::manager().findTexture("icon_logo_team_" + lowerCased(logo));
    return own ? *own : Assets::texture("icon_logo_unknown");
}

const Texture& getTrophyTexture(std::string_view eventType) {
    return Assets::texture("trophy_" + lowerCased(eventType));
}

} // namespace tormalo::TormaloAssets

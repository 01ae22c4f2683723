/*
 * Supplies the shared Main with what is particular to this game: its fixed settings and the config
 * at the root of its wiring.
 */
#include "game/application/TormaloMain.h"

#include "game/application/GameConfig.h"
#include "game/assets/AssetNames.h"

namespace tormalo {
namespace {

ConfigStatic staticConfig() {
    return {
        .version = std::string(TormaloMain::VERSION_STRING),
        .designSize = {960, 640},
        .languages = {"de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "pt_BR"},
        .fallbackLanguage = "en_US",
        .buttonSound = std::string(SoundNames::BUTTON_CLICK),
    };
}

} // namespace

// applyConfigs<GameConfig> is passed as a function and not called here, so the wiring is left to
// Main.
TormaloMain::TormaloMain(Device& device, const Settings& settings)
    : Main(device, staticConfig(), settings, &applyConfigs<GameConfig>) {}

} // namespace tormalo

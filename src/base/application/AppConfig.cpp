/*
 * Wires the application frame: its shared models, the smaller configs it is made of and the
 * commands behind its signals. Commands on one signal run in the order they were mapped.
 * GpuDisplayConfig is applied before AppConfig maps its own commands, so on deactivation touches
 * are cancelled before the clocks stop.
 */
#include "base/application/AppConfig.h"

#include "base/application/ApplicationCommands.h"
#include "base/layer/LayerConfig.h"
#include "base/loading/LoadingScreen.h"
#include "base/localStorage/LocalStorageConfig.h"
#include "base/sound/SoundService.h"
#include "base/ui/PanelConfig.h"

namespace tormalo {
namespace {

// CompleteStartupCommand comes last because its signal announces that the splash is up.
struct AppStartupMacro : Sequence<InitGpuDisplayCommand, ShowLoadingCommand, CompleteStartupCommand> {};

struct GpuDisplayConfig {
    Injector& injector;
    CommandMap& commands;
    MediatorMap& mediators;

    void configure() {
        injector.mapSingleton<GpuDisplayModel>();
        mediators.map<GpuRootView, GpuRootMediator>();
        commands.map<AppActivateSignal, ResumeGpuDisplayCommand>();
        commands.map<AppDeactivateSignal, PauseGpuDisplayCommand>();
    }
};

} // namespace

void AppConfig::configure() {
    injector.mapSingleton<ApplicationModel>();

    applyConfigs<LocalStorageConfig, LayerConfig, GpuDisplayConfig, SoundConfig, PanelConfig>(injector);

    commands.map<AppResizeSignal, AppResizeCommand>();
    commands.map<AppStartupSignal, AppStartupMacro>();
    commands.map<AppActivateSignal, AppActivateCommand>();
    commands.map<AppDeactivateSignal, AppDeactivateCommand>();
    commands.map<GoBackSignal, GoBackCommand>();
}

} // namespace tormalo

/*
 * Brings the whole game together in one call. The features' configs are applied first, all through
 * the same injector; the loading screen and the signals of the application itself follow. Commands
 * that a feature has mapped to one of those signals therefore run before the ones mapped here, and
 * moving a config in the list can change what happens on a shared signal.
 */
#include "game/application/GameConfig.h"

#include "base/ads/AdsConfig.h"
#include "base/application/ApplicationSignals.h"
#include "base/backend/PlayFabCommands.h"
#include "base/backend/PlayFabConfig.h"
#include "base/engine/EngineConfig.h"
#include "base/facebook/FacebookConfig.h"
#include "base/social/SocialConfig.h"
#include "base/tracking/FloxCommands.h"
#include "game/ads/GameAdsConfig.h"
#include "game/application/GameCommands.h"
#include "game/application/StartGameMacro.h"
#include "game/application/sessionStats/SessionStatsConfig.h"
#include "game/backend/GameBackendConfig.h"
#include "game/engine/GameEngineConfig.h"
#include "game/engineSagaMap/SagamapConfig.h"
#include "game/facebook/GameFacebookConfig.h"
#include "game/gameplay/ai/AIConfig.h"
#include "game/gameplay/config/GameplayConfig.h"
#include "game/gameplay/historyMode/HistoryModeConfig.h"
#include "game/gameplay/indicators/IndicatorsConfig.h"
#include "game/gameplay/missions/MissionsConfig.h"
#include "game/gameplay/penaltyshootout/PenaltyShootoutConfig.h"
#include "game/gameplay/rules/RulesConfig.h"
#include "game/gameplay/shoot/ShootConfig.h"
#include "game/gameplay/tournament/TournamentConfig.h"
#include "game/gui/config/GUIConfig.h"
#include "game/loading/TormaloLoadingScreenView.h"
#include "game/tracking/TrackingConfig.h"
#include "game/tutorial/TutorialConfig.h"

namespace tormalo {

void GameConfig::configure() {
    // clang-format off
    applyConfigs<
        PlayFabConfig,
        GameBackendConfig,
        TrackingConfig,
        AdsConfig,
        GameAdsConfig,
        FacebookConfig,
        GameFacebookConfig,
        SocialConfig,
        EngineConfig,
        GameEngineConfig,
        RulesConfig,
        IndicatorsConfig,
        ShootConfig,
        AIConfig,
        GameplayConfig,
        PenaltyShootoutConfig,
        HistoryModeConfig,
        SagamapConfig,
        TournamentConfig,
        MissionsConfig,
        TutorialConfig,
        SessionStatsConfig,
        GUIConfig>(injector);
    // clang-format on

    injector.mapSingleton<LoadingScreenFactory, TormaloLoadingScreenFactory>();
    mediators.map<TormaloLoadingScreenView, TormaloLoadingScreenMediator>();

    // Two commands on one signal: each tracked event goes to Flox first and then to PlayFab.
    commands.map<TrackEventSignal, FloxTrackEventCommand>();
    commands.map<TrackEventSignal, PlayFabTrackEventCommand>();
    // The whole start-up hangs on this signal. The macro's last step, StartGameCommand, is the one
    // that takes the loading screen away.
    commands.map<StartupCompleteSignal, StartGameMacro>();
    commands.map<AppActivateSignal, GameActivateCommand>();
    // Being mapped after the features' configs, the save also holds whatever their own commands on
    // this signal have changed before it.
    commands.map<AppQuitSignal, SaveOnQuitCommand>();
}

} // namespace tormalo

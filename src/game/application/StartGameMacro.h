#pragma once
/// The game's start-up, which runs behind the splash.

#include "base/facebook/FacebookCommands.h"
#include "base/loca/Loca.h"
#include "base/sound/SoundService.h"
#include "base/tracking/FloxCommands.h"
#include "game/application/GameCommands.h"
#include "game/application/config/ParseConfigurationCommands.h"
#include "game/assets/AssetCommands.h"
#include "game/backend/BackendLoginCompleteMacro.h"
#include "game/backend/LocalDataCommands.h"
#include "game/gameplay/historyMode/HistoryModeDataCommands.h"
#include "game/gameplay/missions/MissionsCommands.h"
#include "game/gui/screennavigator/InitScreensCommand.h"

namespace tormalo {

/// The order carries dependencies: teams are made of players, saved progress is read before the backend's is compared
/// with it, and the screens need texts and pictures.
// clang-format off
struct StartGameMacro : Sequence<
    InitFloxCommand,
    InitSocialExtensionCommand,
    InitFacebookCommand,
    LoadConfigCommand,
    ParsePlayerConfigurationCommand,
    ParseTeamConfigurationCommand,
    ParseFormationConfigurationCommand,
    ParseFootballFieldsConfigurationCommand,
    ParseRulesConfigurationCommand,
    ParseMissionConfigurationCommand,
    ParseHistoryModeConfigurationCommand,
    DisposeXMLCommand,
    LoadLocalDataCommand,
    LegacyLoadMissionCountsCommand,
    LoadLocalPersistenceDataCommand,
    InitPlayFabServiceCommand,
    BackendStartUpCommand,
    InitPlayFabCompleteCommand,
    LoadLocalizationCommand,
    LoadAssetsCommand,
    InitSoundAssetsCommand,
    InitAnimationsCommand,
    InitSoundServiceCommand,
    InitScreensCommand,
    StartGameCommand> {};
// clang-format on

} // namespace tormalo

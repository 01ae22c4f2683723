#pragma once
/// From counters to stars.

#include "framework/context/Signal.h"
#include "game/gameplay/missions/MissionVO.h"

namespace tormalo {

/// Brings the missions up to the counters. The flag is `isInitialCheck`: stars that were only loaded are no news.
struct UpdateMissionProgressSignal : Signal<bool> {};

/// This mission has just earned a star.
struct MissionHasProgressSignal : Signal<MissionVO> {};

/// Saves the lifetime counters on the device and asks for their upload.
struct SaveMissionCountsSignal : Signal<> {};

/// Saves the lifetime counters on the device alone, for a star earned in play: one small write, uploaded later.
struct KeepMissionCountsSignal : Signal<> {};

} // namespace tormalo

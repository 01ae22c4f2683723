#pragma once
/// The notice at the lower left of the match screen when a mission reaches a new star level.

#include "base/ui/BaseUiView.h"
#include "game/gameplay/missions/MissionsSignals.h"

namespace tormalo {

/// Covers the screen and takes no touches. Notices that come together lie on top of each other, and each goes by
/// itself; the wait before it goes stands still while the match is paused.
class MissionAchievedView : public BaseUiView {
public:
    MissionAchievedView();

    /// Names the mission and shows its stars as the missions menu does: one a level, those reached filled.
    void showMissionProgress(const MissionVO& mission);
};

struct MissionAchievedMediator {
    MissionAchievedView& view;
    MissionHasProgressSignal& missionHasProgress;
    Subscriptions subscriptions{};

    void initialize();
};

} // namespace tormalo

#pragma once
/// The list of the missions, with the stars that each has earned and its next goal.

#include "framework/controls/Indicators.h"
#include "framework/controls/Scroller.h"
#include "game/gameplay/missions/MissionsModel.h"
#include "game/gui/menu/basic/BasicMenuView.h"
#include "game/gui/screennavigator/BasicScreen.h"
#include "game/gui/screennavigator/ScreenSignals.h"

namespace tormalo {

/// One star a level, filled from the left.
class MissionItemStarView : public Box {
public:
    MissionItemStarView(int starAmount, int stars);
};

/// A mission that is done has no goal and no bar: its stars move into the room, and a cup takes their place.
class MissionItemRenderer : public LayoutGroup {
public:
    explicit MissionItemRenderer(const MissionVO& mission);
};

class MissionsMenuView : public BasicMenuView {
public:
    MissionsMenuView();

    void addMissionListData(const std::vector<MissionVO>& missions);
    void setMissionProgress(int value, int maximum);

private:
    List* list_;
    ProgressBar* totalBar_;
    TextField* totalText_;
};

using MissionsScreen = CachedMenuScreen<MissionsMenuView>;

struct MissionsMenuMediator {
    MissionsMenuView& view;
    const MissionsModel& model;
    ShowLastMenuScreenSignal& showLastMenuScreen;
    Subscriptions subscriptions{};

    void initialize();
};

} // namespace tormalo

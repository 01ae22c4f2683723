#include "game/gui/match/MissionAchievedView.h"

#include "base/application/AppJugglerCollection.h"
#include "base/assets/AssetsSpriter.h"
#include "framework/spriter/Spriter.h"
#include "game/gui/GuiKit.h"
#include "game/gui/menu/missions/MissionsMenuView.h"

namespace tormalo {
namespace {

/// The toast's middle: its plate keeps a little of the crowd between it and the screen's edges.
constexpr double TOAST_X = 128;
/// The plate's lower edge lies 4 pixels below the clip's origin.
constexpr double TOAST_LIFT = 14;
constexpr double STARS_SCALE = 0.45;
constexpr double TITLE_Y = -50;
constexpr double DESCRIPTION_Y = -28;
constexpr double TEXT_SIZE = 15;
constexpr double STAYS_SECONDS = 2;

void fadeIn(DisplayObject& label) {
    label.alpha = 0;
    juggler(JugglerType::UI).tween(label, 0.2).delay(0.2).to(label.alpha, 1);
}

void addCentred(Sprite& toast, std::shared_ptr<DisplayObject> line, double y) {
    DisplayObject& added = *line;
    toast.addChild(std::move(line));
    added.alignPivot();
    added.y = y;
    fadeIn(added);
}

} // namespace

MissionAchievedView::MissionAchievedView() {
    touchable = false;
}

void MissionAchievedView::showMissionProgress(const MissionVO& mission) {
    // Stays at the bottom edge however the screen changes.
    Sprite& toast = place<LayoutGroup>({.left = TOAST_X, .bottom = TOAST_LIFT}, 0, 0);

    Spriter& clip = toast.add<Spriter>(AssetsSpriter::getSpriterAnimation(AnimationProjects::MISSIONS));
    juggler(JugglerType::UI).add(clip);
    clip.play("mission_get", {}, [&toast, &clip] {
        // The last pose stays until the notice goes.
        juggler(JugglerType::UI).remove(clip);
        juggler(JugglerType::ENGINE).delayCall(toast, STAYS_SECONDS, [&toast] { toast.removeFromParent(); });
    });

    addCentred(toast, makeLabel(Loca::getString("MISSIONS_ACHIEVED"), TEXT_SIZE), TITLE_Y);
    auto description = std::make_shared<Box>(BoxLayout::row(6));
    description->add(makeLabel(Loca::getString(fmt::format("MISSION_TITLE_{}", nameOf(mission.id))), TEXT_SIZE));
    description->add<MissionItemStarView>(std::max(mission.levelAmount(), mission.stars), mission.stars)
        .setScale(STARS_SCALE);
    addCentred(toast, std::move(description), DESCRIPTION_Y);
}

void MissionAchievedMediator::initialize() {
    subscriptions +=
        missionHasProgress.connect([this](const MissionVO& mission) { view.showMissionProgress(mission); });
}

} // namespace tormalo

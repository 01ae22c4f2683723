#include "game/gui/match/MissionAchievedView.h"

#include "base/application/AppJugglerCollection.h"
#include "base/assets/AssetsSpriter.h"
#include "framework/spriter/Spriter.h"
#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

/// The toast's middle: its plate keeps a little of the crowd between it and the screen's edge.
constexpr double TOAST_X = 128;
constexpr double TITLE_Y = -50;
constexpr double DESCRIPTION_Y = -28;
constexpr double TEXT_SIZE = 15;
constexpr double STAYS_SECONDS = 2;

void fadeIn(DisplayObject& label) {
    label.alpha = 0;
    juggler(JugglerType::UI).tween(label, 0.2).delay(0.2).to(label.alpha, 1);
}

void addLabel(Sprite& toast, std::string_view text, double y) {
    TextField& label = toast.add(makeLabel(text, TEXT_SIZE));
    label.alignPivot();
    label.y = y;
    fadeIn(label);
}

} // namespace

MissionAchievedView::MissionAchievedView() {
    touchable = false;
}

void MissionAchievedView::showMissionProgress(std::string_view missionDesc) {
    // Stays at the bottom edge however the screen changes.
    Sprite& toast = place<LayoutGroup>({.left = TOAST_X, .bottom = 0}, 0, 0);

    Spriter& clip = toast.add<Spriter>(AssetsSpriter::getSpriterAnimation(AnimationProjects::MISSIONS));
    juggler(JugglerType::UI).add(clip);
    clip.play("mission_get", {}, [&toast, &clip] {
        // The last pose stays until the notice goes.
        juggler(JugglerType::UI).remove(clip);
        juggler(JugglerType::ENGINE).delayCall(toast, STAYS_SECONDS, [&toast] { toast.removeFromParent(); });
    });

    addLabel(toast, Loca::getString("MISSIONS_ACHIEVED"), TITLE_Y);
    addLabel(toast, missionDesc, DESCRIPTION_Y);
}

void MissionAchievedMediator::initialize() {
    subscriptions += missionHasProgress.connect([this](const MissionVO& mission) {
        view.showMissionProgress(
            fmt::format("{} {}", Loca::getString(fmt::format("MISSION_TITLE_{}", nameOf(mission.id))), mission.stars));
    });
}

} // namespace tormalo

/*
 * Holds the record of each teaching and decides whether one may start. The map is empty until
 * resetTeachings fills it, so that must run before the first start, as ActivateTutorialCommand
 * sees to. From then on a start points activeTeaching at a record, and completion counts that
 * record and clears the pointer, which frees the way for the next.
 */
#include "game/tutorial/TutorialModel.h"

#include "game/tutorial/TeachingStartCommands.h"
#include "game/tutorial/TutorialCommands.h"

#include <fmt/format.h>

namespace tormalo {

namespace TutorialTeachings {

std::string preTextKey(std::string_view teaching, int index) {
    return fmt::format("TUTORIAL_{}_{}", teaching, index);
}

std::string postTextKey(std::string_view teaching, int index) {
    return fmt::format("TUTORIAL_{}_POST_{}", teaching, index);
}

std::string hintKey(std::string_view teaching, int index) {
    return fmt::format("TUTORIAL_{}_HIGHLIGHT_{}", teaching, index);
}

} // namespace TutorialTeachings

void TutorialModel::resetTeachings() {
    using namespace TutorialTeachings;
    struct Registration {
        std::string_view name;
        int preTexts;
        TeachingStartCommand startCommand;
    };
    // The number tells how many trainer texts precede the start command, counted from index 0: the
    // 2 of GET_BALL stands for TUTORIAL_GET_BALL_0 and TUTORIAL_GET_BALL_1.
    static constexpr std::array REGISTRATIONS{
        Registration{INTRODUCTION, 2, &runTeachingStart<StartTutorialMatchCommand>},
        Registration{GET_BALL, 2, &runTeachingStart<TutorialGetBallStartCommand>},
        Registration{GET_BALL_WITH_CLASH, 2, &runTeachingStart<TutorialGetBallWithClashStartCommand>},
        Registration{KEEPER_HAS_BALL, 1, &runTeachingStart<TutorialKeeperHasBallStartCommand>},
        Registration{MOVE_FORWARD, 2, &runTeachingStart<TutorialMoveForwardStartCommand>},
        Registration{PASS_BALL_FORWARD, 2, &runTeachingStart<TutorialPassBallForwardStartCommand>},
        Registration{SHOOT_ON_GOAL, 2, &runTeachingStart<TutorialShootOnGoalStartCommand>},
        Registration{INTERCEPTION, 2, &runTeachingStart<TutorialInterceptionStartCommand>},
        Registration{MISS_PASS, 2, &runTeachingStart<TutorialMissPassStartCommand>},
        Registration{SAVED_SHOT, 2, &runTeachingStart<TutorialSavedShotStartCommand>},
    };

    // The pointer refers to an element that clear() destroys, so it must not survive the reset.
    activeTeaching = nullptr;
    teachings.clear();
    for (const auto& [name, preTexts, startCommand] : REGISTRATIONS)
        teachings.emplace(
            name, TeachingVO{.name = std::string(name), .preTeachingMessages = preTexts, .startCommand = startCommand});
}

TeachingVO* TutorialModel::getTeaching(std::string_view name) {
    const auto found = teachings.find(name);
    return found == teachings.end() ? nullptr : &found->second;
}

bool TutorialModel::isTeachingDone(std::string_view name) const {
    const auto found = teachings.find(name);
    return found != teachings.end() && found->second.isComplete();
}

void TutorialModel::countTeachingDone(std::string_view name) {
    if (TeachingVO* teaching = getTeaching(name))
        teaching->countDone();
}

bool TutorialModel::isTeachingAllowedToStart(std::string_view name) const {
    // An unregistered name also counts as not done, so contains is what keeps a name such as
    // MOVE_NEAR_BALL from being allowed.
    return !activeTeaching && teachings.contains(name) && !isTeachingDone(name);
}

} // namespace tormalo

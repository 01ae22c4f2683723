#pragma once
/// What a first-time player sees instead of the home screen: the trainer greets him and leads him into his first match.

#include "game/gui/screennavigator/BasicScreen.h"
#include "game/tutorial/TutorialSignals.h"

namespace tormalo {

class TutorialTrainerView;

/// The logo slides in over the stadium, and then the trainer appears. Only from then on does a tap anywhere report
/// "TAP_SCREEN". The screen has no way back: it is left only by the tutorial match.
class TutorialIntroductionScreenView : public BasicScreen {
public:
    TutorialIntroductionScreenView();

    /// Null until the logo has arrived.
    TutorialTrainerView* tutorialTrainerView = nullptr;
    Signal<> trainerVisible;

    void setText(std::string_view text);

private:
    void showTrainer();
};

/// Shows the introduction's two texts, one a tap, and then starts the tutorial match.
struct TutorialIntroductionScreenMediator {
    TutorialIntroductionScreenView& view;
    TutorialModel& tutorial;
    ActivateTutorialSignal& activateTutorial;
    CommandMap& commands;
    Subscriptions subscriptions{};

    void initialize();

private:
    void showNextText();
};

} // namespace tormalo

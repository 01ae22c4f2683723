#pragma once
/// How the trainer speaks to the player: his overlay, which holds the match while he talks, and the hint at the top.

#include "base/ui/BaseUiView.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/tutorial/TutorialSignals.h"

namespace tormalo {

class TextField;

namespace TutorialScreenConstants {
inline constexpr std::string_view TAP_SCREEN = "TAP_SCREEN";
} // namespace TutorialScreenConstants

/// The trainer with his speech box. It takes no touches, so a tap on him reaches what lies beneath.
class TutorialTrainerView : public BaseUiView {
public:
    TutorialTrainerView();

    /// Fades the text in, and shows the sign to tap on a little later.
    void setText(std::string_view text);

private:
    TextField* text_;
    DisplayObject* tapToContinue_;
};

/// Dims the whole screen under the trainer and takes every tap, which it reports as "TAP_SCREEN".
class TutorialTrainerScreenView : public BaseUiView {
public:
    TutorialTrainerScreenView();

    void setText(std::string_view text) { trainer_->setText(text); }

private:
    TutorialTrainerView* trainer_;
};

/// Steps through the active teaching's texts, one a tap, and holds the match in a cutscene while it stands.
struct TutorialTrainerScreenMediator {
    TutorialTrainerScreenView& view;
    TutorialModel& tutorial;
    UserInteractionModel& interaction;
    MarkTeachingCompleteSignal& markTeachingComplete;
    CommandMap& commands;
    Subscriptions subscriptions{};

    void initialize();
    void destroy();

private:
    void showNextText();
    void advance();
};

/// One short command to the player near the top of the screen, which lets every tap through.
class TutorialPanelView : public BaseUiView {
public:
    explicit TutorialPanelView(std::string_view text);

protected:
    void onAddedToStage() override;

private:
    DisplayObject* box_;
};

} // namespace tormalo

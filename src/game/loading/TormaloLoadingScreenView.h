#pragma once
/// The game's splash: two seconds of the maker's picture, then the game's, each with a turning circle.

#include "base/loading/LoadingScreen.h"
#include "framework/display/Stage.h"

namespace tormalo {

class TormaloLoadingScreenView : public LoadingScreenView {
public:
    TormaloLoadingScreenView();

    void showGamePicture();

protected:
    void onStageResized() override { fitScreen(); }

private:
    void fitScreen();

    Quad& black_;
    Image& picture_;
    LoadingCircle& circle_;
};

struct TormaloLoadingScreenMediator {
    TormaloLoadingScreenView& view;
    RemoveLoadingScreenSignal& removeLoadingScreen;
    const Device& device;
    Stage& stage;
    Subscriptions subscriptions;
    Subscription companyLogoTimer;

    void initialize();
};

struct TormaloLoadingScreenFactory : LoadingScreenFactory {
    std::shared_ptr<LoadingScreenView> create() const override;
};

} // namespace tormalo

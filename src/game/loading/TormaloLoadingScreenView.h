#pragma once
/// The game's splash: two seconds of the maker's picture, then the game's, each with a turning circle. Both fill every
/// shape of screen with nothing of them cut that matters: the maker's stands in the middle of black, and the game's is
/// a stadium that covers the screen, with the title on its sunburst and the children at the foot.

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
    Image& title_;
    Image& kids_;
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

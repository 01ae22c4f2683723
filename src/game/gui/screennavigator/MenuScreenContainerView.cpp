#include "game/gui/screennavigator/MenuScreenContainerView.h"

#include "base/application/App.h"
#include "base/application/AppJugglerCollection.h"
#include "base/sound/Sounds.h"
#include "base/util/MathBase.h"
#include "game/gui/GuiKit.h"
#include "game/gui/animation/GuiAnimationHelper.h"
#include "game/gui/screennavigator/MenuScreenOverlayView.h"

#include <numbers>
#include <stdexcept>

namespace tormalo {
namespace {

void startMenuMusic() {
    SoundGroup& music = Sounds::music();
    if (music.isPlaying(SoundNames::MUSIC_MENU))
        return;
    music.stopAll();
    music.playLoop(SoundNames::MUSIC_MENU, SoundVolumes::MUSIC_MENU);
}

/// How a decoration of the lawn moves about the place where it rests, each by sines of its own period.
struct Sway {
    Point shift;    ///< The farthest it goes each way, in the lawn's pixels.
    double turn;    ///< In radians.
    double sag;     ///< A share of its height by which it stretches and shrinks.
    double seconds; ///< The period of the shift and the sag; the turn's is a little longer.
};

/// One picture over the lawn, at rest where the lawn's painter put it, that sways on the menus' clock.
class SwayingImage : public Image, public Animatable {
public:
    SwayingImage(std::string_view texture, Point tie, const Sway& sway, double phase)
        : Image(Assets::texture(texture)), sway_(sway), phase_(phase) {
        pivotX = tie.x;
        pivotY = tie.y;
        touchable = false;
        juggler(JugglerType::UI).add(*this);
    }

    /// Where and how it rests, once it has been placed.
    void rest() {
        rest_ = {x, y, rotation, scaleY};
        advanceTime(0);
    }

    /// Moves on the slow idle beat, in steps of a pixel at its far end, so that a frame changes only where a step
    /// falls.
    void advanceTime(double /*seconds*/) override {
        const double time = GuiAnimationHelper::slowIdleBeat() + phase_;
        const double wave = std::sin(2 * std::numbers::pi * time / sway_.seconds);
        const double slowWave = std::sin(2 * std::numbers::pi * time / (sway_.seconds * TURN_SLOWER));
        const double reach = std::max(texture().width, texture().height);
        x = rest_.x + inSteps(sway_.shift.x * slowWave, STEP);
        y = rest_.y + inSteps(sway_.shift.y * wave, STEP);
        rotation = rest_.rotation + inSteps(sway_.turn * slowWave, STEP / reach);
        scaleY = rest_.scaleY * (1 + inSteps(sway_.sag * wave, STEP / texture().height));
    }

private:
    static constexpr double TURN_SLOWER = 1.3;
    static constexpr double STEP = 1;

    static double inSteps(double value, double step) { return std::round(value / step) * step; }

    struct Pose {
        double x, y, rotation, scaleY;
    };

    Sway sway_;
    Pose rest_{};
    double phase_;
};

constexpr double DEGREE = std::numbers::pi / 180;
constexpr Sway BUNTING{.shift = {0, 0}, .turn = 0, .sag = 0.04, .seconds = 3.2};
constexpr Sway CONFETTI{.shift = {2, 3}, .turn = 1.5 * DEGREE, .sag = 0, .seconds = 2.9};
constexpr Sway BALLOON{.shift = {1, 3}, .turn = 2 * DEGREE, .sag = 0, .seconds = 2.4};

struct Decoration {
    std::string_view texture;
    Point tie; ///< In the picture: where a string is tied, or the middle of a shower or a balloon.
    const Sway& sway;
    Point at;
    double degrees;
    Point scale;
};

/// Where the lawn's painter hung them, back to front.
const std::array LAWN_DECORATIONS{
    Decoration{"content_bg_bunting", {10, 10}, BUNTING, {196, -8}, -3, {0.9, 0.8}},
    Decoration{"content_bg_bunting", {10, 10}, BUNTING, {1148, -8}, 3, {-0.9, 0.8}},
    Decoration{"content_bg_bunting", {10, 10}, BUNTING, {-70, -8}, 0, {0.9, 0.8}},
    Decoration{"content_bg_bunting", {10, 10}, BUNTING, {1414, -8}, 0, {-0.9, 0.8}},
    Decoration{"content_bg_confetti", {85, 45}, CONFETTI, {450, 62}, 0, {0.85, 0.85}},
    Decoration{"content_bg_confetti", {85, 45}, CONFETTI, {896, 58}, 0, {-0.85, -0.85}},
    Decoration{"content_bg_balloon_red", {22, 20}, BALLOON, {262, 80}, -10, {0.75, 0.75}},
    Decoration{"content_bg_balloon_yellow", {22, 20}, BALLOON, {284, 70}, 8, {0.65, 0.65}},
    Decoration{"content_bg_balloon_violet", {22, 20}, BALLOON, {1076, 88}, 10, {0.72, 0.72}},
    Decoration{"content_bg_balloon_mint", {22, 20}, BALLOON, {1056, 94}, -8, {0.58, 0.58}},
};

/// The lawn with its bunting, paper and balloons, which are never quite still. It is as large as the lawn, however far
/// a string reaches out.
std::shared_ptr<LayoutGroup> makeLawn() {
    auto lawn = std::make_shared<LayoutGroup>();
    lawn->size = lawn->add(makeImage("content_bg_lawnClean")).bounds().size();
    int count = 0;
    for (const Decoration& decoration : LAWN_DECORATIONS) {
        auto& piece = lawn->add<SwayingImage>(decoration.texture, decoration.tie, decoration.sway,
                                              MathBase::goldenShare(++count) * decoration.sway.seconds);
        piece.setPosition(decoration.at.x, decoration.at.y);
        piece.rotation = decoration.degrees * DEGREE;
        piece.scaleX = decoration.scale.x;
        piece.scaleY = decoration.scale.y;
        piece.rest();
    }
    return lawn;
}

/// The lawn with its decorations covers the screen, whatever its shape, and is cut where it is too large.
class MenuBackground : public LayoutGroup {
public:
    MenuBackground() : lawn_(place(makeLawn(), CENTERED)) {
        place(makeImage("content_vignette"), FILLING);
        cover();
    }

protected:
    void onStageResized() override { cover(); }

private:
    void cover() {
        size = App::getStageSizeRect().size();
        const Point lawn = *lawn_.size;
        lawn_.setScale(std::max(size->x / lawn.x, size->y / lawn.y));
    }

    LayoutGroup& lawn_;
};

} // namespace

std::shared_ptr<Sprite> makeMenuBackground() {
    return std::make_shared<MenuBackground>();
}

MenuScreenContainerView::MenuScreenContainerView()
    : background_(add(makeMenuBackground())),
      screenNavigator_(add<ScreenNavigator>(App::height(), juggler(JugglerType::UI))),
      overlay_(add<MenuScreenOverlayView>()) {
    // Nothing may show through the splash, or be pressed behind it.
    visible = false;
}

void MenuScreenContainerView::showScreen(const ShowMenuScreenVO& request) {
    const auto factory = factories_.find(request.screenName);
    if (factory == factories_.end())
        throw std::logic_error(fmt::format("The screen {} is not registered", nameOf(request.screenName)));
    const auto screen = factory->second(request.properties);
    activeScreenID_ = request.screenName;
    screenNavigator_.showScreen(screen, request.transition);
    onScreenChange(*activeScreenID_);
}

void MenuScreenContainerView::onScreenChange(ScreenConstants id) {
    using enum ScreenConstants;
    visible = true;
    background_.visible = id != MATCH && id != HISTORY_MODE_DETAIL;
    if (id != MATCH && id != MATCH_RESULT)
        startMenuMusic();
    overlay_.onScreenChange(id);
}

void MenuScreenContainerMediator::initialize() {
    subscriptions += showMenuScreen.connect([this](const ShowMenuScreenVO& request) { show(request); });
    subscriptions += showLastMenuScreen.connect([this] { view.showScreen({lastScreenId, properties[lastScreenId]}); });
}

void MenuScreenContainerMediator::show(const ShowMenuScreenVO& request) {
    lastScreenId = view.activeScreenID().value_or(ScreenConstants::HOME);
    properties[request.screenName] = request.properties;
    view.showScreen(request);
}

} // namespace tormalo

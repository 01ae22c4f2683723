/*
 * Offers a choice between hidden boosters before a match and draws the badge of the chosen one
 * during it. A tapped ball starts its clip and sends its booster to the choice view, which stores
 * it and disables all the balls. When the clip ends, the same ball reports again, and the view
 * shows the bonus text and passes the pick on. The mediator waits a little, takes the view away
 * and writes the pick to the model. The selection has to arrive before the end of the clip,
 * because the last step reads the stored pick.
 */
#include "game/gui/match/BoosterViews.h"

#include "base/application/AppJugglerCollection.h"
#include "base/assets/AssetsSpriter.h"
#include "framework/spriter/Spriter.h"
#include "game/gui/GuiKit.h"

namespace tormalo {
namespace {

constexpr Point CLIP_ORIGIN{60, 60};
constexpr double REVEAL_SPEED = 2;
constexpr double ELEMENT_SPACING = 200;
constexpr double FADED_BALL_ALPHA = 0.4;
// Counted from the end of the reveal clip, not from the tap.
constexpr double PICK_SHOWN_SECONDS = 1.5;

/// The active booster's lines end left of its medal.
constexpr double TEXT_RIGHT = 65;
constexpr double PLATE_PADDING = 14;
constexpr double PLATE_HEIGHT = 54;
/// The choice comes before the board is built, so the stadium stands behind it, dimmed for the balls to stand out.
constexpr double BACKDROP_SHADE = 0.45;

/// A longer text in another language shrinks to this width.
std::shared_ptr<TextField> makeOverlayText(std::string_view text, double size, std::string_view font) {
    return makeLabel(text, size, {.width = 700}, font);
}

} // namespace

// Both the badge and the choice take their text from here, so the promised bonus and the shown one
// read alike.
std::string boosterBonusText(BoosterEnum booster) {
    return "+" + Loca::getString(getDescriptionTextId(booster), BOOSTER_BONUS_PERCENT);
}

ActiveBoosterView::ActiveBoosterView(BoosterEnum booster) : boosterEnum(booster) {
    touchable = false;
    place(makeImage(getTextureName(booster), 0.5), {.right = 0, .bottom = 0});
    const TextBox box{.width = 400, .align = Align::END};
    auto title = makeLocaLabel("ACTIVE_BOOSTER", 14, box, FontNames::KOMIKA_GOLD);
    auto bonus = makeLabel(boosterBonusText(booster), 15, box);
    // The corner's crowd and flag would run through bare lettering, so the two lines stand on a plate.
    const double textWidth = std::max(title->textBounds().width, bonus->textBounds().width);
    // The labels are built first because the wider one sets the plate's width, but the plate is
    // placed first so that it lies under them. With a text 100 wide the plate is 128 wide and ends
    // 65 - 14 = 51 from the right, which leaves 14 free on both sides of the text.
    place(makePlate({textWidth + 2 * PLATE_PADDING, PLATE_HEIGHT}),
          {.right = TEXT_RIGHT - PLATE_PADDING, .bottom = -4});
    place(std::move(title), {.right = TEXT_RIGHT, .bottom = 23});
    place(std::move(bonus), {.right = TEXT_RIGHT, .bottom = 4});
}

// The pictures are stacked in the order of the initializers, with the ball on top. The element
// takes no taps until enable() is called.
BoosterElementView::BoosterElementView(BoosterEnum booster, std::string_view controlName)
    : TapArea(controlName),
      boosterEnum(booster),
      medal_(add(makeImage(getTextureName(booster)))),
      clip_(add<Spriter>(AssetsSpriter::getSpriterAnimation(AnimationProjects::BOOSTER))),
      unknownBall_(add(makeImage("icon_boosters_unknownball"))) {
    medal_.visible = false;
    clip_.visible = false;
    clip_.touchable = false;
    clip_.setPosition(CLIP_ORIGIN.x, CLIP_ORIGIN.y);
    isEnabled = false;
    pointedAtBrightening = POINTED_AT_BRIGHTENING;
}

void BoosterElementView::enable() {
    isEnabled = true;
    tapped_ = triggered.connect([this] { reveal(); });
}

// The choice view calls this on the tapped element too. Its ball is already hidden by then, so the
// fading does not show, and its running clip is left alone.
void BoosterElementView::disable() {
    isEnabled = false;
    tapped_.disconnect();
    unknownBall_.alpha = FADED_BALL_ALPHA;
}

void BoosterElementView::reveal() {
    unknownBall_.visible = false;
    juggler(JugglerType::UI).add(clip_);
    clip_.playbackSpeed = REVEAL_SPEED;
    // The clip is picked by the booster's name. Its end shows the medal, takes the clip off the
    // juggler again and only then reports, so listeners find the medal in place.
    clip_.play(fmt::format("booster_{}", nameOf(boosterEnum)), {}, [this] {
        medal_.visible = true;
        juggler(JugglerType::UI).remove(clip_);
        clip_.visible = false;
        onRevealCompleteSignal.dispatch();
    });
    isEnabled = false;
    tapped_.disconnect();
    // Sent last, because it leads straight into onSelect(), which calls disable() on this element
    // as well.
    onSelectSignal.dispatch(boosterEnum);
}

// The comma expression sizes the view and lays down the backdrop before the prompt is made, so the
// texts lie above it. This relies on prompt_ being declared before title_ and bonus_.
SelectBoosterView::SelectBoosterView()
    : prompt_((fillScreen(), place(makeStadiumBackdrop(BACKDROP_SHADE), FILLING),
               place(makeOverlayText(Loca::getString("COLLECT_BOOSTER"), 30, FontNames::KOMIKA_GOLD),
                     {.centerX = 0, .centerY = -130}))),
      title_(place(makeOverlayText(Loca::getString("ACTIVE_BOOSTER"), 25, FontNames::KOMIKA_GOLD),
                   {.centerX = 0, .centerY = 100})),
      bonus_(place(makeOverlayText({}, 30, FontNames::KOMIKA_WHITE), {.centerX = 0, .centerY = 130})) {
    title_.visible = false;
    bonus_.visible = false;

    const std::array boosters = shuffledBoosters();
    Sprite& row = place<LayoutGroup>(CENTERED);
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        auto& element = row.add<BoosterElementView>(boosters[i], fmt::format("BOOSTER_{}", i));
        // The elements start at 0, 200 and 400 within the row, and the row as a whole is centred.
        element.x = ELEMENT_SPACING * static_cast<double>(i);
        element.enable();
        listening_ += element.onSelectSignal.connect([this](BoosterEnum booster) { onSelect(booster); });
        listening_ += element.onRevealCompleteSignal.connect([this] { onRevealComplete(); });
        elements_.push_back(&element);
    }
}

void SelectBoosterView::onSelect(BoosterEnum booster) {
    selectedBooster = booster;
    prompt_.visible = false;
    for (BoosterElementView* element : elements_)
        element->disable();
}

// Needs a stored pick, since it reads the optional without a test. reveal() provides it by sending
// the selection in the same call that starts the clip.
void SelectBoosterView::onRevealComplete() {
    title_.visible = true;
    bonus_.setText(boosterBonusText(*selectedBooster));
    bonus_.visible = true;
    onSelectBoosterSignal.dispatch(*selectedBooster);
}

void SelectBoosterMediator::initialize() {
    subscriptions += view.onSelectBoosterSignal.connect([this](BoosterEnum booster) {
        juggler(JugglerType::DEFAULT).delayCall(subscriptions, PICK_SHOWN_SECONDS, [this, booster] {
            // The reference is taken before the view goes, so that the model is not reached
            // through the mediator after the removal.
            BoosterModel& model = boosters;
            view.removeFromParent();
            model.setActiveBooster(booster);
        });
    });
}

} // namespace tormalo

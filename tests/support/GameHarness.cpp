/*
 * Launches the game on a virtual device, moves its time on frame by frame, and turns calls into
 * touches and signals. The constructor and restart both go through launch, which sets up the
 * device first and then the game on top of it. Time passes only in frame, where the device's clock
 * and the game advance together. What a user could see or reach is found by walking the display
 * tree from the stage, narrowing the clip on the way down; buttons, press, canPress and texts all
 * rest on that walk.
 */
#include "support/GameHarness.h"

#include "base/layer/LayerModel.h"
#include "framework/controls/PopupManager.h"
#include "framework/display/TextField.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/gameplay/team/FootballTeamModel.h"
#include "game/gameplay/team/TeamSignals.h"
#include "game/gui/screennavigator/MenuScreenContainerView.h"

#include <filesystem>

namespace tormalo {
namespace {

// Every touch uses this one finger, so each BEGAN needs its ENDED before the next begins, as tap
// and drag see to.
constexpr int FINGER = 0;
constexpr double DRAG_SECONDS = 0.25;

// Rounds to the nearest frame, because a division by an inexact 1/60 could land just under a whole
// number and lose a frame if it were cut off. 0.25 seconds give 15 frames, and 0.005 seconds give
// none.
long framesIn(double seconds) {
    return std::lround(seconds / GameHarness::FRAME_SECONDS);
}

/// Visits what is drawn, back to front, with the part of the screen on which it is.
void visitShown(DisplayObject& object, Rect clip, const std::function<void(DisplayObject&, const Rect&)>& visit) {
    // Returning here leaves out the whole subtree, so a visible child of a hidden parent is not
    // visited.
    if (!object.visible || object.alpha <= 0)
        return;
    auto* sprite = dynamic_cast<Sprite*>(&object);
    if (sprite) {
        // Laid out before its clip and children are read, so that the walk sees present positions
        // even when no frame has been drawn.
        sprite->layOut();
        // The clip is passed by value, so narrowing it affects this object and its descendants but
        // not its siblings.
        if (sprite->clipRect)
            clip = clip.intersectedWith(sprite->transformToScreen()(*sprite->clipRect));
    }
    visit(object, clip);
    if (sprite)
        for (const auto& child : sprite->children())
            visitShown(*child, clip, visit);
}

Rect shownPartOf(DisplayObject& object, const Rect& clip) {
    return object.transformToScreen()(object.localBounds()).intersectedWith(clip);
}

// Climbs from the object hit to the nearest ancestor with a control name, so a touch on a label
// inside a button counts as the button. Null when nothing is hit or no ancestor is named.
const DisplayObject* controlAt(Stage& stage, Point position) {
    const DisplayObject* object = stage.hitTest(position);
    while (object && object->controlName().empty())
        object = object->parent();
    return object;
}

/// Tries the middle first and then a grid, since a control may be partly covered.
std::optional<Point> pointReaching(Stage& stage, const DisplayObject& control, const Rect& area) {
    // Shares of the width and the height, which make at most 49 points. In an area that starts at
    // x 100 and is 200 wide, the first two tried are x 200 and x 160, both at half the height.
    constexpr std::array SHARES{0.5, 0.3, 0.7, 0.1, 0.9, 0.02, 0.98};
    if (area.isEmpty())
        return std::nullopt;
    for (const double down : SHARES) {
        for (const double across : SHARES) {
            const Point point{std::floor(area.x + area.width * across), std::floor(area.y + area.height * down)};
            // The same object has to answer, not just one of the same name; a named control lying
            // on top makes the point useless for this one.
            if (controlAt(stage, point) == &control)
                return point;
        }
    }
    return std::nullopt;
}

} // namespace

// Goes by the running executable, so the working directory does not matter. The path is Linux's,
// and read_symlink throws where it does not exist.
std::string bakedAssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)) {
    // The temporary folder's path is written into the options, so a restart finds the same saves.
    // The folder is declared before the device and the game and is therefore destroyed after them.
    if (options_.dataFolder.empty())
        options_.dataFolder = ownDataFolder_.emplace().path();
    launch();
}

void GameHarness::restart() {
    // The game has to go first, since launch replaces the device that it was built on.
    game_.reset();
    // The next launch gets another random sequence, yet a repeatable one: seed 1 becomes 2, then
    // 3.
    ++options_.seed;
    launch();
}

void GameHarness::launch() {
    frames_ = 0;
    device_.emplace(DeviceFacts{.screenSize = options_.screenSize,
                                .languages = {options_.language},
                                .assetFolder = options_.assetFolder,
                                .dataFolder = options_.dataFolder,
                                .randomSeed = options_.seed});
    game_.emplace(*device_, options_.settings);
    // Assigning replaces the subscription to the previous game. The events themselves are not
    // cleared, so those from before a restart stay until they are taken.
    eventTracked_ = get<TrackEventSignal>().connect([this](const TrackEventVO& event) { events_.push_back(event); });
    // The start-up saves the session statistics as soon as it has read them.
    if (!options_.offerTutorial)
        tutorialPlayed_ = get<SaveSessionStatsSignal>().connect([this] {
            // Disconnected first, because the handler dispatches the very signal that it listens
            // to and would otherwise call itself without end. It also limits the change to the
            // first save after a launch.
            tutorialPlayed_.disconnect();
            get<SessionStatsModel>().sessionStatsVO.startTutorial = false;
            get<SaveSessionStatsSignal>().dispatch();
        });
}

void GameHarness::frame() {
    // While the network is busy, virtual time runs no faster than the real clock, so that its time limits hold.
    const auto frameEnd = realFrameStart_ + std::chrono::duration<double>(FRAME_SECONDS);
    // Held answers do not count as a busy network. With 2 requests pending and 2 held there is no
    // wait; with 3 pending, the frame waits until one is settled or its real sixtieth of a second
    // is used up.
    const std::size_t held = options_.heldAnswers ? options_.heldAnswers(device_->time) : 0;
    for (auto now = std::chrono::steady_clock::now(); device_->network.pending() > held && now < frameEnd;
         now = std::chrono::steady_clock::now())
        device_->network.wait(std::chrono::duration<double>(frameEnd - now).count());
    // Taken after the wait, so the time that the game spends on this frame counts towards the next
    // one's share.
    realFrameStart_ = std::chrono::steady_clock::now();
    // Multiplied from the frame count instead of summed, so rounding errors do not pile up over
    // long runs. It is set before the game advances, which thus sees the new time.
    device_->time = static_cast<double>(++frames_) * FRAME_SECONDS;
    game_->advance(FRAME_SECONDS);
}

void GameHarness::step(double seconds) {
    for (long left = framesIn(seconds); left > 0; --left)
        frame();
}

bool GameHarness::stepUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is checked before the first frame and again after the last. A limit of 0.05
    // seconds runs at most 3 frames with 4 checks, and a limit of 0 checks once without running
    // any.
    for (long left = framesIn(limitSeconds); !condition(); --left) {
        if (left == 0)
            return false;
        frame();
    }
    return true;
}

void GameHarness::skipSplash() {
    const Sprite& splash = get<LayerModel>().getLayer(LayerConstants::LOADING);
    if (!stepUntil([&] { return splash.children().empty(); }, 20))
        throw std::runtime_error("The splash does not go: " + device_->failure.value_or("no reason was given"));
    step(1);
}

// Both phases arrive with no frame between them, so no game time passes; whatever unfolds over
// time needs a step afterwards.
void GameHarness::tap(Point position) {
    game_->touch({FINGER, TouchPhase::BEGAN, position});
    game_->touch({FINGER, TouchPhase::ENDED, position});
}

void GameHarness::drag(Point from, Point to) {
    game_->touch({FINGER, TouchPhase::BEGAN, from});
    const long frames = framesIn(DRAG_SECONDS);
    // Each move follows a frame of its own, and the last has a share of exactly 1, so the finger
    // lifts where it already is. Going from x 0 to 150 in 15 frames, the third move is at 30.
    for (long done = 1; done <= frames; ++done) {
        frame();
        const double share = static_cast<double>(done) / static_cast<double>(frames);
        game_->touch({FINGER, TouchPhase::MOVED, from + (to - from) * share});
    }
    game_->touch({FINGER, TouchPhase::ENDED, to});
}

void GameHarness::resize(glm::ivec2 screenSize) {
    // The renderer and the game are told separately and have to agree. The options keep the old
    // size, to which a restart returns.
    device_->renderer.setScreenSize(screenSize);
    game_->resize(screenSize);
}

void GameHarness::press(std::string_view name) {
    const auto reachable = buttons();
    // Of several reachable buttons with this name, the first in drawing order is pressed, which is
    // the one furthest back.
    const auto button = std::ranges::find(reachable, name, &ReachableButton::name);
    if (button == reachable.end())
        throw std::runtime_error(fmt::format("No button \"{}\" can be reached", name));
    tap(button->position);
}

void GameHarness::startMatch(MatchType type, int homeTeamId, int guestTeamId) {
    // The checks all stand before the first change, so a refused start leaves the game as it was.
    if (screen() != nameOf(ScreenConstants::HOME))
        throw std::runtime_error("A match starts from the home screen");
    for (const int teamId : {homeTeamId, guestTeamId})
        if (!get<FootballTeamModel>().hasTeam(teamId))
            throw std::runtime_error(fmt::format("There is no team {}", teamId));
    // Nobody gets past a popup without closing it.
    for (DisplayObject* popup : get<PopupManager>().popups())
        popup->removeFromParent();
    // The match type travels with this signal and the teams with the next, so both are needed, in
    // this order.
    get<OpenStartSingleMatchScreenSignal>().dispatch({type});
    get<TeamsSelectedSignal>().dispatch({homeTeamId, guestTeamId});
}

std::size_t GameHarness::shot(const std::string& file) {
    const DrawList& list = game_->draw();
    device_->renderer.render(list);
    device_->renderer.savePng(file);
    return list.batches.size();
}

std::string_view GameHarness::screen() {
    for (const auto& view : get<LayerModel>().getLayer(LayerConstants::SCREENS).children())
        if (const auto* container = dynamic_cast<const MenuScreenContainerView*>(view.get()))
            if (const auto id = container->activeScreenID())
                return nameOf(*id);
    return {};
}

std::vector<std::string> GameHarness::popups() {
    std::vector<std::string> names;
    // The pointer is dereferenced so that typeid yields the popup's actual class and not
    // DisplayObject.
    for (const DisplayObject* popup : get<PopupManager>().popups())
        names.push_back(typeName(typeid(*popup)));
    return names;
}

std::vector<ReachableButton> GameHarness::buttons() {
    std::vector<ReachableButton> found;
    auto& stage = get<Stage>();
    visitShown(stage, stage.localBounds(), [&](DisplayObject& object, const Rect& clip) {
        // A control that is clipped away or wholly covered yields no point and is left out.
        // Controls that share a name are each listed.
        if (!object.controlName().empty())
            if (const auto point = pointReaching(stage, object, shownPartOf(object, clip)))
                found.push_back({std::string(object.controlName()), *point});
    });
    return found;
}

bool GameHarness::canPress(std::string_view name) {
    return std::ranges::count(buttons(), name, &ReachableButton::name) > 0;
}

std::vector<std::string> GameHarness::texts() {
    std::vector<std::string> found;
    auto& stage = get<Stage>();
    visitShown(stage, stage.localBounds(), [&](DisplayObject& object, const Rect& clip) {
        const auto* field = dynamic_cast<const TextField*>(&object);
        // Clipping counts here but covering does not: a text that lies beneath another object is
        // still listed, unlike a button.
        if (field && !field->text().empty() && !shownPartOf(object, clip).isEmpty())
            found.push_back(field->text());
    });
    return found;
}

bool GameHarness::shows(std::string_view text) {
    return std::ranges::count(texts(), text) > 0;
}

std::vector<std::string> GameHarness::takeProblems() {
    game_->draw();
    return problems_.take();
}

} // namespace tormalo

/*
 * Carries out one line of text as a command on a running GameHarness and answers with one line of
 * JSON. The line is split at white space and its first word looked up in COMMANDS; the function
 * found there acts on the game and may leave extras for the answer. The state of the game is then
 * added, whether the command succeeded or threw. Reading the state empties the device's lists of
 * sounds and links, so an answer holds those gathered since the one before.
 */
#include "drive/Driver.h"

#include "base/assets/AssetsSpriter.h"
#include "base/layer/LayerModel.h"
#include "base/localStorage/LocalStorageService.h"
#include "base/tracking/TrackingJson.h"
#include "framework/display/Images.h"
#include "framework/spriter/Spriter.h"
#include "framework/spriter/SpriterProject.h"
#include "framework/util/Strings.h"
#include "game/engine/BallEntityModel.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/engine/PlayerSkins.h"
#include "game/engine/Transformations.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutModels.h"
#include "game/gameplay/stars/StarsModel.h"
#include "platform/desktop/Window.h"
#include "support/BoardShortcuts.h"
#include "support/GameHarness.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace tormalo {
namespace {

using Json = nlohmann::ordered_json;

/// The words after a command's name.
struct Arguments {
    std::vector<std::string> words;

    // Throws for a word that does not parse as Number, and for an infinity or NaN should the
    // parser let one through. The index is not checked here: carryOut has compared the number of
    // words with the command's argumentCount by then.
    template <class Number = double>
    Number number(std::size_t index) const {
        const auto value = parseNumber<Number>(words[index]);
        if (!value || !std::isfinite(*value))
            throw std::runtime_error(fmt::format("\"{}\" is not a number that fits here", words[index]));
        return *value;
    }

    // Takes two words, so the second point of `drag` begins at index 2.
    Point point(std::size_t index) const { return {number(index), number(index + 1)}; }
};

struct Call {
    GameHarness& game;
    Arguments arguments;
    // Merged into the answer before the state is, so a key that stateOf also uses would be
    // overwritten by the state's value.
    Json extras = Json::object(); ///< What the command adds to the answer.
};

// The argument count is exact, not a minimum. `run` is a plain function pointer, so a lambda in
// the table can capture nothing and gets all it needs through Call.
struct Command {
    std::string_view name;
    std::size_t argumentCount;
    void (*run)(Call&);
};

void step(Call& call) {
    const double seconds = call.arguments.number(0);
    if (seconds < 0)
        throw std::runtime_error("Time does not run backwards");
    call.game.step(seconds);
}

void resize(Call& call) {
    const std::string& size = call.arguments.words[0];
    const auto cross = size.find('x');
    const auto width = parseNumber<int>(size.substr(0, cross));
    // Without an "x", `cross` is npos and `cross + 1` wraps to 0, so "800" would be read again as
    // its own height and pass for 800x800. The explicit nullopt has it refused.
    const auto height = cross == std::string::npos ? std::nullopt : parseNumber<int>(size.substr(cross + 1));
    constexpr int SMALLEST = 64, LARGEST = 8192;
    // Both numbers must be known to exist before they are dereferenced. The limits themselves are
    // allowed: 64x8192 passes, 63x100 does not.
    if (!width || !height || std::min(*width, *height) < SMALLEST || std::max(*width, *height) > LARGEST)
        throw std::runtime_error(
            fmt::format("\"{}\" is no size from {}x{} to {}x{}", size, SMALLEST, SMALLEST, LARGEST, LARGEST));
    call.game.resize({*width, *height});
}

void stored(Call& call) {
    const auto bytes = call.game.get<ELSModule>().loadData(call.arguments.words[0]);
    // Bytes are answered in hex, and as null when loadData gives none.
    call.extras["bytes"] = bytes ? Json(toHex(*bytes)) : Json();
}

void store(Call& call) {
    call.game.get<ELSModule>().saveData(call.arguments.words[0], fromHex(call.arguments.words[1]));
}

void startMatch(Call& call) {
    const Arguments& arguments = call.arguments;
    const auto type = enumNamed<MatchType>(arguments.words[0]);
    if (!type)
        throw std::runtime_error(fmt::format("There is no match type \"{}\"", arguments.words[0]));
    call.game.startMatch(*type, arguments.number<int>(1), arguments.number<int>(2));
}

/// The driver has no window, so full screen is only named.
void key(Call& call) {
    const std::optional<KeyAction> action = keyActionNamed(call.arguments.words[0]);
    // An empty optional equals no action, so an unknown key gets past this without a check of its
    // own; it is answered with a null action, not an error.
    if (action == KeyAction::GO_BACK)
        call.game.game().goBack();
    call.extras["action"] = !action                        ? Json()
                            : action == KeyAction::GO_BACK ? Json("GO_BACK")
                                                           : Json("TOGGLE_FULL_SCREEN");
}

void hover(Call& call) {
    call.game.game().hover(call.arguments.point(0));
    // The frame is drawn between the two calls so that `hand` is asked after a frame with the
    // pointer in its new place.
    call.game.game().draw();
    call.extras["hand"] = call.game.game().isPointerOnControl();
}

/// Eight frames of one animation from its start to its end, in two rows over the pitch's green, each as large as the
/// largest fits its place. The figures wear the first team's home kit.
void film(Call& call) {
    constexpr int COLUMNS = 4;
    constexpr int FRAMES = 8;
    const std::string& project = call.arguments.words[0];
    const std::string& name = call.arguments.words[1];
    // Only the two kinds of player are built with a skin; any other project name goes to
    // getSpriterAnimation as it is.
    const SpriterAnimation& animation =
        project == "FieldPlayer" ? AssetsSpriter::createAnimation(project, FieldPlayerSkin("red_navy", 1, 1))
        : project == "Keeper"    ? AssetsSpriter::createAnimation(project, KeeperSkin("keeper_violet", 1, 1))
                                 : AssetsSpriter::getSpriterAnimation(project);
    // Looked up before anything is added to the layer, so an unknown name leaves the display as it
    // was.
    const spriter::Animation* played = animation.project().findAnimation(name);
    if (!played)
        throw std::runtime_error(fmt::format("{} has no animation \"{}\"", project, name));

    Sprite& layer = call.game.get<LayerModel>().getLayer(LayerConstants::LOADING);
    const Rect screen = call.game.get<Stage>().localBounds();
    auto& strip = layer.add<Sprite>();
    strip.add<Quad>(screen.width, screen.height, 0x3F8F3A);
    std::vector<Spriter*> frames;
    // The box around the bounds of all eight frames, in the clips' own unscaled measure, as it is
    // gathered before setScale.
    Rect reach;
    for (int frame = 0; frame < FRAMES; ++frame) {
        auto& clip = strip.add<Spriter>(animation);
        clip.play(
            name, {}, [] {}, true);
        // The length is in milliseconds. Dividing by FRAMES - 1 puts the first frame at the start
        // and the last at the end: an animation of 700 ms is caught at 0, 0.1, 0.2 and so on to
        // 0.7 seconds.
        clip.advanceTime(played->length / 1000.0 * frame / (FRAMES - 1));
        const Rect bounds = clip.localBounds();
        // The first frame sets the box. Joining it to the default Rect instead would draw that
        // one's corner into the result, even where no frame reaches it.
        reach =
            frame == 0
                ? bounds
                : Rect::between({std::min(reach.x, bounds.x), std::min(reach.y, bounds.y)},
                                {std::max(reach.right(), bounds.right()), std::max(reach.bottom(), bounds.bottom())});
        frames.push_back(&clip);
    }
    // The 2 is the number of rows, FRAMES / COLUMNS, and has to follow if either changes.
    const Point cell{screen.width / COLUMNS, screen.height / 2};
    // One scale serves every frame, so sizes can be compared between them; 0.9 leaves a margin. On
    // a 1920x1080 screen a cell is 480x540, and a reach of 200x300 gives 0.9 * min(2.4, 1.8) =
    // 1.62.
    const double scale = 0.9 * std::min(cell.x / reach.width, cell.y / reach.height);
    for (int frame = 0; frame < FRAMES; ++frame) {
        const int column = frame % COLUMNS, row = frame / COLUMNS;
        const Point corner{screen.x + cell.x * column, screen.y + cell.y * row};
        frames[frame]->setScale(scale);
        // Centres the shared reach in the cell, not the frame's own bounds, so that a figure's
        // movement within the animation stays visible. The centre is multiplied by the scale
        // because the reach was measured without it.
        frames[frame]->setPosition(corner.x + cell.x / 2 - reach.center().x * scale,
                                   corner.y + cell.y / 2 - reach.center().y * scale);
    }
    // The shot has to come before the strip is removed, as the strip is what it is to show.
    call.extras["drawCalls"] = call.game.shot(call.arguments.words[2]);
    layer.removeChild(strip);
}

// Found by name, first match first, so names must be unique while their order is free. `state`
// does nothing because every answer carries the state anyway.
constexpr std::array COMMANDS{
    Command{"state", 0, [](Call&) {}},
    Command{"step", 1, step},
    Command{"tap", 2, [](Call& call) { call.game.tap(call.arguments.point(0)); }},
    Command{"drag", 4, [](Call& call) { call.game.drag(call.arguments.point(0), call.arguments.point(2)); }},
    Command{"press", 1, [](Call& call) { call.game.press(call.arguments.words[0]); }},
    Command{"cell", 2,
            [](Call& call) {
                const OffsetCoord cell{call.arguments.number<int>(0), call.arguments.number<int>(1)};
                call.game.tap(cellOnScreen(call.game, cell));
            }},
    Command{"spot", 2,
            [](Call& call) {
                const OffsetCoord cell{call.arguments.number<int>(0), call.arguments.number<int>(1)};
                // Finds the place as `cell` does, but only reports it, rounded to whole numbers,
                // and taps nothing.
                const Point spot = cellOnScreen(call.game, cell);
                call.extras["spot"] = {std::lround(spot.x), std::lround(spot.y)};
            }},
    Command{"key", 1, key},
    Command{"hover", 2, hover},
    Command{"background", 0, [](Call& call) { call.game.game().setActive(false); }},
    Command{"foreground", 0, [](Call& call) { call.game.game().setActive(true); }},
    Command{"resize", 1, resize},
    Command{"match", 3, startMatch},
    Command{"shot", 1, [](Call& call) { call.extras["drawCalls"] = call.game.shot(call.arguments.words[0]); }},
    Command{"stored", 1, stored},
    Command{"store", 2, store},
    Command{"film", 3, film},
};

Json carryOut(GameHarness& game, const std::string& line) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    // The name is already read, so the iterator takes the rest: "tap 100 200" leaves the words
    // "100" and "200". No argument can hold a space, and an empty line gives an empty name, which
    // no command has.
    Call call{game, {{std::istream_iterator<std::string>(words), {}}}};

    const auto command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == COMMANDS.end())
        throw std::runtime_error(fmt::format("There is no command \"{}\"", name));
    // This must come before `run`, since the commands index their words without looking at the
    // count.
    if (call.arguments.words.size() != command->argumentCount)
        throw std::runtime_error(fmt::format("\"{}\" takes {} arguments", name, command->argumentCount));
    command->run(call);
    return call.extras;
}

Json buttonsOf(GameHarness& game) {
    Json buttons = Json::array();
    for (const auto& [name, position] : game.buttons())
        buttons.push_back({{"name", name}, {"x", std::lround(position.x)}, {"y", std::lround(position.y)}});
    return buttons;
}

Json eventsOf(GameHarness& game) {
    Json events = Json::array();
    for (const TrackEventVO& event : game.takeEvents())
        events.push_back(
            {{"name", event.eventID}, {"properties", event.properties ? Json(toJson(*event.properties)) : Json()}});
    return events;
}

// Answers as column and row, converted from the cube position that the game works with.
Json cellOf(CubePos cube) {
    const OffsetCoord cell = Transformations::defaultHex().fromCubePos(cube);
    return Json::array({cell.col, cell.row});
}

Json cellsOf(const std::vector<CubePos>& cubes) {
    Json cells = Json::array();
    for (const CubePos cube : cubes)
        cells.push_back(cellOf(cube));
    return cells;
}

std::string upper(std::string_view name) {
    std::string text(name);
    // Taken as unsigned char because std::toupper is undefined for a negative char other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

Json playerOf(const PlayerNode& player) {
    // Either component may be absent. `targets` lists the shots if there are any to find, even
    // beside moves, then the moves, and is an empty list when the player has neither component.
    const auto* moves = player.entity.find<PossibleMovePositionsComponent>();
    const auto* shots = player.entity.find<PossibleShootPositionsComponent>();
    return {
        {"id", player.player.id},
        {"team", upper(nameOf(player.team.origin))},
        {"side", upper(nameOf(player.team.side))},
        {"role", nameOf(player.player.rolePosition)},
        {"cell", cellOf(player.cell())},
        {"clash", std::lround(player.stats.clashPower)},
        {"shot", std::lround(player.stats.accuracyShot)},
        {"pass", std::lround(player.stats.accuracyPass)},
        {"hasBall", player.holdsBall()},
        {"selectable", player.entity.has<PlayerSelectableComponent>()},
        {"selected", player.entity.has<SelectedComponent>()},
        {"targets", cellsOf(shots   ? shots->fields
                            : moves ? moves->fields
                                    : std::vector<CubePos>{})},
    };
}

/// Null unless the match has gone to penalties.
Json penaltiesOf(GameHarness& game, const MatchVO& played) {
    // These two modes are penalties from the start; in any other the score's onPenalties decides.
    // The shoot-out model is read only once one of the two holds.
    const bool isPenaltiesOnly = played.gameMode == GameModeEnum::PENALTY_SHOOT_OUT_AI ||
                                 played.gameMode == GameModeEnum::PENALTY_SHOOT_OUT_HOTSEAT;
    if (!isPenaltiesOnly && !played.scoreVO.onPenalties)
        return nullptr;
    const PenaltyShootOutModel& shootOut = game.get<PenaltyShootOutModel>();
    const FootballTeamVO& kicking = played.getTeamById(shootOut.activeTeam());
    return {
        {"kicking", upper(nameOf(kicking.origin))},
        {"goals", Json::array({shootOut.scoreVO.homeResult(), shootOut.scoreVO.guestResult()})},
    };
}

/// Null unless a match's board stands.
Json matchOf(GameHarness& game) {
    // The ball stands for the whole board: without it nothing else of the match is read.
    const BallNode* ball = game.get<BallEntityModel>().getBall();
    if (!ball)
        return nullptr;
    const MatchModel& match = game.get<MatchModel>();
    const UserInteractionModel& interaction = game.get<UserInteractionModel>();
    const MatchVO& played = match.currentMatchVO;
    const FootballTeamVO* active = match.activeTeam();
    // A board can stand before the match has a state. Until then `state` and `active` are null and
    // `computer` is false.
    const bool hasBegun = played.matchState.has_value();

    Json players = Json::array();
    for (const PlayerNode* player : game.get<PlayerEntityModel>().getAllPlayers())
        players.push_back(playerOf(*player));
    return {
        {"mode", nameOf(played.gameMode)},
        {"state", hasBegun ? Json(nameOf(*played.matchState)) : Json()},
        {"timeCount", match.timeCount()},
        {"actionsMade", match.actionsMade()},
        {"active", hasBegun && active ? Json(upper(nameOf(active->origin))) : Json()},
        {"computer", hasBegun && match.isAiTurn()},
        {"score", Json::array({played.scoreVO.home, played.scoreVO.guest})},
        {"locked", interaction.playerSelectionLocked || match.isActionRunning || match.isAiTurn()},
        {"cutscene", interaction.isCutscene()},
        {"paused", game.get<ApplicationModel>().isPause},
        {"allowed", interaction.allowedTiles ? cellsOf(*interaction.allowedTiles) : Json()},
        {"ball", cellOf(ball->cell())},
        {"penalties", penaltiesOf(game, played)},
        {"players", players},
    };
}

// Not a mere look: the exchanges leave the recorder's sounds and the device's links empty, so a
// second call would miss what the first reported. The time is rounded to a millionth of a second,
// 12.3456789 becoming 12.345679.
Json stateOf(GameHarness& game) {
    VirtualDevice& device = game.device();
    return {
        {"time", std::round(device.time * 1e6) / 1e6},
        {"stars", game.get<StarsModel>().getTotalStars()},
        {"screen", game.screen().empty() ? Json() : Json(game.screen())},
        {"popups", game.popups()},
        {"buttons", buttonsOf(game)},
        {"texts", game.texts()},
        {"match", matchOf(game)},
        {"events", eventsOf(game)},
        {"sounds", std::exchange(device.recorder.started, {})},
        {"links", std::exchange(device.links, {})},
        {"problems", game.takeProblems()},
    };
}

} // namespace

std::string answer(GameHarness& game, const std::string& line) {
    Json result{{"ok", true}};
    try {
        result.update(carryOut(game, line));
    } catch (const std::exception& error) {
        // Replaces the whole result, so a failed command adds no extras. What it did to the game
        // before it threw is not undone, and shows in the state added below.
        result = {{"ok", false}, {"error", error.what()}};
    }
    result.update(stateOf(game));
    // An indent of -1 keeps the answer on one line, with line breaks inside strings escaped. Bytes
    // that are not valid UTF-8, such as some echoed from the command in an error, are replaced
    // where the default handler would throw.
    return result.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tormalo

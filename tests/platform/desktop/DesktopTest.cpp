/*
 * Runs the desktop device, its sound and its command line without a screen or a sound card, by
 * choosing SDL's drivers through environment variables. The main loop's tests push SDL events,
 * call run() and compare the notes that the fixture took as the device's client; a callback in
 * each frame steers what happens next and brings the loop to its end. The sound tests watch the
 * mixer's loaders through replacements defined here. The last tests check languages, folders,
 * links and options.
 */
#include "platform/desktop/Desktop.h"

#include "platform/Log.h"
#include "platform/desktop/CommandLine.h"
#include "support/TempFolder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace {

/// The mixer's loads under way, whether two ever were at once, and how many there have been.
std::atomic<int> loadsUnderWay = 0;
std::atomic<bool> haveLoadsOverlapped = false;
std::atomic<int> loadsMade = 0;

/// Hands a load on to the mixer's library, held a little longer, so that loads that could overlap do.
template <class Loaded>
Loaded* countedLoad(const char* function, const char* file) {
    // Looked up once for each loaded type, with the name given in the first call, so a type must
    // always come with the same function name. RTLD_NEXT skips the replacements below, which would
    // otherwise call themselves.
    static auto* const load = reinterpret_cast<Loaded* (*)(const char*)>(dlsym(RTLD_NEXT, function));
    ++loadsMade;
    // The increment and its result are one atomic step, so the second of two overlapping loads is
    // sure to see 2.
    if (++loadsUnderWay > 1)
        haveLoadsOverlapped = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Loaded* loaded = load(file);
    --loadsUnderWay;
    return loaded;
}

} // namespace

// The mixer's loaders, taken over for every test of this program.
extern "C" Mix_Chunk* Mix_LoadWAV(const char* file) {
    return countedLoad<Mix_Chunk>("Mix_LoadWAV", file);
}
extern "C" Mix_Music* Mix_LoadMUS(const char* file) {
    return countedLoad<Mix_Music>("Mix_LoadMUS", file);
}

namespace tormalo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Sets an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv, which may make the pointer from getenv invalid.
        if (const char* before = std::getenv(name))
            before_ = before;
        setenv(name, value, 1);
    }
    // A variable that was not set before is removed again and not left empty. Where two objects
    // set the same name, the later one must end first, as it does in nested scopes.
    ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> before_;
};

// SDL copies the event into its queue and allows this from any thread, which the test of the
// sleeping window relies on.
void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushWindowEvent(SDL_WindowEventID what) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
}

void pushButton(SDL_EventType type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    push({.button = {.type = type, .button = button, .x = x, .y = y}});
}

// A non-zero repeat marks the events that a held key goes on sending.
void pushKey(SDL_Keycode key, Uint8 repeat = 0) {
    push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
}

/// The real device on SDL's drivers that need no hardware, with a client that notes what it is told.
class MainLoop : public testing::Test, public DeviceClient {
protected:
    explicit MainLoop(const WindowOptions& window = {.size = glm::ivec2{300, 200}})
        : device{{.window = window, .dataFolder = saves.path()}} {}

    // The frame is noted before the callback runs, so frames.size() is 1 during the first frame.
    void advance(double seconds) override {
        frames.push_back(seconds);
        onFrame();
    }
    const DrawList& draw() override { return list; }
    void touch(const TouchInput& input) override {
        // Indexed by the value of the phase, so the words must keep the order of that enumeration.
        constexpr std::array PHASES{"began", "moved", "ended", "cancelled"};
        heard.push_back(fmt::format("{} {} {:.0f},{:.0f}", input.id, PHASES.at(static_cast<std::size_t>(input.phase)),
                                    input.position.x, input.position.y));
    }
    void wheel(Point, double notches) override { heard.push_back(fmt::format("wheel {}", notches)); }
    void setActive(bool active) override { heard.emplace_back(active ? "active" : "inactive"); }
    void hover(std::optional<Point> position) override {
        heard.push_back(position ? fmt::format("hover {:.0f},{:.0f}", position->x, position->y) : "hover none");
    }
    bool isPointerOnControl() const override { return false; }
    void goBack() override { heard.emplace_back("back"); }
    void quit() override { heard.emplace_back("quit"); }
    void resize(glm::ivec2 size) override { heard.push_back(fmt::format("resize {}x{}", size.x, size.y)); }

    // Both drivers must be set before the device starts SDL, so they stand above it; for the same
    // reason they are put back only after the device is gone.
    Variable video{"SDL_VIDEODRIVER", "offscreen"};
    Variable sound{"SDL_AUDIODRIVER", "dummy"};
    /// The device holds it for as long as it lives.
    TempFolder saves;
    DesktopDevice device;
    // Unless a test replaces it, the first frame already asks for the end.
    std::function<void()> onFrame = [] { push({.type = SDL_QUIT}); };
    std::vector<double> frames;
    std::vector<std::string> heard;
    DrawList list;
};

TEST_F(MainLoop, MapsTheMouseAndFingersBackFromAResizedWindow) {
    // The screen of 300x200 fits into 800x400 at twice its size, as 600x400 with a bar of 100 on
    // either side. A window position of 400,100 therefore becomes (400 - 100) / 2 = 150 and 100 /
    // 2 = 50.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 400);
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 400, .y = 100}});
    // The right button starts no touch, and neither does the press at 99, which lies on the left
    // bar. The release after them belongs to no touch and is not heard either.
    pushButton(SDL_MOUSEBUTTONDOWN, 400, 100, SDL_BUTTON_RIGHT);
    pushButton(SDL_MOUSEBUTTONDOWN, 99, 100);
    pushButton(SDL_MOUSEBUTTONUP, 400, 100);
    pushButton(SDL_MOUSEBUTTONDOWN, 120, 100);
    // SDL gives fingers as fractions of the window: 0.5 and 0.75 are 400,300 and so 150,150 on the
    // screen.
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5F, .y = 0.75F}});
    // A touch that has begun is followed beyond the edge, with (80 - 100) / 2 = -10, while the
    // hover ends there.
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 80, .y = 100}});
    pushButton(SDL_MOUSEBUTTONUP, 80, 100);
    // The client hears the wheel with its sign turned, so -2 becomes 2.
    push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2, .mouseX = 400, .mouseY = 100}});
    device.run(*this);

    EXPECT_THAT(heard, ElementsAre("hover 150,50", "-1 began 10,50", "7 began 150,150", "-1 moved -10,50", "hover none",
                                   "-1 ended -10,50", "wheel 2", "quit"));
}

/// Without a size of its own the screen is the window's.
struct FollowingWindow : MainLoop {
    FollowingWindow() : MainLoop({}) {}
};

TEST_F(FollowingWindow, GivesTheScreenEachNewSizeOfTheWindowButNoneBelowTheLeast) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    onFrame = [&] {
        if (frames.size() == 1) {
            // The new size must reach the client before the events pushed after it. Screen and
            // window are then equally large, so 990,490 arrives unchanged.
            SDL_SetWindowSize(window, 1000, 500);
            push({.motion = {.type = SDL_MOUSEMOTION, .x = 400, .y = 100}});
            pushButton(SDL_MOUSEBUTTONDOWN, 990, 490);
        } else if (frames.size() == 2) {
            // Smaller than the least size, so the client is told 640x480.
            SDL_SetWindowSize(window, 300, 200);
        } else {
            push({.type = SDL_QUIT});
        }
    };
    device.run(*this);

    EXPECT_THAT(heard, ElementsAre("resize 1000x500", "hover 400,100", "-1 began 990,490", "resize 640x480", "quit"));
}

/// Another window may have the focus: only a window that cannot be seen stops the game.
TEST_F(MainLoop, SleepsWhileTheWindowCannotBeSeenAndDoesNotMakeUpForTheTime) {
    // Losing the focus is not heard at all, and the press after it still begins a touch.
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushButton(SDL_MOUSEBUTTONDOWN, 5, 5);
    // Minimizing cancels the touch under way and ends the hover before the client is told that it
    // is inactive. The release and the key that follow are dropped.
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    pushButton(SDL_MOUSEBUTTONUP, 5, 5);
    pushKey(SDLK_ESCAPE);
    // Declared outside the callback, because a jthread joins when it ends: inside, it would hold
    // up the frame until the window was restored.
    std::jthread user;
    onFrame = [&] {
        if (frames.size() == 1) {
            user = std::jthread([] {
                // The loop stands still while the window is away, so another thread has to push
                // the event that wakes it.
                std::this_thread::sleep_for(500ms);
                pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
            });
        } else if (frames.size() == 2) {
            // Both events wait in the queue together, and still the client hears of each change in
            // turn.
            pushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
            pushWindowEvent(SDL_WINDOWEVENT_SHOWN);
        } else {
            push({.type = SDL_QUIT});
        }
    };
    device.run(*this);

    EXPECT_THAT(heard, ElementsAre("-1 began 5,5", "-1 cancelled 5,5", "hover none", "inactive", "hover none", "active",
                                   "hover none", "inactive", "hover none", "active", "quit"));
    // The second frame comes after a sleep of half a second but may be given 0.1 seconds at most.
    EXPECT_THAT(frames, ElementsAre(testing::_, testing::Le(0.1), testing::_));
}

TEST_F(MainLoop, GoesBackOncePerPressOfEscape) {
    pushKey(SDLK_ESCAPE);
    // Four keys give two steps back: the repeat and the space bar count for nothing.
    pushKey(SDLK_ESCAPE, 1);
    pushKey(SDLK_SPACE);
    pushKey(SDLK_AC_BACK);
    device.run(*this);

    EXPECT_THAT(heard, ElementsAre("back", "back", "quit"));
}

TEST_F(MainLoop, EndsOnSigintAndLetsTheGameQuitFirst) {
    onFrame = [&] {
        // No quit event is pushed here: the signal alone must end the loop, after the second frame
        // and with quit() called once.
        if (frames.size() == 2)
            std::raise(SIGINT);
    };
    device.run(*this);

    EXPECT_EQ(frames.size(), 2);
    EXPECT_THAT(heard, ElementsAre("quit"));
}

TEST(Keys, AreReadByTheirNamesWithTheModifiersHeld) {
    using enum KeyAction;
    // Shift changes nothing, while ctrl or gui held with alt and Return leaves no action. The plus
    // sign is also a key's own name, so "shift++" means shift with the plus key.
    const std::vector<std::pair<const char*, std::optional<KeyAction>>> cases{
        {"Escape", GO_BACK},
        {"shift+Escape", GO_BACK},
        {"AC Back", GO_BACK},
        {"F11", TOGGLE_FULL_SCREEN},
        {"alt+Return", TOGGLE_FULL_SCREEN},
        {"Alt+Keypad Enter", TOGGLE_FULL_SCREEN},
        {"alt+shift+Return", TOGGLE_FULL_SCREEN},
        {"Return", std::nullopt},
        {"ctrl+alt+Return", std::nullopt},
        {"gui+alt+Return", std::nullopt},
        {"Space", std::nullopt},
        {"+", std::nullopt},
        {"shift++", std::nullopt},
    };
    for (const auto& [name, action] : cases)
        EXPECT_EQ(keyActionNamed(name), action) << name;
    // A name that is no key or modifier throws, unlike a known key without an action, which gives
    // an empty result.
    for (const char* name : {"", "Escap", "meta+Escape", "alt+"})
        EXPECT_THROW(keyActionNamed(name), std::runtime_error) << name;
}

TEST_F(MainLoop, KeepsToSixtyFramesASecondCapsAStallAndEndsWithTheFirstFailure) {
    onFrame = [&] {
        // The stall in frame 13 would make the next step at least 0.3 seconds; frame 14 must be
        // given 0.1.
        if (frames.size() == 13)
            std::this_thread::sleep_for(300ms);
        if (frames.size() == 14) {
            device.fail("the cause");
            // Comes after the cause and must not replace it in the exception that run() throws.
            device.fail("a consequence");
        }
    };
    const double start = device.secondsSinceLaunch();
    EXPECT_THAT([&] { device.run(*this); }, testing::ThrowsMessage<std::runtime_error>("the cause"));

    // From the first to the 13th frame there are 12 steps of a sixtieth, 0.2 seconds, and the
    // stall adds 0.3, so the run takes at least 0.5.
    EXPECT_GE(device.secondsSinceLaunch() - start, 12 / 60.0 + 0.3);
    ASSERT_EQ(frames.size(), 14);
    EXPECT_EQ(frames.back(), 0.1);
    EXPECT_THAT(heard, testing::IsEmpty()) << "a game that failed has nothing to keep";
}

TEST(MixerAudio, KeepsVoicesApartAndNamesABrokenFile) {
    const Variable driver("SDL_AUDIODRIVER", "dummy");
    const std::string click = desktop::assetFolder() + "/sound/button_click.ogg";
    MixerAudio audio;
    for (const bool streamed : {false, true}) {
        const SoundId sound = audio.load(click, streamed);
        const VoiceId once = audio.play(sound, 1, false);
        // The sound must end by itself; ten seconds are the most it is waited for.
        for (int waits = 0; waits < 1000 && audio.isActive(once); ++waits)
            std::this_thread::sleep_for(10ms);
        EXPECT_FALSE(audio.isActive(once));

        const VoiceId loop = audio.play(sound, 1, true);
        // The first voice is over, and its place in the mixer may have gone to the loop. Stopping
        // it by its old id must leave the loop alone.
        audio.stop(once);
        // Time for a sound that did not loop to come to its end.
        std::this_thread::sleep_for(500ms);
        // A paused voice still counts as active until it is stopped.
        audio.setPaused(loop, true);
        EXPECT_TRUE(audio.isActive(loop));
        audio.stop(loop);
        EXPECT_FALSE(audio.isActive(loop));
    }

    ProblemCollector problems;
    // Loading a missing file still gives an id that can be played; the voice is just not active,
    // and the file is named in one problem.
    EXPECT_FALSE(audio.isActive(audio.play(audio.load("absent.ogg", false), 1, true)));
    EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("absent.ogg")));
}

/// As the start-up loads them, every sound at once, each on a worker of its own; but the mixer's loaders share state,
/// so they take turns.
TEST(MixerAudio, LoadsAllTheSoundsOneAtATime) {
    const Variable driver("SDL_AUDIODRIVER", "dummy");
    // The flag is shared by all tests of the program, so it is cleared before the first load of
    // this one.
    haveLoadsOverlapped = false;
    MixerAudio audio;
    std::vector<SoundId> sounds;
    for (const auto& file : std::filesystem::directory_iterator(desktop::assetFolder() + "/sound"))
        for (const bool streamed : {false, true})
            sounds.push_back(audio.load(file.path(), streamed));
    // Guards against an empty or nearly empty folder, with which loads could hardly meet and the
    // test would pass for nothing.
    ASSERT_THAT(sounds, testing::SizeIs(testing::Gt(20)));
    for (const SoundId sound : sounds) {
        // A voice can only be active once its sound is loaded, so after this loop all the loads
        // have been made and the flag can be judged.
        const VoiceId voice = audio.play(sound, 0, true);
        EXPECT_TRUE(audio.isActive(voice));
        audio.stop(voice);
    }
    EXPECT_FALSE(haveLoadsOverlapped);
}

TEST(MixerAudio, DecodesNoSoundWholeUntilTheFirstIsPlayed) {
    const Variable driver("SDL_AUDIODRIVER", "dummy");
    const std::string folder = desktop::assetFolder() + "/sound/";
    MixerAudio audio;
    // The counter runs on through all tests, so only differences to this value mean anything.
    const int before = loadsMade;
    const SoundId music = audio.load(folder + "music_menu.ogg", true);
    const SoundId click = audio.load(folder + "button_click.ogg", false);
    // Time for the workers to make any load that they are going to make.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(loadsMade - before, 1) << "only the music, which is opened to be streamed";

    audio.stop(audio.play(music, 0, true));
    const VoiceId clicked = audio.play(click, 0, false);
    // Playing the music needed no further load, as it was opened already; the click, which was
    // still waiting, makes the second.
    EXPECT_EQ(loadsMade - before, 2);
    EXPECT_TRUE(audio.isActive(clicked)) << "a sound played as it is decoded waits for it";
    audio.load(folder + "kick.ogg", false);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(loadsMade - before, 3) << "once a sound has played, each is decoded as it comes";
}

TEST(MixerAudio, IsSilentWithoutASoundDevice) {
    const Variable driver("SDL_AUDIODRIVER", "none");
    ProblemCollector problems;
    MixerAudio audio;
    // Each call must still work without a device: playing gives a voice that is not active, and
    // nothing is reported as a problem.
    const VoiceId voice = audio.play(audio.load("music.ogg", true), 1, true);
    audio.setSuspended(true);
    audio.stop(voice);
    EXPECT_FALSE(audio.isActive(voice));
    EXPECT_THAT(problems.take(), testing::IsEmpty());
}

TEST(Desktop, TakesLanguagesAndTheDataFolderFromTheEnvironment) {
    const std::array<Variable, 6> variables{{{"LANGUAGE", "pt_BR::C:fr"},
                                             {"LC_ALL", ""},
                                             {"LC_MESSAGES", "de_AT.UTF-8@euro"},
                                             {"LANG", "en_US"},
                                             {"HOME", "/home/ann"},
                                             {"XDG_DATA_HOME", "relative"}}};
    // The list in LANGUAGE comes first, without its empty part and without C. The locale follows,
    // cut down from de_AT.UTF-8@euro to de_AT; as LC_MESSAGES gives it, en_US from LANG does not
    // appear.
    EXPECT_THAT(desktop::languages(), ElementsAre("pt_BR", "fr", "de_AT"));
    // A relative XDG_DATA_HOME is passed over, so the folder is made from HOME.
    EXPECT_EQ(desktop::dataFolder(), "/home/ann/.local/share/tormalo");
    const Variable dataHome("XDG_DATA_HOME", "/data");
    EXPECT_EQ(desktop::dataFolder(), "/data/tormalo");
}

TEST(Desktop, OpensOnlyWebAndMailAddresses) {
    for (const char* address : {"https://example.org/a?b=c&d", "http://example.org", "mailto:help@example.org"})
        EXPECT_TRUE(desktop::isSafeLink(address)) << address;
    // The whole text is judged and not just its beginning: the last one starts as a web address
    // but has a line break in it.
    for (const char* address : {"", "file:///etc/passwd", "/bin/sh", "--manual", "https://example.org\nfile:///"})
        EXPECT_FALSE(desktop::isSafeLink(address)) << address;
}

TEST(CommandLine, ReadsTheOptionsAndRefusesMistakes) {
    // Puts the program's name before the words, as main would receive them; the options are read
    // from the second word on.
    const auto parse = [](std::vector<const char*> words) {
        words.insert(words.begin(), "tormalo");
        return parseCommandLine(static_cast<int>(words.size()), words.data(), "1.0");
    };
    const CommandLine line = parse({"--fullscreen", "--size", "1280x720", "--lang", "de", "--data-dir", "saves",
                                    "--assets", "/", "--settings", "s.json"});
    // An exit code is set only when the program should end at once: 0 after --version, 2 after a
    // mistake. Here it is empty, and the game would go on.
    EXPECT_FALSE(line.exitCode);
    EXPECT_TRUE(line.device.window.fullscreen);
    EXPECT_EQ(line.device.window.size, glm::ivec2(1280, 720));
    EXPECT_THAT((std::array{line.device.language, line.device.dataFolder, line.device.assetFolder, line.settingsFile}),
                ElementsAre("de", "saves", "/", "s.json"));

    EXPECT_EQ(parse({"--version"}).exitCode, 0);
    EXPECT_EQ(parse({"--sise"}).exitCode, 2);
    // The folder for assets must exist, which is why the accepted line above names the root.
    EXPECT_EQ(parse({"--assets", "/absent"}).exitCode, 2);
    // Both numbers must be there, be above zero, fit their type and end the text: 99999999999 is
    // beyond the 2147483647 of an int, and the p after 720 is one letter too many.
    for (const char* size : {"1280", "1280x", "0x0", "1280x720p", "99999999999x720"})
        EXPECT_EQ(parse({"--size", size}).exitCode, 2) << size;
}

} // namespace
} // namespace tormalo

/// The real program in a real window, on a virtual X display. The harness shows what it should look like.

#include "platform/Files.h"
#include "platform/SealedStore.h"
#include "platform/desktop/Letterbox.h"
#include "support/GameTest.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <thread>

namespace tormalo {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

constexpr glm::ivec2 SCREEN{480, 320};
constexpr glm::ivec2 DISPLAY{1000, 480};
constexpr int SAMPLE_SPACING = 10;

bool eventually(const std::function<bool()>& condition, std::chrono::seconds patience = 120s) {
    for (const auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;) {
        if (condition())
            return true;
        std::this_thread::sleep_for(40ms);
    }
    return false;
}

/// Runs a shell command, and does not let it outlive the test.
class Process {
public:
    explicit Process(const std::string& command) {
        const std::string line = fmt::format("exec {} >'{}' 2>&1", command, log_);
        id_ = fork();
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
            _exit(127);
        }
    }
    ~Process() {
        if (!status_)
            terminate();
    }

    std::string output() const { return readFile(log_); }

    /// Waits for the end; -1 when it does not come, or a signal brings it.
    int exitCode() {
        int status = 0;
        if (!status_ && eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; }))
            status_ = status;
        return status_ && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
    }

    int terminate(int signal = SIGTERM) {
        kill(id_, signal);
        return exitCode();
    }

private:
    TempFolder folder_;
    std::string log_ = folder_.write("output", "");
    pid_t id_;
    std::optional<int> status_;
};

/// The colours at a grid of points of the game's screen.
using Look = std::vector<std::uint32_t>;

Look sample(glm::ivec2 screen, const std::function<std::uint32_t(glm::ivec2)>& colorAt) {
    Look look;
    for (int y = SAMPLE_SPACING / 2; y < screen.y; y += SAMPLE_SPACING)
        for (int x = SAMPLE_SPACING / 2; x < screen.x; x += SAMPLE_SPACING)
            look.push_back(colorAt({x, y}));
    return look;
}

Look lookOf(GameHarness& game, glm::ivec2 screen = SCREEN) {
    OffscreenRenderer& renderer = game.device().renderer;
    renderer.render(game.game().draw());
    return sample(screen, [&](glm::ivec2 point) { return renderer.pixelAt(point.x, point.y); });
}

bool areAlike(std::uint32_t one, std::uint32_t other) {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(one >> shift & 0xFF) - static_cast<int>(other >> shift & 0xFF)) < 24;
    });
}

/// Judges by the points at which the wanted look differs from the other one, and allows for a few that move.
bool resembles(const Look& seen, const Look& wanted, const Look& other) {
    int telling = 0;
    int matching = 0;
    for (std::size_t point = 0; point < seen.size(); ++point) {
        if (!areAlike(wanted[point], other[point])) {
            ++telling;
            matching += areAlike(seen[point], wanted[point]);
        }
    }
    return telling > 50 && matching > 0.7 * telling;
}

std::string programFile() {
    return fs::path(bakedAssetFolder()).replace_filename("tormalo");
}

class Program : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n'); }));
        display = fmt::format("DISPLAY=:{}", std::stoi(server.output()));
    }

    /// D-Bus and Mesa's X11 driver leak a little, and the driver is unloaded before a suppression could name it.
    /// Without `SCREEN` the game's screen is the window's.
    Process launch(const std::string& environment, const std::string& program = programFile(),
                   std::optional<glm::ivec2> screen = SCREEN) const {
        return Process(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u XDG_CURRENT_DESKTOP "
                                   "-u DESKTOP_SESSION -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                                   "LSAN_OPTIONS=detect_leaks=0 {} "
                                   "'{}' {} --lang en --data-dir '{}/saves'",
                                   environment, program,
                                   screen ? fmt::format("--size {}x{}", screen->x, screen->y) : "", folder.path()));
    }

    void xdotool(const std::string& arguments) const {
        Process process(fmt::format("env {} xdotool {}", display, arguments));
        ASSERT_EQ(process.exitCode(), 0) << process.output();
    }

    /// The display's file ends with its pixels, four bytes each, blue first.
    Look lookOfWindow() const {
        const std::string file = readFile(folder.path() + "/Xvfb_screen0");
        return sample(shownScreen, [&](glm::ivec2 point) {
            const glm::ivec2 pixel = screenToDisplay(Point(point) + 0.5);
            const std::size_t offset =
                file.size() - 4 * static_cast<std::size_t>((DISPLAY.y - pixel.y) * DISPLAY.x - pixel.x);
            const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(file[offset + index]); };
            return byte(2) << 16U | byte(1) << 8U | byte(0);
        });
    }

    bool showsAnything() const { return std::ranges::max(lookOfWindow()) != 0; }
    bool shows(const Look& wanted, const Look& other) const { return resembles(lookOfWindow(), wanted, other); }

    TempFolder folder;
    Process server{fmt::format("sh -c \"exec Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 -fbdir '{}' 2>/dev/null\"",
                               DISPLAY.x, DISPLAY.y, folder.path())};
    std::string display;
    Transform screenToDisplay = Transform::placing((DISPLAY - SCREEN) / 2);
    glm::ivec2 shownScreen = SCREEN;
};

TEST_F(Program, ShowsBothSplashesAndEndsCleanlyOnSigterm) {
    TestGame rehearsal({.screenSize = SCREEN});
    rehearsal.step(1);
    const Look company = lookOf(rehearsal);
    rehearsal.step(2);
    const Look title = lookOf(rehearsal);

    // The splashes go by the wall clock, so on a busy machine one can pass unseen.
    bool hasShownBoth = false;
    for (int attempt = 0; attempt < 4 && !hasShownBoth; ++attempt) {
        Process game = launch(display);
        xdotool("search --sync --onlyvisible --name ^Tormalo$");
        hasShownBoth = eventually([&] { return shows(company, title); }, 20s) &&
                       eventually([&] { return shows(title, company); }, 20s);
        ASSERT_EQ(game.terminate(), 0) << game.output();
        EXPECT_THAT(game.output(), testing::Not(testing::ContainsRegex("warning|error")));
    }
    EXPECT_TRUE(hasShownBoth);
}

/// Saves on which the tutorial has been played, so that the program opens on the home screen, and the looks of that
/// screen and of the splash before it.
struct ProgramAtHome : Program {
    void SetUp() override {
        Program::SetUp();
        TestGame rehearsal({.screenSize = SCREEN, .dataFolder = saves});
        rehearsal.step(3);
        splash = lookOf(rehearsal);
        rehearsal.skipSplash();
        home = lookOf(rehearsal);
    }

    /// Once the start-up is over, the home screen writes nothing while nobody touches it.
    bool isAtRest() const { return shows(home, splash); }

    std::string saves = folder.path() + "/saves";
    Look splash;
    Look home;
};

TEST_F(ProgramAtHome, SavesWhatItHoldsWhenItIsToldToEndOrItsSessionEnds) {
    const std::string store = fmt::format("{}/{}", saves, SealedStore::FILE_NAME);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        Process game = launch(display);
        ASSERT_TRUE(eventually([&] { return isAtRest(); })) << game.output();
        const fs::file_time_type written = fs::last_write_time(store);
        EXPECT_EQ(game.terminate(signal), 0) << strsignal(signal) << game.output();
        EXPECT_GT(fs::last_write_time(store), written) << strsignal(signal);
    }
}

/// Every file of a folder, with its size and its time of writing.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> filesIn(const std::string& folder) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename()] = {entry.file_size(), entry.last_write_time()};
    return files;
}

TEST_F(ProgramAtHome, ASecondCopyOnTheSameSavesSaysSoInABoxAndEndsWithoutWriting) {
    Process first = launch(display);
    ASSERT_TRUE(eventually([&] { return isAtRest(); })) << first.output();
    const auto files = filesIn(saves);

    Process second = launch(display);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_THAT(second.output(), HasSubstr("cannot go on. Another copy of Tormalo is playing with the saves in"));
    EXPECT_EQ(filesIn(saves), files);
    EXPECT_EQ(first.terminate(), 0) << first.output();
}

/// A place on the first screen where a tap leads to another picture.
struct Click {
    Point position;
    Look before;
    Look after;
};

std::optional<Click> rehearseClick(glm::ivec2 screen = SCREEN) {
    for (std::size_t index = 0;; ++index) {
        GameHarness game({.screenSize = screen});
        game.skipSplash();
        game.step(10);
        const std::vector<ReachableButton> buttons = game.buttons();
        if (index == buttons.size())
            return std::nullopt;
        Click click{buttons[index].position, lookOf(game, screen)};
        game.tap(click.position);
        game.step(10);
        click.after = lookOf(game, screen);
        // The window is looked at on the wall clock, so what the click leads to has to hold still for a while.
        game.step(5);
        if (resembles(click.after, click.after, click.before) &&
            resembles(lookOf(game, screen), click.after, click.before))
            return click;
    }
}

TEST_F(Program, TakesAClickAtTheRightPlaceAfterAResize) {
    const std::optional<Click> click = rehearseClick();
    ASSERT_TRUE(click);
    // Saves on which the tutorial has been played, so that the program opens on the home screen with its buttons.
    GameHarness({.screenSize = SCREEN, .dataFolder = folder.path() + "/saves"}).skipSplash();

    Process game = launch(display);
    ASSERT_TRUE(eventually([&] { return showsAnything(); })) << game.output();
    xdotool(fmt::format("search --sync --onlyvisible --name ^Tormalo$ windowmove 0 0 windowsize {} {}", DISPLAY.x,
                        DISPLAY.y));
    screenToDisplay = Letterbox{SCREEN, DISPLAY}.screenToSurface();
    ASSERT_TRUE(eventually([&] { return shows(click->before, click->after); })) << game.output();

    // The button may still be on its way in, so the click is repeated while nothing has come of it.
    const glm::ivec2 target = screenToDisplay(click->position);
    EXPECT_TRUE(eventually([&] {
        if (shows(click->before, click->after))
            xdotool(fmt::format("mousemove {} {} click 1", target.x, target.y));
        return eventually([&] { return shows(click->after, click->before); }, 3s);
    }));
    EXPECT_EQ(game.terminate(), 0) << game.output();
}

TEST_F(Program, GoesToFullScreenAndBackWithF11AndAltEnter) {
    const Process windowManager(fmt::format("env {} openbox", display));
    Process game = launch(display);
    const auto geometry = [&] {
        Process query(fmt::format("env {} xdotool search --onlyvisible --name ^Tormalo$ getwindowgeometry", display));
        query.exitCode();
        const std::string output = query.output();
        const std::size_t start = output.find("Geometry: ");
        return start == std::string::npos ? std::string()
                                          : output.substr(start + 10, output.find('\n', start) - start - 10);
    };
    const std::string window = fmt::format("{}x{}", SCREEN.x, SCREEN.y);
    ASSERT_TRUE(eventually([&] { return geometry() == window; }, 60s)) << game.output();

    for (const char* key : {"F11", "alt+Return"}) {
        xdotool(fmt::format("search --onlyvisible --name ^Tormalo$ windowactivate --sync key {}", key));
        EXPECT_TRUE(eventually([&] { return geometry() == fmt::format("{}x{}", DISPLAY.x, DISPLAY.y); }, 20s)) << key;
        xdotool(fmt::format("key {}", key));
        EXPECT_TRUE(eventually([&] { return geometry() == window; }, 20s)) << key;
    }
    EXPECT_EQ(game.terminate(), 0) << game.output();
}

TEST_F(Program, FillsTheWindowAsItIsResizedAndTakesAClickThere) {
    const std::optional<Click> click = rehearseClick(DISPLAY);
    ASSERT_TRUE(click);
    GameHarness({.screenSize = DISPLAY, .dataFolder = folder.path() + "/saves"}).skipSplash();

    Process game = launch(display, programFile(), std::nullopt);
    ASSERT_TRUE(eventually([&] { return showsAnything(); })) << game.output();
    xdotool(fmt::format("search --sync --onlyvisible --name ^Tormalo$ windowmove 0 0 windowsize {} {}", DISPLAY.x,
                        DISPLAY.y));
    screenToDisplay = Transform::placing({0, 0});
    shownScreen = DISPLAY;
    ASSERT_TRUE(eventually([&] { return shows(click->before, click->after); })) << game.output();

    const glm::ivec2 target = click->position;
    EXPECT_TRUE(eventually([&] {
        if (shows(click->before, click->after))
            xdotool(fmt::format("mousemove {} {} click 1", target.x, target.y));
        return eventually([&] { return shows(click->after, click->before); }, 3s);
    }));
    EXPECT_EQ(game.terminate(), 0) << game.output();
}

/// On the software renderer only the changed parts of a frame are shown. A window that shrinks while a frame is drawn
/// leaves some of them outside the driver's new picture of it; without a window manager to hold it to the display, the
/// window here can grow past the display's height and shrink again.
TEST_F(Program, OutlivesAWindowThatIsDraggedSmallerAndLargerFrameAfterFrame) {
    Process game = launch(display, programFile(), std::nullopt);
    std::string window;
    ASSERT_TRUE(eventually([&] {
        Process search(fmt::format("env {} xdotool search --onlyvisible --name ^Tormalo$", display));
        window = search.exitCode() == 0 ? search.output().substr(0, search.output().find('\n')) : "";
        return !window.empty();
    })) << game.output();
    for (int step = 0; step < 250 && !HasFatalFailure(); ++step) {
        const int width = 1800 - step * 11 % 1000;
        xdotool(fmt::format("windowsize {} {} {}", window, width, width * 9 / 16));
    }
    EXPECT_EQ(game.terminate(), 0) << game.output();
}

TEST_F(Program, SaysWhatItNeedsWhenThereIsNoDisplay) {
    Process game = launch("");
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), HasSubstr("xvfb-run"));
}

TEST_F(Program, NamesABrokenConfigurationInABoxAndEnds) {
    const TempFolder installation;
    installation.mirror(bakedAssetFolder());
    installation.write("config/RulesConfig.xml", "<rules><unclosed></rules>");
    fs::create_directory_symlink(installation.path(), folder.path() + "/assets");
    fs::copy_file(programFile(), folder.path() + "/tormalo");

    Process game = launch(display, folder.path() + "/tormalo");
    // The last words come when the window has gone, so whatever is on the display then is the box.
    ASSERT_TRUE(eventually([&] { return game.output().find("cannot go on") != std::string::npos; }));
    EXPECT_TRUE(eventually([&] { return showsAnything(); }, 10s));
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), HasSubstr("RulesConfig.xml"));
}

} // namespace
} // namespace tormalo

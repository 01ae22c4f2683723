/// The program killed outright just after it has shown the player some progress: whatever was shown is there at the
/// next start. A rehearsal in this process finds a run that shows it, and the driver, a program of its own, plays the
/// same run with the same seed until it is killed.

#include "base/localStorage/ILocalStorageService.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/match/MatchSignals.h"
#include "game/gameplay/missions/MissionsModel.h"
#include "game/gameplay/missions/MissionsSignals.h"
#include "platform/Files.h"
#include "support/BoardShortcuts.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

namespace tormalo {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr double STEP_SECONDS = 0.25;
constexpr double MATCH_LIMIT_SECONDS = 600;
constexpr int SEEDS_TO_TRY = 60;

/// The driver, fed on a pipe, answering each command with a line.
class DrivenProgram {
public:
    DrivenProgram(const std::string& assetFolder, const std::string& dataFolder, std::uint64_t seed) {
        std::array<int, 2> commands{};
        std::array<int, 2> answers{};
        if (pipe(commands.data()) != 0 || pipe(answers.data()) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        const std::string program = fs::path(bakedAssetFolder()).replace_filename("tormalo-drive");
        const std::string seedText = std::to_string(seed);
        id_ = fork();
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(commands[0], STDIN_FILENO);
            dup2(answers[1], STDOUT_FILENO);
            if (std::FILE* log = std::fopen("/dev/null", "w"))
                dup2(fileno(log), STDERR_FILENO);
            execl(program.c_str(), program.c_str(), "--assets", assetFolder.c_str(), "--data-dir", dataFolder.c_str(),
                  "--seed", seedText.c_str(), nullptr);
            _exit(127);
        }
        close(commands[0]);
        close(answers[1]);
        in_ = fdopen(commands[1], "w");
        out_ = fdopen(answers[0], "r");
    }
    ~DrivenProgram() {
        kill();
        std::fclose(in_);
        std::fclose(out_);
    }
    DrivenProgram(const DrivenProgram&) = delete;
    DrivenProgram& operator=(const DrivenProgram&) = delete;

    Json send(const std::string& line) {
        std::fputs((line + "\n").c_str(), in_);
        std::fflush(in_);
        std::string answer;
        for (int character; (character = std::fgetc(out_)) != EOF && character != '\n';)
            answer += static_cast<char>(character);
        return Json::parse(answer);
    }

    /// As a power cut would: nothing more is written.
    void kill() {
        if (std::exchange(isRunning_, false)) {
            ::kill(id_, SIGKILL);
            waitpid(id_, nullptr, 0);
        }
    }

private:
    pid_t id_;
    std::FILE* in_;
    std::FILE* out_;
    bool isRunning_ = true;
};

bool waitsForPlayer(GameHarness& game) {
    const MatchModel& match = game.get<MatchModel>();
    const UserInteractionModel& interaction = game.get<UserInteractionModel>();
    return game.screen() == "MATCH" && match.activeTeam() && !match.isActionRunning && !match.isAiTurn() &&
           !interaction.isCutscene() && !interaction.playerSelectionLocked;
}

/// A run of the game that keeps the driver's commands that it carried out, so that the driver can play it again.
class Rehearsal {
public:
    Rehearsal(const std::string& assetFolder, const std::string& savedFolder, std::uint64_t seed)
        : game_({.seed = seed, .dataFolder = copyOf(savedFolder), .assetFolder = assetFolder}), random_(seed) {
        game_.skipSplash();
        lines_.push_back(fmt::format("step {}", game_.device().time));
    }

    TestGame& game() { return game_; }
    const std::vector<std::string>& lines() const { return lines_; }

    void startMatch() {
        game_.startMatch(MatchType::TYPE_ONE_PLAYER, 1, 2);
        lines_.emplace_back("match TYPE_ONE_PLAYER 1 2");
    }

    /// Plays at random, a tap at a time, until the condition holds after a step.
    bool playUntil(const std::function<bool()>& condition) {
        for (const double end = game_.device().time + MATCH_LIMIT_SECONDS; game_.device().time < end;) {
            if (waitsForPlayer(game_))
                if (const std::optional<OffsetCoord> cell = meaningfulCell(game_, random_)) {
                    game_.tap(cellOnScreen(game_, *cell));
                    lines_.push_back(fmt::format("cell {} {}", cell->col, cell->row));
                }
            game_.step(STEP_SECONDS);
            lines_.push_back(fmt::format("step {}", STEP_SECONDS));
            if (condition())
                return true;
        }
        return false;
    }

private:
    std::string copyOf(const std::string& folder) {
        fs::copy(folder, folder_.path(), fs::copy_options::recursive);
        return folder_.path();
    }

    TempFolder folder_;
    TestGame game_;
    std::mt19937_64 random_;
    std::vector<std::string> lines_;
};

struct KilledProgram : testing::Test {
    KilledProgram() { saveCountsCloseToStars(); }

    /// So that a match soon comes to its end.
    void shortenHalves() {
        const TempFolder& shortened = shortenedAssets.emplace();
        shortened.mirror(bakedAssetFolder());
        std::string rules = readFile(bakedAssetFolder() + "/config/RulesConfig.xml");
        const std::string_view usual = "<unitsPerHalfTime>45<";
        rules.replace(rules.find(usual), usual.size(), "<unitsPerHalfTime>3<");
        shortened.write("config/RulesConfig.xml", rules);
        assets = shortened.path();
    }

    /// Saves on which the tutorial has been played, and counters that are close to their next stars.
    void saveCountsCloseToStars() const {
        TestGame game({.dataFolder = saved.path()});
        game.skipSplash();
        MissionCountsVO& counts = game.get<MissionsModel>().lifetimeCounts;
        ShootCountVO& kicks = counts.globalShootCountListVO.playerShootCountVO;
        kicks.interceptions = kicks.caughtBalls = counts.globalClashCountVO.clashesWon = 9;
        counts.globalScoreCountListVO.playerScoreCountVO.goals = 4;
        game.get<UpdateMissionProgressSignal>().dispatch(true);
        game.get<SaveMissionCountsSignal>().dispatch();
        game.step(1);
    }

    /// Plays the rehearsal's commands in the driver, on saves like those that the rehearsal began with, and kills it.
    /// Returns the last answer.
    Json playAndKill(const std::vector<std::string>& lines, std::uint64_t seed) {
        fs::copy(saved.path(), killed.path(), fs::copy_options::recursive);
        DrivenProgram program(assets, killed.path(), seed);
        Json answer;
        for (const std::string& line : lines)
            answer = program.send(line);
        program.kill();
        return answer;
    }

    /// The missions at the next start on what the killed program left.
    MissionsModel restartedMissions() const {
        TestGame game({.dataFolder = killed.path(), .assetFolder = assets});
        game.skipSplash();
        return game.get<MissionsModel>();
    }

    std::optional<TempFolder> shortenedAssets;
    std::string assets = bakedAssetFolder();
    TempFolder saved;
    TempFolder killed;
};

TEST_F(KilledProgram, AtTheResultKeepsWhatTheMatchsLastActionCounted) {
    shortenHalves();
    // A run whose last action counts after the result was decided: a keeper's save, an interception, a clash.
    for (std::uint64_t seed = 1; seed <= SEEDS_TO_TRY; ++seed) {
        std::vector<std::string> lines;
        MissionCountsVO shown;
        {
            Rehearsal rehearsal(assets, saved.path(), seed);
            TestGame& game = rehearsal.game();
            std::optional<MissionCountsVO> decided;
            const Subscription decision =
                game.get<MatchDecidedSignal>().connect([&] { decided = game.get<MissionsModel>().lifetimeCounts; });
            rehearsal.startMatch();
            ASSERT_TRUE(rehearsal.playUntil([&] { return game.screen() == "MATCH_RESULT"; }));
            shown = game.get<MissionsModel>().lifetimeCounts;
            ASSERT_TRUE(decided);
            if (*decided == shown)
                continue;
            lines = rehearsal.lines();
        }
        const Json answer = playAndKill(lines, seed);
        ASSERT_EQ(answer["screen"], "MATCH_RESULT") << "the driver plays as the rehearsal did";
        EXPECT_EQ(restartedMissions().lifetimeCounts, shown) << "seed " << seed;
        return;
    }
    FAIL() << "No match ended on an action that counts";
}

TEST_F(KilledProgram, AFewActionsAfterAStarShowedInPlayKeepsTheStar) {
    const std::uint64_t seed = 1;
    std::vector<std::string> lines;
    std::optional<int> starsShown;
    {
        Rehearsal rehearsal(assets, saved.path(), seed);
        TestGame& game = rehearsal.game();
        const Subscription star = game.get<MissionHasProgressSignal>().connect(
            [&] { starsShown = starsShown.value_or(game.get<MissionsModel>().getTotalStars()); });
        const int starsBefore = game.get<MissionsModel>().getTotalStars();
        rehearsal.startMatch();
        ASSERT_TRUE(rehearsal.playUntil([&] { return starsShown.has_value(); }));
        const int shownAt = game.get<MatchModel>().timeCount();
        ASSERT_TRUE(rehearsal.playUntil([&] { return game.get<MatchModel>().timeCount() >= shownAt + 3; }));
        ASSERT_FALSE(game.get<MatchModel>().isResultKept);
        ASSERT_GT(*starsShown, starsBefore);
        lines = rehearsal.lines();
    }
    const Json answer = playAndKill(lines, seed);
    ASSERT_EQ(answer["screen"], "MATCH");
    EXPECT_GE(restartedMissions().getTotalStars(), *starsShown);
}

} // namespace
} // namespace tormalo

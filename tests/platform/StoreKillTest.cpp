/*
 * Checks that the sealed store survives the death of its process at any file call. Each test
 * counts a call number upwards: a child program writes versions and is killed at that call, then
 * this process opens the same folder and compares what it reads with what should be there. A loop
 * ends with the first run that gets through unkilled, so the number of calls need not be known.
 * One test lets the store grow from round to round, the other damages a new one each time.
 */
#include "kill/StoreVersions.h"
#include "platform/Log.h"
#include "platform/SealedStore.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tormalo {
namespace {

namespace fs = std::filesystem;
using namespace storeVersions;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;

/// Runs the real store in a program of its own, which the kill shim ends at the N-th write, sync, rename, truncation or
/// removal of a file, and then opens the store again as the next start of the game would.
class StoreKill : public testing::Test {
protected:
    struct Run {
        std::vector<int> reported;
        bool wasKilled;
    };

    // A test takes the problems it expects itself; whatever is left over fails it here.
    void TearDown() override { EXPECT_THAT(problems.take(), IsEmpty()); }

    /// The writer writes COUNT versions from FIRST on, and is killed at its KILL_AT-th call.
    Run write(int first, int count, long killAt) const {
        // The writer and the shim are looked for beside the test program, so the working directory
        // does not matter.
        const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
        const std::string writer = beside / "tormalo-store-writer";
        const std::vector<std::string> arguments{writer, folder, std::to_string(first), std::to_string(count)};
        // This list becomes the child's whole environment, so the shim is loaded into the writer
        // and not into this process.
        std::vector<std::string> environment{"LD_PRELOAD=" + (beside / "tormalo-kill-shim.so").string(),
                                             "TORMALO_KILL_AT=" + std::to_string(killAt)};
        // The child inherits no variables through execve, so the sanitizer's options have to be
        // handed on by name.
        if (const char* options = std::getenv("ASAN_OPTIONS"))
            environment.push_back(std::string("ASAN_OPTIONS=") + options);
        // The pointers lead into the given strings, which must therefore live until execve. The
        // null at the end is how execve finds the end of a list.
        const auto pointers = [](const std::vector<std::string>& texts) {
            std::vector<char*> list;
            list.reserve(texts.size() + 1);
            for (const std::string& text : texts)
                list.push_back(const_cast<char*>(text.c_str()));
            list.push_back(nullptr);
            return list;
        };
        const std::vector<char*> argv = pointers(arguments);
        const std::vector<char*> envp = pointers(environment);

        std::array<int, 2> pipeEnds{};
        EXPECT_EQ(pipe(pipeEnds.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            close(pipeEnds[0]);
            execve(writer.c_str(), argv.data(), envp.data());
            // Reached only when execve fails. The code 127 then fails the check of the status
            // below, and _exit leaves out the exit handlers copied from the parent.
            _exit(127);
        }
        // While the parent held this end open, the read below would never see the end of the
        // output.
        close(pipeEnds[1]);
        std::string output;
        std::array<char, 256> buffer{};
        // Reading goes on until the writer has closed its end. Waiting for the child first could
        // hang, as a writer with a full pipe cannot exit.
        for (ssize_t got; (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
            output.append(buffer.data(), static_cast<std::size_t>(got));
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);

        // SIGKILL counts as the shim's work; another signal or a non-zero exit code fails the
        // test.
        Run run{{}, WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL};
        EXPECT_TRUE(run.wasKilled || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
        std::istringstream lines(output);
        for (int version = 0; lines >> version;)
            run.reported.push_back(version);
        return run;
    }

    ProblemCollector problems;
    TempFolder temporary;
    // Must stay below the temporary folder, from whose path it is made.
    std::string folder = temporary.path() + "/data";
};

TEST_F(StoreKill, NothingThatWasWrittenIsLostAndNothingHalfWrittenIsRead) {
    constexpr int WRITES = 4;
    // How many versions are known to be stored, and so also the first one that the next round
    // writes. The folder is kept between rounds.
    int written = 0;
    long killAt = 1;
    for (;; ++killAt) {
        const Run run = write(written, WRITES, killAt);
        // The reports must follow on from the first version without a gap: starting at 4, a last
        // report of 6 needs 6 - 4 + 1 = 3 reports.
        ASSERT_EQ(run.reported.size(), run.reported.empty() ? 0 : run.reported.back() - written + 1);
        written += static_cast<int>(run.reported.size());

        SealedStore store(folder);
        // The write under way may have been complete when the writer died.
        if (store.read(keyOf(written)) == valueOf(written))
            ++written;
        // The versions take turns on KEYS keys, so only the last KEYS of them can still be read;
        // older ones have been replaced.
        for (int version = std::max(0, written - KEYS); version < written; ++version)
            ASSERT_TRUE(store.read(keyOf(version)) == valueOf(version)) << "killed at call " << killAt;
        ASSERT_THAT(problems.take(), IsEmpty()) << "killed at call " << killAt;
        if (!run.wasKilled)
            break;
    }
    // The loop stops at a call that the writer no longer reached, so this shows that kills really
    // happened in between.
    EXPECT_GT(killAt, WRITES * 3) << "every write has several calls to be killed at";
}

TEST_F(StoreKill, ADamagedStoreKeepsWhatUnsealsWhereverItsRescueIsCut) {
    long killAt = 1;
    for (;; ++killAt) {
        fs::remove_all(folder);
        {
            // The block ends the store's life before its file is changed by hand.
            SealedStore store(folder);
            for (int version = 0; version < KEYS; ++version)
                store.write(keyOf(version), valueOf(version));
        }
        // A broken free list: the pages of the entries are sound.
        std::fstream file(fs::path(folder) / SealedStore::FILE_NAME, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(36);
        file.put('\x01');
        // Brings the changed byte into the file before the writer opens it.
        file.close();

        const Run run = write(KEYS, 1, killAt);
        SealedStore store(folder);
        // Version KEYS falls on the key of version 0, so this key holds the old or the new value,
        // depending on how far the writer came.
        const auto first = store.read(keyOf(0));
        EXPECT_TRUE(first == valueOf(0) || first == valueOf(KEYS)) << "killed at call " << killAt;
        for (int version = 1; version < KEYS; ++version)
            ASSERT_TRUE(store.read(keyOf(version)) == valueOf(version)) << "killed at call " << killAt;
        // Each also passes on an empty list, so a round whose reopening has nothing to report is
        // accepted.
        ASSERT_THAT(problems.take(), Each(HasSubstr("with the ending .damaged-"))) << "killed at call " << killAt;
        if (!run.wasKilled)
            break;
    }
    EXPECT_GT(killAt, 10);
}

} // namespace
} // namespace tormalo

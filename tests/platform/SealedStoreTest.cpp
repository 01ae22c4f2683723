/*
 * The tests write through a store, then damage, cap, lock or kill what lies beneath it and open it
 * again to see what has survived. Damage is done directly to the files or through a second SQLite
 * connection, so the store learns of it only from what it reads. Problems it logs are collected: a
 * test takes the ones it expects, and any left over fail it at the end. Closing and reopening
 * matters throughout, because only a new store shows what has reached the disk. Tests with several
 * processes fork them and judge them by how they ended.
 */
#include "platform/SealedStore.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

namespace tormalo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class SealedStoreTest : public testing::Test {
protected:
    // Taking the problems empties the collector, so a test that expects some must take them before
    // it ends.
    void TearDown() override { EXPECT_THAT(problems.take(), IsEmpty()); }

    /// Goes behind the store's back. Returns the first value of the last row.
    std::string sql(const std::string& statements) const {
        sqlite3* connection = nullptr;
        sqlite3_open(database.c_str(), &connection);
        std::string result;
        // Runs once for each row and overwrites the result, so the last row wins. Returning 0 lets
        // the statements go on.
        const auto keep = [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) = values[0];
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(connection, statements.c_str(), keep, &result, nullptr), SQLITE_OK);
        sqlite3_close(connection);
        return result;
    }

    /// Runs `body` in a process of its own, which succeeds if it has no problems.
    pid_t spawn(const std::function<void()>& body) {
        // Both processes return from here. The parent leaves with the child's id, and the child
        // runs the body and ends in _exit, so the fixture's destructors, the temporary folder's
        // among them, do not run twice.
        const pid_t child = fork();
        if (child != 0)
            return child;
        body();
        _exit(problems.take().empty() ? 0 : 1);
    }

    // Gives the raw wait status: 0 only for a process that exited with 0, otherwise to be read
    // with macros such as WIFSIGNALED.
    static int statusOf(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    ProblemCollector problems;
    TempFolder temporary;
    // Several levels that do not exist, so the store has to make them. The paths below are built
    // from this one, so the order of the members matters.
    std::string folder = temporary.path() + "/not/made/yet";
    std::string database = fs::path(folder) / SealedStore::FILE_NAME;
    std::string secret = fs::path(folder) / SealedStore::SECRET_NAME;
};

TEST_F(SealedStoreTest, KeepsBytesAcrossRunsWhereNobodyElseCanReadThem) {
    {
        SealedStore store(folder);
        store.write("text", "replaced");
        store.write("text", "a well-kept secret");
        // The suffix keeps all three bytes. As a plain literal the text would end at its first
        // zero.
        store.write("binary", "\0\xFF\0"s);
        store.write("empty", "");
        store.write("removed", "x");
        store.remove("removed");
    }
    SealedStore store(folder);
    EXPECT_EQ(store.read("text"), "a well-kept secret");
    EXPECT_EQ(store.read("binary"), "\0\xFF\0"s);
    // An empty value is still an entry and must differ from the removed one, which is absent.
    EXPECT_EQ(store.read("empty"), "");
    EXPECT_EQ(store.read("removed"), std::nullopt);

    EXPECT_THAT(readFile(database), Not(HasSubstr("well-kept")));
    EXPECT_EQ(fs::status(secret).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const SealedStore other(temporary.path());
    EXPECT_NE(readFile(fs::path(temporary.path()) / SealedStore::SECRET_NAME), readFile(secret));
}

TEST_F(SealedStoreTest, AnEntryThatWasTamperedWithIsAbsentAndOutlivesTheNextSave) {
    // Three forgeries: another entry's genuine sealed bytes, which must not pass under this key, a
    // value of one byte, and 60 zero bytes.
    for (const std::string forged : {"(SELECT sealed FROM entries WHERE key = 'sound')", "x'00'", "zeroblob(60)"}) {
        SealedStore store(folder);
        store.write("sound", "1");
        store.write("victim", "2");
        // Returns the forged bytes as stored, to compare with what is set aside below.
        const std::string bytes =
            sql("UPDATE entries SET sealed = " + forged + " WHERE key = 'victim' RETURNING hex(sealed)");

        EXPECT_EQ(store.read("victim"), std::nullopt) << forged;
        EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("\"victim\" is set aside")));
        store.write("victim", "3");
        EXPECT_EQ(store.read("victim"), "3");
        EXPECT_EQ(store.read("sound"), "1");
        EXPECT_EQ(sql("SELECT hex(sealed) FROM set_aside WHERE key = 'victim'"), bytes);
    }
    // The folder is shared by the three rounds, so the same key must have been set aside three
    // times without one replacing another.
    EXPECT_EQ(sql("SELECT count(*) FROM set_aside"), "3");
}

TEST_F(SealedStoreTest, AnUnusableStoreIsRenamedWithItsSecretAndANewOneBegun) {
    // Each with the file that is named as damaged: a damaged secret is named, but a lost one leaves the store unread.
    const std::vector<std::pair<std::function<void()>, std::string>> damages{
        {[&] { std::ofstream(database) << std::string(5000, 'x'); }, database},
        {[&] { fs::resize_file(database, 4200); }, database},
        {[&] { std::fstream(database).seekp(4096) << std::string(100, 'x'); }, database},
        {[&] { sql("DROP TABLE entries; CREATE TABLE entries (other)"); }, database},
        {[&] { fs::resize_file(secret, 5); }, secret},
        {[&] { fs::remove(secret); }, database},
    };
    // A missing file reads as "none", so the lost secret can be compared like the others: it must
    // be missing under its new name too.
    const auto contentOf = [](const std::string& path) { return fs::exists(path) ? readFile(path) : "none"; };
    SealedStore(folder).write("key", "value");
    // The damages follow each other in one folder, each on the store that the round before began
    // anew, so the endings count up from .damaged-1 to .damaged-6.
    for (int number = 1; const auto& [damage, damaged] : damages) {
        const std::string ending = fmt::format(".damaged-{}", number++);
        SCOPED_TRACE(ending);
        damage();
        // Read after the damage and before the store opens, as opening is what renames the files.
        const std::string oldDatabase = contentOf(database);
        const std::string oldSecret = contentOf(secret);

        SealedStore store(folder);
        EXPECT_THAT(problems.take(), ElementsAre(AllOf(StartsWith(damaged + ": "), HasSubstr(ending))));
        EXPECT_EQ(store.keptAside(), damaged + ending);
        EXPECT_EQ(store.read("key"), std::nullopt);
        EXPECT_EQ(contentOf(database + ending), oldDatabase);
        EXPECT_EQ(contentOf(secret + ending), oldSecret);
        store.write("key", "value");
        // Opened while the first store is still open, so the write must already be visible to
        // others.
        EXPECT_EQ(SealedStore(folder).read("key"), "value");
    }
}

TEST_F(SealedStoreTest, ADamagedStoreKeepsEveryEntryThatStillUnsealsAndStartsCleanTheTimeAfter) {
    // The values alone take 60 * 300 = 18,000 bytes, more than four pages, so one lost page cannot
    // take all entries with it.
    constexpr int ENTRIES = 60;
    constexpr std::size_t PAGE = 4096;
    const auto keyOf = [](int entry) { return fmt::format("entry-{:02}", entry); };
    const auto valueOf = [](int entry) { return std::string(300, static_cast<char>('a' + entry % 26)); };
    const auto flip = [&](std::size_t offset, int bit) {
        std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(static_cast<std::streamoff>(offset));
        const char byte = static_cast<char>(file.get() ^ (1 << bit));
        // Reading moved the position on by one, so it is set back to change the same byte.
        file.seekp(static_cast<std::streamoff>(offset));
        file.put(byte);
    };
    /// The keys on the middle one of the pages that hold entries, after it has been overwritten.
    const auto overwriteAPageOfEntries = [&] {
        const std::string bytes = readFile(database);
        std::vector<std::size_t> leaves;
        // In SQLite's format a first byte of 0x0A marks a leaf page of an index tree. The first
        // page is skipped, as it begins with the file's header.
        for (std::size_t page = 1; page < bytes.size() / PAGE; ++page)
            if (bytes[page * PAGE] == 0x0A)
                leaves.push_back(page);
        const std::size_t page = leaves.at(leaves.size() / 2);
        std::set<std::string> lost;
        // The keys stand in the page as plain text, so they can be searched for. This has to
        // happen before the page is overwritten.
        for (int entry = 0; entry < ENTRIES; ++entry)
            if (bytes.substr(page * PAGE, PAGE).find(keyOf(entry)) != std::string::npos)
                lost.insert(keyOf(entry));
        // The first 8 bytes, a leaf page's header, are kept, so the page still passes for a leaf
        // while its content is nonsense.
        std::fstream(database, std::ios::in | std::ios::out | std::ios::binary)
                .seekp(static_cast<std::streamoff>(page * PAGE + 8))
            << std::string(PAGE - 8, '\x55');
        return lost;
    };
    struct Damage {
        const char* what;
        std::function<std::set<std::string>()> damage; ///< Gives the keys that are lost.
        const char* problem;
        // Nothing when no entry is lost. An empty ending means the database itself, where a single
        // bad entry is set aside.
        std::optional<std::string> keptAside; ///< Where what is lost is kept, after the store's path.
    };
    const std::vector<Damage> damages{
        {"a header bit that leaves it read-only", [&] { return flip(18, 1), std::set<std::string>{}; },
         "cannot be written; it is kept with the ending .damaged-1", std::nullopt},
        {"a broken free list", [&] { return flip(36, 0), std::set<std::string>{}; }, ".damaged-1", std::nullopt},
        {"a page of entries overwritten", overwriteAPageOfEntries, ".damaged-1", ".damaged-1"},
        {"a sealed value changed",
         [&] {
             sql("UPDATE entries SET sealed = zeroblob(60) WHERE key = 'entry-07'");
             return std::set<std::string>{"entry-07"};
         },
         "\"entry-07\" is set aside", ""},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each damage starts from an empty folder, so the ending is .damaged-1 each time.
        fs::remove_all(folder);
        {
            SealedStore store(folder);
            for (int entry = 0; entry < ENTRIES; ++entry)
                store.write(keyOf(entry), valueOf(entry));
        }
        const std::set<std::string> lost = damage.damage();
        // Fewer than 20 of the 60 may be lost, or the test would say little about rescuing the
        // rest.
        ASSERT_LT(lost.size(), ENTRIES / 3);
        const std::string damaged = readFile(database);

        SealedStore store(folder);
        std::set<std::string> absent;
        for (int entry = 0; entry < ENTRIES; ++entry) {
            if (const auto value = store.read(keyOf(entry)); !value)
                absent.insert(keyOf(entry));
            else
                EXPECT_EQ(value, valueOf(entry)) << keyOf(entry);
        }
        // Compared both ways: no entry is lost beyond those damaged, and none of the damaged is
        // given out.
        EXPECT_EQ(absent, lost);
        EXPECT_THAT(problems.take(), ElementsAre(HasSubstr(damage.problem)));
        EXPECT_EQ(store.keptAside(), damage.keptAside ? std::optional(database + *damage.keptAside) : std::nullopt);
        EXPECT_TRUE(store.write("new", "entry"));

        SealedStore again(folder);
        EXPECT_EQ(again.read("new"), "entry");
        EXPECT_EQ(again.read(keyOf(ENTRIES - 1)), valueOf(ENTRIES - 1));
        // The rescue is done once. Opening again finds a sound store and has nothing to report.
        EXPECT_THAT(problems.take(), IsEmpty());
        if (fs::exists(database + ".damaged-1")) {
            EXPECT_EQ(readFile(database + ".damaged-1"), damaged);
        }
    }
}

TEST_F(SealedStoreTest, AStoreThatStopsTakingWritesWhileOpenIsRescuedAtTheNextOne) {
    SealedStore store(folder);
    store.write("kept", "1");
    // Another copy of the game has written, and the header now claims a later version of the file, which may be read
    // but not written.
    std::fstream header(database, std::ios::in | std::ios::out | std::ios::binary);
    // Byte 18 is SQLite's write version. A value above those it knows makes the file read-only,
    // while the read version in the next byte stays valid.
    header.seekp(18).put('\x03');
    // The last byte of the file's change counter. A new value tells the open connection that its
    // cached pages are out of date.
    header.seekp(27).put('\x7F');
    header.close();

    // The write must succeed although the old file refuses it, so the entry has to go into the
    // rescued store.
    EXPECT_TRUE(store.write("new", "2"));
    EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("cannot be written; it is kept with the ending .damaged-1")));
    SealedStore again(folder);
    EXPECT_EQ(again.read("kept"), "1");
    EXPECT_EQ(again.read("new"), "2");
}

TEST_F(SealedStoreTest, AFullDiskCostsOnlyTheWriteThatFailed) {
    SealedStore store(folder);
    store.write("key", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // No file may grow beyond 20,000 bytes, so a value of 100,000 cannot fit. Only the soft limit
    // is lowered, as a process may raise that again up to the hard one.
    const rlimit full{.rlim_cur = 20'000, .rlim_max = usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the process. Ignored, it lets the write
    // fail with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.write("key", std::string(100'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("\"key\" cannot be written")));
    EXPECT_EQ(store.read("key"), "old");
    store.write("key", "new");
    EXPECT_EQ(SealedStore(folder).read("key"), "new");
}

TEST_F(SealedStoreTest, AReadOnlyFolderStillGivesItsSaves) {
    constexpr uid_t NOBODY = 65534;
    // No folder is read-only to root.
    const bool wasRoot = geteuid() == 0 && chown(temporary.path().c_str(), NOBODY, NOBODY) == 0 && seteuid(NOBODY) == 0;
    SealedStore(folder).write("key", "old");
    // Without write permission on the folder no file can be created in it, while those already
    // there can still be read.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);

    SealedStore store(folder);
    store.write("key", "new");
    EXPECT_EQ(store.read("key"), "old");
    EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("cannot be written")));

    // Its folder would have to be made inside the read-only one. Opening and writing together must
    // report only one problem.
    SealedStore impossible(folder + "/below");
    impossible.write("key", "new");
    EXPECT_FALSE(impossible.isAvailable());
    EXPECT_EQ(impossible.read("key"), std::nullopt);
    EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("nothing will be saved")));

    // The rights come back before the test ends, so that the temporary folder can be removed.
    EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
}

/// Several pages long, so that half a write would show.
std::string versionOfValue(int version) {
    // Version 8 gives 9000 + 1000 bytes of 'i' and then "8". Letter and length together repeat
    // after 182 versions, and the number at the end still tells those apart.
    return std::string(9000 + version % 7 * 1000, static_cast<char>('a' + version % 26)) + std::to_string(version);
}

TEST_F(SealedStoreTest, AWriterKilledAtAnyMomentLeavesEveryKeyOldOrNew) {
    constexpr int KEYS = 3;
    const auto keyOf = [](int version) { return std::to_string(version % KEYS); };
    int written = 0;
    // Gives each key a first value, versions 0 to 2, and closes the store before the first writer
    // starts.
    for (SealedStore store(folder); written < KEYS; ++written)
        store.write(keyOf(written), versionOfValue(written));

    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        // The writer sends a byte when it is ready, and one for each write that has returned.
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        const pid_t writer = spawn([&] {
            SealedStore store(folder);
            // The first byte says that the store is open, and each later one that the write before
            // it has returned.
            for (int version = written; write(pipeEnds[1], ".", 1) == 1; ++version)
                store.write(keyOf(version), versionOfValue(version));
        });
        // The parent's copy of the writing end must go, or the reads below would never see the end
        // of the pipe.
        close(pipeEnds[1]);
        char byte = 0;
        ASSERT_EQ(read(pipeEnds[0], &byte, 1), 1);
        usleep(random() % 3000);
        kill(writer, SIGKILL);
        // The writer has no end of its own, so anything but death by signal means that it failed.
        // Waiting also ensures that nothing more is written.
        ASSERT_TRUE(WIFSIGNALED(statusOf(writer)));
        while (read(pipeEnds[0], &byte, 1) == 1)
            ++written;
        close(pipeEnds[0]);

        SealedStore store(folder);
        // The write under way may have landed without being reported. If so it counts as done, and
        // the next writer goes on after it.
        if (store.read(keyOf(written)) == versionOfValue(written))
            ++written;
        // The last three versions are the current values of the three keys. With 10 written these
        // are 7, 8 and 9, under keys 1, 2 and 0, so an unfinished version 10 must have left 7 in
        // place.
        for (int version = written - KEYS; version < written; ++version)
            ASSERT_TRUE(store.read(keyOf(version)) == versionOfValue(version)) << "round " << round;
    }
    EXPECT_GT(written, KEYS);
}

TEST_F(SealedStoreTest, CopiesOfTheGameThatStartTogetherShareOneStore) {
    constexpr int WRITES = 40;
    std::map<std::string, pid_t> copies;
    for (const std::string name : {"first", "second", "third"})
        copies[name] = spawn([&] {
            SealedStore store(folder);
            for (int version = 1; version <= WRITES; ++version) {
                store.write(name, versionOfValue(version));
                store.write("shared", versionOfValue(version));
                // The logged error is collected in this process and turns into its exit status,
                // which the parent checks.
                if (!store.read("shared"))
                    logError("the shared entry is lost");
            }
        });
    for (const auto& [name, copy] : copies)
        EXPECT_EQ(statusOf(copy), 0) << name;

    SealedStore store(folder);
    // The last write of each copy to the shared key is version 40, so whichever came last, the
    // value is the same.
    for (const char* key : {"first", "second", "third", "shared"})
        EXPECT_TRUE(store.read(key) == versionOfValue(WRITES)) << key;
}

} // namespace
} // namespace tormalo

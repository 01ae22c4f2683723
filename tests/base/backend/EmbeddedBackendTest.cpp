/*
 * Runs the embedded backend on a real database file in a temporary folder, damages that file with
 * plain SQL or raw bytes, and checks what the next start makes of it. Most of the work follows one
 * path: writeGoodFile() fills backend.db through the backend's own calls, something spoils it, and
 * a second backend opened on the same folder reports, sets aside and rebuilds. Session tickets are
 * derived from the player id, so a login has to come before the other calls. Reported problems
 * gather in one collector that each test must leave empty.
 */
#include "base/backend/EmbeddedBackend.h"

#include "base/backend/PlayFabService.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>

namespace tormalo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct EmbeddedBackendTest : testing::Test {
    TempFolder folder;
    ProblemCollector problems;
    std::string path = folder.path() + "/backend.db";

    // A report that a test expects has to be taken inside that test. Whatever is still here at the
    // end fails it, which is how starts that should be silent are checked.
    void TearDown() override { EXPECT_THAT(problems.take(), IsEmpty()); }

    static BackendAnswer call(EmbeddedBackend& backend, std::string name, nlohmann::json body,
                              std::optional<std::string> ticket = {}) {
        return backend.answer({.name = std::move(name), .body = std::move(body), .sessionTicket = std::move(ticket)});
    }

    /// Logs in, creating the account if need be, and returns the player's id.
    static std::string logIn(EmbeddedBackend& backend) {
        // The custom id is the same each time, so a second login on a file that kept its account
        // returns the same id. With the account gone, CreateAccount makes a new one instead of
        // failing.
        const BackendAnswer answer = call(backend, "LoginWithCustomID", {{"CustomId", "A"}, {"CreateAccount", true}});
        EXPECT_FALSE(answer.error) << answer.error->error << ": " << answer.error->errorMessage;
        return answer.data ? answer.data->value("PlayFabId", "") : "";
    }

    static std::string ticketOf(const std::string& id) { return "embedded-" + id; }

    /// A file as a few runs of the game leave it: an account, a record, a statistic and an event.
    std::string writeGoodFile() {
        // The backend lives only until this method returns, so the file is no longer in its hands
        // when a test starts to alter it.
        EmbeddedBackend backend(folder.path(), [] { return std::int64_t{0}; });
        std::string id = logIn(backend);
        call(backend, "UpdateUserData", {{"Data", {{"MissionCounts", "eJwrAQAAcwBz"}}}}, ticketOf(id));
        call(backend, "UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", "starsglobal"}, {"Value", 7}}}}},
             ticketOf(id));
        call(backend, "WritePlayerEvent", {{"EventName", "MATCH_START"}}, ticketOf(id));
        return id;
    }

    /// Goes behind the backend's back.
    void sql(const std::string& statements) const {
        sqlite3* connection = nullptr;
        sqlite3_open(path.c_str(), &connection);
        // This check doesn't stop the method when it fails, so the connection below is closed
        // either way.
        EXPECT_EQ(sqlite3_exec(connection, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statements;
        sqlite3_close(connection);
    }
};

// One way to spoil the file, with what must outlive it: the account counts as kept if the next
// login gives the same id, the record if MissionCounts can still be fetched. The two are
// independent: a player without an id becomes a new player who still has the old record.
struct DamagedFile {
    std::string_view name;
    std::function<void(EmbeddedBackendTest&)> damage;
    bool keepsTheAccount;
    bool keepsTheRecord;
};

TEST_F(EmbeddedBackendTest, ADamagedFileIsSetAsideOnceAndBegunAgainWithWhatCouldBeRead) {
    const DamagedFile files[] = {
        {"a player without an id", [](auto& test) { test.sql("UPDATE account SET id = NULL"); }, false, true},
        {"a data version of NULL", [](auto& test) { test.sql("UPDATE meta SET value = NULL"); }, true, true},
        {"a record of NULL",
         [](auto& test) {
             // The table is rebuilt with a value column that accepts NULL, so that the row can be
             // put in.
             test.sql("DROP TABLE user_data; CREATE TABLE user_data (key TEXT PRIMARY KEY, value TEXT, updated TEXT);"
                      "INSERT INTO user_data VALUES ('MissionCounts', NULL, NULL)");
         },
         true, false},
        {"a statistic of words", [](auto& test) { test.sql("UPDATE statistics SET value = 'many'"); }, true, true},
        {"an event of NULL", [](auto& test) { test.sql("UPDATE events SET name = NULL"); }, true, true},
        {"a social link of 7", [](auto& test) { test.sql("UPDATE account SET facebook_linked = 7"); }, false, true},
        {"a table of other columns",
         [](auto& test) { test.sql("DROP TABLE statistics; CREATE TABLE statistics (x, y)"); }, true, true},
        {"512 zero bytes", [](auto& test) { test.folder.write("backend.db", std::string(512, '\0')); }, false, false},
        {"the first half of the file",
         [](auto& test) {
             const std::string bytes = readFile(test.path);
             test.folder.write("backend.db", bytes.substr(0, bytes.size() / 2));
         },
         false, false},
        {"no database at all", [](auto& test) { test.folder.write("backend.db", "NOT A DATABASE\n"); }, false, false},
    };
    for (const DamagedFile& file : files) {
        SCOPED_TRACE(file.name);
        // Each round starts from an empty folder. Otherwise the file set aside in the round before
        // would still be there, and the numbering would not begin at 1 again.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        const std::string id = writeGoodFile();
        file.damage(*this);

        std::string idAfter;
        {
            EmbeddedBackend backend(folder.path(), [] { return std::int64_t{0}; });
            idAfter = logIn(backend);
            // Exactly one report is allowed, and taking it empties the collector. Should the
            // silent start at the end of a round report something, it turns up here as a second
            // entry in the next round, or in TearDown after the last one.
            EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("backend.db is damaged")));
            EXPECT_TRUE(fs::exists(path + ".damaged-1"));
            EXPECT_EQ(idAfter == id, file.keepsTheAccount);
            const BackendAnswer data = call(backend, "GetUserData", nlohmann::json::object(), ticketOf(idAfter));
            // This ends the test on failure because the next check reads through the answer's
            // data.
            ASSERT_TRUE(data.data);
            EXPECT_EQ(data.data->at("Data").contains("MissionCounts"), file.keepsTheRecord);
            // The board must answer even where the statistics were unreadable or their table had
            // the wrong columns.
            EXPECT_FALSE(
                call(backend, "GetLeaderboardAroundPlayer", {{"StatisticName", "starsglobal"}}, ticketOf(idAfter))
                    .error);
        }
        // The next start finds the new file whole and says nothing.
        EmbeddedBackend backend(folder.path(), [] { return std::int64_t{0}; });
        EXPECT_EQ(logIn(backend), idAfter);
        EXPECT_FALSE(fs::exists(path + ".damaged-2"));
    }
}

TEST_F(EmbeddedBackendTest, TheGameSaysOnceThatItsFileWasDamagedAndItsBoardStillWorks) {
    writeGoodFile();
    // Three kinds of damage at once: no records, a player without an id and a statistic that is no
    // number. The game must still log in and fetch a leaderboard.
    sql("DELETE FROM user_data; UPDATE account SET id = NULL; UPDATE statistics SET value = 'many'");
    TestGame game({.dataFolder = folder.path()});
    game.skipSplash();
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("backend.db is damaged")));
    auto& service = game.get<PlayFabService>();
    EXPECT_TRUE(service.isLoggedIn());
    service.loadLeaderBoard(LeaderboardType::TYPE_GLOBAL);
    game.step(0.1);
    ASSERT_NE(service.getLeaderBoard(LeaderboardType::TYPE_GLOBAL), nullptr);
    game.restart();
    game.skipSplash();
    EXPECT_TRUE(game.get<PlayFabService>().isLoggedIn());
}

TEST_F(EmbeddedBackendTest, AWholeFileIsKeptAsItIs) {
    const std::string id = writeGoodFile();
    EmbeddedBackend backend(folder.path(), [] { return std::int64_t{0}; });
    EXPECT_EQ(logIn(backend), id);
    const BackendAnswer statistics = call(backend, "GetPlayerStatistics", nlohmann::json::object(), ticketOf(id));
    // The 7 is the value that writeGoodFile() reported, so the statistic was read back from disk
    // by a new backend.
    EXPECT_EQ(statistics.data->at("Statistics").at(0).at("Value"), 7);
    EXPECT_FALSE(fs::exists(path + ".damaged-1"));
}

} // namespace
} // namespace tormalo

/*
 * Starts games on prepared data folders and checks through the file system how they treat the
 * files there: links are refused with a reported problem, and folders and files end up open to
 * their owner alone. Both tests start the game, restart it and look at the result, since files
 * that already exist take another path than files yet to be made. DATA_FILES is the shared list of
 * names, so a new file in the data folder has to be added there to be covered.
 */
#include "base/backend/EmbeddedBackend.h"
#include "base/backend/PlayFabService.h"
#include "base/tracking/Flox.h"
#include "platform/Files.h"
#include "platform/SealedStore.h"
#include "platform/SqlFile.h"
#include "support/GameTest.h"

#include <sys/stat.h>

#include <filesystem>

namespace tormalo {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// Gives the permission bits in octal without a leading zero, so rw-r--r-- becomes "644".
std::string modeOf(const fs::path& path) {
    return fmt::format("{:o}", static_cast<int>(fs::status(path).permissions()));
}

/// Every file that the game keeps in its data folder.
const std::vector<std::string> DATA_FILES{std::string(SealedStore::FILE_NAME), std::string(SealedStore::SECRET_NAME),
                                          std::string(EmbeddedBackend::FILE_NAME),
                                          std::string(PlayFabService::LOGIN_ID_FILE), std::string(Flox::FILE_NAME)};

TEST(DataFolder, NoFileInItIsOpenedThroughALink) {
    std::vector<std::string> names = DATA_FILES;
    // SQLite's journals beside its files, which it opens by name.
    for (const std::string_view database : {SealedStore::FILE_NAME, EmbeddedBackend::FILE_NAME})
        names.push_back(std::string(database) + "-journal");
    // Each name gets a home of its own with a single link in it, so a reported problem belongs to
    // that name.
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const TempFolder home;
        // Another SQLite file of the user's, which others may read.
        const std::string own = home.path() + "/notes.db";
        SqlFile(own).script("CREATE TABLE notes (text); INSERT INTO notes VALUES ('mine')");
        fs::permissions(own, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::others_read);
        const std::string bytes = readFile(own);
        const fs::path folder = home.path() + "/data";
        fs::create_directory(folder);
        fs::create_symlink(own, folder / name);

        TestGame game({.dataFolder = folder, .settings = {.flox = {"GAMEID", "KEY"}}});
        game.skipSplash();
        game.restart();
        game.skipSplash();
        EXPECT_THAT(game.takeProblems(), Contains(HasSubstr(fmt::format("{} is a symbolic link", name))));
        // Compared inside EXPECT_TRUE, so a failure does not print a whole binary database.
        EXPECT_TRUE(readFile(own) == bytes) << "the bytes of the user's file changed";
        EXPECT_EQ(modeOf(own), "644");
        std::error_code isNoLink;
        // The link must still be there and point to the same file. If it is gone, the error code
        // keeps read_symlink from throwing and the empty path fails the comparison.
        EXPECT_EQ(fs::read_symlink(folder / name, isNoLink), own);
    }
}

TEST(DataFolder, UnderAnOpenUmaskItsFoldersAreTheUsersAloneAndItsFilesAreTightened) {
    const TempFolder home;
    const fs::path folder = home.path() + "/made/by/it";
    // With a mask of 0 the system takes no permissions away, so 700 and 600 can only come from the
    // game itself. The mask belongs to the whole process and has to be put back at the end for the
    // tests that follow.
    const mode_t usualMask = umask(0);
    TestGame game({.dataFolder = folder, .settings = {.flox = {"GAMEID", "KEY"}}});
    game.skipSplash();
    const auto expectPrivate = [&] {
        for (const fs::path& made : {folder.parent_path().parent_path(), folder.parent_path(), folder})
            EXPECT_EQ(modeOf(made), "700") << made;
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename());
            EXPECT_EQ(modeOf(entry.path()), "600") << names.back();
        }
        EXPECT_THAT(names, testing::IsSupersetOf(DATA_FILES));
        // A directory is listed in no particular order; sorting makes the lists from before and
        // after the restart comparable.
        std::ranges::sort(names);
        return names;
    };
    const std::vector<std::string> names = expectPrivate();

    // As an earlier version would have left them.
    for (const std::string& name : names)
        fs::permissions(folder / name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                           fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    // The files now stand at 666, and the restart must bring them back to 600 without adding or
    // losing one.
    game.restart();
    game.skipSplash();
    EXPECT_EQ(expectPrivate(), names);
    umask(usualMask);
}

} // namespace
} // namespace tormalo

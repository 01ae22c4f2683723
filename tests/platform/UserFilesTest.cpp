/*
 * Creates every kind of file that the game keeps in its data folder, over older files and anew,
 * then checks that neither the folder nor a file in it grants any right to the group or to others.
 */
#include "platform/UserFiles.h"

#include "platform/Log.h"
#include "platform/SealedStore.h"
#include "platform/SqlFile.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

namespace tormalo {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::SizeIs;

TEST(UserFiles, TheDataFolderAndEveryFileInItAreTheUsersAlone) {
    const TempFolder temporary;
    const fs::path folder = fs::path(temporary.path()) / "data";
    // With this mask new files would be readable by everyone, so narrower rights must come from
    // the code under test. The old mask is put back below.
    const mode_t usualMask = umask(022);
    // As an earlier version left it.
    fs::create_directory(folder);
    std::ofstream(folder / "backend.db") << "";
    fs::permissions(folder / "backend.db", fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);

    ProblemCollector problems;
    SealedStore(folder).write("key", "value");
    SqlFile(folder / "backend.db").script("CREATE TABLE rows (value); INSERT INTO rows VALUES (1)");
    SqlFile(folder / "new.db").script("CREATE TABLE rows (value)");
    appendToFile(folder / "analytics.jsonl", "{}\n");
    // Content that is no store makes the next opening set the file aside and report one problem,
    // which brings the damaged copy under the check too.
    std::ofstream(folder / SealedStore::FILE_NAME) << std::string(5000, 'x');
    SealedStore(folder).write("key", "value");
    EXPECT_THAT(problems.take(), SizeIs(1));
    umask(usualMask);

    const auto shared = [](const fs::path& path) {
        // One bit for reading, writing or executing is enough to count as shared.
        return (fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none;
    };
    EXPECT_FALSE(shared(folder));
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (shared(entry.path()))
            files.push_back(entry.path().filename());
    EXPECT_THAT(files, IsEmpty());
    EXPECT_TRUE(fs::exists(folder / "saves.db.damaged-1"));
}

} // namespace
} // namespace tormalo

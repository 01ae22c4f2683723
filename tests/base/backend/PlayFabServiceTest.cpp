#include "base/backend/PlayFabService.h"

#include "platform/Files.h"
#include "platform/SealedStore.h"
#include "support/BackendStandIn.h"
#include "support/GameTest.h"

#include <filesystem>

namespace tormalo {
namespace {

namespace fs = std::filesystem;

struct PlayFabServiceTest : testing::Test {
    BackendStandIn server;
    TempFolder folder;

    Settings hosted() const {
        Settings settings;
        settings.playFab = {.titleId = std::string(BackendStandIn::TITLE_ID), .baseUrl = server.url()};
        return settings;
    }

    // The game ends with this call, so each call is a fresh start that knows only the folder and
    // the server. An empty result means that no login happened.
    std::string loggedInId() {
        TestGame game({.dataFolder = folder.path(), .settings = hosted()});
        game.skipSplash();
        return game.get<PlayFabService>().playFabId.value_or("");
    }
};

/// The login id lives in the saves and beside them, so that losing either does not make the player a stranger.
TEST_F(PlayFabServiceTest, TheLoginIdOutlivesTheLossOfEitherCopy) {
    const std::string id = loggedInId();
    ASSERT_FALSE(id.empty());
    const fs::path idFile = fs::path(folder.path()) / PlayFabService::LOGIN_ID_FILE;
    const std::string customId = readFile(idFile);

    const std::function<void()> losses[] = {
        [&] {
            fs::remove(fs::path(folder.path()) / SealedStore::FILE_NAME);
            fs::remove(fs::path(folder.path()) / SealedStore::SECRET_NAME);
        },
        [&] { fs::remove(idFile); },
        [&] { folder.write(std::string(PlayFabService::LOGIN_ID_FILE), std::string(32, '\0')); },
    };
    // The losses follow each other in the same folder, so each start must also restore the missing
    // copy: the second loss is survived only through the store that the start before it wrote
    // anew.
    for (const auto& lose : losses) {
        lose();
        EXPECT_EQ(loggedInId(), id);
        EXPECT_EQ(readFile(idFile), customId);
    }
    EXPECT_EQ(server.accountIds().size(), 1);
}

} // namespace
} // namespace tormalo

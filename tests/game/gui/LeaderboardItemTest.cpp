/*
 * Checks which name and picture a leaderboard row falls back to, how the address of a profile
 * picture is built, and how full names are shortened. The first test works through a table of
 * entries, and the other two call static functions with plain text.
 */
#include "base/facebook/ProfilePictures.h"
#include "base/loca/Loca.h"
#include "game/gui/menu/leaderboard/LeaderboardItemViews.h"
#include "platform/Md5.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using LeaderboardItem = GameTest;

// The player's own id is fixed here, so an entry with the id "OWN" is the player's and any other
// is a stranger's.
LeaderboardItemVO itemOf(std::string id, std::optional<std::string> displayName,
                         std::optional<PlayFabLeaderboardEntryDetails> details = std::nullopt) {
    return {.leaderboardEntry = {.PlayFabId = std::move(id), .DisplayName = std::move(displayName)},
            .entryDetails = std::move(details),
            .ownPlayFabID = "OWN"};
}

TEST_F(LeaderboardItem, NamesAndAvatarsFollowTheFirstRuleThatApplies) {
    const std::string you = Loca::getString("LEADERBOARD_YOU");
    // The prefix has 7 characters, which leaves room for the first 7 digits of the hash.
    const std::string generic = ("Player_" + md5Hex("A1B2")).substr(0, 14);
    // Being the player's own entry decides the avatar before the fb_ name does, as the second row
    // shows. For strangers the expected avatar comes from an entry with another name, so it may
    // depend on the id alone; A1B2 and B2A1 even share one, so the order of the characters does
    // not count.
    const struct {
        LeaderboardItemVO item;
        std::string name;
        std::string avatar;
    } cases[] = {
        {itemOf("OWN", std::nullopt), you, "GenericAvatar_you"},
        {itemOf("OWN", "fb_77", PlayFabLeaderboardEntryDetails{"77", "Ana Maria Souza"}), "Ana S.",
         "GenericAvatar_you"},
        {itemOf("X", "fb_77"), "FB_Player", "GenericAvatar_fb"},
        {itemOf("X", "Zoë"), "Zoë", itemOf("X", "").getGenericAvatarTexture()},
        {itemOf("A1B2", ""), generic, itemOf("B2A1", std::nullopt).getGenericAvatarTexture()},
        // A name in letters that the game cannot write.
        {itemOf("A1B2", "Маяковский"), generic, itemOf("A1B2", "").getGenericAvatarTexture()},
        {itemOf("X", "Zoë ★"), "Zoë ★", itemOf("X", "").getGenericAvatarTexture()},
    };
    for (const auto& [item, name, avatar] : cases) {
        EXPECT_EQ(item.getLeaderBoardName(), name);
        EXPECT_EQ(item.getGenericAvatarTexture(), avatar);
    }
    EXPECT_EQ(generic.size(), 14);
    EXPECT_THAT(itemOf("X", std::nullopt).getGenericAvatarTexture(), testing::MatchesRegex("GenericAvatar_[0-8]"));
}

TEST(ProfilePictureAddress, EscapesTheId) {
    Settings settings;
    settings.facebook.graphUrl = "https://graph.example/";
    // The slash in the id becomes %2F, which keeps the whole id within one part of the path.
    EXPECT_EQ(ProfilePictures::addressOf(settings, "1/../me?x=1#"),
              "https://graph.example/1%2F..%2Fme%3Fx%3D1%23/picture?type=square");
}

TEST(ShortName, KeepsTheFirstNameAndTheLastNamesInitial) {
    EXPECT_EQ(PlayFabService::getShortVersionOfFullName("Ana Maria Souza"), "Ana S.");
    EXPECT_EQ(PlayFabService::getShortVersionOfFullName("  Zoë  "), "Zoë");
    // Ö takes two bytes in UTF-8, so the initial must be cut by letter and not by byte.
    EXPECT_EQ(PlayFabService::getShortVersionOfFullName("Jürgen Ölmann"), "Jürgen Ö.");
    EXPECT_EQ(PlayFabService::getShortVersionOfFullName(""), "");
}

} // namespace
} // namespace tormalo

#pragma once
/// One place of a leaderboard: its record, the row of the list and the card of the podium.

#include "base/backend/PlayFabService.h"
#include "base/facebook/ProfilePictures.h"
#include "framework/controls/Layout.h"
#include "framework/display/Images.h"
#include "framework/display/TextField.h"

namespace tormalo {

struct LeaderboardItemVO {
    PlayerLeaderboardEntry leaderboardEntry;
    int rank = 0;
    int score = 0;
    std::optional<PlayFabLeaderboardEntryDetails> entryDetails;
    /// The player's own backend id, to tell the own place.
    std::optional<std::string> ownPlayFabID;
    /// The social network's picture of the player, or empty for a generic avatar.
    std::string pictureAddress;

    std::string getLeaderBoardName() const;
    /// The same for a player id in every run.
    std::string getGenericAvatarTexture() const;
};

/// The picture of a place on a pale square.
class LeaderboardPictureView : public LayoutGroup {
public:
    LeaderboardPictureView();

    void showGenericAvatar(std::string_view texture);
    /// The generic avatar stands in while the picture loads, and for good if it can't be had.
    void showProfilePicture(const std::string& address, std::string_view genericAvatar);

private:
    Image* picture_;
    /// The picture that was asked for last, since an older one may arrive later.
    std::string address_;
};

/// A row of the list: place, picture, name, score and star.
class LeaderboardItemRenderer : public LayoutGroup {
public:
    explicit LeaderboardItemRenderer(const LeaderboardItemVO& item);
};

/// One of the three cards above the list.
class LeaderboardTop3ItemView : public LayoutGroup {
public:
    explicit LeaderboardTop3ItemView(int rank);

    void facebookID(const std::string& pictureAddress, std::string_view genericAvatar) {
        picture_->showProfilePicture(pictureAddress, genericAvatar);
    }
    void genericAvatarId(std::string_view avatarTexture) { picture_->showGenericAvatar(avatarTexture); }
    void setName(std::string_view playerName);
    void setScore(std::string_view score);

    /// As the list's rows would show it.
    void show(const LeaderboardItemVO& item);

private:
    LeaderboardPictureView* picture_;
    TextField* name_;
    TextField* score_;
};

} // namespace tormalo

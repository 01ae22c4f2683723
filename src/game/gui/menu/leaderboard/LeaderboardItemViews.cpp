#include "game/gui/menu/leaderboard/LeaderboardItemViews.h"

#include "game/gui/GuiKit.h"
#include "platform/Md5.h"

#include <random>

namespace tormalo {
namespace {

constexpr double PICTURE_SIDE = 38;
constexpr double PICTURE_SCALE = 0.76;
constexpr int GENERIC_AVATARS = 9;

bool isFacebookName(const std::optional<std::string>& displayName) {
    return displayName && displayName->find("fb_") != std::string::npos;
}

} // namespace

std::string LeaderboardItemVO::getLeaderBoardName() const {
    if (entryDetails)
        return PlayFabService::getShortVersionOfFullName(entryDetails->fullName);
    if (ownPlayFabID && leaderboardEntry.PlayFabId == *ownPlayFabID)
        return Loca::getString("LEADERBOARD_YOU");
    if (leaderboardEntry.DisplayName && !leaderboardEntry.DisplayName->empty())
        return isFacebookName(leaderboardEntry.DisplayName) ? "FB_Player" : *leaderboardEntry.DisplayName;
    return ("Player_" + md5Hex(leaderboardEntry.PlayFabId)).substr(0, 14);
}

std::string LeaderboardItemVO::getGenericAvatarTexture() const {
    if (ownPlayFabID && leaderboardEntry.PlayFabId == *ownPlayFabID)
        return "GenericAvatar_you";
    if (isFacebookName(leaderboardEntry.DisplayName))
        return "GenericAvatar_fb";
    unsigned seed = 0;
    for (const unsigned char character : leaderboardEntry.PlayFabId)
        seed += character;
    std::mt19937 generator(seed);
    return "GenericAvatar_" + std::to_string(std::uniform_int_distribution(0, GENERIC_AVATARS - 1)(generator));
}

LeaderboardPictureView::LeaderboardPictureView() {
    size = Point{PICTURE_SIDE, PICTURE_SIDE};
    place<Quad>(CENTERED, PICTURE_SIDE, PICTURE_SIDE, WHITE, 0.3);
    picture_ = &place(makeImage("GenericAvatar_0", PICTURE_SCALE), CENTERED);
}

void LeaderboardPictureView::showGenericAvatar(std::string_view texture) {
    address_.clear();
    picture_->setTexture(Assets::texture(texture));
    picture_->size.reset();
    picture_->visible = true;
}

void LeaderboardPictureView::showProfilePicture(const std::string& address) {
    address_ = address;
    picture_->visible = false;
    ProfilePictures::load(address_, *this, [this, address = address_](const Texture& texture) {
        if (address != address_)
            return;
        picture_->setTexture(texture);
        // However large the picture, it fills the square.
        picture_->size = Point{PICTURE_SIDE / PICTURE_SCALE, PICTURE_SIDE / PICTURE_SCALE};
        picture_->visible = true;
        layOut();
    });
}

LeaderboardItemRenderer::LeaderboardItemRenderer(const LeaderboardItemVO& item) {
    size = add(makeImage("listitem_leaderboard")).bounds().size();
    const double middle = size->y / 2;
    place(makeLabel(std::to_string(item.rank) + ".", 19, {.width = 60, .align = Align::END}),
          {.right = size->x - 66, .centerY = 0});
    auto& picture = place<LeaderboardPictureView>(centeredAt(94, middle));
    if (!item.pictureAddress.empty())
        picture.showProfilePicture(item.pictureAddress);
    else
        picture.showGenericAvatar(item.getGenericAvatarTexture());
    place(makeLabel(item.getLeaderBoardName(), 19, {.width = 290, .align = Align::START, .untrusted = true}),
          {.left = 124, .centerY = 0});
    place(makeLabel(std::to_string(item.score), 19, {.width = 80, .align = Align::END}), {.right = 46, .centerY = 0});
    place(makeImage("icon_star_small_full"), {.right = 12, .centerY = 0});
}

LeaderboardTop3ItemView::LeaderboardTop3ItemView(int rank) {
    size = add(makeImage("container_leaderboard_top_" + std::to_string(rank))).bounds().size();
    picture_ = &place<LeaderboardPictureView>({.left = 14, .top = 12});
    name_ = &place(
        makeLabel("", 17, {.width = size->x - 70, .align = Align::START, .untrusted = true}, FontNames::KOMIKA_GOLD),
        {.left = 60, .top = 20});
    score_ = &place(makeLabel("", 20, {.width = 60, .align = Align::END}), {.right = 36, .bottom = 8});
    place(makeLabel(Loca::getString("LEADERBOARD_RANK") + " " + std::to_string(rank), 14,
                    {.width = 80, .align = Align::START}),
          {.left = 14, .bottom = 8});
    place(makeImage("icon_star_small_full", 0.75), {.right = 12, .bottom = 10});
}

void LeaderboardTop3ItemView::setName(std::string_view playerName) {
    name_->setText(playerName);
}

void LeaderboardTop3ItemView::setScore(std::string_view score) {
    score_->setText(score);
}

void LeaderboardTop3ItemView::show(const LeaderboardItemVO& item) {
    setScore(std::to_string(item.score));
    if (!item.pictureAddress.empty())
        facebookID(item.pictureAddress);
    else
        genericAvatarId(item.getGenericAvatarTexture());
    setName(item.getLeaderBoardName());
}

} // namespace tormalo

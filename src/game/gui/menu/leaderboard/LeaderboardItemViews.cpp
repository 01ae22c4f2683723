/*
 * Turns one leaderboard record into what the player sees, as a row of the list or a card of the
 * podium. The record itself picks the name and the generic avatar, so rows and cards agree on
 * both. Each holds a picture view, which shows the generic avatar at once and replaces it when a
 * profile picture arrives, provided nothing else has been asked for since.
 */
#include "game/gui/menu/leaderboard/LeaderboardItemViews.h"

#include "game/gui/GuiKit.h"
#include "platform/Md5.h"

#include <random>

namespace tormalo {
namespace {

constexpr double PICTURE_SIDE = 38;
// Sizes set on the picture are in unscaled pixels: 38 / 0.76 = 50 shows as 38 on the screen.
constexpr double PICTURE_SCALE = 0.76;
constexpr int GENERIC_AVATARS = 9;

// The mark counts wherever it stands in the name, not only at its start. A missing name has none.
bool isFacebookName(const std::optional<std::string>& displayName) {
    return displayName && displayName->find("fb_") != std::string::npos;
}

/// Whether the game's letters write most of a name; a name in a script that they lack would be all stand-ins.
bool isWritable(std::string_view name) {
    const BitmapFont& font = Assets::font(FontNames::KOMIKA_WHITE);
    int letters = 0;
    int known = 0;
    for (const char32_t code : codePointsOf(name)) {
        if (code == U' ')
            continue;
        ++letters;
        known += font.findGlyph(code) != nullptr ? 1 : 0;
    }
    // Half is enough, and doubling avoids rounding: of 5 letters, 2 known give 4 >= 5 and fail, 3
    // give 6 >= 5 and pass. No letters at all pass as 0 >= 0, so the caller tests for an empty
    // name itself.
    return known * 2 >= letters;
}

} // namespace

// The first source that fits wins. Entry details come before the own-player test, so a player with
// details sees the short name there and not the word for "you".
std::string LeaderboardItemVO::getLeaderBoardName() const {
    if (entryDetails)
        return PlayFabService::getShortVersionOfFullName(entryDetails->fullName);
    if (ownPlayFabID && leaderboardEntry.PlayFabId == *ownPlayFabID)
        return Loca::getString("LEADERBOARD_YOU");
    if (isFacebookName(leaderboardEntry.DisplayName))
        return "FB_Player";
    if (leaderboardEntry.DisplayName && !leaderboardEntry.DisplayName->empty() &&
        isWritable(*leaderboardEntry.DisplayName))
        return *leaderboardEntry.DisplayName;
    // Seven characters of prefix leave room for the first seven hex digits, so the same id gives
    // the same name each time.
    return ("Player_" + md5Hex(leaderboardEntry.PlayFabId)).substr(0, 14);
}

std::string LeaderboardItemVO::getGenericAvatarTexture() const {
    if (ownPlayFabID && leaderboardEntry.PlayFabId == *ownPlayFabID)
        return "GenericAvatar_you";
    if (isFacebookName(leaderboardEntry.DisplayName))
        return "GenericAvatar_fb";
    // The sum ignores the order of the characters: "AB" and "BA" both give 65 + 66 = 131 and so
    // share an avatar.
    unsigned seed = 0;
    for (const unsigned char character : leaderboardEntry.PlayFabId)
        seed += character;
    // Both ends of the range count, so the number runs from 0 to 8. The generator's sequence is
    // fixed by the standard but the distribution's is not, so another standard library may pick
    // another avatar.
    std::mt19937 generator(seed);
    return "GenericAvatar_" + std::to_string(std::uniform_int_distribution(0, GENERIC_AVATARS - 1)(generator));
}

LeaderboardPictureView::LeaderboardPictureView() {
    size = Point{PICTURE_SIDE, PICTURE_SIDE};
    place<Quad>(CENTERED, PICTURE_SIDE, PICTURE_SIDE, WHITE, 0.3);
    picture_ = &place(makeImage("GenericAvatar_0", PICTURE_SCALE), CENTERED);
}

void LeaderboardPictureView::showGenericAvatar(std::string_view texture) {
    // Also cancels a picture still on its way: its address no longer matches when it arrives, and
    // it is dropped.
    address_.clear();
    picture_->setTexture(Assets::texture(texture));
    // A profile picture leaves a forced size behind, which the avatar must not inherit.
    picture_->size.reset();
    picture_->visible = true;
}

void LeaderboardPictureView::showProfilePicture(const std::string& address, std::string_view genericAvatar) {
    showGenericAvatar(genericAvatar);
    // Set after the generic avatar, which clears it, and before the load, whose callback compares
    // its own copy with it.
    address_ = address;
    ProfilePictures::load(address_, *this, [this, address = address_](const Texture& texture) {
        if (address != address_)
            return;
        picture_->setTexture(texture);
        // However large the picture, it fills the square.
        picture_->size = Point{PICTURE_SIDE / PICTURE_SCALE, PICTURE_SIDE / PICTURE_SCALE};
        // The picture's size has changed, so it has to be centred anew.
        layOut();
    });
}

LeaderboardItemRenderer::LeaderboardItemRenderer(const LeaderboardItemVO& item) {
    size = add(makeImage("listitem_leaderboard")).bounds().size();
    const double middle = size->y / 2;
    // A player with no value yet has no place either.
    place(makeLabel(item.rank > 0 ? std::to_string(item.rank) + "." : "–", 19, {.width = 60, .align = Align::END}),
          {.right = size->x - 66, .centerY = 0});
    auto& picture = place<LeaderboardPictureView>(centeredAt(94, middle));
    if (!item.pictureAddress.empty())
        picture.showProfilePicture(item.pictureAddress, item.getGenericAvatarTexture());
    else
        picture.showGenericAvatar(item.getGenericAvatarTexture());
    place(makeLabel(item.getLeaderBoardName(), 19, {.width = 290, .align = Align::START, .untrusted = true}),
          {.left = 124, .centerY = 0});
    place(makeLabel(std::to_string(item.score), 19, {.width = 80, .align = Align::END}), {.right = 46, .centerY = 0});
    place(makeImage("icon_star_small_full"), {.right = 12, .centerY = 0});
}

// The rank is part of the texture's name, so a card picture must exist for it; the menu passes 1
// to 3.
LeaderboardTop3ItemView::LeaderboardTop3ItemView(int rank) {
    // The card has a frame for the picture under its crown; right of it the place and the score share the upper
    // line, and the name has the lower one to itself.
    size = add(makeImage("container_leaderboard_top_" + std::to_string(rank))).bounds().size();
    constexpr double TEXT_LEFT = 66;
    constexpr double UPPER_LINE = 23;
    constexpr double LOWER_LINE = 50;
    constexpr double SCORE_END = 192;
    constexpr double SCORE_WIDTH = 56;
    picture_ = &place<LeaderboardPictureView>(centeredAt(17 + PICTURE_SIDE / 2, 24 + PICTURE_SIDE / 2));
    // The place gets 192 - 56 - 66 - 4 = 66 pixels, from 66 to 132, and the score has 136 to 192.
    // `centeredAt` wants middles, so half the width is added to the left edge.
    place(makeLabel(Loca::getString("LEADERBOARD_RANK") + " " + std::to_string(rank), 14,
                    {.width = SCORE_END - SCORE_WIDTH - TEXT_LEFT - 4, .align = Align::START}),
          centeredAt(TEXT_LEFT + (SCORE_END - SCORE_WIDTH - TEXT_LEFT - 4) / 2, UPPER_LINE));
    score_ = &place(makeLabel("", 20, {.width = SCORE_WIDTH, .align = Align::END}),
                    centeredAt(SCORE_END - SCORE_WIDTH / 2, UPPER_LINE));
    place(makeImage("icon_star_small_full", 0.75), centeredAt(206, UPPER_LINE));
    const double nameWidth = size->x - TEXT_LEFT - 14;
    name_ = &place(
        makeLabel("", 17, {.width = nameWidth, .align = Align::START, .untrusted = true}, FontNames::KOMIKA_GOLD),
        centeredAt(TEXT_LEFT + nameWidth / 2, LOWER_LINE));
}

void LeaderboardTop3ItemView::setName(std::string_view playerName) {
    name_->setText(playerName);
}

void LeaderboardTop3ItemView::setScore(std::string_view score) {
    score_->setText(score);
}

// The card keeps the rank it was built with; `item.rank` is not read, so the caller must pass the
// record for that place.
void LeaderboardTop3ItemView::show(const LeaderboardItemVO& item) {
    setScore(std::to_string(item.score));
    if (!item.pictureAddress.empty())
        facebookID(item.pictureAddress, item.getGenericAvatarTexture());
    else
        genericAvatarId(item.getGenericAvatarTexture());
    setName(item.getLeaderBoardName());
}

} // namespace tormalo

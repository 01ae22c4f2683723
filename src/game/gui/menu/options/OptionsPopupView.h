#pragma once
/// The two sound switches, the social login, the game's pages, and the version with the player's backend id.

#include "base/backend/PlayFabService.h"
#include "base/facebook/FacebookService.h"
#include "base/social/SocialService.h"
#include "base/sound/SoundService.h"
#include "game/gui/menu/basic/BasicMenuView.h"

namespace tormalo {

namespace OptionsPopupConstants {
inline constexpr std::string_view LIKE_US_FACEBOOK = "LIKE_US_FACEBOOK";
inline constexpr std::string_view FOLLOW_US_TWITTER = "FOLLOW_US_TWITTER";
inline constexpr std::string_view MUSIC = "MUSIC";
inline constexpr std::string_view SFX = "SFX";
} // namespace OptionsPopupConstants

class OptionsPopupView : public BasicPopupView {
public:
    OptionsPopupView();

    /// Each label names the state, not what a tap would do.
    void setSoundState(bool musicMute, bool sfxMute);
    /// The id is that of the hosted backend's account, or the embedded one's; without a login the line says so with a
    /// dash. An id too long for the line is cut short, never the version.
    void showVersionText(const std::optional<std::string>& playerID);
    /// Leaves out the buttons that could do nothing here, and closes the gaps they would leave.
    void offerSocialButtons(bool login, bool facebookPage, bool twitterProfile);

protected:
    void onAddedToStage() override;

private:
    Button* music_;
    Button* sfx_;
    Button* facebookPage_;
    Button* twitterProfile_;
    DisplayObject* logo_;
};

struct OptionsPopupMediator {
    OptionsPopupView& view;
    SoundService& sound;
    SocialService& social;
    const FacebookService& facebook;
    const PlayFabService& backend;
    Subscriptions subscriptions{};

    void initialize();
};

} // namespace tormalo

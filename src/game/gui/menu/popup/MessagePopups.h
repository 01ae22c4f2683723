#pragma once
/// The two general popups, whose texts and actions come from whoever shows them.

#include "game/gui/button/ButtonStyleProviderFactory.h"
#include "game/gui/menu/basic/BasicMenuView.h"

namespace tormalo {

namespace OkPopupConstants {
inline constexpr std::string_view OK = "OK";
} // namespace OkPopupConstants

namespace YesNoPopupConstants {
inline constexpr std::string_view YES = "YES";
inline constexpr std::string_view NO = "NO";
} // namespace YesNoPopupConstants

/// An action runs while its popup is still open. The exit button runs none.
using PopupAction = std::function<void()>;

struct OkPopupVO {
    std::string title;
    std::string text;
    std::string okButtonText;
    PopupAction onOkCallback{};
};

struct YesNoPopupVO {
    std::string title;
    std::string text;
    std::string yesButtonText;
    std::string noButtonText;
    PopupAction onYesCallback{};
    PopupAction onNoCallback{};
    std::string_view yesButtonAsset = Skins::GREEN;
    std::string_view noButtonAsset = Skins::RED;
};

class MessagePopupView : public BasicPopupView {
protected:
    MessagePopupView(std::string_view title, std::string_view text);

    void addAnswer(std::string_view button, std::string_view label, std::string_view skin, double centerX);
};

class OkPopupView : public MessagePopupView {
public:
    explicit OkPopupView(OkPopupVO content);

    const OkPopupVO vo;
};

struct OkPopupMediator {
    OkPopupView& view;
    Subscriptions subscriptions{};

    void initialize();
};

/// No is always on the left and yes on the right: texts may refer to them by side.
class YesNoPopupView : public MessagePopupView {
public:
    explicit YesNoPopupView(YesNoPopupVO content);

    const YesNoPopupVO vo;
};

struct YesNoPopupMediator {
    YesNoPopupView& view;
    Subscriptions subscriptions{};

    void initialize();
};

} // namespace tormalo

#pragma once
/// The boost that a rewarded video grants, from the grant to the end of the match that it serves.

#include "base/util/MathBase.h"
#include "framework/context/Signal.h"
#include "framework/util/EnumNames.h"

namespace tormalo {

enum class BoosterEnum { CLASH_POWER, ACC_SHOT, ACC_PASS };
constexpr auto namesOf(BoosterEnum) {
    return enumNames("CLASH_POWER", "ACC_SHOT", "ACC_PASS");
}

/// By how much a booster raises its stat.
inline constexpr int BOOSTER_BONUS_PERCENT = 20;

/// The booster's medal.
constexpr std::string_view getTextureName(BoosterEnum booster) {
    return enumNames("icon_boosters_medals_clash", "icon_boosters_medals_shoot", "icon_boosters_medals_pass")
        .at(static_cast<std::size_t>(booster));
}

/// The text takes `BOOSTER_BONUS_PERCENT` as its parameter.
constexpr std::string_view getDescriptionTextId(BoosterEnum booster) {
    return enumNames("CLASH_POWER_BOOSTER", "ACC_SHOOT_BOOSTER", "ACC_PASS_BOOSTER")
        .at(static_cast<std::size_t>(booster));
}

/// The three in an order drawn anew on each call, in which every order is as likely as any other.
inline std::array<BoosterEnum, 3> shuffledBoosters() {
    std::array boosters{BoosterEnum::ACC_PASS, BoosterEnum::ACC_SHOT, BoosterEnum::CLASH_POWER};
    MathBase::shuffle(boosters);
    return boosters;
}

struct BoosterActivatedSignal : Signal<BoosterEnum> {};

struct BoosterModel {
    BoosterActivatedSignal& boosterActivated;

    /// The next match begins with the pick of a booster.
    bool grantedBoost = false;
    /// The booster of the running match.
    std::optional<BoosterEnum> activeBooster{};

    void setActiveBooster(BoosterEnum booster) {
        activeBooster = booster;
        boosterActivated.dispatch(booster);
    }
};

} // namespace tormalo

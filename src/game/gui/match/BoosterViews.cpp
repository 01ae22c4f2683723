#include "game/gui/match/BoosterViews.h"

#include "game/gui/GuiKit.h"

namespace tormalo {

std::string boosterBonusText(BoosterEnum booster) {
    return "+" + Loca::getString(getDescriptionTextId(booster), BOOSTER_BONUS_PERCENT);
}

ActiveBoosterView::ActiveBoosterView(BoosterEnum booster) : boosterEnum(booster) {
    touchable = false;
    place(makeImage(getTextureName(booster), 0.5), {.right = 0, .bottom = 0});
    const TextBox box{.width = 400, .align = Align::END};
    place(makeLocaLabel("ACTIVE_BOOSTER", 14, box, FontNames::KOMIKA_GOLD), {.right = 65, .bottom = 20});
    place(makeLabel(boosterBonusText(booster), 15, box), {.right = 65, .bottom = 0});
}

} // namespace tormalo

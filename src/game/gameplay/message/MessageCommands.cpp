#include "game/gameplay/message/MessageCommands.h"

#include "base/application/AppJugglerCollection.h"
#include "base/assets/Assets.h"
#include "framework/display/TextField.h"
#include "game/assets/AssetNames.h"
#include "game/engine/BoardConstants.h"

namespace tormalo {

namespace {

constexpr double FONT_SIZE = 26;
constexpr double SECONDS = 0.8;
constexpr double RISE = 30;
constexpr double FINAL_ALPHA = 0.5;
constexpr double FINAL_SCALE = 1.3;

} // namespace

void ShowGameMessageCommand::execute() {
    const auto text = std::make_shared<TextField>(Assets::font(FontNames::KOMIKA_TEXT_WHITE), FONT_SIZE, message.text);
    text->alignPivot();
    text->setPosition(message.pos.x, message.pos.y);
    container.addToLayer(EngineLayer::LAYER_FOREGROUND, text);

    juggler(JugglerType::ENGINE)
        .tween(*text, SECONDS)
        .to(text->y, text->y - RISE)
        .to(text->alpha, FINAL_ALPHA)
        .to(text->scaleX, FINAL_SCALE)
        .to(text->scaleY, FINAL_SCALE)
        .ease(Easing::EASE_OUT_BOUNCE)
        .onComplete([&shown = *text] { shown.removeFromParent(); });
}

} // namespace tormalo

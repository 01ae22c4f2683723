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
constexpr double FINAL_SCALE = 1.3;
/// The message is read while it rises, and fades only over the rise's last moments.
constexpr double FADE_SECONDS = 0.25;

} // namespace

void ShowGameMessageCommand::execute() {
    // Bare white lettering vanishes into the grass; the display face has an ink rim.
    const auto text = std::make_shared<TextField>(Assets::font(FontNames::KOMIKA_WHITE), FONT_SIZE, message.text);
    text->alignPivot();
    text->setPosition(message.pos.x, message.pos.y);
    container.addToLayer(EngineLayer::LAYER_FOREGROUND, text);

    Juggler& engine = juggler(JugglerType::ENGINE);
    engine.tween(*text, SECONDS)
        .to(text->y, text->y - RISE)
        .to(text->scaleX, FINAL_SCALE)
        .to(text->scaleY, FINAL_SCALE)
        .ease(Easing::EASE_OUT_BOUNCE);
    engine.tween(*text, FADE_SECONDS).delay(SECONDS - FADE_SECONDS).to(text->alpha, 0).onComplete([&shown = *text] {
        shown.removeFromParent();
    });
}

} // namespace tormalo

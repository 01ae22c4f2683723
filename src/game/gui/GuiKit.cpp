#include "game/gui/GuiKit.h"

#include "base/ui/TextHelper.h"

namespace tormalo {

using namespace ButtonStyleProviderFactory;

namespace {

/// The stadium is drawn for a screen this high, in its own pixels.
constexpr double STADIUM_HEIGHT = 900;

/// The plate's picture without its round ends.
constexpr Rect PLATE_MIDDLE{25, 10, 118, 30};

} // namespace

std::shared_ptr<Image> makeImage(const Texture& texture, double scale) {
    auto image = std::make_shared<Image>(texture);
    image->setScale(scale);
    return image;
}

std::shared_ptr<Image> makeImage(std::string_view texture, double scale) {
    return makeImage(Assets::texture(texture), scale);
}

std::shared_ptr<TextField> makeLabel(std::string_view text, double size, const TextBox& box, std::string_view font) {
    return TextHelper::createBasicTextRenderer(text, size, font, box);
}

std::shared_ptr<TextField> makeLocaLabel(std::string_view key, double size, const TextBox& box, std::string_view font) {
    return makeLabel(Loca::getString(key), size, box, font);
}

std::shared_ptr<Button> makeTextButton(std::string_view name, std::string_view label, std::string_view skin,
                                       double fontSize, std::string_view icon) {
    ButtonStyle style = getTextButtonFunctionStyleProvider(skin, fontSize, FontNames::KOMIKA_WHITE);
    if (!icon.empty())
        style.icon = &Assets::texture(icon);
    return std::make_shared<Button>(name, style, label);
}

std::shared_ptr<Button> makeIconButton(std::string_view name, std::string_view icon, std::string_view skin) {
    return std::make_shared<Button>(name, getIconButtonFunctionStyleProvider(skin, icon));
}

std::shared_ptr<Quad> makeShade(Point size, double alpha) {
    return std::make_shared<Quad>(size.x, size.y, BLACK, alpha);
}

std::shared_ptr<Image> makePlate(Point size) {
    auto plate = makeImage("star_counter_plate");
    plate->size = size;
    plate->scale9Grid = PLATE_MIDDLE;
    return plate;
}

std::shared_ptr<Sprite> makeStadiumBackdrop(Point size, double alpha) {
    auto backdrop = std::make_shared<Sprite>();
    Image& stadium = backdrop->add(makeImage("stadium_background_0", size.y / STADIUM_HEIGHT));
    stadium.setPosition((size.x - stadium.width()) / 2, (size.y - stadium.height()) / 2);
    backdrop->add(makeShade(size, alpha));
    return backdrop;
}

std::shared_ptr<TapArea> makeTapScreen(Point size, double alpha) {
    auto area = std::make_shared<TapArea>(BasicMenuConstants::TAP_SCREEN);
    area->add(makeShade(size, alpha));
    return area;
}

} // namespace tormalo

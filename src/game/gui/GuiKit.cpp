#include "game/gui/GuiKit.h"

#include "base/ui/TextHelper.h"
#include "game/engine/Stadium.h"

namespace tormalo {

using namespace ButtonStyleProviderFactory;

namespace {

/// The middle square of the stadium, in its own pixels, which holds the pitch with its boards: a screen shows it whole,
/// as high as it is or, when it is higher than wide, as wide, and the stands around it fill the rest.
constexpr double STADIUM_MIDDLE = 900;

/// The plate's picture without its round ends.
constexpr Rect PLATE_MIDDLE{25, 10, 118, 30};

class StadiumBackdrop : public LayoutGroup {
public:
    explicit StadiumBackdrop(double alpha)
        : stadium_(add(makeStadiumPicture(0))), picture_(Assets::texture("stadium_background_0").frame()) {
        place(makeShade({}, alpha), FILLING);
    }

    void layOut() override {
        const Point room = localBounds().size();
        stadium_.setScale(std::min(room.x, room.y) / STADIUM_MIDDLE);
        const Rect picture = stadium_.transform()(picture_);
        stadium_.setPosition(stadium_.x + (room.x - picture.width) / 2 - picture.x,
                             stadium_.y + (room.y - picture.height) / 2 - picture.y);
        LayoutGroup::layOut();
    }

private:
    Sprite& stadium_;
    Rect picture_; ///< Where the stadium's own picture lies in `stadium_`, the stands beside it.
};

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

std::shared_ptr<LayoutGroup> makeStadiumBackdrop(double alpha) {
    return std::make_shared<StadiumBackdrop>(alpha);
}

std::shared_ptr<TapArea> makeTapScreen(double alpha) {
    auto area = std::make_shared<TapArea>(BasicMenuConstants::TAP_SCREEN, Point{});
    area->place(makeShade({}, alpha), FILLING);
    return area;
}

} // namespace tormalo

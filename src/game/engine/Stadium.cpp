#include "game/engine/Stadium.h"

#include "base/assets/Assets.h"
#include "framework/display/Images.h"

#include <fmt/core.h>

#include <cmath>

namespace tormalo {
namespace {

constexpr int STANDS_PER_SIDE = 2;

} // namespace

std::shared_ptr<Sprite> makeStadiumPicture(int number) {
    auto stadium = std::make_shared<Sprite>();
    const Texture& picture = Assets::texture(fmt::format("stadium_background_{}", number));
    const Texture& stands = Assets::texture(fmt::format("stadium_stands_{}", number));
    // A piece of the stands is one turn of the crowd's pattern and carries on from the picture's right edge. The
    // picture is no whole number of turns wide, so on the left the pieces reach that much under it.
    const double width = stands.frame().width;
    const double underPicture = std::fmod(picture.frame().width, width);
    for (int piece = 0; piece < STANDS_PER_SIDE; ++piece) {
        stadium->add<Image>(stands).x = underPicture - (piece + 1) * width;
        stadium->add<Image>(stands).x = picture.frame().width + piece * width;
    }
    stadium->add<Image>(picture);
    return stadium;
}

} // namespace tormalo

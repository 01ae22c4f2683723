#include "game/engine/Stadium.h"

#include "base/assets/Assets.h"
#include "framework/display/Images.h"

#include <fmt/core.h>

namespace tormalo {
namespace {

/// Where the crowd's pattern begins in the stadium's picture, whose crowd turns once in a tile of the stands.
constexpr Point PATTERN_ORIGIN{20, 0};

/// Enough tiles for a screen of 32:9 beside the stadium, and for one of 9:16 above and below it.
constexpr int FIRST_COLUMN = -3;
constexpr int LAST_COLUMN = 4;
constexpr int FIRST_ROW = -2;
constexpr int LAST_ROW = 9;

bool isWithin(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

} // namespace

std::shared_ptr<Sprite> makeStadiumPicture(int number) {
    auto stadium = std::make_shared<Sprite>();
    const Texture& picture = Assets::texture(fmt::format("stadium_background_{}", number));
    const Texture& crowd = Assets::texture(fmt::format("stadium_crowd_{}", number));
    const Point tile = crowd.frame().size();
    // The picture covers the tiles that would lie wholly under its own crowd.
    for (int row = FIRST_ROW; row <= LAST_ROW; ++row) {
        for (int column = FIRST_COLUMN; column <= LAST_COLUMN; ++column) {
            const Point corner = PATTERN_ORIGIN + tile * Point(column, row);
            if (!isWithin(Rect::between(corner, corner + tile), picture.region))
                stadium->add<Image>(crowd).setPosition(corner.x, corner.y);
        }
    }
    stadium->add<Image>(picture);
    return stadium;
}

} // namespace tormalo

#pragma once
/// The stadium's picture, which the match board and the screens that stand on their own share.

#include "framework/display/Sprite.h"

namespace tormalo {

/// The picture of that stadium with its stands carried on around it, far enough for every shape from 9:16 to 32:9. Its
/// origin is the picture's top left corner, as for the picture alone.
std::shared_ptr<Sprite> makeStadiumPicture(int number);

} // namespace tormalo

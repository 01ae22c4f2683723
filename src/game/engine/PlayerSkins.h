#pragma once
/// Dresses the two shared rigs in a team's jersey and a footballer's head and skin.

#include "framework/spriter/SpriterAnimation.h"

namespace tormalo {

/// Figures whose skins have the same name share their animation data.
struct FieldPlayerSkin : SpriterReplacement {
    FieldPlayerSkin(std::string_view jersey, int head, int skin);
};

struct KeeperSkin : SpriterReplacement {
    KeeperSkin(std::string_view jersey, int head, int skin);
};

} // namespace tormalo

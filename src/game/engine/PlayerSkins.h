#pragma once
/// Dresses the two shared rigs in a team's jersey and a footballer's head and skin.

#include "framework/spriter/SpriterAnimation.h"

namespace tormalo {

/// Figures whose skins have the same name share their animation data.
struct FieldPlayerSkin : SpriterReplacement {
    FieldPlayerSkin(std::string_view jersey, int head, int skin);

    /// The same, as the ball's holder in a clash: the second figure in the cloud is his attacker, whose head and
    /// boots take the place of the rig's stand-in rival.
    FieldPlayerSkin facing(std::string_view rivalJersey, int rivalHead) const;
};

struct KeeperSkin : SpriterReplacement {
    KeeperSkin(std::string_view jersey, int head, int skin);
};

} // namespace tormalo

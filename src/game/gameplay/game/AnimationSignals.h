#pragma once
/// What many figures do at once.

#include "framework/context/Signal.h"
#include "framework/entities/Node.h"
#include "game/gameplay/enum/AniEnum.h"

namespace tormalo {

struct PlayerNode;

struct TeamAnimationVO {
    /// The team's match id.
    int footballTeamId;
    AniEnum aniEnum;
    /// Each player waits a time of his own, so that they do not move like one.
    int maxRandomDelayInMilliSeconds = 300;
};
struct TeamAnimationSignal : Signal<TeamAnimationVO> {};

struct RotatePlayersToBallVO {
    /// Empty for everybody.
    Handle<PlayerNode> playerNode{};
};
struct RotatePlayersToBallSignal : Signal<RotatePlayersToBallVO> {};

} // namespace tormalo

#pragma once
/// What the tutorial may be asked to do, with its model: others start and end it, it drives its own teachings.

#include "base/engine/HexCoordinates.h"
#include "framework/context/Signal.h"
#include "framework/entities/Node.h"
#include "game/gameplay/match/MatchVO.h"
#include "game/tutorial/TutorialModel.h"
#include "platform/Geometry.h"

namespace tormalo {

struct PlayerNode;

/// Makes every teaching fresh and lets the tutorial follow the match.
struct ActivateTutorialSignal : Signal<> {};
struct DeactivateTutorialSignal : Signal<> {};

/// Sent by the end of a tutorial match, however it ends, before the screen that follows is shown.
struct TutorialEndMatchSignal : Signal<EndMatchVO> {};

/// Sets the rules' global modifiers back to what the rules file gives them.
struct ResetTutorialModifiersSignal : Signal<> {};

/// Carry a teaching's name. A start is refused while any teaching is active, a completion unless it names that one.
struct StartTeachingSignal : Signal<std::string> {};
struct MarkTeachingCompleteSignal : Signal<std::string> {};

/// Takes the spotlight, the hint and the trainer off the screen, and lifts the limit on taps.
struct ClearTutorialStepSignal : Signal<> {};

struct ShowTutorialPanelVO {
    std::string text; ///< Already in the player's language.
};
/// A hint near the top of the screen, which replaces the one shown.
struct ShowTutorialPanelSignal : Signal<ShowTutorialPanelVO> {};

/// Each of these three lights one cell and lets taps reach that cell only.
struct ShowPlayerSpotlightSignal : Signal<Handle<PlayerNode>> {};
struct ShowBallSpotlightSignal : Signal<> {};
struct ShowPositionSpotlightSignal : Signal<CubePos> {};

struct ShowSpotlightVO {
    Point pos;  ///< The spot's centre, in board pixels.
    Point size; ///< In design pixels.
};
/// Lights a spot anywhere on the board and leaves the taps as they are.
struct ShowEngineSpotlightSignal : Signal<ShowSpotlightVO> {};

/// Undims the screen at once. The limit on taps stays.
struct RemoveSpotlightSignal : Signal<> {};

} // namespace tormalo

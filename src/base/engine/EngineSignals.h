#pragma once
/// What the game asks of the entity engine, and what the engine's systems report.

#include "framework/entities/Engine.h"
#include "platform/Geometry.h"

namespace tormalo {

struct PathTweenNode;

/// The engine ticks once a frame between these two, after the clocks have advanced. It starts out paused.
struct ResumeEngineSignal : Signal<> {};
struct PauseEngineSignal : Signal<> {};

/// Removes every entity that forms a node of one type: `removeNodes.dispatch(nodeClass<PathTileNode>)`.
struct RemoveNodesSignal : Signal<NodeClass> {};

/// Zooms so that a rectangle of board pixels fits the screen, and centres the span from 0 to its right and bottom
/// edges. A negative x or y is thus a margin.
struct CameraCenterRectSignal : Signal<Rect> {};

/// How far the fingers have moved, in screen pixels.
struct TouchPanSignal : Signal<Point> {};

/// The factor by which two fingers have moved apart.
struct TouchZoomSignal : Signal<double> {};

struct TweenPathStepVO {
    int stepsLeft; ///< 1 before the last step, 0 at the target.
    PathTweenNode& pathTweenNode;
};

/// Comes before the first `TweenPathStepReachedSignal` of a walk whose cells were given as a whole.
struct TweenPathStartFirstStepSignal : Signal<TweenPathStepVO> {};

/// A step is about to start: the walker is still on the cell that he leaves, and his path begins with the next one.
struct TweenPathStepReachedSignal : Signal<TweenPathStepVO> {};

/// The walker has lost his path and its tween, and gets a `PathTargetReachedComponent` once everyone has heard this.
struct TweenPathTargetReachedSignal : Signal<TweenPathStepVO> {};

} // namespace tormalo

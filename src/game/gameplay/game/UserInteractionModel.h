#pragma once
/// The gate between the user's taps and whichever board is shown.

#include "base/engine/HexCoordinates.h"
#include "framework/context/Signal.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tormalo {

struct CutsceneStateChangedSignal : Signal<bool> {};

class UserInteractionModel {
public:
    explicit UserInteractionModel(CutsceneStateChangedSignal& cutsceneStateChanged)
        : cutsceneStateChanged_(cutsceneStateChanged) {}

    /// While set, every tap on the board is ignored.
    bool playerSelectionLocked = false;

    /// The only cells that may be tapped, if there is such a limit.
    std::optional<std::vector<CubePos>> allowedTiles;

    bool isTileAllowed(CubePos tilePos) const {
        return !allowedTiles || std::ranges::count(*allowedTiles, tilePos) > 0;
    }

    /// The board plays a scripted sequence, such as a goal and the walk back.
    bool isCutscene() const { return isCutscene_; }

    /// Announces a real change only. The end of a cutscene resumes play.
    void setCutscene(bool isCutscene) {
        if (std::exchange(isCutscene_, isCutscene) != isCutscene)
            cutsceneStateChanged_.dispatch(isCutscene);
    }

    /// Drops the lock and the cutscene of a board that has gone. Nothing is announced, as there is no play to resume.
    void reset() {
        playerSelectionLocked = false;
        isCutscene_ = false;
    }

private:
    CutsceneStateChangedSignal& cutsceneStateChanged_;
    bool isCutscene_ = false;
};

} // namespace tormalo

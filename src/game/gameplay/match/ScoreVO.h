#pragma once
/// The score of a match. Its four fields are also saved, with the tournament and the history progress.

#include <string>

namespace tormalo {

struct ScoreVO {
    /// The goals of a penalty shoot-out count too.
    int home = 0;
    int guest = 0;
    /// The match went into extra time and no further.
    bool inExtra = false;
    /// The match went on to a shoot-out.
    bool onPenalties = false;

    bool isTied() const { return home == guest; }
    int goalsShot() const { return home + guest; }

    /// "2:1"
    std::string getResultAsString() const { return std::to_string(home) + ":" + std::to_string(guest); }

    /// "2:1", or "5:4 op" after a shoot-out.
    std::string toString() const { return getResultAsString() + (onPenalties ? " op" : ""); }

    bool operator==(const ScoreVO&) const = default;
};

} // namespace tormalo

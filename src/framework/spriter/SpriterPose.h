#pragma once
/// Works out where the pictures of an animation are at one time.

#include "framework/spriter/SpriterProject.h"

#include <span>

namespace tormalo::spriter {

/// Wraps the time of a looping animation and stops any other at its end, in whole milliseconds.
int timeWithin(const Animation& animation, double milliseconds);

/// Takes all the memory that its project can need at the start.
class Pose {
public:
    struct Part {
        int file;
        Transform transform; ///< From the picture's top left corner to the figure.
        double alpha;
    };

    explicit Pose(const Project& project);

    /// `time` lies within the animation, which is one of the project's.
    void set(const Animation& animation, int time);

    /// Back to front.
    std::span<const Part> parts() const { return parts_; }

private:
    struct Bone {
        SpatialInfo info;
        Transform transform;
    };

    SpatialInfo unmapFromParent(const SpatialInfo& info, int parent) const;

    const Project& project_;
    std::vector<Bone> bones_;
    std::vector<Part> parts_;
};

} // namespace tormalo::spriter

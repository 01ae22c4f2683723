/*
 * Blends keyframes into a list of placed pictures for one moment. `Pose::set` takes the mainline
 * key in force, resolves its references to timeline keys blended with the ones that follow, and
 * carries the results from the parent bone's space into the figure's. Bones are placed before
 * pictures, because both look up their parents in `bones_`.
 */
#include "framework/spriter/SpriterPose.h"

#include <numbers>

namespace tormalo::spriter {
namespace {

constexpr double FULL_TURN = 360;

template <class Value>
Value linear(Value a, Value b, double t) {
    return a + (b - a) * t;
}

// A Bézier curve made of repeated `linear`. With a = 0, b = 0, c = 1 and t = 0.5 the inner values
// are 0 and 0.5, and the result is 0.25.
double quadratic(double a, double b, double c, double t) {
    return linear(linear(a, b, t), linear(b, c, t), t);
}

double cubic(double a, double b, double c, double d, double t) {
    return linear(quadratic(a, b, c, t), quadratic(b, c, d, t), t);
}

/// A positive spin always turns anticlockwise; a negative one turns clockwise unless the other way is shorter.
double angleLinear(double from, double to, int spin, double t) {
    if (spin == 0)
        return from;
    // From 350 to 10 with spin 1 the target becomes 370, so halfway is 360; from 10 to 350 with
    // spin -1 it becomes -10, so halfway is 0.
    if (spin > 0 && to < from)
        to += FULL_TURN;
    else if (spin < 0 && to - from >= FULL_TURN / 2)
        to -= FULL_TURN;
    return linear(from, to, t);
}

/// The share of the way from one key to the next.
double getTWithNextKey(const TimelineKey& key, int nextKeyTime, int time) {
    // Two keys at the same time would otherwise lead to a division by zero.
    if (key.curveType == CurveType::INSTANT || key.time == nextKeyTime)
        return 0;
    const double elapsed = static_cast<double>(time - key.time) / (nextKeyTime - key.time);
    switch (key.curveType) {
    case CurveType::QUADRATIC: return quadratic(0, key.c1, 1, elapsed);
    case CurveType::CUBIC: return cubic(0, key.c1, key.c2, 1, elapsed);
    default: return elapsed;
    }
}

const MainlineKey& mainlineKeyFromTime(const Animation& animation, int time) {
    // The first key also serves any time before it, and `readAnimation` has made sure that there
    // is one. Stopping early relies on ascending times.
    const MainlineKey* found = &animation.mainlineKeys.front();
    for (const MainlineKey& key : animation.mainlineKeys) {
        if (key.time <= time)
            found = &key;
        if (key.time >= time)
            break;
    }
    return *found;
}

TimelineKey keyFromRef(const Animation& animation, const MainlineKey& mainKey, const Ref& ref, int time) {
    const TimeLine& timeline = animation.timelines[ref.timeline];
    TimelineKey key = timeline[ref.key];
    const bool isLast = ref.key + 1 == std::ssize(timeline);
    if (mainKey.isInstant || timeline.size() == 1 || (isLast && !animation.isLooping))
        return key;

    const TimelineKey& next = timeline[isLast ? 0 : ref.key + 1];
    // In a loop the last key leads to the first one, a length later: with a length of 1000, a last
    // key at 800, a first at 0 and a time of 900, the next key counts as 1000 and `elapsed` is
    // 0.5.
    const double t = getTWithNextKey(key, next.time < key.time ? next.time + animation.length : next.time, time);
    key.info = {.position = linear(key.info.position, next.info.position, t),
                .scale = linear(key.info.scale, next.info.scale, t),
                .angle = angleLinear(key.info.angle, next.info.angle, key.spin, t),
                .alpha = linear(key.info.alpha, next.info.alpha, t)};
    key.pivot = linear(key.pivot, next.pivot, t);
    return key;
}

/// The display's angles are radians and run clockwise.
Transform placing(const SpatialInfo& info, Point pivot = {0, 0}) {
    return Transform::placing(info.position, info.scale, -info.angle * 2 * std::numbers::pi / FULL_TURN, pivot);
}

} // namespace

int timeWithin(const Animation& animation, double milliseconds) {
    // `fmod` by 0 gives no number, which cannot be converted to an int.
    if (animation.length == 0)
        return 0;
    return static_cast<int>(animation.isLooping ? std::fmod(milliseconds, animation.length)
                                                : std::min<double>(milliseconds, animation.length));
}

Pose::Pose(const Project& project) : project_(project) {
    for (const Animation& animation : project.animations) {
        for (const MainlineKey& key : animation.mainlineKeys) {
            // `reserve` never shrinks, so the largest key of all the animations decides.
            bones_.reserve(key.boneRefs.size());
            parts_.reserve(key.objectRefs.size());
        }
    }
}

void Pose::set(const Animation& animation, int time) {
    const MainlineKey& mainKey = mainlineKeyFromTime(animation, time);
    bones_.clear();
    for (const Ref& ref : mainKey.boneRefs) {
        const SpatialInfo info = unmapFromParent(keyFromRef(animation, mainKey, ref, time).info, ref.parent);
        bones_.push_back({info, placing(info)});
    }
    parts_.clear();
    for (const Ref& ref : mainKey.objectRefs) {
        const TimelineKey key = keyFromRef(animation, mainKey, ref, time);
        if (key.file == NONE)
            continue;
        const File& file = project_.files[key.file];
        // Pivots are measured up from the bottom, but the picture down from its top: for a file of
        // 40 by 60 a pivot of (0.5, 0.25) is the point (20, 45).
        const Point pivot = key.useDefaultPivot ? file.pivot : key.pivot;
        const SpatialInfo info = unmapFromParent(key.info, ref.parent);
        parts_.push_back({key.file, placing(info, Point{pivot.x, 1 - pivot.y} * file.size), info.alpha});
    }
}

/// Scales are multiplied and angles added, so a child of a squashed bone is never sheared.
SpatialInfo Pose::unmapFromParent(const SpatialInfo& info, int parent) const {
    if (parent == NONE)
        return info;
    // The bone's values already include its own ancestors, so one step reaches the figure.
    const Bone& bone = bones_[parent];
    return {.position = bone.transform(info.position),
            .scale = info.scale * bone.info.scale,
            .angle = info.angle + bone.info.angle,
            .alpha = info.alpha * bone.info.alpha};
}

} // namespace tormalo::spriter

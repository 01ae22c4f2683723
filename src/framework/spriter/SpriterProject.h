#pragma once
/// A project of the Spriter editor, as read from its SCML file. Times are milliseconds, y points down, and angles are
/// degrees anticlockwise.

#include "platform/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace tormalo {

class XmlElement;

namespace spriter {

inline constexpr int NONE = -1;

struct File {
    std::string name; ///< Without ".png".
    Point size;
    Point pivot; ///< Shares of the size, from the bottom left corner.
};

/// Where a bone or a picture is, as seen from its parent.
struct SpatialInfo {
    Point position{0, 0};
    Point scale{1, 1};
    double angle = 0;
    double alpha = 1;
};

enum class CurveType { INSTANT, LINEAR, QUADRATIC, CUBIC };

/// Its curve and its spin lead to the next key.
struct TimelineKey {
    int time = 0;
    CurveType curveType = CurveType::LINEAR;
    double c1 = 0;
    double c2 = 0;
    int spin = 1;
    SpatialInfo info;

    int file = NONE; ///< Its place in the project's files; bones, boxes and points have none.
    bool useDefaultPivot = true;
    Point pivot{0, 1};
};

using TimeLine = std::vector<TimelineKey>;

/// All three are places in lists: the parent among the bones of the same mainline key, before this one.
struct Ref {
    int parent = NONE;
    int timeline = 0;
    int key = 0;
};

/// What the figure is made of from this time on. The objects are in drawing order.
struct MainlineKey {
    int time = 0;
    bool isInstant = false;
    std::vector<Ref> boneRefs;
    std::vector<Ref> objectRefs;
};

struct Animation {
    std::string name;
    int length = 0;
    bool isLooping = true;
    std::vector<MainlineKey> mainlineKeys;
    std::vector<TimeLine> timelines;
};

/// Holds the animations of the first entity, which is the one that is played.
struct Project {
    /// Checks every reference, so that nothing can go wrong when the project is played.
    explicit Project(const XmlElement& root);

    std::vector<File> files; ///< Of all folders.
    std::vector<Animation> animations;

    const Animation* findAnimation(std::string_view name) const;
};

} // namespace spriter
} // namespace tormalo

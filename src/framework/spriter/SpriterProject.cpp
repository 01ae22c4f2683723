/*
 * Reads the document into plain lists and turns references into checked indices, so that playing
 * needs no search by id. Files come first, then each animation's timelines, then its mainline
 * keys, as each stage is checked against the sizes of the one before. The small readers supply
 * defaults for absent attributes, and an index out of range ends in `fail`, which the code relies
 * on not to return.
 */
#include "framework/spriter/SpriterProject.h"

#include "framework/util/Xml.h"

#include <fmt/core.h>

#include <limits>

namespace tormalo::spriter {
namespace {

/// For each folder, the places of its files in the project.
using Folders = std::vector<std::vector<int>>;

/// The editor leaves out whatever has its default value.
double real(const XmlElement& element, std::string_view name, double fallback = 0) {
    return element.find<double>(name).value_or(fallback);
}

int whole(const XmlElement& element, std::string_view name, int fallback = 0) {
    constexpr int LIMIT = std::numeric_limits<int>::max() / 2; // A time and a length can still be added.
    const double value = real(element, name, fallback);
    // Checked before the cast, since converting a double that an int cannot hold is undefined. The
    // cast cuts fractions off towards zero: 33.9 becomes 33.
    if (std::abs(value) > LIMIT)
        element.fail(fmt::format("has too large a \"{}\"", name));
    return static_cast<int>(value);
}

std::string word(const XmlElement& element, std::string_view name) {
    return element.find<std::string>(name).value_or("");
}

/// Folders, files, timelines, keys and bones are named by their places in the document, whatever their ids.
int place(const XmlElement& element, std::string_view name, std::size_t count, int fallback = 0) {
    const int index = whole(element, name, fallback);
    // The fallback is also the lowest index allowed. With `NONE` and a count of 2, the values -1,
    // 0 and 1 pass; with a fallback of 0 and a count of 0 even an absent attribute fails.
    if (index < fallback || index >= static_cast<int>(count))
        element.fail(fmt::format("refers to {} {}, which is not there", name, index));
    return index;
}

// A missing or unknown curve name counts as linear.
CurveType curveTypeOf(const XmlElement& key) {
    const std::string name = word(key, "curve_type");
    if (name == "instant")
        return CurveType::INSTANT;
    if (name == "quadratic")
        return CurveType::QUADRATIC;
    return name == "cubic" ? CurveType::CUBIC : CurveType::LINEAR;
}

File readFile(const XmlElement& file) {
    const std::string name = word(file, "name");
    // Without ".png" `rfind` gives `npos`, and `substr` keeps the whole name.
    return {.name = name.substr(0, name.rfind(".png")),
            .size = {real(file, "width"), real(file, "height")},
            .pivot = {real(file, "pivot_x"), real(file, "pivot_y")}};
}

SpatialInfo readSpatialInfo(const XmlElement& object) {
    // Only y is turned over here; the angle stays anticlockwise until the pose is placed.
    return {.position = {real(object, "x"), -real(object, "y")},
            .scale = {real(object, "scale_x", 1), real(object, "scale_y", 1)},
            .angle = real(object, "angle"),
            .alpha = real(object, "a", 1)};
}

void readPicture(const XmlElement& object, const Folders& folders, TimelineKey& key) {
    const std::vector<int>& folder = folders[place(object, "folder", folders.size())];
    key.file = folder[place(object, "file", folder.size())];
    const auto pivotX = object.find<double>("pivot_x");
    const auto pivotY = object.find<double>("pivot_y");
    // One pivot attribute is enough to override the file's pivot; the other then keeps the key's
    // own default, 0 for x or 1 for y.
    key.useDefaultPivot = !pivotX && !pivotY;
    key.pivot = {pivotX.value_or(key.pivot.x), pivotY.value_or(key.pivot.y)};
}

TimeLine readTimeline(const XmlElement& timeline, const Folders& folders) {
    const std::string type = word(timeline, "object_type");
    const bool isBone = type == "bone";
    // Boxes and points get no file, so `Pose::set` passes over them. An absent type counts as a
    // sprite.
    const bool isSprite = !isBone && type != "box" && type != "point";
    TimeLine keys;
    for (const XmlElement& key : timeline.children("key")) {
        const XmlElement object = key.child(isBone ? "bone" : "object");
        keys.push_back({.time = whole(key, "time"),
                        .curveType = curveTypeOf(key),
                        .c1 = real(key, "c1"),
                        .c2 = real(key, "c2"),
                        .spin = whole(key, "spin", 1),
                        .info = readSpatialInfo(object)});
        if (isSprite)
            readPicture(object, folders, keys.back());
    }
    return keys;
}

Ref readRef(const XmlElement& ref, const std::vector<TimeLine>& timelines, std::size_t bonesSoFar) {
    // Read first, because the bound for the key is the length of this timeline.
    const int timeline = place(ref, "timeline", timelines.size());
    return {.parent = place(ref, "parent", bonesSoFar, NONE),
            .timeline = timeline,
            .key = place(ref, "key", timelines[timeline].size())};
}

MainlineKey readMainlineKey(const XmlElement& key, const std::vector<TimeLine>& timelines) {
    MainlineKey read{.time = whole(key, "time"), .isInstant = curveTypeOf(key) == CurveType::INSTANT};
    // The count passed is that of the bones read so far, so no bone can name itself or a later one
    // as its parent. This is what lets `Pose::set` place the bones in a single pass.
    for (const XmlElement& ref : key.children("bone_ref"))
        read.boneRefs.push_back(readRef(ref, timelines, read.boneRefs.size()));
    for (const XmlElement& ref : key.children("object_ref"))
        read.objectRefs.push_back(readRef(ref, timelines, read.boneRefs.size()));
    return read;
}

Animation readAnimation(const XmlElement& animation, const Folders& folders) {
    // A "looping" other than "true" turns looping off, while an absent one leaves it on.
    Animation read{.name = word(animation, "name"),
                   .length = whole(animation, "length"),
                   .isLooping = animation.find<std::string>("looping").value_or("true") == "true"};
    if (read.length < 0)
        animation.fail("has a length below 0");
    for (const XmlElement& timeline : animation.children("timeline"))
        read.timelines.push_back(readTimeline(timeline, folders));
    for (const XmlElement& key : animation.child("mainline").children("key"))
        read.mainlineKeys.push_back(readMainlineKey(key, read.timelines));
    // `mainlineKeyFromTime` takes the front key without checking for an empty list.
    if (read.mainlineKeys.empty())
        animation.child("mainline").fail("lacks <key>");
    return read;
}

} // namespace

Project::Project(const XmlElement& root) {
    Folders folders;
    for (const XmlElement& folder : root.children("folder")) {
        // An empty folder takes a place too, or the folders after it would be misnumbered.
        folders.emplace_back();
        for (const XmlElement& file : folder.children("file")) {
            // With two files in folder 0, file 0 of folder 1 gets place 2.
            folders.back().push_back(static_cast<int>(files.size()));
            files.push_back(readFile(file));
        }
    }
    for (const XmlElement& animation : root.child("entity").children("animation"))
        animations.push_back(readAnimation(animation, folders));
}

const Animation* Project::findAnimation(std::string_view name) const {
    // The first of equal names wins. `Spriter` keeps the pointer and compares it, so the list must
    // not change while clips use it.
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

} // namespace tormalo::spriter

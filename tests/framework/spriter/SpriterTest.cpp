/*
 * Writes small Spriter documents as text, poses them at chosen times and compares the placed
 * pictures with numbers worked out by hand. The pose tests go from scml or twoKeys through poseAt
 * to a list of parts; the documents have y pointing up, the resulting transforms have it pointing
 * down. The clip tests share a fixture that is its own Graphics, and drive a Spriter by play
 * followed by advanceTime. The last test uses the game's own rigs.
 */
#include "framework/spriter/Spriter.h"

#include "base/assets/AssetsSpriter.h"
#include "framework/util/Xml.h"
#include "support/GameTest.h"

#include <numbers>

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The folders' and files' ids are not their places.
XmlDocument scml(std::string_view animations) {
    // The entity stands on the fourth line of this text, so the faults tested below are expected
    // at Rig.scml:4. A line added above it would break those expectations.
    return {"Rig.scml", fmt::format(R"(<spriter_data>
        <folder id="7"><file id="3" name="body.png" width="40" height="80" pivot_x="0" pivot_y="1"/></folder>
        <folder id="2"><file id="1" name="arms/arm.png" width="40" height="80" pivot_x="0.5"/></folder>
        <entity>{}</entity></spriter_data>)",
                                    animations)};
}

/// One picture, with keys at 0 and at 500 of its 1000 ms.
std::string twoKeys(std::string_view animation, std::string_view firstKey, std::string_view from, std::string_view to,
                    std::string_view mainKey = "") {
    return fmt::format(R"(<animation length="1000" {}>
        <mainline><key {}><object_ref/></key><key time="500"><object_ref key="1"/></key></mainline>
        <timeline><key {}><object {}/></key><key time="500"><object {}/></key></timeline></animation>)",
                       animation, mainKey, firstKey, from, to);
}

// The time goes through timeWithin first, which wraps or limits it. The parts are copied out
// because the project and the pose end with this call.
std::vector<spriter::Pose::Part> poseAt(const std::string& animation, double time) {
    const spriter::Project project(scml(animation).root());
    spriter::Pose pose(project);
    pose.set(project.animations[0], spriter::timeWithin(project.animations[0], time));
    return {pose.parts().begin(), pose.parts().end()};
}

/// Anticlockwise, from 0 up to 360.
double angleOf(const Transform& transform) {
    // With y pointing down atan2 grows clockwise, so it is taken away from 360. An atan2 of -100
    // gives 460, which fmod folds to 100, and an atan2 of 0 gives 360, which becomes 0.
    return std::fmod(360 - std::atan2(transform.b, transform.a) * 180 / std::numbers::pi, 360);
}

TEST(SpriterPose, KeysAreJoinedByTheirCurves) {
    struct Case {
        const char* animation;
        const char* key;
        const char* mainKey;
        double time;
        double x;
    };
    // When looping, the last key runs back to the first: at 900 ms, 400 of the last 500 ms have
    // passed, so x is 500 - 0.8 * 500 = 100, and 1150 wraps to 150. Without looping the last key
    // holds. Fractions of a millisecond are dropped, hence 16 for 16.7. Halfway, the quadratic
    // curve gives 0.25 of 500, the cubic one 0.375 + 0.1875 + 0.125 = 0.6875 of it, and an unknown
    // curve counts as linear.
    for (const auto& [animation, key, mainKey, time, x] : std::vector<Case>{
             {"", "", "", 16.7, 16},
             {"", "", "", 900, 100},
             {"", "", "", 1150, 150},
             {R"(looping="false")", "", "", 900, 500},
             {R"(looping="false")", "", "", 1150, 500},
             {"", R"(curve_type="instant")", "", 499, 0},
             {"", R"(curve_type="instant")", "", 500, 500},
             {"", "", R"(curve_type="instant")", 250, 0},
             {"", "", R"(time="100")", 50, 50},
             {"", R"(time="500")", "", 250, 0},
             {"", R"(curve_type="quadratic" c1="0")", "", 250, 125},
             {"", R"(curve_type="cubic" c1="1" c2="0.5")", "", 250, 343.75},
             {"", R"(curve_type="wobbly")", "", 250, 250},
         })
        EXPECT_NEAR(poseAt(twoKeys(animation, key, "", R"(x="500")", mainKey), time).at(0).transform.tx, x, 1e-9)
            << animation << key << mainKey << " at " << time;
}

TEST(SpriterPose, TheSpinSaysWhichWayToTurn) {
    // 125 ms is a quarter of the way between the keys. With spin 1, 350 to 10 is a turn of 20
    // degrees through 0 and gives 355, while 30 to 10 is a turn of 340 and gives 30 + 85 = 115.
    // Spin 0 keeps the first angle.
    for (const auto [spin, from, to, atQuarter] : std::vector<std::array<int, 4>>{
             {1, 350, 10, 355}, {-1, 10, 350, 5}, {-1, 10, 30, 15}, {1, 30, 10, 115}, {0, 10, 90, 10}}) {
        const auto parts = poseAt(twoKeys("", fmt::format(R"(spin="{}")", spin), fmt::format(R"(angle="{}")", from),
                                          fmt::format(R"(angle="{}")", to)),
                                  125);
        EXPECT_NEAR(angleOf(parts.at(0).transform), atQuarter, 1e-9) << spin << " from " << from << " to " << to;
    }
}

TEST(SpriterPose, APivotIsTheFilesUnlessTheKeyHasItsOwn) {
    const auto cornerOf = [](std::string_view from, std::string_view to) {
        return poseAt(twoKeys("", "", from, to), 250).at(0).transform(Point{0, 0});
    };
    // The key names the second folder by its place and takes that file's pivot: 0.5 across, and 0
    // up from the bottom because the file leaves pivot_y out. The corner is thus 20 left and the
    // full 80 above. The second key's pivot_x is not blended in.
    EXPECT_EQ(cornerOf(R"(folder="1")", R"(pivot_x="1")"), Point(-20, -80));
    // A first key with its own pivot is blended with the second, which counts as 0 and 1. Halfway
    // the pivot is 0.25 and 0.75, so the corner is 0.25 * 40 to the left and (1 - 0.75) * 80
    // above.
    EXPECT_EQ(cornerOf(R"(folder="1" pivot_x="0.5" pivot_y="0.5")", ""), Point(-10, -20));
}

TEST(SpriterPose, PicturesHangOnTheirBones) {
    const auto parts = poseAt(R"(<animation>
        <mainline><key>
          <bone_ref timeline="0"/><bone_ref timeline="1" parent="0"/>
          <object_ref timeline="3" parent="1"/><object_ref timeline="2" parent="1"/>
        </key></mainline>
        <timeline object_type="bone"><key><bone x="100" y="-50" angle="90" scale_x="2" scale_y="2" a="0.5"/></key></timeline>
        <timeline object_type="bone"><key><bone x="4"/></key></timeline>
        <timeline><key><object x="6" angle="10" a="0.5"/></key></timeline>
        <timeline object_type="point"><key><object/></key></timeline></animation>)",
                              0);
    ASSERT_EQ(parts.size(), 1U);
    const Transform& placed = parts[0].transform;
    // The child bone's 4 and the picture's 6 are doubled by the root's scale and turned upwards by
    // its 90 degrees. That puts the picture 20 above the root, at -50 + 20 = -30 in the document
    // and 30 in the transform.
    EXPECT_NEAR(placed.tx, 100, 1e-9);
    EXPECT_NEAR(placed.ty, 30, 1e-9);
    EXPECT_NEAR(angleOf(placed), 100, 1e-9);
    EXPECT_NEAR(std::hypot(placed.c, placed.d), 2, 1e-9);
    EXPECT_EQ(parts[0].alpha, 0.25);
}

TEST(SpriterProject, AFaultNamesItsFileAndElement) {
    const auto with = [](std::string_view refs, std::string_view key) {
        return fmt::format("<animation><mainline>{}</mainline><timeline><key>{}</key></timeline></animation>", refs,
                           key);
    };
    for (const auto& [animation, fault] : std::vector<std::pair<std::string, std::string>>{
             {with("", "<object/>"), "<mainline> lacks <key>"},
             {with("<key/>", "<bone/>"), "<key> lacks <object>"},
             {with("<key/>", R"(<object folder="2"/>)"), "<object> refers to folder 2"},
             {with("<key/>", R"(<object file="-1"/>)"), "<object> refers to file -1"},
             {with("<key/>", R"(<object x="left"/>)"), R"(<object> cannot have "left" as "x")"},
             {with(R"(<key time="1e12"/>)", "<object/>"), R"(<key> has too large a "time")"},
             {with(R"(<key><object_ref timeline="1"/></key>)", "<object/>"), "<object_ref> refers to timeline 1"},
             {with(R"(<key><object_ref key="1"/></key>)", "<object/>"), "<object_ref> refers to key 1"},
             {with(R"(<key><bone_ref parent="0"/></key>)", "<object/>"), "<bone_ref> refers to parent 0"},
         })
        EXPECT_THAT([&animation = animation] { spriter::Project(scml(animation).root()); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("Rig.scml:4: " + fault)));
}

/// Both animations move their picture to the right by a pixel a millisecond, for half a second.
struct SpriterClip : testing::Test, Graphics {
    // The order of these members matters: the rig is built from the atlas and the clip from the
    // rig. The Graphics base is complete before them, which lets makeAtlas pass on *this.
    TextureAtlas atlas = makeAtlas();
    SpriterAnimation rig{"Rig",
                         scml(twoKeys(R"(name="run")", "", "", R"(x="500")") +
                              twoKeys(R"(name="kick" looping="false")", "", "", R"(x="500")"))
                             .root(),
                         atlas};
    Spriter clip{rig};
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };

    TextureAtlas makeAtlas() {
        std::string page = R"(<atlas><page image="page.png" width="64" height="64" opaque="false">)";
        for (const char* name : {"body", "body_red", "arm"})
            page += fmt::format(R"(<texture name="{}" x="0" y="0" width="8" height="8" left="0" top="0" density="1"
                                            frameWidth="8" frameHeight="8"/>)",
                                name);
        return {XmlDocument("atlas.xml", page + "</page></atlas>").root(), "", *this, 1, Shrinking::MUCH};
    }

    // The picture's pivot is on its left edge, so the left side of the bounds is the animated x
    // itself. The times used are multiples of an eighth of a second, which binary numbers hold
    // exactly, so EXPECT_EQ will do.
    double xAfter(double seconds) {
        clip.advanceTime(seconds);
        return clip.localBounds().x;
    }

    PageId loadPage(const std::string& /*file*/, double /*sharpness*/, Shrinking /*shrinking*/) override {
        return PageId{1};
    }
    void sharpen(PageId /*page*/, double /*sharpness*/) override {}
    std::optional<Picture> decodePage(std::string_view /*bytes*/, int /*maxSide*/) override { return {}; }
    void releasePage(PageId /*page*/) override {}
    bool isLoading() const override { return false; }
};

TEST_F(SpriterClip, ARunningAnimationGoesOnUnlessItIsForcedToStartAgain) {
    clip.play("run", "kick", count);
    EXPECT_TRUE(clip.localBounds().isEmpty());
    EXPECT_EQ(xAfter(2.125), 125);
    EXPECT_EQ(calls, 0);

    clip.play("run");
    clip.play("dance");
    EXPECT_EQ(xAfter(0.125), 250);

    clip.play("run", {}, {}, true);
    clip.playbackSpeed = 3;
    EXPECT_EQ(xAfter(0.125), 375);
}

TEST_F(SpriterClip, AtItsEndItPlaysOnOrCallsBackOnceOrHides) {
    clip.play("kick", "run", count);
    // The step that reaches the end still shows the last pose of "kick", and "run" begins at 0
    // with the next one. An animation to follow takes the place of the callback.
    EXPECT_EQ(xAfter(1), 500);
    EXPECT_EQ(xAfter(0.125), 125);
    EXPECT_EQ(clip.currentAnimationName(), "run");
    EXPECT_EQ(calls, 0);

    clip.play("kick", {}, count);
    clip.advanceTime(1);
    EXPECT_EQ(xAfter(1), 500);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(clip.visible);

    // An animation that has ended starts from 0 without being forced. With neither a successor nor
    // a callback, the clip hides at the end until it is played again.
    clip.play("kick");
    EXPECT_EQ(xAfter(0.25), 250);
    clip.advanceTime(0.75);
    EXPECT_FALSE(clip.visible);

    clip.play("kick");
    EXPECT_TRUE(clip.visible);
    EXPECT_EQ(xAfter(0.125), 125);
}

TEST_F(SpriterClip, ACallbackMayPlayAgainAndAnotherClipsEndRestartsNothing) {
    Spriter other(rig);
    other.play("kick", {}, [&] { other.play("kick", {}, count); });
    clip.play("kick");
    clip.advanceTime(0.125);
    other.advanceTime(1);
    // Both clips play the same rig, so the end must be remembered per clip: the other's end leaves
    // this one running, from 125 on to 250.
    clip.play("kick");
    EXPECT_EQ(xAfter(0.125), 250);

    other.advanceTime(0.5);
    EXPECT_EQ(calls, 0);
    other.advanceTime(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(SpriterClip, ASkinSwapsTexturesAndSharesTheProject) {
    // Replacements are followed in a chain, from body over shirt to body_red, so shirt needs no
    // texture. The keys are file names with their folder but without the extension.
    const auto skinned = rig.replace({"Red", {{"body", "shirt"}, {"shirt", "body_red"}, {"arms/arm", "arm"}}});
    EXPECT_EQ(skinned.textureOf(0), atlas.findTexture("body_red"));
    EXPECT_EQ(skinned.textureOf(1), atlas.findTexture("arm"));
    EXPECT_EQ(&skinned.project(), &rig.project());
    EXPECT_EQ(rig.textureOf(0), atlas.findTexture("body"));
    EXPECT_EQ(rig.textureOf(1), atlas.findTexture("arm"));

    // A missing picture leaves its part out of the figure, and says so.
    ProblemCollector problems;
    const auto winged = rig.replace({"Winged", {{"body", "body_red"}, {"arms/arm", "wing"}}});
    EXPECT_EQ(winged.textureOf(0), atlas.findTexture("body_red"));
    EXPECT_EQ(winged.textureOf(1), nullptr);
    EXPECT_THAT(
        problems.take(),
        ElementsAre(HasSubstr(R"(The skin Winged of Rig.scml puts "wing" in the place of <file name="arms/arm">)")));
}

TEST_F(GameTest, TheRigsAreLoadedAndASkinIsMadeOncePerName) {
    for (const char* name : {"Cutscenes", "Missions", "Booster"}) {
        const SpriterAnimation& rig = AssetsSpriter::getSpriterAnimation(name);
        for (int file = 0; file < std::ssize(rig.project().files); ++file)
            EXPECT_NE(rig.textureOf(file), nullptr) << name << ": " << rig.project().files[file].name;
    }
    const SpriterAnimation& skin = AssetsSpriter::createAnimation("Keeper", {"Skin", {{"body", "body_red"}}});
    EXPECT_NE(skin.textureOf(0), nullptr);
    // The skin's name alone decides: the first skin comes back although this call names another
    // rig and no replacements. Different contents need a different name.
    EXPECT_EQ(&AssetsSpriter::createAnimation("FieldPlayer", {"Skin", {}}), &skin);
    EXPECT_THROW(AssetsSpriter::createAnimation("Referee", {"Stripes", {}}), std::runtime_error);
}

} // namespace
} // namespace tormalo

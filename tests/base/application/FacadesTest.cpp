/*
 * Exercises the static helpers of the base layer on a virtual device of 1280x720: pixels, texts,
 * random draws, rounding and sounds, with the settings reader beside them. The fixture brings up a
 * runtime on the device, and the tests then call static functions without handing it over.
 * Complaints land in a collector and sounds in the device's recorder, where the tests read them
 * back.
 */
#include "base/application/App.h"
#include "base/loca/Loca.h"
#include "base/sound/Sounds.h"
#include "base/util/MathBase.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The device comes first because the runtime is built from it; destruction runs the other way
// round.
struct Facades : testing::Test {
    VirtualDevice device{{.screenSize = {1280, 720}}};
    Runtime runtime{device, {}};
    ProblemCollector problems;
};

TEST_F(Facades, DesignPixelsAreScaledByTheTighterSideAndCutTowardZero) {
    // 150 giving 168 puts the factor between 1.12 and 1.127, so -3 becomes about -3.4; rounding
    // down would give -4.
    EXPECT_EQ(App::scaledPixel(150), 168);
    EXPECT_EQ(App::scaledPixel(-3), -3);
}

TEST_F(Facades, TextsAreReadAndFilledIn) {
    // The line without an equals sign is passed over, the space before a key is dropped, and the
    // later WIN GAME wins.
    Loca::setTexts("en.txt", "A heading\n WIN GAME = old\nWIN GAME = {0}, {0} {1} {2} {x\r\nEMPTY =\n");
    // Filling in is a single pass: the {1} that came in as an argument is not filled again, and
    // {2}, which has no argument, stays.
    EXPECT_EQ(Loca::getString("WIN GAME", "{1}", 45), "{1}, {1} 45 {2} {x");
    // An empty text counts as missing: the key comes back with a star, and one problem is
    // recorded.
    EXPECT_EQ(Loca::getString("EMPTY"), "*EMPTY");
    EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("EMPTY")));
    // A text that held one would be cut there.
    EXPECT_THAT([] { Loca::setTexts("en.txt", "A = b\nCUT = b=c\n"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("en.txt:2: the text of CUT holds an equals sign")));
}

TEST(Loca, ChoosesTheFirstPreferredLanguageOnOffer) {
    const std::vector<std::string> offered{"de_DE", "fr_FR", "pt_BR"};
    const auto chosen = [&](const std::vector<std::string>& wishes) {
        return Loca::chooseLocale(wishes, offered, "en_US");
    };
    // The order of the wishes decides, not that of the offer: ja is not offered, and fr-CA matches
    // fr_FR by language before de gets its turn.
    EXPECT_EQ(chosen({"ja", "fr-CA", "de"}), "fr_FR");
    EXPECT_EQ(chosen({"PT_pt.UTF-8"}), "pt_BR");
    EXPECT_EQ(chosen({"ja_JP"}), "en_US");
}

TEST_F(Facades, AShuffleGivesEveryOrderEquallyOften) {
    std::map<std::string, int> counts;
    // 24000 draws over 6 orders make 4000 each. A shuffle that swaps each place with any of the
    // three would give some orders about 4444 and others 3556, well outside the 200 allowed.
    for (int i = 0; i < 24000; ++i) {
        std::string letters = "abc";
        MathBase::shuffle(letters);
        ++counts[letters];
    }
    EXPECT_EQ(counts.size(), 6U);
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 4000, 200) << order;
}

TEST_F(Facades, ExcludedDrawsAndRoundedHalves) {
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(MathBase::randExclude(1, 3, std::array{1, 2}), 3);
    // With the whole range excluded, a value of the range still comes back.
    EXPECT_EQ(MathBase::randExclude(1, 1, std::array{1}), 1);
    // 2.25 is exact in binary, so it is a true half; halves go toward the larger number, below
    // zero too.
    EXPECT_EQ(MathBase::round(2.25, 1), 2.3);
    EXPECT_EQ(MathBase::round(-2.25, 1), -2.2);
}

TEST_F(Facades, AMutedGroupPlaysOnAndAPauseSparesLaterSounds) {
    SoundGroup& sfx = Sounds::sfx();
    sfx.addSound("crowd", "crowd.ogg");
    sfx.addSound("steps", "steps.ogg");
    sfx.setMuted(true);
    // The second call on a running loop must not start another, as the single loop counted below
    // shows.
    sfx.playLoop("crowd", 0.2);
    sfx.playLoop("crowd", 0.2);
    EXPECT_TRUE(sfx.isPlaying("crowd"));
    EXPECT_FALSE(device.recorder.isAudible("crowd"));

    sfx.setMuted(false);
    ASSERT_EQ(device.recorder.loops.size(), 1U);
    EXPECT_EQ(device.recorder.loops.begin()->second.volume, 0.2);

    // The pause takes hold of the sounds playing at that moment; steps starts afterwards and is
    // heard.
    Sounds::pauseAll();
    sfx.playLoop("steps");
    EXPECT_FALSE(device.recorder.isAudible("crowd"));
    EXPECT_TRUE(device.recorder.isAudible("steps"));
}

TEST(Settings, FaultsAreNamedButValuesNever) {
    const TempFolder folder;
    const auto load = [&](std::string_view json) { return loadSettings(folder.write("settings.json", json)); };
    EXPECT_EQ(load(R"({"playFab": {"titleId": "AB12"}} // a comment)").playFab.titleId, "AB12");

    // Each broken text carries hush or 1e999; the message may name the field or the kind of fault,
    // but not that value.
    const std::map<std::string, std::string> faults{
        {R"({"flox": {"key": "hush)", "is not JSON"},           {R"({"flox": {"kye": "hush"}})", "flox.kye"},
        {R"({"flox": {"key": ["hush"]}})", "must be a text"},   {R"({"flox": "hush"})", "must be an object"},
        {R"({"flox": {"key": 1e999}})", "number out of range"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { load(fault.first); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.json"), HasSubstr(fault.second),
                                                            Not(HasSubstr("hush")), Not(HasSubstr("1e999")))));
}

} // namespace
} // namespace tormalo

/*
 * Checks how text is measured, wrapped, shrunk and drawn, with a font simple enough to work out by
 * hand. extentOf() builds a text field and returns the size of its text, while problems gathers
 * what is reported meanwhile; take() hands that over for a test to compare.
 */
#include "framework/display/TextField.h"

#include "framework/util/Xml.h"
#include "platform/Log.h"
#include "platform/desktop/OffscreenRenderer.h"

#include <gmock/gmock.h>

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// At size 10 every glyph is 10 wide and a line 12 high; "AV" is kerned by -2.
constexpr auto FONT = R"(<font size="10" lineHeight="12" image="unused.png" width="20" height="10">
    <glyph code="32" advance="10"/><glyph code="63" advance="10"/><glyph code="8230" advance="10"/>
    <glyph code="86" advance="10"/>
    <glyph code="65" advance="10">
      <layer x="0" y="0" width="10" height="10" left="0" top="1"/>
      <layer x="10" y="0" width="10" height="10" left="0" top="0"/>
    </glyph>
    <kerning first="65" second="86" amount="-2"/></font>)";

struct Text : testing::Test {
    // Declared before font, which is built from its graphics and has to be destroyed first.
    OffscreenRenderer renderer{{1, 1}};
    BitmapFont font{XmlDocument("font", FONT).root(), "", renderer.graphics()};
    ProblemCollector problems;

    Point extentOf(std::string_view text, const TextBox& box = {}) {
        return TextField(font, 10, text, box).textBounds().size();
    }
};

// "AVA" is 30 less 2, as just its first pair is kerned. At width 45, "AA A" takes 40 and "AAAA"
// goes to a second line. The three words at width 50 would need three lines, 36 high, if they were
// not shrunk.
TEST_F(Text, KernsWrapsAtBlanksAndShrinksToFit) {
    EXPECT_EQ(extentOf("AVA"), Point(28, 12));
    EXPECT_EQ(extentOf("AA A AAAA", {.width = 45, .wrap = true}), Point(40, 24));
    EXPECT_NEAR(extentOf("AAAAA", {.width = 40}).x, 39.5, 0.5);
    EXPECT_LT(extentOf("AAA AAA AAA", {.width = 50, .height = 24, .wrap = true}).y, 27);
    EXPECT_THAT(problems.take(), IsEmpty());
}

TEST_F(Text, WhatCannotBeShownIsAProblemUnlessItComesFromOutside) {
    extentOf("AAAAA", {.width = 20});
    extentOf("Aж");
    EXPECT_THAT(problems.take(), ElementsAre(HasSubstr("does not fit"), HasSubstr("U+0436")));

    // The line break right after \xFF also ends that escape, which would otherwise take each
    // following A for a hex digit.
    const Point cut = extentOf("ж\xFF\nAAAAAAAAAAAAAAAA", {.width = 50, .untrusted = true});
    EXPECT_LE(cut.x, 50);
    EXPECT_LE(cut.y, 12);
    EXPECT_THAT(problems.take(), IsEmpty());
}

// The first layer starts at u 0, the second at 10 / 20 = 0.5. Drawn glyph by glyph, the result
// would be 0, 0.5, 0, 0.5, and a later outline could cover an earlier face.
TEST_F(Text, DrawsAllOutlinesBeforeAnyFace) {
    Painter painter;
    painter.beginFrame({0, 0, 100, 100});
    TextField(font, 10, "AA").render(painter, {});
    std::vector<float> sources;
    for (std::size_t i = 0; i < painter.drawList().vertices.size(); i += 4)
        sources.push_back(painter.drawList().vertices[i].u);
    EXPECT_THAT(sources, ElementsAre(0, 0, 0.5, 0.5));
}

} // namespace
} // namespace tormalo

/*
 * Checks at compile time that a table of names fits its enum, and at run time that names and
 * enumerators convert both ways and that failing tests print them readably.
 */
#include "framework/util/EnumNames.h"

#include "game/gameplay/enum/MatchEnums.h"
#include "game/gameplay/enum/PlayerEnums.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace tormalo {
namespace {

enum class Weather { SUN, RAIN, SNOW };
// The argument serves only to pick the overload by the enum's type. The names must stand in the
// order of the enumerators.
constexpr auto namesOf(Weather) {
    return enumNames("sun", "rain", "snow");
}

enum class Surface { GRASS, CLAY };
constexpr auto namesOf(Surface) {
    return enumNames("GRASS", "CLAY");
}

// A table that leaves out an enumerator, or names one too many, does not compile wherever the enum is named.
static_assert(hasEnumerators<Weather, 3>());
static_assert(!hasEnumerators<Weather, 2>() && !hasEnumerators<Weather, 4>() && !hasEnumerators<Weather, 0>());
static_assert(namesAreSpellings<Surface>());
static_assert(!namesAreSpellings<Weather>());

TEST(EnumNames, ReadBothWaysAndKnowNothingElse) {
    EXPECT_EQ(nameOf(Weather::SNOW), "snow");
    EXPECT_EQ(enumNamed<Weather>("rain"), Weather::RAIN);
    EXPECT_EQ(enumNamed<Weather>("RAIN"), std::nullopt);
    EXPECT_EQ(allOf<Surface>().size(), 2u);
}

TEST(EnumNames, AFailingTestPrintsTheGamesEnumsByTheirEnumeratorAndName) {
    // The name is added where it differs from the enumerator's spelling. A value without an
    // enumerator, such as 70, is printed as its number.
    EXPECT_EQ(testing::PrintToString(SideEnum::LEFT), "LEFT \"left\"");
    EXPECT_EQ(testing::PrintToString(GameModeEnum::HOTSEAT), "HOTSEAT");
    EXPECT_EQ(testing::PrintToString(ShootResultEnum::INTERCEPTED), "INTERCEPTED") << "an enum without names";
    EXPECT_EQ(testing::PrintToString(static_cast<ShootResultEnum>(70)), "70");
}

} // namespace
} // namespace tormalo

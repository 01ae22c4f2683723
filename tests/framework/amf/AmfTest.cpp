/*
 * Checks the AMF3 reader and writer byte by byte, with the expected bytes written as hex. A small
 * struct with a stored description stands for any saved class, and the helpers either compare both
 * directions, only read, or expect an error with a given text. The writer has one form for each
 * value, while the reader must accept more, so the tests for reading go further. Damaged or
 * oversized input has to end in an error.
 */
#include "framework/amf/StoredClass.h"
#include "framework/util/Strings.h"

#include <gmock/gmock.h>

namespace tormalo::amf {
namespace {

struct P {
    // The default is not 0, so a member that is missing or undefined can be told from one that was
    // read as 0.
    int x = 7;
    std::optional<std::string> y;

    bool operator==(const P&) const = default;
};

} // namespace

// A specialization has to stand in the namespace of its template, which is why the unnamed
// namespace is closed before it and opened again after it.
template <>
constexpr auto STORED<P> = storedAs("P", Field{"x", &P::x}, Field{"y", &P::y});

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

template <class T>
void expectRead(std::string_view hex, const T& value) {
    EXPECT_EQ(Codec<T>::decode(fromHex(hex)), value) << hex;
}

template <class T>
void expectBothWays(std::string_view hex, const T& value) {
    // The expected text goes through fromHex and back, so that the spaces in it do not matter.
    EXPECT_EQ(toHex(Codec<T>::encode(value)), toHex(fromHex(hex)));
    expectRead(hex, value);
}

template <class T>
void expectFault(const std::string& bytes, const char* fault) {
    // Some inputs are hundreds of thousands of bytes long, so only the first 40 are printed.
    EXPECT_THAT([&] { Codec<T>::decode(bytes); }, ThrowsMessage<Error>(HasSubstr(fault))) << toHex(bytes.substr(0, 40));
}

TEST(Amf, IntegersTakeUpToFourBytesAndThenBecomeDoubles) {
    // Each of the first three bytes carries seven bits and a flag for more, the fourth all eight:
    // 81 00 is 1 × 128 + 0. That makes 29 bits with sign, from -268435456 to 268435455, and the
    // values just outside become doubles.
    const std::vector<std::pair<const char*, int>> edges{
        {"04 00", 0},
        {"04 7F", 127},
        {"04 81 00", 128},
        {"04 FF 7F", 16383},
        {"04 81 80 00", 16384},
        {"04 FF FF 7F", 2097151},
        {"04 80 C0 80 00", 2097152},
        {"04 BF FF FF FF", 268435455},
        {"05 41 B0 00 00 00 00 00 00", 268435456},
        {"04 FF FF FF FF", -1},
        {"04 C0 80 80 00", -268435456},
        {"05 C1 B0 00 00 01 00 00 00", -268435457},
    };
    for (const auto& [hex, value] : edges)
        expectBothWays(hex, value);
    expectBothWays("05 41 EF FF FF FF E0 00 00", 4294967295U);
    expectBothWays("05 3F F0 00 00 00 00 00 00", 1.0);
}

TEST(Amf, WritesEachKindOfCollectionAndRefersToRepeatedTextsAndTraits) {
    // The empty text never enters the table of texts, so "a" is entry 0 and its second use is
    // written as 06 00.
    expectBothWays("09 09 01 06 01 06 03 61 06 01 06 00", std::vector<std::string>{"", "a", "", "a"});
    expectBothWays("11 05 00 04 03 03 04 2D 02", std::map<int, bool>{{3, true}, {45, false}});
    expectBothWays("10 01 00 03 50", std::vector<P>{});
    // The second object refers back to the first one's traits with 01. Names and values share one
    // table of texts: "P" is 0 and "x" is 1, so the value "x" is written as 06 02.
    expectBothWays("10 05 00 03 50  0A 23 00 03 78 03 79 04 01 01  0A 01 04 02 06 02", std::vector<P>{{1}, {2, "x"}});
}

TEST(Amf, ReadsWhatOtherWritersMayProduce) {
    // Members in another order; missing; undefined; dynamic.
    expectRead("0A 23 03 50 03 79 03 78 06 03 61 04 01", P{1, "a"});
    expectRead("0A 03 03 50", P{});
    expectRead("0A 13 03 50 03 78 00", P{});
    expectRead("0A 0B 03 50 03 78 04 01 01", P{1});
    // Unknown members, one of which is the object itself, before a known one.
    expectRead("0A 73 03 50 03 61 03 62 03 63 03 64 03 65 03 66 03 78"
               "08 01 00 00 00 00 00 00 00 00  0C 05 FF FF  0B 03 3C  07 03 3C  0A 00  0A 0B 01 03 7A 03 01  04 01",
               P{1});
    // The date takes a place in the object table, so the reference to entry 2 is the first item.
    expectRead("09 07 03 64 08 01 00 00 00 00 00 00 00 00 01  0A 13 03 50 03 78 04 01  0A 01 04 02  0A 04",
               std::vector<P>{{1}, {2}, {1}});
    expectRead("10 03 01 03 2A 0A 03 03 50", std::vector<P>{{}});
    expectRead("10 03 00 01 0A 03 03 50", std::vector<P>{{}});

    expectRead("0D 05 00 00 00 00 01 FF FF FF FF", std::vector{1, -1});
    expectRead("0E 03 01 FF FF FF FF", std::vector{4294967295U});
    expectRead("0F 03 00 40 00 00 00 00 00 00 00", std::vector{2});
    expectRead("04 05", 5.0);
    // Keys may arrive as the text "45" or as the double 2.0 and still become whole numbers.
    expectRead("11 05 01 06 05 34 35 03  05 40 00 00 00 00 00 00 00 03", std::map<int, bool>{{45, true}, {2, true}});
}

TEST(Amf, AnythingButTheClassAskedForIsNone) {
    // Valid data of another kind gives no value and no error. The list includes an object of class
    // "Q", one without a class name, and an empty vector of P, which is not itself a P.
    for (const char* hex :
         {"00", "01", "02", "04 00", "06 01", "09 01 01", "0A 03 03 51", "0A 0B 01 01", "10 01 00 03 50"})
        EXPECT_EQ(Codec<P>::decode(fromHex(hex)), std::nullopt) << hex;
}

TEST(Amf, DamagedBytesAreAnErrorThatNamesTheFault) {
    // The long runs of FF announce up to 268435455 bytes or entries that do not follow, which must
    // be noticed instead of believed. The three doubles near the end are 1.5, not a number, and
    // 2147483648, one more than an int can hold.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"", "ends too early"},
        {"05 00 00", "ends too early"},
        {"06 FF FF FF FF", "ends too early"},
        {"09 FF FF FF FF 01", "ends too early"},
        {"11 FF FF FF FF 00", "ends too early"},
        {"0A FF FF FF F3 01", "ends too early"},
        {"12", "unknown marker"},
        {"06 00", "reference to nothing"},
        {"0A 00", "reference to nothing"},
        {"0A 01", "reference to nothing"},
        {"0A 07 03 50", "only its own class"},
        {"0A 13 03 50 03 78 03", "\"x\": expected a number"},
        {"0A 13 03 50 03 79 04 01", "\"y\": expected a text"},
        {"0A 13 03 50 03 78 05 3F F8 00 00 00 00 00 00", "whole number"},
        {"0A 13 03 50 03 78 05 7F F8 00 00 00 00 00 00", "whole number"},
        {"0A 13 03 50 03 78 05 41 E0 00 00 00 00 00 00", "whole number"},
    };
    for (const auto& [hex, fault] : cases)
        expectFault<P>(fromHex(hex), fault);
    expectFault<unsigned>(fromHex("04 FF FF FF FF"), "whole number");
}

TEST(Amf, SmallInputCannotExhaustTheStackOrTheMemory) {
    const auto repeated = [](std::string_view hex, int times) {
        std::string bytes;
        for (const std::string once = fromHex(hex); times > 0; --times)
            bytes += once;
        return bytes;
    };
    // Each three bytes open an array whose single entry is the next array, so the depth grows with
    // the input and needs a limit of its own.
    expectFault<P>(repeated("09 03 01", 100'000), "nested too deeply");

    // An array that holds itself a thousand times would fill this type with a billion lists.
    using Cube = std::vector<std::vector<std::vector<std::vector<P>>>>;
    // The bytes 8F 51 are 2001, which is a count of 1000 and a low bit for an array given in
    // place. Each 09 00 then refers to entry 0, the array still being read.
    expectFault<Cube>(fromHex("09 8F 51 01") + repeated("09 00", 1000), "far more than a save can hold");
}

} // namespace
} // namespace tormalo::amf

// The progress code on its own: what goes in comes out, and every way a pasted text can be
// wrong is named.
#include <gtest/gtest.h>

#include <random>

#include "features/SaveCode.h"
#include "features/SaveFormat.h"

namespace {

// Builds contents that strain the encoding: a number too large for 64 bits kept as text, an int, a
// float, and a tab, a line break and backslashes inside a key and a value. The 150 floor entries,
// with levels from 0 to 25, add many nearly equal keys.
SaveCode::Contents Sample() {
    SaveCode::Contents c;
    c.version = SaveFormat::CURRENT_VERSION;
    c.clockMicros = 1'798'875'072'148'318;
    c.values["Gold"] = std::string("123456789012346000000");
    c.values["Grade"] = 7;
    c.values["Volume"] = 0.25f;
    c.values["LastSignedTime"] = std::string("1/2/2027 12:00:00 AM");
    c.values["odd\tkey\\"] = std::string("line\nbreak\\");
    for (int floor = 1; floor <= 150; ++floor) c.values["FLOOR_LEVEL_" + std::to_string(floor) + "_1"] = floor % 26;
    return c;
}

TEST(SaveCodeTest, ACodeCarriesEveryValueItsVersionAndTheClock) {
    SaveCode::Contents in = Sample();
    std::string code = SaveCode::Encode(in);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // It also ties the text to the current version, 2.
    EXPECT_EQ(code.rfind("IF2-", 0), 0u) << code.substr(0, 10);
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    std::string error;
    auto out = SaveCode::Decode(code, error);
    ASSERT_TRUE(out) << error;
    EXPECT_EQ(out->version, in.version);
    EXPECT_EQ(out->clockMicros, in.clockMicros);
    EXPECT_EQ(out->values, in.values);

    // A mail that wraps the code, or a paste with a line break at the end, does no harm.
    std::string wrapped;
    // The break and the indent follow the last piece too, so trailing white space is covered as
    // well.
    for (std::size_t i = 0; i < code.size(); i += 60) wrapped += code.substr(i, 60) + "\r\n  ";
    out = SaveCode::Decode(wrapped, error);
    ASSERT_TRUE(out) << error;
    EXPECT_EQ(out->values, in.values);
}

TEST(SaveCodeTest, EveryWrongTextIsNamed) {
    std::string code = SaveCode::Encode(Sample());
    std::string flipped = code;
    // The replacement always differs from the character it replaces, and the length stays the
    // same, so the result is reported as damaged and not as cut short.
    flipped[code.size() / 2] = flipped[code.size() / 2] == 'A' ? 'B' : 'A';
    // Dropping three characters removes "IF" and one version digit, leaving "-" and the rest. This
    // holds while the current version has a single digit.
    std::string newer = "IF" + std::to_string(SaveFormat::CURRENT_VERSION + 1) + code.substr(3);
    struct Case {
        const char* what;
        std::string text;
        const std::string& error;
    } cases[] = {
        {"empty", "", SaveCode::NOT_A_CODE},
        {"a sentence", "hello, this is my save", SaveCode::NOT_A_CODE},
        {"no version", "IF-" + code.substr(4), SaveCode::NOT_A_CODE},
        {"a version before codes", "IF1" + code.substr(3), SaveCode::NOT_A_CODE},
        {"characters outside the code's", code.substr(0, 20) + "+/=" + code.substr(20), SaveCode::NOT_A_CODE},
        {"cut in the middle", code.substr(0, code.size() / 2), SaveCode::CUT_SHORT},
        {"cut to the prefix", code.substr(0, 6), SaveCode::CUT_SHORT},
        {"cut by one character", code.substr(0, code.size() - 1), SaveCode::CUT_SHORT},
        {"one character changed", flipped, SaveCode::DAMAGED},
        {"something added", code + "AAAA", SaveCode::DAMAGED},
        {"a newer version", newer, SaveCode::NEWER_VERSION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(SaveCode::Decode(c.text, error));
        EXPECT_EQ(error, c.error);
    }
}

// The packer's output is only unpacked after its checksum matched, but unpacking hostile
// bytes must still end with an answer, never read or write out of bounds.
TEST(SaveCodeTest, PackingRoundTripsAndHostileBytesAreRefused) {
    std::mt19937 rng(7);
    for (std::size_t size : {0u, 1u, 3u, 4u, 17u, 1000u, 70000u}) {
        std::string raw;
        // Every third byte can be any value and the two between come from only four values, which
        // mixes noise with repeats. The fixed seed gives the same bytes on each run.
        for (std::size_t i = 0; i < size; ++i) raw.push_back(static_cast<char>(rng() % (i % 3 ? 4 : 256)));
        // The limit equals the raw size, so a result of exactly the allowed length must pass; one
        // byte less is refused further down.
        auto back = SaveCode::Unpack(SaveCode::Pack(raw), raw.size());
        ASSERT_TRUE(back) << size;
        EXPECT_EQ(*back, raw);
    }
    std::string repetitive(100000, 'a');
    EXPECT_LT(SaveCode::Pack(repetitive).size(), 1000u);
    EXPECT_FALSE(SaveCode::Unpack(SaveCode::Pack(repetitive), 99999));  // larger than allowed

    for (int trial = 0; trial < 2000; ++trial) {
        std::string bytes;
        for (std::size_t i = 0, n = rng() % 64; i < n; ++i) bytes.push_back(static_cast<char>(rng()));
        auto out = SaveCode::Unpack(bytes, 4096);
        // Random bytes may happen to unpack, so a result is not an error. Only its size is bound
        // by the limit.
        if (out) {
            EXPECT_LE(out->size(), 4096u);
        }
    }
    EXPECT_FALSE(SaveCode::Unpack(std::string("\x0f\x01\x00", 3), 4096));  // a match before any output
}

TEST(SaveCodeTest, TheChecksumAndAlphabetAreTheStandardOnes) {
    EXPECT_EQ(SaveCode::Crc32("123456789"), 0xCBF43926u);
    // Sixteen bits give three characters and no padding: 111110 is 62, "-"; 111111 is 63, "_"; the
    // last 1111, filled up with two zero bits, is 60, "8".
    EXPECT_EQ(SaveCode::Base64Url("\xfb\xff"), "-_8");
    EXPECT_EQ(SaveCode::FromBase64Url("-_8"), std::string("\xfb\xff"));
}

}  // namespace

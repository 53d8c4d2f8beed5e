#include <gtest/gtest.h>

#include <string>

#include "platform/CodePage936.h"
#include "platform/Text.h"

namespace lc::platform {
namespace {

// Byte strings as a failure prints them.
std::string Hex(const std::string& bytes) {
    std::string out;
    for (const char byte : bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X ", static_cast<unsigned char>(byte));
        out += pair;
    }
    return out;
}

TEST(CodePage936, WritesTheWindowsTextsAsTheLoggerStoresThem) {
    struct Case {
        std::u16string text;
        std::string bytes;
    };
    const Case cases[] = {
        {u"温度", "\xCE\xC2\xB6\xC8"},
        {u"湿度%RH", "\xCA\xAA\xB6\xC8%RH"},
        {u"Cold store 2", "Cold store 2"},
        {u"", ""},
        {u"温한", "\xCE\xC2?"},  // no mapping: the code page's default character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(ToCodePage936(c.text)), Hex(c.bytes)) << Utf16ToUtf8(c.text);
    }
}

TEST(CodePage936, ReadsTheLoggersBytesAndMarksWhatFormsNoCharacter) {
    struct Case {
        std::string bytes;
        std::u16string text;
    };
    const Case cases[] = {
        {"\xCE\xC2\xB6\xC8", u"温度"},
        {"A\xFF"
         "B",
         u"A\uFFFDB"},                  // a byte that starts no character, and the reading goes on
        {"\xCE\xC2\xB6", u"温\uFFFD"},  // a character cut off at the end of the text
        {"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(FromCodePage936(c.bytes)), Utf16ToUtf8(c.text)) << Hex(c.bytes);
    }
}

}  // namespace
}  // namespace lc::platform

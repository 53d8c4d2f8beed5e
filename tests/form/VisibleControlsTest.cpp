/*
 * Table test for WithVisibleControls, which writes out control characters, DEL, UTF-8 encoded C1
 * controls and bytes that form no character as \xNN in lowercase hex. It keeps other text,
 * backslashes and U+00A0 as they are. Each Shown row pairs an input with its expected output, and
 * the parameterised test runs every row.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Text.h"

namespace lc::platform {
namespace {

struct Shown {
    const char* what;
    std::string text;
    std::string shown;
};

// A C1 control written in UTF-8 is shown by its code point, such as \x9b, while a stray 0x9b or
// the unfinished \xe5\x86 is shown byte by byte.
const Shown Texts[] = {
    {"plain and Chinese text", "Truck 7 冷链", "Truck 7 冷链"},
    {"a title and a hidden rest", "\x1b]0;owned\x07\x1b[8mX", "\\x1b]0;owned\\x07\\x1b[8mX"},
    {"a line end and a return", "a\r\nb", "a\\x0d\\x0ab"},
    {"DEL", "a\x7f", "a\\x7f"},
    {"C1 controls in UTF-8", "\u009b2J\u0085", "\\x9b2J\\x85"},
    {"the first character past C1", "\u00a0", "\u00a0"},
    {"a byte that is no part of a character",
     "a\x9b"
     "b\xe5\x86",
     "a\\x9bb\\xe5\\x86"},
    {"a backslash is kept", "C:\\x", "C:\\x"},
};

class VisibleControls : public ::testing::TestWithParam<Shown> {};

TEST_P(VisibleControls, WritesOutWhatWouldDriveATerminal) {
    EXPECT_EQ(WithVisibleControls(GetParam().text), GetParam().shown) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, VisibleControls, ::testing::ValuesIn(Texts));

}  // namespace
}  // namespace lc::platform

/*
 * Checks that FormatText writes a decimal point, on this thread and on another, while the C
 * library's locale writes a comma, and that it leaves that locale as it was.
 */
#include <gtest/gtest.h>

#include <locale.h>

#include <cstdio>
#include <string>
#include <thread>

#include "platform/Text.h"

namespace lc::platform {
namespace {

// The C library writing its numbers as a German Windows does, for as long as this lives.
class GermanNumbers {
  public:
    // The name setlocale returns is copied into previous_ before the second call, which may
    // overwrite what the first one returned.
    GermanNumbers() : previous_(setlocale(LC_ALL, nullptr)) { setlocale(LC_ALL, "German_Germany.1252"); }
    ~GermanNumbers() { setlocale(LC_ALL, previous_.c_str()); }
    GermanNumbers(const GermanNumbers&) = delete;
    GermanNumbers& operator=(const GermanNumbers&) = delete;

  private:
    std::string previous_;
};

std::string CLibraryText(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

TEST(FormatText, WritesADecimalPointOnAPcThatWritesDecimalCommas) {
    const GermanNumbers german;
    ASSERT_EQ(CLibraryText(2.0), "2,0") << "the system's German locale is missing";

    EXPECT_EQ(Utf16ToUtf8(FormatText("%.1f", 2.0)), "2.0");
    std::string fromTheWorker;
    std::thread([&] { fromTheWorker = Utf16ToUtf8(FormatText("%.1f%%", 85.5)); }).join();
    EXPECT_EQ(fromTheWorker, "85.5%");

    EXPECT_EQ(CLibraryText(2.0), "2,0") << "the rest of the program keeps the system's numbers";
}

}  // namespace
}  // namespace lc::platform

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/resources/WindowTexts.h"
#include "platform/Text.h"
#include "sim/LoggerPresets.h"
#include "tests/integration/WindowOnBus.h"
#include "vocabulary/ControlIds.h"

namespace lc::testing {
namespace {

using namespace std::chrono_literals;
using Access = sim::VirtualHidBus::Access;

std::string Message(UiLanguage language) {
    return platform::Utf16ToUtf8(std::u16string(resources::AccessDeniedMessage.in(language)));
}

// Several of the worker's passes, the window running meanwhile.
void RunFor(WindowOnBus& tool, std::chrono::milliseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    tool.runWindowUntil([&] { return std::chrono::steady_clock::now() > until; });
}

// The first thing a new Linux user meets: the logger is plugged in, its hidraw node not theirs.
TEST(LoggerTheUserMayNotOpen, IsToldOncePerPlugInTheWindowLanguageWithoutRetrying) {
    WindowOnBus tool;
    tool.controls.select(ids::WindowLanguageCombo, static_cast<int>(UiLanguage::English));
    tool.timer.fire();
    sim::VirtualLogger& logger = tool.bus.plugIn(sim::DemoLogger(), Access::Denied);

    ASSERT_TRUE(tool.runWindowUntil([&] { return !tool.messages.shown.empty(); }));
    const std::size_t attempts = tool.bus.openAttempts(logger);
    RunFor(tool, 400ms);
    EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{Message(UiLanguage::English)});
    EXPECT_EQ(tool.bus.openAttempts(logger), attempts) << "the node was tried again and again";

    // Plugged in again, still without the rule: told again, now in the window's new language.
    tool.controls.select(ids::WindowLanguageCombo, static_cast<int>(UiLanguage::Chinese));
    tool.bus.unplug(logger);
    RunFor(tool, 200ms);
    tool.bus.plugBackIn(logger);
    ASSERT_TRUE(tool.runWindowUntil([&] { return tool.messages.shown.size() == 2; }));
    EXPECT_EQ(tool.messages.texts().back(), Message(UiLanguage::Chinese));

    // The rule installed and udev told: the logger is opened and read without another word.
    tool.bus.setAccess(logger, Access::Allowed);
    ASSERT_TRUE(tool.runWindowUntil([&] { return tool.text(ids::WriteButton) == "写入配置(HID)"; }));
    EXPECT_EQ(tool.messages.shown.size(), 2u);
}

}  // namespace
}  // namespace lc::testing

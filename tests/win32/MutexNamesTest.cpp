#include <gtest/gtest.h>

#include <memory>

#include "platform/win32/MutexNames.h"

namespace lc::platform {
namespace {

TEST(MutexNames, ANameIsRefusedWhileHeldAndFreeAgainOnceLetGo) {
    MutexNames names;
    std::unique_ptr<HeldName> tool = names.tryHold("_Configuration_");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(names.tryHold("_Configuration_"), nullptr) << "a second copy of the tool";
    std::unique_ptr<HeldName> calibration = names.tryHold("_Calibrate_");
    EXPECT_NE(calibration, nullptr) << "the calibration tool's name is a name of its own";

    tool.reset();
    EXPECT_NE(names.tryHold("_Configuration_"), nullptr);
    EXPECT_EQ(names.tryHold("_Calibrate_"), nullptr);
}

}  // namespace
}  // namespace lc::platform

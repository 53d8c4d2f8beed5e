#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/demo/TemporaryFolder.h"
#include "app/main/SettingsMenu.h"
#include "app/resources/DialogTemplate.h"
#include "platform/headless/HeadlessControls.h"
#include "settings/SettingsFile.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/gui/ToolProcess.h"
#include "tests/world/BytesRead.h"
#include "tests/world/FileSizeLimit.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

constexpr const char* Template = R"({"version": 1, "intervalMinutes": 10, "brand": "ColdChain"})";

// The window menu's settings items on the file the technician chose, the window in English.
class SettingsMenuFile : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        controls_.addItem(ids::WindowLanguageCombo, u"中文");
        controls_.addItem(ids::WindowLanguageCombo, u"English");
        controls_.select(ids::WindowLanguageCombo, 1);
        std::ofstream(file_) << Template;
    }

    QString path() const { return QString::fromStdString(file_.string()); }

    demo::TemporaryFolder folder_{"settings-menu"};
    std::filesystem::path file_ = folder_.path() / "template.json";
    platform::HeadlessControls controls_{resources::ConfigDialogTemplate()};
    fakes::FakeMessageBox messages_;
};

// A save that fails midway (a file-size limit standing for a full disk) leaves the old file as it
// was and is told.
TEST_F(SettingsMenuFile, AFailedSaveKeepsTheOldFile) {
    settings::LoggerSettings settings;
    settings.brand = std::string(200, 'B');  // a file longer than the limit below
    {
        const world::FileSizeLimit full(64);
        SaveSettingsToFile(path(), settings, controls_, messages_);
    }
    EXPECT_EQ(gui_test::ReadFile(file_), Template);
    EXPECT_EQ(messages_.texts(),
              std::vector<std::string>{"The settings file cannot be written: " + file_.string()});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1)
        << "nothing beside it";

    SaveSettingsToFile(path(), settings, controls_, messages_);
    EXPECT_EQ(gui_test::ReadFile(file_), settings::WriteSettingsFile(settings))
        << "a save that can be done is";
}

// A file of a hundred megabytes is refused by its size, naming the bound, and never read whole.
TEST_F(SettingsMenuFile, AFileOverTheBoundIsRefusedUnread) {
    std::filesystem::resize_file(file_, 100u * 1024 * 1024);
    const std::optional<std::uint64_t> before = world::BytesReadSoFar();
    EXPECT_EQ(ReadSettingsFromFile(path(), controls_, messages_), std::nullopt);
    if (before) {
        EXPECT_LT(*world::BytesReadSoFar() - *before, world::LeftUnread);
    }
    EXPECT_EQ(messages_.texts(),
              std::vector<std::string>{"the settings file is larger than 1 MiB: " + file_.string()});
}

TEST_F(SettingsMenuFile, AFileWithinTheBoundIsRead) {
    const std::optional<settings::LoggerSettings> read = ReadSettingsFromFile(path(), controls_, messages_);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->intervalMinutes, 10);
    EXPECT_TRUE(messages_.shown.empty());
}

}  // namespace
}  // namespace lc

#include <gtest/gtest.h>

#include <filesystem>

#include "app/demo/MadeUpFirmware.h"
#include "app/demo/TemporaryFolder.h"
#include "app/main/FirmwareFolders.h"
#include "platform/ProgramFile.h"

namespace lc {
namespace {

// The working folder set back when the test ends, whatever it asserted.
class WorkingFolder {
  public:
    explicit WorkingFolder(const std::filesystem::path& folder) : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(before_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    std::filesystem::path before_;
};

// The images a technician puts in "firmware" beside the unpacked .exe are the ones loaded, also when
// the tool is started from a shortcut whose working folder is elsewhere.
TEST(FirmwareBesideTheProgram, ImagesBesideTheExeAreLoadedFromAnyWorkingFolder) {
    const std::filesystem::path program = platform::ProgramFile();
    ASSERT_TRUE(std::filesystem::is_regular_file(program)) << program;
    EXPECT_EQ(program.extension(), ".exe");
    const std::filesystem::path beside = program.parent_path() / "firmware";
    ASSERT_FALSE(std::filesystem::exists(beside)) << "left over: " << beside;
    demo::WriteEveryImage(beside);
    demo::TemporaryFolder elsewhere("shortcut-folder");
    FirmwareImages images;
    {
        WorkingFolder working(elsewhere.path());
        EXPECT_EQ(FirmwareFolders(), std::vector<std::filesystem::path>{beside});
        images = FirmwareImages::Load(FirmwareFolders());
    }
    std::filesystem::remove_all(beside);

    for (const FirmwareImageKind& kind : FirmwareImageKinds()) {
        EXPECT_NE(images.find(kind.model), nullptr) << kind.fileName;
    }
}

}  // namespace
}  // namespace lc

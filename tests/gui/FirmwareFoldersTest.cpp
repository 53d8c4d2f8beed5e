/*
 * Checks the order of folders that FirmwareFolders searches for firmware images, given the program
 * path, data home, home and data dirs in DataFolderSettings, plus the build tree. A program inside
 * the build tree puts its own firmware folder first. Then comes the data home, or
 * home/.local/share without one, followed by each absolute entry of the data dirs, or
 * /usr/local/share and /usr/share when there are none. Relative and empty entries are dropped. The
 * run-time test sets the real variables and expects the user's image to win.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/demo/MadeUpFirmware.h"
#include "app/demo/TemporaryFolder.h"
#include "app/main/FirmwareFolders.h"

namespace lc {
namespace {

using Folders = std::vector<std::filesystem::path>;

// A program counts as built here only inside this folder; "default-copy" beside it does not, so
// the match is on whole path parts, not on a text prefix.
const std::filesystem::path BuildTree = "/home/tech/src/build/default";

struct Placement {
    const char* name;
    DataFolderSettings settings;
    Folders expected;
};

class FirmwareFolderOrder : public ::testing::TestWithParam<Placement> {};

TEST_P(FirmwareFolderOrder, FollowsTheBaseDirectoryRules) {
    EXPECT_EQ(FirmwareFolders(GetParam().settings, BuildTree), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FirmwareFolderOrder,
    ::testing::Values(
        Placement{"InstalledWithDefaults",
                  {"/usr/bin/logger-config", "", "/home/tech", ""},
                  {"/home/tech/.local/share/logger-config/firmware",
                   "/usr/local/share/logger-config/firmware", "/usr/share/logger-config/firmware"}},
        Placement{"InstalledWithVariables",
                  {"/opt/tools/bin/logger-config", "/data/tech", "/home/tech", "/srv/share:/opt/tools/share"},
                  {"/data/tech/logger-config/firmware", "/srv/share/logger-config/firmware",
                   "/opt/tools/share/logger-config/firmware"}},
        Placement{"RelativeAndEmptyEntriesIgnored",
                  {"/usr/bin/logger-config", "relative/data", "/home/tech", "share::/usr/share"},
                  {"/home/tech/.local/share/logger-config/firmware", "/usr/share/logger-config/firmware"}},
        Placement{"NoHomeNoUserFolder",
                  {"/usr/bin/logger-config", "", "", "/usr/share"},
                  {"/usr/share/logger-config/firmware"}},
        Placement{"BuildTreeFirst",
                  {BuildTree / "app/main/logger-config", "", "/home/tech", "/usr/share"},
                  {BuildTree / "app/main/firmware", "/home/tech/.local/share/logger-config/firmware",
                   "/usr/share/logger-config/firmware"}},
        Placement{"BesideTheBuildTreeIsNotIt",
                  {"/home/tech/src/build/default-copy/logger-config", "", "/home/tech", "/usr/share"},
                  {"/home/tech/.local/share/logger-config/firmware", "/usr/share/logger-config/firmware"}}),
    [](const ::testing::TestParamInfo<Placement>& placement) { return std::string(placement.param.name); });

// A maker's image in the user's folder is taken before the system's; the variables are read when
// the tool starts, not when it was built.
TEST(FirmwareFoldersAtRunTime, UserImageBeforeTheSystems) {
    demo::TemporaryFolder user("firmware-user");
    demo::TemporaryFolder system("firmware-system");
    const FirmwareImageKind& kind = FirmwareImageKinds().front();
    std::vector<std::uint8_t> userImage = demo::ImageBytes(kind);
    // Flipping the last byte makes the user's image differ from the system's, so the final check
    // shows which one was loaded.
    userImage.back() ^= 0xFF;
    demo::WriteImageFile(user.path() / "logger-config" / "firmware", kind.fileName, userImage);
    demo::WriteImageFile(system.path() / "logger-config" / "firmware", kind.fileName, demo::ImageBytes(kind));
    setenv("XDG_DATA_HOME", user.path().c_str(), 1);
    // The missing first folder shows that an absent data folder is passed over rather than
    // stopping the search.
    setenv("XDG_DATA_DIRS", ("/nonexistent:" + system.path().string()).c_str(), 1);

    // FirmwareFolders() reads the variables at this call, so they are removed only afterwards,
    // which keeps other tests from seeing them.
    const FirmwareImages images = FirmwareImages::Load(FirmwareFolders());
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_DATA_DIRS");

    ASSERT_NE(images.find(kind.model), nullptr);
    EXPECT_EQ(images.find(kind.model)->bytes().back(), userImage.back());
}

}  // namespace
}  // namespace lc

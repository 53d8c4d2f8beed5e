/*
 * Checks how FirmwareImages::Load turns folders of image files into images that find() returns by
 * model, and how ChooseFirmwareModel maps a logger's decoded information to a model or to none.
 * Image files are written into temporary folders from the bytes TestImages supplies for each kind,
 * sometimes spoiled first, and a null from find() is the only sign that Load refused a file. The
 * choice cases are built with Logger() and run one parameterized test each, named through
 * CaseName.
 */
#include <gtest/gtest.h>

#include "protocol/firmware/ChooseFirmwareModel.h"
#include "protocol/firmware/FirmwareImages.h"
#include "tests/integration/firmware/CaseName.h"
#include "tests/integration/firmware/TestImages.h"
#include "tests/world/BytesRead.h"

namespace lc {
namespace {

using testing::ImageBytes;
using testing::TemporaryFolder;
using testing::WriteImageFile;

// Every kind's file is written untouched into one folder, so each must come back with its kind's
// length and version; a null from find() ends the test at once, since ASSERT returns from the test
// body.
TEST(FirmwareImages, TakesEveryWellFormedImageAndOnlyThose) {
    TemporaryFolder folder;
    for (const FirmwareImageKind& kind : FirmwareImageKinds()) {
        WriteImageFile(folder.path(), kind.fileName, ImageBytes(kind));
    }
    const FirmwareImages images = FirmwareImages::Load({folder.path()});
    for (const FirmwareImageKind& kind : FirmwareImageKinds()) {
        const FirmwareImage* image = images.find(kind.model);
        ASSERT_NE(image, nullptr) << kind.fileName;
        EXPECT_EQ(image->bytes().size(), kind.length);
        EXPECT_EQ(image->version(), kind.version);
    }
}

// One way to spoil a well-formed image: what names the case through PrintTo, and spoil edits the
// bytes in place before they are written.
struct Malformed {
    const char* what;
    friend void PrintTo(const Malformed& tested, std::ostream* out) { *out << tested.what; }
    void (*spoil)(std::vector<std::uint8_t>&);
};

class MalformedImage : public ::testing::TestWithParam<Malformed> {};

// Starts from a Model7 image that loads, so a null from find() can come only from the one change
// the parameter makes.
TEST_P(MalformedImage, IsNoImage) {
    TemporaryFolder folder;
    const FirmwareImageKind& kind = KindOf(FirmwareModel::Model7);
    std::vector<std::uint8_t> bytes = ImageBytes(kind);
    GetParam().spoil(bytes);
    WriteImageFile(folder.path(), kind.fileName, bytes);
    EXPECT_EQ(FirmwareImages::Load({folder.path()}).find(FirmwareModel::Model7), nullptr);
}

// Length is checked one byte short, one byte long and empty; the other cases each overwrite a
// single byte at offsets 260, 261, 264 and 265, which the case names give as the two model bytes
// and the version's low and high bytes, so each header field is refused on its own.
INSTANTIATE_TEST_SUITE_P(
    FirmwareImages, MalformedImage,
    ::testing::Values(Malformed{"OneByteShort", [](std::vector<std::uint8_t>& b) { b.pop_back(); }},
                      Malformed{"OneByteLong", [](std::vector<std::uint8_t>& b) { b.push_back(0); }},
                      Malformed{"Empty", [](std::vector<std::uint8_t>& b) { b.clear(); }},
                      Malformed{"FirstModelByte", [](std::vector<std::uint8_t>& b) { b[260] = 0x01; }},
                      Malformed{"SecondModelByte", [](std::vector<std::uint8_t>& b) { b[261] = 0x83; }},
                      Malformed{"VersionLow", [](std::vector<std::uint8_t>& b) { b[264] = 0x70; }},
                      Malformed{"VersionHigh", [](std::vector<std::uint8_t>& b) { b[265] = 0x41; }}),
    testing::CaseName());

// A file of hundreds of megabytes in the firmware folder, its header right: refused by its size,
// before any of it is read.
TEST(FirmwareImages, AFileOfAnotherSizeIsRefusedUnread) {
    TemporaryFolder folder;
    const FirmwareImageKind& kind = KindOf(FirmwareModel::Model7);
    WriteImageFile(folder.path(), kind.fileName, ImageBytes(kind));
    // The header stays well formed while the file grows to 300 × 1024 × 1024 bytes, so only the
    // size can make Load refuse it.
    std::filesystem::resize_file(folder.path() / kind.fileName, 300u * 1024 * 1024);
    // BytesReadSoFar may give no count; then only the refusal is checked, not how little was read.
    const std::optional<std::uint64_t> before = world::BytesReadSoFar();
    EXPECT_EQ(FirmwareImages::Load({folder.path()}).find(FirmwareModel::Model7), nullptr);
    if (before) {
        EXPECT_LT(*world::BytesReadSoFar() - *before, world::LeftUnread);
    }
}

// Folders are searched in the order given: Model4's one-byte-short file in build decides, so the
// good copy in installed is not taken, while Model98, only in installed, is found there and
// Model7, in neither, stays null.
TEST(FirmwareImages, FirstFolderHoldingTheFileDecides) {
    TemporaryFolder build;
    TemporaryFolder installed;
    const FirmwareImageKind& model4 = KindOf(FirmwareModel::Model4);
    const FirmwareImageKind& model98 = KindOf(FirmwareModel::Model98);
    std::vector<std::uint8_t> spoiled = ImageBytes(model4);
    spoiled.pop_back();
    WriteImageFile(build.path(), model4.fileName, spoiled);
    WriteImageFile(installed.path(), model4.fileName, ImageBytes(model4));
    WriteImageFile(installed.path(), model98.fileName, ImageBytes(model98));

    const FirmwareImages images = FirmwareImages::Load({build.path(), installed.path()});

    EXPECT_EQ(images.find(FirmwareModel::Model4), nullptr);
    EXPECT_NE(images.find(FirmwareModel::Model98), nullptr);
    EXPECT_EQ(images.find(FirmwareModel::Model7), nullptr);
}

// A missing folder gives an empty set rather than a failure, so find() returns null for any model.
TEST(FirmwareImages, NoFolderMeansNoImages) {
    const FirmwareImages images = FirmwareImages::Load({"/nonexistent/firmware"});
    EXPECT_EQ(images.find(FirmwareModel::ModelBit7), nullptr);
}

struct Choice {
    const char* what;
    friend void PrintTo(const Choice& tested, std::ostream* out) { *out << tested.what; }
    DeviceInfo info;
    std::optional<FirmwareModel> model;
};

// Sets just these four fields on a default-built DeviceInfo.
DeviceInfo Logger(std::uint16_t version, std::uint8_t model, std::uint8_t capabilities, std::uint8_t type) {
    DeviceInfo info;
    info.firmwareVersion = version;
    info.modelCode = model;
    info.capabilityFlags = capabilities;
    info.deviceType = type;
    return info;
}

class ImageChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(ImageChoice, FollowsModelCapabilitiesAndType) {
    EXPECT_EQ(ChooseFirmwareModel(GetParam().info), GetParam().model);
}

// From the cases: codes 98 and 7 need device type 160 and code 4 needs 131; capabilities must hold
// both 0x04 and 0x08, extra bits being ignored; codes 0x81 and 0xE2 give ModelBit7 with no
// capability bits and either type; version 0x4050 is taken, while 0x3F99 and 0x4100 are refused
// whatever the model.
INSTANTIATE_TEST_SUITE_P(
    FirmwareImages, ImageChoice,
    ::testing::Values(Choice{"Model98", Logger(0x4050, 98, 0x0C, 160), FirmwareModel::Model98},
                      Choice{"Model7", Logger(0x4050, 7, 0x0C, 160), FirmwareModel::Model7},
                      Choice{"Model4", Logger(0x4050, 4, 0x0C, 131), FirmwareModel::Model4},
                      Choice{"MoreCapabilities", Logger(0x4050, 4, 0xFF, 131), FirmwareModel::Model4},
                      Choice{"Bit7", Logger(0x4050, 0x81, 0x00, 131), FirmwareModel::ModelBit7},
                      Choice{"Bit7AnyType", Logger(0x4050, 0xE2, 0x00, 160), FirmwareModel::ModelBit7},
                      Choice{"Missing08", Logger(0x4050, 4, 0x04, 131), std::nullopt},
                      Choice{"Missing04", Logger(0x4050, 98, 0x08, 160), std::nullopt},
                      Choice{"Model4AsType160", Logger(0x4050, 4, 0x0C, 160), std::nullopt},
                      Choice{"Model7AsType131", Logger(0x4050, 7, 0x0C, 131), std::nullopt},
                      Choice{"Model98AsType131", Logger(0x4050, 98, 0x0C, 131), std::nullopt},
                      Choice{"OtherModel", Logger(0x4050, 5, 0x0C, 131), std::nullopt},
                      Choice{"FamilyBelow", Logger(0x3F99, 98, 0x0C, 160), std::nullopt},
                      Choice{"FamilyAbove", Logger(0x4100, 0x81, 0x0C, 131), std::nullopt}),
    testing::CaseName());

}  // namespace
}  // namespace lc

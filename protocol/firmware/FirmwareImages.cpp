#include "protocol/firmware/FirmwareImages.h"

#include <fstream>
#include <system_error>

namespace lc {
namespace {

// A file of another size than its kind's is refused before a byte of it is read, however large it
// is. The read takes at most one byte past the image, so a file that grew since is refused as well.
std::optional<FirmwareImage> ReadImage(const std::filesystem::path& file, const FirmwareImageKind& kind) {
    std::error_code error;
    if (std::filesystem::file_size(file, error) != kind.length || error) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(kind.length + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad() || in.gcount() != static_cast<std::streamsize>(kind.length)) {
        return std::nullopt;
    }
    bytes.resize(kind.length);
    return FirmwareImage::FromBytes(kind, std::move(bytes));
}

}  // namespace

FirmwareImages FirmwareImages::Load(const std::vector<std::filesystem::path>& folders) {
    FirmwareImages images;
    for (const FirmwareImageKind& kind : FirmwareImageKinds()) {
        for (const std::filesystem::path& folder : folders) {
            const std::filesystem::path file = folder / kind.fileName;
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) {
                images.images_[static_cast<std::size_t>(kind.model)] = ReadImage(file, kind);
                break;
            }
        }
    }
    return images;
}

const FirmwareImage* FirmwareImages::find(FirmwareModel model) const {
    const std::optional<FirmwareImage>& image = images_[static_cast<std::size_t>(model)];
    return image ? &*image : nullptr;
}

}  // namespace lc

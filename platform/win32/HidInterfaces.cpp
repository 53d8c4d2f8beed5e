#include "platform/win32/HidInterfaces.h"

#include <windows.h>

#include <setupapi.h>
extern "C" {
#include <hidsdi.h>
}

#include <optional>
#include <string>

#include "platform/Text.h"

namespace lc::platform {
namespace {

// hid.dll is not one of the libraries the system always takes from its own folder: imported, it
// would be looked for beside the program first, where a planted copy would be loaded. So it is loaded
// here, from the system folder only, once; without it no HID interface is found.
struct HidFunctions {
    decltype(&HidD_GetAttributes) getAttributes = nullptr;
    decltype(&HidD_GetHidGuid) getHidGuid = nullptr;
};

template <class Function>
Function Resolved(HMODULE library, const char* name) {
    // Through the function type that stands for any, as GetProcAddress's own result does.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

const HidFunctions& Hid() {
    static const HidFunctions functions = [] {
        HidFunctions loaded;
        if (const HMODULE library = LoadLibraryExW(L"hid.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            loaded.getAttributes = Resolved<decltype(loaded.getAttributes)>(library, "HidD_GetAttributes");
            loaded.getHidGuid = Resolved<decltype(loaded.getHidGuid)>(library, "HidD_GetHidGuid");
        }
        return loaded;
    }();
    return functions;
}

// The device path of the interface, when the system can give it.
std::optional<std::wstring> InterfacePath(HDEVINFO set, SP_DEVICE_INTERFACE_DATA& entry) {
    DWORD size = 0;
    SetupDiGetDeviceInterfaceDetailW(set, &entry, nullptr, 0, &size, nullptr);
    if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) {
        return std::nullopt;
    }
    // Aligned as the record it holds.
    std::vector<SP_DEVICE_INTERFACE_DETAIL_DATA_W> storage(size / sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W) +
                                                           1);
    SP_DEVICE_INTERFACE_DETAIL_DATA_W* const detail = storage.data();
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    if (!SetupDiGetDeviceInterfaceDetailW(set, &entry, detail, size, nullptr, nullptr)) {
        return std::nullopt;
    }
    return std::wstring(detail->DevicePath);
}

// The HID attributes through a handle with no access rights, which needs no exclusive claim on the
// device.
std::optional<HIDD_ATTRIBUTES> Attributes(const std::wstring& path) {
    HANDLE probe = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    HIDD_ATTRIBUTES attributes{};
    attributes.Size = sizeof attributes;
    const bool known = Hid().getAttributes(probe, &attributes);
    CloseHandle(probe);
    return known ? std::optional(attributes) : std::nullopt;
}

}  // namespace

std::vector<HidInterfaceInfo> PresentHidInterfaces() {
    if (Hid().getAttributes == nullptr || Hid().getHidGuid == nullptr) {
        return {};
    }
    GUID hidClass{};
    Hid().getHidGuid(&hidClass);
    HDEVINFO set = SetupDiGetClassDevsW(&hidClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::vector<HidInterfaceInfo> found;
    SP_DEVICE_INTERFACE_DATA entry{};
    entry.cbSize = sizeof entry;
    for (DWORD index = 0; SetupDiEnumDeviceInterfaces(set, nullptr, &hidClass, index, &entry); ++index) {
        const std::optional<std::wstring> path = InterfacePath(set, entry);
        const std::optional<HIDD_ATTRIBUTES> attributes = path ? Attributes(*path) : std::nullopt;
        if (attributes) {
            const std::u16string_view wide(reinterpret_cast<const char16_t*>(path->data()), path->size());
            found.push_back(
                {Utf16ToUtf8(wide), attributes->VendorID, attributes->ProductID, attributes->VersionNumber});
        }
    }
    SetupDiDestroyDeviceInfoList(set);
    return found;
}

}  // namespace lc::platform

#include "platform/win32/MutexNames.h"

#include <windows.h>

#include <string>

#include "platform/Text.h"
#include "platform/win32/WideChars.h"

namespace lc::platform {
namespace {

class HeldMutex : public HeldName {
  public:
    explicit HeldMutex(HANDLE mutex) : mutex_(mutex) {}
    ~HeldMutex() override {
        if (mutex_ != nullptr) {
            CloseHandle(mutex_);  // the last handle closed removes the name
        }
    }
    HeldMutex(const HeldMutex&) = delete;
    HeldMutex& operator=(const HeldMutex&) = delete;

  private:
    HANDLE mutex_;
};

}  // namespace

std::unique_ptr<HeldName> MutexNames::tryHold(std::string_view name) {
    const std::u16string wideName = Utf8ToUtf16(name);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, WideChars(wideName));
    if (mutex == nullptr) {
        // A mutex this user may not open (made by an administrator's copy) is held all the same.
        // Otherwise the name is another kind of object, or no mutex can be had at all: nobody holds
        // it through a mutex, so the tool runs rather than claiming that another copy does.
        return GetLastError() == ERROR_ACCESS_DENIED ? nullptr : std::make_unique<HeldMutex>(nullptr);
    }
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return nullptr;
    }
    return std::make_unique<HeldMutex>(mutex);
}

}  // namespace lc::platform

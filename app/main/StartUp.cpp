#include "app/main/StartUp.h"

#include <string>

namespace lc {

std::unique_ptr<platform::HeldName> ClaimToolInstance(platform::NamedObjects& names,
                                                      platform::MessageBox& messages,
                                                      UiLanguage systemLanguage) {
    std::unique_ptr<platform::HeldName> instance = names.tryHold(ToolInstanceName);
    if (!instance) {
        messages.show(std::u16string(resources::ToolRunningMessage.in(systemLanguage)));
        return nullptr;
    }
    // Only a test: holding the calibration tool's name for a moment and letting it go at once.
    if (!names.tryHold(CalibrationToolName)) {
        messages.show(std::u16string(resources::CalibrationRunningMessage.in(systemLanguage)));
        return nullptr;
    }
    return instance;
}

}  // namespace lc

#pragma once

#include <memory>
#include <string_view>

#include "platform/NamedObjects.h"

namespace lc::platform {

// System-wide names as named mutexes of the user's session (CreateMutexW). A name is refused when the
// mutex exists already, whoever made it: another copy of this tool, or the calibration tool holding
// "_Calibrate_". The system closes a dead process's handles, so a killed copy leaves no hold behind.
class MutexNames : public NamedObjects {
  public:
    std::unique_ptr<HeldName> tryHold(std::string_view name) override;
};

}  // namespace lc::platform

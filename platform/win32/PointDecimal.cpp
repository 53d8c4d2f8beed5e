#include "platform/text/PointDecimal.h"

#include <locale.h>

namespace lc::platform {
namespace {

// The calling thread formats in the "C" locale's numbers for as long as this lives; the other threads
// and the rest of the locale stay as they are.
class PointDecimalFormatting {
  public:
    PointDecimalFormatting()
        : previousMode_(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)),
          previousNumbers_(setlocale(LC_NUMERIC, nullptr)) {
        setlocale(LC_NUMERIC, "C");
    }
    ~PointDecimalFormatting() {
        setlocale(LC_NUMERIC, previousNumbers_.c_str());
        _configthreadlocale(previousMode_);
    }
    PointDecimalFormatting(const PointDecimalFormatting&) = delete;
    PointDecimalFormatting& operator=(const PointDecimalFormatting&) = delete;

  private:
    int previousMode_;
    std::string previousNumbers_;
};

}  // namespace

std::string FormatPointDecimal(const char* format, va_list arguments) {
    const PointDecimalFormatting pointDecimal;
    return FormatInThreadLocale(format, arguments);
}

}  // namespace lc::platform

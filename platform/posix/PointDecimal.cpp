#include "platform/text/PointDecimal.h"

#include <locale.h>

namespace lc::platform {
namespace {

locale_t PointDecimalLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// The calling thread formats in the point-decimal locale for as long as this lives.
class PointDecimalFormatting {
  public:
    PointDecimalFormatting() : previous_(uselocale(PointDecimalLocale())) {}
    ~PointDecimalFormatting() { uselocale(previous_); }
    PointDecimalFormatting(const PointDecimalFormatting&) = delete;
    PointDecimalFormatting& operator=(const PointDecimalFormatting&) = delete;

  private:
    locale_t previous_;
};

}  // namespace

std::string FormatPointDecimal(const char* format, va_list arguments) {
    const PointDecimalFormatting pointDecimal;
    return FormatInThreadLocale(format, arguments);
}

}  // namespace lc::platform

/*
 * Reads a zone offset from fixed positions of a text like "UTC+08:00": the sign at 3, the hours at
 * 4 and 5, and the minutes from 7 to the end.
 */
#include "form/ZoneText.h"

#include "form/FieldParsers.h"

namespace lc {

namespace {

constexpr FieldLabel ZoneLabel{"时区参数错误", "Time Zone parameter error"};
constexpr std::size_t SignPosition = 3;
constexpr std::size_t HoursPosition = 4;
constexpr std::size_t MinutesPosition = 7;

// A slice of a text, empty where the text is too short to hold it.
std::u16string_view Slice(std::u16string_view text, std::size_t position, std::size_t count) {
    return position < text.size() ? text.substr(position, count) : std::u16string_view();
}

}  // namespace

bool ParseZoneText(platform::MessageBox& messages, std::u16string_view text, std::int32_t& offsetMinutes,
                   UiLanguage language) {
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    const FieldLabel label = ZoneLabel.told(language);
    // Hours are bounded to 0..12 and minutes to 0..59. The || stops at the first refusal, so at
    // most one message is shown. A text too short for a slice gives an empty slice, which is
    // refused as Empty.
    if (ParseIntegerField(messages, Slice(text, HoursPosition, 2), hours, 12, label) != FieldCode::Ok ||
        ParseIntegerField(messages, Slice(text, MinutesPosition, std::u16string_view::npos), minutes, 59,
                          label) != FieldCode::Ok) {
        return false;
    }
    // Only a '-' at the sign position means west: "UTC-05:30" gives -(5*60+30) = -330.
    const bool west = Slice(text, SignPosition, 1) == u"-";
    offsetMinutes = west ? -(hours * 60 + minutes) : hours * 60 + minutes;
    return true;
}

}  // namespace lc

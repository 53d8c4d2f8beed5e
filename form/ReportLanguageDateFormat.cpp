/*
 * For an older logger, keeps the date format tied to the report language: an English report
 * selects day-month-year, any other year-month-day. New-generation loggers are left alone.
 */
#include "form/ReportLanguageDateFormat.h"

#include "vocabulary/ControlIds.h"

namespace lc {

namespace {

constexpr int EnglishReport = 0;
constexpr int DayMonthYear = 0;
constexpr int YearMonthDay = 2;

}  // namespace

void MatchDateFormatToReportLanguage(platform::Controls& controls, const DeviceInfo& info) {
    if (IsNewGeneration(info)) {
        return;
    }
    const bool english = controls.selection(ids::ReportLanguageCombo) == EnglishReport;
    controls.select(ids::DateFormatCombo, english ? DayMonthYear : YearMonthDay);
    controls.invalidate(ids::DateFormatCombo);
}

}  // namespace lc

/*
 * Refuses, or warns about, loggers whose calibration runs out. It compares the expiry stamp in the
 * block with the clock's date, both turned into day numbers. Only loggers of ExpiringModel that
 * are not of device type 0xA0 are checked. A refusal shows the expired message in the window's
 * language; a near expiry shows a formatted warning with the days left and still lets the logger
 * pass.
 */
#include <algorithm>

#include "platform/Text.h"
#include "protocol/Gates.h"
#include "protocol/InfoBlockLayout.h"
#include "vocabulary/WindowLanguage.h"

namespace lc {

namespace {

// A logger without a valid expiry stamp is treated as expiring on 1 June 2021.
constexpr CalendarDate DefaultExpiry{21, 6, 1};

// The model whose calibration runs out; device type 0xA0 carries no expiry.
constexpr std::uint8_t ExpiringModel = 4;
constexpr std::uint8_t DeviceTypeWithoutExpiry = 0xA0;

constexpr std::uint32_t WarningDays = 30;

constexpr Bilingual CalibrationExpired{
    u"校准数据已经过期,\r\n请将设备发回厂家重新校准!",
    u"Calibration has expired,\r\nPlease send back to the manufacturer for recalibration!"};
constexpr Bilingual CalibrationExpiresSoon{u"设备校准数据将在%d天后过期!",
                                           u"The calibration will expire in %d day!"};

}  // namespace

CalendarDate CalibrationExpiry(const InfoBlock& block) {
    using namespace infoblock;
    const CalendarDate stored{Byte(block, ExpiryYear), Byte(block, ExpiryMonth), Byte(block, ExpiryDay)};
    const std::uint8_t check = Byte(block, ExpiryCheck);
    const auto sum = static_cast<std::uint8_t>(stored.year + stored.month + stored.day);
    // The check byte must equal the 8-bit sum of year, month and day and be nonzero. For 25, 6, 1
    // the sum is 32, so a check byte of 32 keeps the stored date.
    return (check == sum && check != 0) ? stored : DefaultExpiry;
}

std::uint32_t DayNumber(std::uint8_t year, std::uint8_t month, std::uint8_t day) {
    const std::uint32_t yearsBefore = static_cast<std::uint8_t>(year - 1);
    // Whole four-year spans count 1461 days each and the remaining years 365 each. For year 21,
    // yearsBefore is 20, which gives 5 × 1461 = 7305 days.
    std::uint32_t days = yearsBefore / 4 * 1461 + yearsBefore % 4 * 365;
    // A month above 12 counts as the end of the year: whole months never run past the table.
    const std::size_t wholeMonths = std::min<std::size_t>(month > 0 ? month - 1u : 0u, MonthDays.size());
    for (std::size_t i = 0; i < wholeMonths; ++i) {
        days += MonthDays[i];
    }
    // Month 0 counts no whole months, so only the day is added.
    return days + day;
}

bool CheckCalibrationExpiry(platform::Ui ui, const InfoBlock& block, const DeviceInfo& info,
                            const LoggerClock& clock) {
    if (info.deviceType == DeviceTypeWithoutExpiry || info.modelCode != ExpiringModel) {
        return false;
    }
    const CalendarDate expiryDate = CalibrationExpiry(block);
    const std::uint32_t expiry = DayNumber(expiryDate.year, expiryDate.month, expiryDate.day);
    const std::uint32_t today = DayNumber(clock.year, clock.month, clock.day);
    // The expiry day itself already counts as expired.
    if (today >= expiry) {
        ShowInWindowLanguage(ui.messages, ui.controls, CalibrationExpired);
        return true;
    }
    // Warns only with 29 or fewer days left. At 30 days left, today + 30 equals expiry and nothing
    // is shown.
    if (today + WarningDays > expiry) {
        ui.messages.show(platform::FormatText(CalibrationExpiresSoon.in(CurrentLanguage(ui.controls)),
                                              static_cast<int>(expiry - today)));
    }
    return false;
}

}  // namespace lc

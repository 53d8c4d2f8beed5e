/*
 * Builds zone item texts and selects the zone combo's item for an offset.
 */
#include "form/ZoneItem.h"

#include <cstdlib>

#include "platform/Text.h"
#include "vocabulary/ControlIds.h"

namespace lc {

std::u16string ZoneItemText(int offsetMinutes) {
    const int magnitude = std::abs(offsetMinutes);
    std::u16string text = platform::FormatText("UTC+%02d:%02d", magnitude / 60, magnitude % 60);
    if (offsetMinutes < 0) {
        // Index 3 is the '+' of "UTC+": -330 is formatted from 330 as "UTC+05:30" and becomes
        // "UTC-05:30".
        text[3] = u'-';
    }
    return text;
}

void SelectZoneItem(platform::Controls& controls, std::int16_t offsetMinutes) {
    int index = controls.findItemWithPrefix(ids::ZoneCombo, ZoneItemText(offsetMinutes));
    // No item for this offset: the UTC+00:00 item is looked up instead.
    if (index < 0) {
        index = controls.findItemWithPrefix(ids::ZoneCombo, ZoneItemText(0));
    }
    controls.select(ids::ZoneCombo, index);
}

}  // namespace lc

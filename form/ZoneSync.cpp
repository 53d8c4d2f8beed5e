#include "form/ZoneSync.h"

#include "form/ZoneItem.h"
#include "form/ZoneText.h"
#include "vocabulary/ControlIds.h"

namespace lc {

void SyncZoneSelection(platform::Ui& ui, ClockDisplayMemory& memory) {
    // The combo offers only its own items, each of which reads; one that did not would have been told
    // and would leave the offset as it was.
    static_cast<void>(ParseZoneText(ui.messages, ui.controls.text(ids::ZoneCombo), memory.zoneOffset,
                                    CurrentLanguage(ui.controls)));
    SelectZoneItem(ui.controls, static_cast<std::int16_t>(memory.zoneOffset));
}

}  // namespace lc

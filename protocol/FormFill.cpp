#include "protocol/FormFill.h"

#include "form/FormDefaults.h"
#include "protocol/BlockText.h"
#include "protocol/InfoBlockLayout.h"
#include "vocabulary/ControlIds.h"

namespace lc {

void RefreshDeviceId(platform::Controls& controls, const InfoBlock& block, ChangeFlags& changes) {
    controls.setText(ids::DeviceIdEdit, BlockText(block, infoblock::DeviceId));
    controls.invalidate(ids::DeviceIdEdit);
    changes.set(change::RefreshChannel);
}

void FillForm(platform::Controls& controls, const InfoBlock& block, const DeviceInfo& info,
              AlertThresholds& thresholds, ChangeFlags& changes) {
    controls.enable(ids::ZoneCombo, true);
    controls.enable(ids::DateFormatCombo, true);
    if (CarriesStoredSettings(info)) {
        FillFromStoredSettings(controls, block, info, thresholds, changes);
        return;
    }
    // A logger that keeps no settings is offered the window's defaults, never an earlier logger's
    // settings; its device ID is always its own.
    ShowFormDefaults(controls, thresholds);
    FillFromModel(controls, info);
    RefreshDeviceId(controls, block, changes);
}

}  // namespace lc

/*
 * Takes a freshly read logger's block. AcceptInfoBlock decodes it into DeviceInfo and runs both
 * gates, and ApplyInfoBlock changes the form only after that succeeds.
 */
#include "protocol/ApplyInfoBlock.h"

#include "protocol/DecodeDeviceInfo.h"
#include "protocol/FormFill.h"
#include "protocol/Gates.h"
#include "vocabulary/ControlIds.h"

namespace lc {

bool AcceptInfoBlock(const InfoBlockTargets& targets) {
    DecodeDeviceInfo(targets.block, targets.info);
    ApplyRecordLimit(targets.block, targets.info);
    // The channel refresh is flagged even when a gate then refuses the logger.
    if (!targets.ui.controls.isChecked(ids::LockBox)) {
        targets.changes.set(change::RefreshChannel);
    }
    // The && short-circuits, so the calibration check and its messages run only after the version
    // gate passes.
    return PassesToolVersionGate(targets.ui, targets.info) &&
           !CheckCalibrationExpiry(targets.ui, targets.block, targets.info, targets.clock);
}

bool ApplyInfoBlock(const InfoBlockTargets& targets, bool fullFill) {
    if (!AcceptInfoBlock(targets)) {
        return false;
    }
    if (fullFill) {
        FillForm(targets.ui.controls, targets.block, targets.info, targets.thresholds, targets.changes);
    } else {
        RefreshDeviceId(targets.ui.controls, targets.block, targets.changes);
    }
    return true;
}

}  // namespace lc

#pragma once

#include "form/AlertThresholds.h"
#include "form/ChangeFlags.h"
#include "form/FormDefaults.h"
#include "form/ThresholdEdits.h"
#include "platform/Ui.h"
#include "protocol/DeviceInfo.h"
#include "tests/fakes/FakeControls.h"
#include "tests/fakes/FakeMessageBox.h"
#include "vocabulary/ControlIds.h"

namespace lc::testing {

// The configuration window as a freshly opened one shows it, with the threshold edits' change
// notifications wired to their handler as the window wires them.
class FormWindow : public platform::ControlEvents {
  public:
    FormWindow() {
        ShowFormDefaults(controls, thresholds);
        controls.select(ids::WindowLanguageCombo, 0);
        controls.setEvents(this);
    }
    ~FormWindow() override { controls.setEvents(nullptr); }

    void onClicked(platform::ControlId) override {}
    void onSelectionChanged(platform::ControlId) override {}
    void onEditChanged(platform::ControlId id) override {
        OnThresholdEditChanged(controls, id, thresholds, changeFlags);
    }

    fakes::FakeControls controls;
    fakes::FakeMessageBox messages;
    platform::Ui ui{controls, messages};
    DeviceInfo info;
    AlertThresholds thresholds;
    ChangeFlags changeFlags;
};

}  // namespace lc::testing

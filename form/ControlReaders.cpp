/*
 * Reads an edit's text through the field parsers, with the label told in the window language, and
 * points the technician at the edit whenever its text is refused.
 */
#include "form/ControlReaders.h"

#include "vocabulary/WindowLanguage.h"

namespace lc {

namespace {

FieldCode PointAtRefusal(platform::Controls& controls, platform::ControlId id, FieldCode code) {
    // Any code but Ok moves the caret, including refusals under a silent label that show no
    // message.
    if (code != FieldCode::Ok) {
        controls.moveCaretToEndAndFocus(id);
    }
    return code;
}

}  // namespace

FieldCode ReadIntegerControl(platform::Ui& ui, platform::ControlId id, std::int32_t& value, std::int32_t max,
                             FieldLabel label) {
    // value is written only when the parse returns Ok.
    const FieldCode code = ParseIntegerField(ui.messages, ui.controls.text(id), value, max,
                                             label.told(CurrentLanguage(ui.controls)));
    return PointAtRefusal(ui.controls, id, code);
}

FieldCode ReadDecimalControl(platform::Ui& ui, platform::ControlId id, double& value, double min, double max,
                             FieldLabel label) {
    const FieldCode code = ParseDecimalField(ui.messages, ui.controls.text(id), value, min, max,
                                             label.told(CurrentLanguage(ui.controls)));
    return PointAtRefusal(ui.controls, id, code);
}

}  // namespace lc

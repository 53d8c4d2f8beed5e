/*
 * Applies the window-language combo's choice to the whole window. It reads the combo's selection
 * and stores it as the window's language. It then walks the shared list of text steps in order: a
 * caption step sets one control's text, a list step rebuilds one combo's items, and any other step
 * selects the first report language, but only when switching to English. Last, it sets the write
 * button's caption from writeReady and redraws the window.
 */
#include "app/LanguageSwitch.h"

#include <string>
#include <variant>

#include "app/resources/WindowTexts.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

void SetCaption(platform::Controls& controls, platform::ControlId id, const Bilingual& text,
                UiLanguage language) {
    controls.setText(id, std::u16string(text.in(language)));
}

// A programmatic selection raises no notification, so the kept index sets no change flag.
void RewriteList(platform::Controls& controls, const resources::ComboListText& list, UiLanguage language) {
    // Read before resetItems, which empties the list and its selection, so it can be restored once
    // the items are back.
    const int kept = controls.selection(list.id);
    controls.resetItems(list.id);
    for (const Bilingual& item : list.items) {
        controls.addItem(list.id, std::u16string(item.in(language)));
    }
    controls.select(list.id, kept);
}

}  // namespace

void ApplyWindowLanguage(platform::Controls& controls, UiLanguage& uiLanguage, std::int32_t writeReady) {
    const int selection = controls.selection(ids::WindowLanguageCombo);
    // Only items 0 and 1 name a language; any other selection, such as none, leaves every text and
    // the stored language unchanged.
    if (selection != 0 && selection != 1) {
        return;
    }
    const UiLanguage language = static_cast<UiLanguage>(selection);
    uiLanguage = language;

    for (const resources::WindowTextStep& step : resources::WindowTextSteps()) {
        if (const auto* caption = std::get_if<resources::CaptionText>(&step)) {
            SetCaption(controls, caption->id, caption->text, language);
        } else if (const auto* list = std::get_if<resources::ComboListText>(&step)) {
            RewriteList(controls, *list, language);
        } else if (language == UiLanguage::English) {
            controls.select(ids::ReportLanguageCombo, 0);
        }
    }

    // The enabled state stays: a finished write keeps its button disabled under the ready caption.
    if (writeReady == 0) {
        SetCaption(controls, ids::WriteButton, resources::PlugInCaption, language);
    } else if (writeReady == 1) {
        SetCaption(controls, ids::WriteButton, resources::ReadyCaption, language);
    }
    controls.redrawWindow();
}

}  // namespace lc

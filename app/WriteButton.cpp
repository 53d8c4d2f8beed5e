/*
 * Puts the write button into one of three states, with its caption in the window's current
 * language: enabled and ready, disabled while configuring, or disabled with the connect caption.
 * The ready and no-logger states also set writeReady to 1 or 0, and configuring leaves it
 * unchanged.
 */
#include "app/WriteButton.h"

#include <string>

#include "app/resources/WindowTexts.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

void SetCaption(platform::Controls& controls, const Bilingual& caption) {
    controls.setText(ids::WriteButton, std::u16string(caption.in(CurrentLanguage(controls))));
    controls.invalidate(ids::WriteButton);
}

}  // namespace

void ShowWriteReady(platform::Controls& controls, std::int32_t& writeReady) {
    controls.enable(ids::WriteButton, true);
    writeReady = 1;
    SetCaption(controls, resources::ReadyCaption);
}

void ShowConfiguring(platform::Controls& controls) {
    SetCaption(controls, resources::ConfiguringCaption);
    controls.enable(ids::WriteButton, false);
}

void ShowNoLogger(platform::Controls& controls, std::int32_t& writeReady) {
    writeReady = 0;
    SetCaption(controls, resources::ConnectCaption);
    controls.enable(ids::WriteButton, false);
}

}  // namespace lc

/*
 * Lets the configuration go on only when this tool is at least the version the logger requires;
 * otherwise it shows the required version in the window language and refuses.
 */
#include "platform/Text.h"
#include "protocol/Gates.h"
#include "vocabulary/WindowLanguage.h"

namespace lc {

namespace {

constexpr Bilingual ToolTooOld{u"此配置工具版本过低！\r\n请使用V%X.%02X或更高版本配置工具！",
                               u"The tool's version is too low！\r\nPlease use V%X.%02X or later version！"};

}  // namespace

bool PassesToolVersionGate(platform::Ui ui, const DeviceInfo& info) {
    if (info.requiredToolVersion <= ToolVersion) {
        return true;
    }
    // The high byte becomes the major part and the low byte the two-digit minor part; for example,
    // 0x0203 shows V2.03.
    ui.messages.show(platform::FormatText(ToolTooOld.in(CurrentLanguage(ui.controls)),
                                          static_cast<unsigned>(info.requiredToolVersion >> 8),
                                          static_cast<unsigned>(info.requiredToolVersion & 0xFF)));
    return false;
}

}  // namespace lc

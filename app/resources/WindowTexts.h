#pragma once

#include <array>
#include <span>
#include <variant>

#include "platform/Controls.h"
#include "vocabulary/WindowLanguage.h"

namespace lc::resources {

struct CaptionText {
    platform::ControlId id;
    Bilingual text;
};

struct ComboListText {
    platform::ControlId id;
    std::array<Bilingual, 3> items;
};

// Switching to English also sets the report language to English; switching to Chinese leaves it.
struct ReportLanguageToEnglish {};

using WindowTextStep = std::variant<CaptionText, ComboListText, ReportLanguageToEnglish>;

// Every text the language switch sets, in the order it sets them.
std::span<const WindowTextStep> WindowTextSteps();

// The window's title; the English one is our own.
inline constexpr Bilingual WindowTitle{u"温湿度记录仪配置工具 V3.18",
                                       u"Temperature and Humidity Logger Configuration Tool V3.18"};

// The write button's captions.
inline constexpr Bilingual PlugInCaption{u"请插入设备", u"Please plug into device"};     // language switch
inline constexpr Bilingual ConnectCaption{u"请插入设备", u"Please connect the device"};  // no-logger reset
inline constexpr Bilingual ReadyCaption{u"写入配置(HID)", u"Write Configuring(HID)"};
inline constexpr Bilingual ConfiguringCaption{u"配置中...", u"Configuring..."};

// The start-up refusals, shown before any window, in the system language.
inline constexpr Bilingual ToolRunningMessage{
    u"配置工具已经运行!\n请勿重复运行!",
    u"The configuration tool is already running!\nDo not start it twice!"};
inline constexpr Bilingual CalibrationRunningMessage{
    u"校准工具已经运行!\n如果想运行配置工具,请关闭校准工具!",
    u"The calibration tool is running!\nClose the calibration tool to run the configuration tool!"};

// A logger is plugged in that this user may not open (on Linux, its hidraw node without the tool's
// udev rule): told once per plug-in, with what to do. A text of our own.
inline constexpr Bilingual AccessDeniedMessage{
    u"已插入记录仪,但当前用户无权打开它。\n"
    u"请安装配置工具的udev规则(安装logger-config软件包,或将packaging/udev/70-logger-config.rules"
    u"复制到/etc/udev/rules.d/并执行 udevadm control --reload-rules),然后拔下记录仪再重新插入。",
    u"A logger is plugged in, but this user may not open it.\n"
    u"Install the tool's udev rule (install the logger-config package, or copy "
    u"packaging/udev/70-logger-config.rules to /etc/udev/rules.d/ and run udevadm control --reload-rules), "
    u"then unplug the logger and plug it in again."};

// A logger back from its update still reports a firmware older than the image: the update did not
// take. Told once; the logger keeps its firmware and gets its settings as one without a newer image.
// A text of our own.
inline constexpr Bilingual FirmwareNotUpdatedMessage{
    u"固件升级未生效,记录仪仍报告旧版本固件。\n配置照常写入,固件保持不变。",
    u"The firmware update did not take: the logger still reports its older firmware.\n"
    u"Its settings are written all the same; its firmware stays as it was."};

// A logger still plugged in whose information could not be read in time (it did not answer, or too
// slowly): told once per plug-in, with what to do. A text of our own.
inline constexpr Bilingual InfoReadFailedMessage{
    u"无法读取记录仪的信息,请拔下记录仪再重新插入!",
    u"The logger's information could not be read; unplug the logger and plug it in again!"};

// The duration display's label without figures, as the no-logger reset writes it.
inline constexpr Bilingual DurationLabel{u"最大记录时长:", u"Lasting Days:"};

}  // namespace lc::resources

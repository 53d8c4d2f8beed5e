/*
 * Holds, as one constexpr table, every step the window's language switch performs, so their order
 * here is the order of the switch. Each step is one of three kinds: a caption pair for one
 * control, a three-entry pair list for a combo box, or the marker that sends the report language
 * to English. Each pair holds the Chinese text first and the English second, except where a
 * comment here says otherwise. WindowTextSteps hands the table out read-only and never builds it
 * again.
 */
#include "app/resources/WindowTexts.h"

#include "vocabulary/ControlIds.h"

namespace lc::resources {
namespace {

// After a switch the Chinese texts use full-width colons, unlike the template's.
constexpr auto Steps = std::to_array<WindowTextStep>({
    CaptionText{ids::RecordingGroup, {u"时间配置区", u"Recording Settings"}},
    CaptionText{ids::StartDelayCaption, {u"启动延时：", u"Delay To Start:"}},
    CaptionText{ids::StartDelayUnit, {u"分钟", u"m"}},
    CaptionText{ids::IntervalCaption, {u"采集间隔：", u"Intervals:"}},
    CaptionText{ids::IntervalUnit, {u"分钟", u"m"}},
    CaptionText{ids::AutoStartCaption, {u"自动启动", u"Auto Start"}},
    CaptionText{ids::DurationDisplay, {u"最大记录时长：", u"Lasting Days:"}},
    CaptionText{ids::AlertGroup, {u"告警配置区", u"Alert Settings"}},
    CaptionText{ids::ChannelCaption, {u"通道选择：", u"Channel:"}},
    ComboListText{ids::ChannelCombo,
                  {{{u"温度", u"Temp."}, {u"湿度", u"Humidity"}, {u"温度 + 湿度", u"Temp. + Humidity"}}}},
    CaptionText{ids::UnitCaption, {u"温度单位：", u"Temp. Unit:"}},
    CaptionText{ids::ReportLanguageCaption, {u"报告语言：", u"Report Language:"}},
    ReportLanguageToEnglish{},
    CaptionText{ids::LowTempCaption, {u"低温警告：", u"Low Temp.:"}},
    CaptionText{ids::HighTempCaption, {u"高温警告：", u"High Temp.:"}},
    CaptionText{ids::AlertCaption, {u"开启警告", u"Enable Alert"}},
    CaptionText{ids::LowHumidityCaption, {u"低湿警告：", u"Low Humidity:"}},
    CaptionText{ids::HighHumidityCaption, {u"高湿警告：", u"High Humidity:"}},
    CaptionText{ids::InformationGroup, {u"信息配置区", u"Information Settings"}},
    CaptionText{ids::BrandCaption, {u"商标：", u"Brand:"}},
    CaptionText{ids::DeviceNameCaption, {u"设备名称：", u"Device Name:"}},
    CaptionText{ids::CustomTextCaption, {u"自定义信息：", u"Self Definition:"}},
    CaptionText{ids::WebAddressCaption, {u"网址：", u"Website:"}},
    CaptionText{ids::DeviceIdCaption, {u"设备ID：", u"Device ID:"}},
    CaptionText{ids::AutoIncreaseCaption, {u"自动增加", u"Auto Increase"}},
    CaptionText{ids::IgnoreLastCaption, {u"忽略最后", u"Ignore the Last"}},
    CaptionText{ids::IgnoreLastUnit, {u"个记录", u"Items"}},
    CaptionText{ids::LockCaption, {u"锁定配置", u"Lock Settings"}},
    CaptionText{ids::OptionGroup, {u"辅助参数配置区", u"Option Settings"}},
    CaptionText{ids::ZoneCaption, {u"时区选择：", u"TimeZone:"}},
    CaptionText{ids::DateFormatCaption, {u"日期格式：", u"Date Format:"}},
    ComboListText{ids::DateFormatCombo,
                  {{{u"日/月/年", u"DD/MM/YY"}, {u"月/日/年", u"MM/DD/YY"}, {u"年/月/日", u"YY/MM/DD"}}}},
    CaptionText{ids::DateTimeCaption, {u"日期与时间：", u"Date and Time:"}},
    CaptionText{ids::PushDeleteCaption, {u"允许按键删除记录", u"Allow Push to Delete"}},
    // The language label names the switch in the other language.
    CaptionText{ids::WindowLanguageCaption, {u"Language:", u"语言："}},
    // The two lines at the bottom, the second a real instruction about the battery; English of our own.
    CaptionText{ids::MottoLine, {u"用心记录每一度", u"Every degree recorded with care"}},
    CaptionText{
        ids::NoticeLine,
        {u"写入前请确认记录仪电量充足", u"Before writing, make sure the logger's battery is well charged"}},
});

}  // namespace

// Returns a view of the table, which has static storage, so the span stays valid for the whole run
// and no copy is made.
std::span<const WindowTextStep> WindowTextSteps() {
    // The array converts to a span whose length is the number of entries in the initializer, so
    // adding a step here needs no other count to change.
    return Steps;
}

}  // namespace lc::resources

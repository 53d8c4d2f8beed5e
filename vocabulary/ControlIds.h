/*
 * Names the numeric ids of the window's controls, grouped by the settings section each belongs to.
 * Code such as CurrentLanguage then reaches a control, there the window-language combo, by name
 * rather than by a bare number. Every id is a compile-time ControlId constant, and None stands for
 * controls that have no id.
 */
#pragma once

#include "platform/Controls.h"

namespace lc::ids {

using platform::ControlId;

// Controls without an id of their own (the slogan, the "%RH" units).
inline constexpr ControlId None = -1;

// Recording settings.
inline constexpr ControlId RecordingGroup = 1066;
// Captions and units of this section take ids 1067 to 1070, while the matching edit boxes sit in
// the 24xx range.
inline constexpr ControlId StartDelayCaption = 1067;
inline constexpr ControlId StartDelayEdit = 2411;
inline constexpr ControlId StartDelayUnit = 1068;
inline constexpr ControlId IntervalCaption = 1069;
inline constexpr ControlId IntervalEdit = 2412;
inline constexpr ControlId IntervalUnit = 1070;
inline constexpr ControlId AutoStartBox = 1060;
inline constexpr ControlId AutoStartCaption = 1071;
// DurationDisplay, DateDisplay and TimeDisplay together fill 1301 to 1303.
inline constexpr ControlId DurationDisplay = 1303;

// Alert settings.
inline constexpr ControlId AlertGroup = 1072;
inline constexpr ControlId ChannelCaption = 1073;
// Combo boxes take ids 1101 to 1106, except the window-language combo at 1065.
inline constexpr ControlId ChannelCombo = 1103;
inline constexpr ControlId UnitCaption = 1074;
inline constexpr ControlId UnitCombo = 1106;
// Each check box is paired with a caption that has its own id, as AlertBox 1057 is with
// AlertCaption 1078.
inline constexpr ControlId AlertBox = 1057;
inline constexpr ControlId AlertCaption = 1078;
inline constexpr ControlId ReportLanguageCaption = 1075;
inline constexpr ControlId ReportLanguageCombo = 1104;
inline constexpr ControlId LowTempCaption = 1076;
// Edit ids run from 2401 here to 2412 for the interval, numbered in their own order rather than by
// section.
inline constexpr ControlId LowTempEdit = 2401;
inline constexpr ControlId LowTempUnit = 1046;
inline constexpr ControlId HighTempCaption = 1077;
inline constexpr ControlId HighTempEdit = 2402;
inline constexpr ControlId HighTempUnit = 1047;
inline constexpr ControlId LowHumidityCaption = 1079;
inline constexpr ControlId LowHumidityEdit = 2403;
inline constexpr ControlId HighHumidityCaption = 1080;
inline constexpr ControlId HighHumidityEdit = 2404;

// Information settings.
inline constexpr ControlId InformationGroup = 1062;
inline constexpr ControlId BrandCaption = 1081;
inline constexpr ControlId BrandEdit = 2405;
inline constexpr ControlId DeviceNameCaption = 1082;
inline constexpr ControlId DeviceNameEdit = 2406;
inline constexpr ControlId CustomTextCaption = 1083;
inline constexpr ControlId CustomTextEdit = 2408;
inline constexpr ControlId WebAddressCaption = 1084;
inline constexpr ControlId WebAddressEdit = 2409;
inline constexpr ControlId DeviceIdCaption = 1085;
inline constexpr ControlId DeviceIdEdit = 2410;
inline constexpr ControlId AutoIncreaseBox = 1204;
inline constexpr ControlId AutoIncreaseCaption = 1086;
inline constexpr ControlId IgnoreLastCaption = 1087;
inline constexpr ControlId IgnoreLastEdit = 2407;
inline constexpr ControlId IgnoreLastUnit = 1088;
inline constexpr ControlId LockBox = 1205;
inline constexpr ControlId LockCaption = 1089;

// WriteButton stands alone at 1001, outside the caption and edit ranges.
inline constexpr ControlId WriteButton = 1001;

// Option settings.
inline constexpr ControlId OptionGroup = 1092;
inline constexpr ControlId ZoneCaption = 1090;
inline constexpr ControlId ZoneCombo = 1101;
inline constexpr ControlId DateFormatCaption = 1091;
inline constexpr ControlId DateFormatCombo = 1102;
inline constexpr ControlId DateTimeCaption = 1093;
inline constexpr ControlId DateDisplay = 1301;
inline constexpr ControlId TimeDisplay = 1302;
inline constexpr ControlId BatteryCaption = 1094;
inline constexpr ControlId BatteryCombo = 1105;
inline constexpr ControlId PushDeleteBox = 1202;
inline constexpr ControlId PushDeleteCaption = 1095;
inline constexpr ControlId WindowLanguageCaption = 1096;
// CurrentLanguage reads this combo's selection: index 0 means Chinese, and any other selection, or
// none, means English.
inline constexpr ControlId WindowLanguageCombo = 1065;

// The notice line and the motto take the last two caption-range ids, 1097 and 1098.
inline constexpr ControlId NoticeLine = 1097;
// The motto above the notice line; given an id of our own so that the English window can say it.
inline constexpr ControlId MottoLine = 1098;

}  // namespace lc::ids

/*
 * Verifies a write by reading the logger's information block again over the window's link. It
 * fills a separate headless form from that block, as a freshly plugged logger would fill the
 * window, and compares the settings that form yields with those asked for. Only settings present
 * in the asked settings are compared. Numbers compare at one decimal, choices by their file names,
 * and texts show their control characters. Humidity thresholds are skipped unless the model has
 * humidity and the asked channel measures it, and each part left out is noted with its reason.
 */
#include "app/batch/ReadBack.h"

#include <cmath>
#include <memory>
#include <optional>

#include "app/SettingsForm.h"
#include "app/resources/DialogTemplate.h"
#include "form/AlertThresholds.h"
#include "form/ChangeFlags.h"
#include "form/TemperatureThresholds.h"
#include "link/Link.h"
#include "link/ReadInfoBlock.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessControls.h"
#include "protocol/DecodeDeviceInfo.h"
#include "protocol/FormFill.h"
#include "protocol/InfoBlockLayout.h"
#include "protocol/ModelSensors.h"
#include "settings/SettingKeys.h"

namespace lc {
namespace {

using settings::LoggerSettings;
namespace key = settings::key;

// The channel index for temperature alone; with any other channel on a humidity model, the
// humidity thresholds are compared.
constexpr int TemperatureOnly = 0;

// Shown at one decimal, as the form shows it.
std::string Shown(double value) {
    // Formats with one digit after the point, so 21 prints as 21.0.
    return platform::Utf16ToUtf8(platform::FormatText("%1.1f", value));
}
std::string Shown(std::int32_t value) {
    return std::to_string(value);
}
std::string Shown(bool value) {
    return value ? "true" : "false";
}
// A text from the file or the logger, its controls shown rather than obeyed.
std::string Shown(const std::string& value) {
    // Quoted, so an empty text or trailing spaces stay visible in the difference line.
    std::string quoted = "\"";
    quoted += platform::WithVisibleControls(value);
    quoted += '"';
    return quoted;
}

bool Same(double asked, double held) {
    // Compares in tenths, rounded half away from zero: 25.04 and 24.96 both become 250 and count
    // as the same, while 25.04 and 25.06 (250 against 251) differ.
    return std::lround(asked * 10.0) == std::lround(held * 10.0);
}
template <class T>
bool Same(const T& asked, const T& held) {
    // Integers, flags and texts must match exactly.
    return asked == held;
}

class Comparer {
  public:
    Comparer(const LoggerSettings& asked, const LoggerSettings& held, ReadBackComparison& into)
        : asked_(asked), held_(held), into_(into) {}

    template <class T>
    void operator()(const char* name, std::optional<T> LoggerSettings::*field) {
        // Reads the same optional member of both settings through the member pointer, so one
        // template serves every field type.
        const std::optional<T>& asked = asked_.*field;
        const std::optional<T>& held = held_.*field;
        // A setting the file left out was not asked for and is not compared.
        if (!asked) {
            return;
        }
        // A setting the read-back form could not produce counts as a difference, not as a match.
        if (!held) {
            into_.differences.push_back(std::string(name) + ": asked " + Shown(*asked) +
                                        ", holds nothing readable");
        } else if (!Same(*asked, *held)) {
            into_.differences.push_back(std::string(name) + ": asked " + Shown(*asked) + ", holds " +
                                        Shown(*held));
        }
    }

  private:
    const LoggerSettings& asked_;
    const LoggerSettings& held_;
    ReadBackComparison& into_;
};

// The choices are compared by their file names, so that a difference reads as the file does.
void CompareChoices(const LoggerSettings& asked, const LoggerSettings& held, ReadBackComparison& into) {
    // Each choice is an optional index into its table of file names. names is a generic parameter
    // so that each key table can be passed in.
    const auto differs = [&](const char* name, std::optional<int> LoggerSettings::*field, auto names) {
        const std::optional<int>& a = asked.*field;
        const std::optional<int>& h = held.*field;
        // h != a compares the optionals, so an empty held value against a set asked value counts
        // as a difference.
        if (a && h != a) {
            const auto nameOf = [&](const std::optional<int>& index) {
                // An index that is missing or outside the table reads as "nothing", so a bad held
                // value never indexes past the names; for example, held 7 with four names prints
                // "nothing".
                const bool valid = index && *index >= 0 && *index < static_cast<int>(names.size());
                return valid ? std::string(names[static_cast<std::size_t>(*index)]) : std::string("nothing");
            };
            into.differences.push_back(std::string(name) + ": asked " + nameOf(a) + ", holds " + nameOf(h));
        }
    };
    differs(key::Channel, &LoggerSettings::channel, key::ChannelNames);
    differs(key::TemperatureUnit, &LoggerSettings::temperatureUnit, key::UnitNames);
    differs(key::ReportLanguage, &LoggerSettings::reportLanguage, key::ReportLanguageNames);
    differs(key::DateFormat, &LoggerSettings::dateFormat, key::DateFormatNames);
}

void Compare(const LoggerSettings& asked, const LoggerSettings& held, bool humidityShown,
             ReadBackComparison& into) {
    Comparer compare(asked, held, into);
    compare(key::StartDelay, &LoggerSettings::startDelayMinutes);
    compare(key::Interval, &LoggerSettings::intervalMinutes);
    CompareChoices(asked, held, into);
    compare(key::Alerts, &LoggerSettings::alerts);
    compare(key::LowTemperature, &LoggerSettings::lowTemperature);
    compare(key::HighTemperature, &LoggerSettings::highTemperature);
    // When humidity is not compared, the note records why, so the report does not silently omit
    // those two keys.
    if (humidityShown) {
        compare(key::LowHumidity, &LoggerSettings::lowHumidity);
        compare(key::HighHumidity, &LoggerSettings::highHumidity);
    } else {
        into.notCompared.push_back(
            "lowHumidity, highHumidity: the logger reports no humidity thresholds "
            "for the channel it measures");
    }
    compare(key::Zone, &LoggerSettings::zoneMinutes);
    compare(key::PushToDelete, &LoggerSettings::pushToDelete);
    compare(key::IgnoreLast, &LoggerSettings::ignoreLast);
    compare(key::Brand, &LoggerSettings::brand);
    compare(key::DeviceName, &LoggerSettings::deviceName);
    compare(key::CustomText, &LoggerSettings::customText);
    compare(key::WebAddress, &LoggerSettings::webAddress);
}

}  // namespace

ReadBackComparison ReadBackAndCompare(const DrivenWindow& driven, const LoggerSettings& asked) {
    ReadBackComparison comparison;
    DeviceSession& session = driven.window.state().session;
    // On the heap: the block's buffer is a quarter of a megabyte.
    const auto block = std::make_unique<InfoBlock>();
    // A failed read returns with read still false, so the caller can tell an unreadable logger
    // from a mismatch.
    if (!ReadInfoBlock(Link{session, driven.hid, driven.messages}, block->bytes)) {
        return comparison;
    }
    comparison.read = true;
    comparison.notCompared.push_back("autoStart and the clock: a logger does not report them back");
    DeviceInfo info;
    // Both calls fill info from the same block before it is asked whether the logger stores its
    // settings.
    ReadLoggerIdentity(*block, info);
    DecodeDeviceInfo(*block, info);
    // With no stored settings the result is read but has no differences, so the write counts as
    // written, carrying this note.
    if (!CarriesStoredSettings(info)) {
        comparison.notCompared.push_back(
            "every setting: this logger does not store its settings where they can be read");
        return comparison;
    }
    // A form of its own from the same dialog template, leaving the window's controls as they are.
    platform::HeadlessControls form(resources::ConfigDialogTemplate());
    AlertThresholds thresholds;
    ChangeFlags changes;
    // The held values go through the same form reading as the asked ones, which were read from the
    // window's form, so both sides compare in the form's own terms.
    FillForm(form, *block, info, thresholds, changes);
    ShowThresholdsInUnit(form, thresholds);
    const LoggerSettings held = ReadFormSettings(form).settings;
    // A file that leaves channel out never compares humidity, even on a humidity model.
    const bool humidityShown = ModelHasHumidity(info) && asked.channel && *asked.channel != TemperatureOnly;
    Compare(asked, held, humidityShown, comparison);
    return comparison;
}

}  // namespace lc

/*
 * Tests the JSON settings file. WriteSettingsFile turns a LoggerSettings into text, and
 * ReadSettingsFile turns text back into either a LoggerSettings or a SettingsRefusal that names
 * the offending key and gives a message in the chosen language. Round trips check that written
 * values, absent values and escaped control characters come back unchanged. A parameterised table
 * checks each refusal, and ReadSettingsFileText is checked against the size bound on a real
 * temporary file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "settings/SettingsFile.h"
#include "settings/SettingsFileText.h"

namespace lc::settings {
namespace {

// Reads a file that is expected to be valid. A refusal is recorded as a test failure carrying its
// message and yields an empty LoggerSettings, so the caller's comparison fails too instead of the
// test stopping.
LoggerSettings Read(const std::string& json) {
    const SettingsReading reading = ReadSettingsFile(json, SettingsLanguage::English);
    if (const auto* refusal = std::get_if<SettingsRefusal>(&reading)) {
        ADD_FAILURE() << refusal->message;
        return {};
    }
    return std::get<LoggerSettings>(reading);
}

// Values at the edges the refusal table checks: a start delay of 1440 (the maximum), an interval
// of 0, humidity of 100.0 and Fahrenheit thresholds inside -328 to 392. An empty custom text must
// also be accepted, although an empty brand is refused.
TEST(SettingsFile, EverySettingComesBackAsWritten) {
    LoggerSettings all;
    all.startDelayMinutes = 1440;
    all.intervalMinutes = 0;
    all.autoStart = false;
    all.channel = 2;
    all.alerts = true;
    all.temperatureUnit = 1;
    all.lowTemperature = -40.0;
    all.highTemperature = 185.0;
    all.lowHumidity = 10.5;
    all.highHumidity = 100.0;
    all.reportLanguage = 1;
    all.zoneMinutes = -330;
    all.dateFormat = 1;
    all.pushToDelete = true;
    all.ignoreLast = 99;
    all.brand = "冷链 Brand";
    all.deviceName = "Fridge 3";
    all.customText = "";
    all.webAddress = "https://example.org/a?b=c";
    EXPECT_EQ(Read(WriteSettingsFile(all)), all);
}

TEST(SettingsFile, AMissingSettingStaysAbsent) {
    // Settings are optional: keys absent from the file stay empty. Writing emits only the present
    // keys after version, indented by two spaces and ending with a newline.
    const LoggerSettings some = Read(R"({"version": 1, "intervalMinutes": 10})");
    EXPECT_EQ(some.intervalMinutes, 10);
    EXPECT_FALSE(some.startDelayMinutes);
    EXPECT_FALSE(some.brand);
    EXPECT_EQ(WriteSettingsFile(some), "{\n  \"version\": 1,\n  \"intervalMinutes\": 10\n}\n");
}

TEST(SettingsFile, TheZoneIsWrittenAsTheFormListsIt) {
    LoggerSettings west;
    // Minus thirty minutes is written with the sign before zero hours, as UTC-00:30.
    west.zoneMinutes = -30;
    EXPECT_NE(WriteSettingsFile(west).find("\"zone\": \"UTC-00:30\""), std::string::npos);
}

// DEL and the C1 controls as well as the C0 controls: JSON's own escapes, which a terminal shows
// as they are, and the same text once read back.
TEST(SettingsFile, ControlsInATextAreWrittenAsJsonEscapes) {
    LoggerSettings forging;
    forging.brand = "\x1b[8m\x7f\u009b";
    forging.deviceName = "\u0085冷";
    const std::string file = WriteSettingsFile(forging);
    EXPECT_NE(file.find(R"("brand": "\u001b[8m\u007f\u009b")"), std::string::npos) << file;
    EXPECT_NE(file.find(R"("deviceName": "\u0085冷")"), std::string::npos) << file;
    EXPECT_EQ(Read(file), forging);
}

// A file up to the bound is read whole; a byte more, and it is refused unread. A folder or a missing
// file cannot be read.
TEST(SettingsFile, IsReadUpToItsBoundAndNoFurther) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("settings-bound-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "settings.json";
    std::ofstream(file) << R"({"version": 1})";
    // resize_file pads the 14-byte object with zero bytes up to the limit, so only the first 14
    // bytes are compared; the size is what is under test.
    std::filesystem::resize_file(file, SettingsFileLimit);
    const SettingsFileText atTheBound = ReadSettingsFileText(file);
    EXPECT_EQ(atTheBound.outcome, SettingsFileText::Outcome::Read);
    EXPECT_EQ(atTheBound.text.size(), SettingsFileLimit);
    EXPECT_EQ(atTheBound.text.substr(0, 14), R"({"version": 1})");

    // One byte over the limit gives TooLarge. A folder and a missing path both give CannotBeRead,
    // with no separate outcome for either.
    std::filesystem::resize_file(file, SettingsFileLimit + 1);
    EXPECT_EQ(ReadSettingsFileText(file).outcome, SettingsFileText::Outcome::TooLarge);
    EXPECT_EQ(ReadSettingsFileText(folder).outcome, SettingsFileText::Outcome::CannotBeRead);
    EXPECT_EQ(ReadSettingsFileText(folder / "missing.json").outcome, SettingsFileText::Outcome::CannotBeRead);
    EXPECT_STREQ(TooLargeMessage(SettingsLanguage::English), "the settings file is larger than 1 MiB");
    std::filesystem::remove_all(folder);
}

// One refusal case. why labels the failure output, key is the key the refusal must name (empty
// when the whole file is refused), and message is the full expected text.
struct BadFile {
    const char* why;
    const char* json;
    const char* key;
    const char* message;
};

// Each refused with the form's own message and limits, or the file's, naming the key.
const BadFile BadFiles[] = {
    {"not JSON", R"({"version": 1,)", "", "the settings file is not a JSON object"},
    {"not an object", R"([1, 2])", "", "the settings file is not a JSON object"},
    {"no version", R"({"intervalMinutes": 5})", "version", "version: the settings file's version must be 1"},
    {"another version", R"({"version": 2})", "version", "version: the settings file's version must be 1"},
    {"unknown key", R"({"version": 1, "interval": 5})", "interval", "interval: no such setting"},
    {"a device ID", R"({"version": 1, "deviceId": "A1"})", "deviceId",
     "deviceId: a settings file holds no device ID; each logger keeps its own"},
    {"start delay too long", R"({"version": 1, "startDelayMinutes": 1441})", "startDelayMinutes",
     "startDelayMinutes: 启动延时参数错误: 数值必须在0至1440之内!"},
    {"negative interval", R"({"version": 1, "intervalMinutes": -1})", "intervalMinutes",
     "intervalMinutes: 采样间隔参数错误: 数值必须在0至1440之内!"},
    {"fractional interval", R"({"version": 1, "intervalMinutes": 2.5})", "intervalMinutes",
     "intervalMinutes: must be a whole number"},
    {"ignore last 100", R"({"version": 1, "ignoreLast": 100})", "ignoreLast",
     "ignoreLast: 忽略点数参数错误: 数值必须在0至99之内!"},
    {"humidity above 100", R"({"version": 1, "highHumidity": 100.5})", "highHumidity",
     "highHumidity: 高湿警告参数错误: 数值必须在0.0至100.0之内!"},
    {"humidity as text", R"({"version": 1, "lowHumidity": "20"})", "lowHumidity",
     "lowHumidity: must be a number"},
    {"humidity out of order", R"({"version": 1, "lowHumidity": 50, "highHumidity": 50})", "highHumidity",
     "highHumidity: High Humidity  must be greater than Low Humidity"},
    {"threshold without unit", R"({"version": 1, "lowTemperature": 2})", "lowTemperature",
     "lowTemperature: needs temperatureUnit beside it"},
    {"Celsius beyond any logger", R"({"version": 1, "temperatureUnit": "C", "highTemperature": 200.1})",
     "highTemperature", "highTemperature: 高温警告参数错误: 数值必须在-200.0至200.0之内!"},
    {"Fahrenheit beyond any logger", R"({"version": 1, "temperatureUnit": "F", "lowTemperature": -330})",
     "lowTemperature", "lowTemperature: 低温警告参数错误: 数值必须在-328.0至392.0之内!"},
    {"temperatures out of order",
     R"({"version": 1, "temperatureUnit": "C", "lowTemperature": 8, "highTemperature": 2})",
     "highTemperature", "highTemperature: High Temp must be greater than Low Temp"},
    {"unknown unit", R"({"version": 1, "temperatureUnit": "K"})", "temperatureUnit",
     "temperatureUnit: must be one of: \"C\", \"F\""},
    {"unknown channel", R"({"version": 1, "channel": "pressure"})", "channel",
     "channel: must be one of: \"temperature\", \"humidity\", \"temperature+humidity\""},
    {"alerts as a number", R"({"version": 1, "alerts": 1})", "alerts", "alerts: must be true or false"},
    {"zone hours beyond 12", R"({"version": 1, "zone": "UTC+13:00"})", "zone",
     "zone: 时区参数错误: 数值必须在0至12之内!"},
    {"empty brand", R"({"version": 1, "brand": ""})", "brand", "brand: 商标参数错误: 不能为空!"},
    {"brand of 21 bytes", R"({"version": 1, "brand": "ABCDEFGHIJKLMNOPQRSTU"})", "brand",
     "brand: 商标参数错误: 字符串太长!"},
    {"device name of eleven Chinese characters", R"({"version": 1, "deviceName": "冷冷冷冷冷冷冷冷冷冷冷"})",
     "deviceName", "deviceName: 设备名称错误: 字符串太长!"},
    {"Chinese in the web address", R"({"version": 1, "webAddress": "冷.cn"})", "webAddress",
     "webAddress: 网址错误: 存在非法字符!"},
    {"custom text as a number", R"({"version": 1, "customText": 5})", "customText",
     "customText: must be a text"},
    // The key is the file's own text: its controls are shown, not passed on to a terminal.
    {"an unknown key that would retitle a terminal", R"({"version": 1, "\u001b]0;owned\u0007": 5})",
     "\x1b]0;owned\x07", "\\x1b]0;owned\\x07: no such setting"},
};

// Parameterised over BadFiles, so each row runs and reports as a test of its own.
class BadSettingsFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadSettingsFile, IsRefusedNamingTheKey) {
    const BadFile& bad = GetParam();
    const SettingsReading reading = ReadSettingsFile(bad.json, SettingsLanguage::English);
    // Read in English, yet the form's own range messages stay in Chinese behind the key.
    // Fahrenheit bounds are the Celsius ones converted: -200 × 1.8 + 32 = -328 and 200 × 1.8 + 32
    // = 392. Order errors name the high key.
    ASSERT_TRUE(std::holds_alternative<SettingsRefusal>(reading)) << bad.why;
    const SettingsRefusal& refusal = std::get<SettingsRefusal>(reading);
    // The key is compared raw, while the message shows its control bytes as \x escapes, as the
    // last table row expects.
    EXPECT_EQ(refusal.key, bad.key) << bad.why;
    EXPECT_EQ(refusal.message, bad.message) << bad.why;
}

INSTANTIATE_TEST_SUITE_P(Table, BadSettingsFile, ::testing::ValuesIn(BadFiles));

// Only the tool's own words follow the language: the unknown-key text turns Chinese, and the key
// still leads the message.
TEST(SettingsFile, TellsItsOwnRefusalsInChinese) {
    const SettingsReading reading =
        ReadSettingsFile(R"({"version": 1, "interval": 5})", SettingsLanguage::Chinese);
    ASSERT_TRUE(std::holds_alternative<SettingsRefusal>(reading));
    EXPECT_EQ(std::get<SettingsRefusal>(reading).message, "interval: 未知的设置");
}

}  // namespace
}  // namespace lc::settings

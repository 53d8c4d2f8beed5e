#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/demo/MadeUpFirmware.h"
#include "settings/SettingsFile.h"
#include "tests/integration/WindowOnBus.h"
#include "tests/integration/batch/BatchBench.h"
#include "vocabulary/ControlIds.h"

namespace lc::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* GoodFile = R"({
  "version": 1,
  "startDelayMinutes": 30,
  "intervalMinutes": 10,
  "channel": "temperature+humidity",
  "alerts": true,
  "temperatureUnit": "F",
  "lowTemperature": 35.6,
  "highTemperature": 50.0,
  "lowHumidity": 25.5,
  "highHumidity": 75.0,
  "reportLanguage": "en",
  "zone": "UTC-05:30",
  "dateFormat": "month/day/year",
  "pushToDelete": true,
  "ignoreLast": 3,
  "brand": "ColdChain",
  "deviceName": "Truck 7",
  "customText": "Keep between 2 and 10 degrees",
  "webAddress": "example.org/t7"
})";

struct ExitCase {
    const char* name;
    std::function<void(CommandLineBench&)> arrange;  // plugs in (or not) and sets faults
    const char* file;
    cli::ExitStatus status;
    const char* told;  // a line of standard output, or a message on standard error
};

sim::VirtualLogger& PlugDemo(CommandLineBench& bench) {
    return bench.bus.plugIn(WithDeviceId(sim::DemoLogger(), "D-1"));
}

const ExitCase ExitCases[] = {
    {"written and found as asked", [](CommandLineBench& b) { PlugDemo(b); }, GoodFile, cli::Success,
     "written"},
    {"no logger", [](CommandLineBench&) {}, GoodFile, cli::NoLogger, "no logger"},
    {"a file the form refuses", [](CommandLineBench& b) { PlugDemo(b); },
     R"({"version": 1, "startDelayMinutes": 5000})", cli::RefusedByCheck,
     "startDelayMinutes: 启动延时参数错误: 数值必须在0至1440之内!"},
    {"a setting the logger cannot take",
     [](CommandLineBench& b) { b.bus.plugIn(sim::CalibratedModel4Logger()); },
     R"({"version": 1, "channel": "humidity"})", cli::RefusedByCheck,
     "This logger has no humidity channel,\r\nplease change the channel!"},
    {"a locked logger", [](CommandLineBench& b) { b.bus.plugIn(sim::LockedLogger()); }, GoodFile,
     cli::RefusedByLogger, "Configuration refused"},
    {"an item refused with 0x90", [](CommandLineBench& b) { PlugDemo(b).setItemStatus(0x2D, 3); }, GoodFile,
     cli::RefusedByLogger, "Command error!"},
    // The information read takes nine requests; the fifteenth is the sixth item of the write.
    {"pulled out mid-write", [](CommandLineBench& b) { PlugDemo(b).leaveAtRequest(15); }, GoodFile, cli::Lost,
     "Setting failed(Send Command Failed)!"},
    {"a logger that keeps another brand",
     [](CommandLineBench& b) {
         PlugDemo(b);
         b.cable.alterFirstByteOf(0x2D, 'K');
     },
     GoodFile, cli::Mismatch, "brand: asked \"ColdChain\", holds \"KoldChain\""},
};

class WriteExitStatus : public ::testing::TestWithParam<ExitCase> {};

TEST_P(WriteExitStatus, TellsHowTheWriteEnded) {
    const ExitCase& exit = GetParam();
    CommandLineBench bench(1500ms);
    exit.arrange(bench);
    const std::string path = bench.file("write.json", exit.file);
    EXPECT_EQ(cli::RunWrite(bench.context(), path), exit.status) << exit.name;
    const std::string told = bench.out.str() + bench.err.str();
    const std::vector<std::string> messages = bench.stderrBox.texts();
    const bool inMessages = std::ranges::find(messages, std::string(exit.told)) != messages.end();
    EXPECT_TRUE(told.find(exit.told) != std::string::npos || inMessages)
        << exit.name << "\nout/err:\n"
        << told << "\nmessages: " << ::testing::PrintToString(messages);
}

INSTANTIATE_TEST_SUITE_P(Table, WriteExitStatus, ::testing::ValuesIn(ExitCases));

TEST(CommandLine, WrittenSaysWhatItDidNotCompare) {
    CommandLineBench bench;
    PlugDemo(bench);
    ASSERT_EQ(cli::RunWrite(bench.context(), bench.file("good.json", GoodFile)), cli::Success)
        << bench.err.str();
    EXPECT_NE(bench.out.str().find("not compared: autoStart and the clock"), std::string::npos)
        << bench.out.str();
}

TEST(CommandLine, UpdatesTheFirmwareOnTheWayAsTheWindowWould) {
    CommandLineBench bench(10s, demo::MadeUpFirmwareImages());
    sim::VirtualLogger& logger = bench.bus.plugIn(sim::OlderFirmwareLogger());
    EXPECT_EQ(cli::RunWrite(bench.context(), bench.file("good.json", GoodFile)), cli::Success)
        << bench.out.str() << ::testing::PrintToString(bench.stderrBox.texts());
    EXPECT_EQ(sim::GetFirmwareVersion(logger.block()), 0x4069);
    EXPECT_EQ(CommandsReceived(logger, 0x94), 1);
}

// Out, and in again once the window has seen it go, as a technician's hand does it.
void replug(CommandLineBench& bench, const sim::VirtualLogger& logger) {
    bench.bus.unplug(logger);
    ASSERT_TRUE(bench.tool.runUntil([&] { return bench.tool.window.state().writeReady == 0; }, 10s));
    bench.bus.plugBackIn(logger);
}

TEST(CommandLine, TheSettingsOfOneLoggerGoToAnotherAndReadBackEqual) {
    CommandLineBench bench;
    sim::VirtualLogger& first = PlugDemo(bench);
    ASSERT_EQ(cli::RunWrite(bench.context(), bench.file("first.json", GoodFile)), cli::Success)
        << bench.out.str();
    // Plugged in again, the logger serves as the template: the window shows what it stored.
    replug(bench, first);
    const std::string saved = bench.file("saved.json");
    ASSERT_EQ(cli::RunSave(bench.context(), saved), cli::Success) << bench.err.str();
    bench.bus.unplug(first);

    sim::VirtualLogger& second = bench.bus.plugIn(WithDeviceId(sim::DemoLogger(), "D-2"));
    ASSERT_TRUE(
        bench.tool.runUntil([&] { return bench.tool.controls.text(ids::DeviceIdEdit) == u"D-2"; }, 10s));
    ASSERT_EQ(cli::RunWrite(bench.context(), saved), cli::Success) << bench.out.str();
    replug(bench, second);
    const std::string again = bench.file("again.json");
    ASSERT_EQ(cli::RunSave(bench.context(), again), cli::Success) << bench.err.str();

    EXPECT_EQ(CommandLineBench::contents(again), CommandLineBench::contents(saved));
    EXPECT_NE(CommandLineBench::contents(saved).find("\"brand\": \"ColdChain\""), std::string::npos);
    EXPECT_EQ(CommandLineBench::contents(saved).find("D-1"), std::string::npos);
    EXPECT_EQ(HeldDeviceId(second), "D-2");
}

TEST(CommandLine, InfoShowsTheLoggerAndWhatItHolds) {
    CommandLineBench bench;
    bench.bus.plugIn(WithDeviceId(sim::CalibratedModel4Logger(), "M4-77"));
    ASSERT_EQ(cli::RunInfo(bench.context(), true), cli::Success);
    const std::string json = bench.out.str();
    for (const char* shown : {"\"deviceId\": \"M4-77\"", "\"model\": 4", "\"firmware\": \"0x4066\"",
                              "\"calibrationExpiry\": \"2035-12-31\"", "\"temperatureUnit\": \"F\""}) {
        EXPECT_NE(json.find(shown), std::string::npos) << shown << " in\n" << json;
    }
}

// A logger that floods reports of an illegal length from the moment it is plugged in: its first one
// holds the worker until the window's box has gone, so the information read fails and is told first.
// The command prints each fault once, and at its end how many repeats it held back.
TEST(CommandLine, AFloodingLoggerIsToldOnceAndItsRepeatsCounted) {
    // Long enough for the read to give up (3 s) and the flood to go on for a while after.
    CommandLineBench bench(5s);
    bench.bus.plugIn(sim::DemoLogger()).floodIllegalFrames();

    EXPECT_EQ(cli::RunInfo(bench.context(), false), cli::RefusedByCheck);
    cli::TellMessagesNotShown(bench.context());

    const std::uint32_t notShown = bench.tool.window.state().session.messagesNotShown.load();
    std::printf("the command line, 5 s of flood: %zu message(s), %u held back\n",
                bench.stderrBox.shown.size(), notShown);
    EXPECT_EQ(bench.stderrBox.texts(),
              (std::vector<std::string>{
                  "The logger's information could not be read; unplug the logger and plug it in again!",
                  "HID接收到非法帧!"}));
    EXPECT_GT(notShown, 100u);
    EXPECT_EQ(bench.err.str(),
              "(" + std::to_string(notShown) + " more messages like those above not shown)\n");
}

TEST(CommandLine, SaysNothingOfHeldBackMessagesWhenThereWereNone) {
    CommandLineBench bench;
    PlugDemo(bench);
    ASSERT_EQ(cli::RunInfo(bench.context(), false), cli::Success);
    cli::TellMessagesNotShown(bench.context());
    EXPECT_EQ(bench.err.str(), "");
}

// A log that runs for days keeps only the latest messages, and still tells a procedure which came
// after its mark.
TEST(MessageLog, KeepsTheLatestAndCountsThemAll) {
    fakes::FakeMessageBox box;
    MessageLog log(box);
    for (int message = 0; message < 1000; ++message) {
        log.show(std::u16string(1, static_cast<char16_t>(u'A' + message % 26)));
    }
    EXPECT_EQ(log.count(), 1000u);
    EXPECT_EQ(log.shown.size(), MessageLog::Kept);
    EXPECT_EQ(box.shown.size(), 1000u) << "every one is passed on";
    EXPECT_EQ(log.since(997), (std::vector<std::u16string>{u"J", u"K", u"L"}));
    EXPECT_EQ(log.since(1000), std::vector<std::u16string>{});
    EXPECT_EQ(log.since(0).size(), MessageLog::Kept) << "as far as they are kept";
}

}  // namespace
}  // namespace lc::testing

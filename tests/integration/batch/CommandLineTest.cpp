#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/demo/MadeUpFirmware.h"
#include "settings/SettingsFile.h"
#include "tests/integration/WindowOnBus.h"
#include "tests/integration/batch/BatchBench.h"
#include "tests/world/BytesRead.h"
#if !defined(_WIN32)
#include "tests/world/FileSizeLimit.h"
#endif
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
    {"a logger that keeps a brand that would drive a terminal",
     [](CommandLineBench& b) {
         PlugDemo(b);
         b.cable.alterFirstByteOf(0x2D, 0x1B);
     },
     GoodFile, cli::Mismatch, "brand: asked \"ColdChain\", holds \"\\x1boldChain\""},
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

// A logger whose update does not take is written all the same, once, and the line and the exit status
// say that it kept its old firmware.
TEST(CommandLine, AFirmwareThatDoesNotTakeIsWrittenAndToldApart) {
    CommandLineBench bench(10s, demo::MadeUpFirmwareImages());
    sim::VirtualLogger& logger = bench.bus.plugIn(sim::OlderFirmwareLogger());
    logger.keepFirmwareAtRestarts(100);
    EXPECT_EQ(cli::RunWrite(bench.context(), bench.file("good.json", GoodFile)), cli::FirmwareNotUpdated)
        << bench.out.str();
    EXPECT_TRUE(bench.out.str().starts_with("written; firmware not updated\n")) << bench.out.str();
    EXPECT_EQ(bench.stderrBox.texts(),
              std::vector<std::string>{
                  "The firmware update did not take: the logger still reports its older firmware.\n"
                  "Its settings are written all the same; its firmware stays as it was."});
    EXPECT_EQ(CommandsReceived(logger, 0x7F), 1);
    EXPECT_EQ(CommandsReceived(logger, 0x94), 1);
    EXPECT_EQ(sim::GetFirmwareVersion(logger.block()), 0x4068);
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

// The technician's Ctrl-C as the write's first item goes out to a logger that answers nothing more:
// the window would wait seconds for each item; the command ends within moments, as interrupted, and
// nothing is stored.
TEST(CommandLine, AStopEndsAWriteTheLoggerHoldsWithinMoments) {
    CommandLineBench bench;
    sim::VirtualLogger& logger = PlugDemo(bench);
    logger.swallowReplies(1000, 9);  // after the nine of the information read
    bench.cable.stopOnceSent(0x49, bench.stop);
    EXPECT_EQ(cli::RunWrite(bench.context(), bench.file("good.json", GoodFile)), cli::Interrupted)
        << bench.out.str() << bench.err.str();
    EXPECT_LT(std::chrono::steady_clock::now() - bench.cable.stoppedAt(), 1s);
    EXPECT_EQ(CommandsReceived(logger, 0x94), 0);
    EXPECT_NE(bench.err.str().find("interrupted\n"), std::string::npos) << bench.err.str();
    EXPECT_EQ(bench.out.str(), "") << "no result of a write that did not end";
}

// Asked to stop before a logger came, with a minute to wait: at once.
TEST(CommandLine, AStopEndsTheWaitForALogger) {
    CommandLineBench bench(60s);
    bench.stop.store(true);
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(cli::RunInfo(bench.context(), false), cli::Interrupted);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
}

// Ctrl-C during a firmware transfer: the transfer is finished, so that the logger is not left
// half-flashed, and the command says so at once; it then ends, the settings unwritten. One
// acknowledgement lost holds the transfer for the second its frame waits to be written again, so
// that the command, however busy the machine, looks while the transfer is still under way.
TEST(CommandLine, AStopLetsAFirmwareTransferUnderWayFinish) {
    CommandLineBench bench(10s, demo::MadeUpFirmwareImages());
    sim::VirtualLogger& logger = bench.bus.plugIn(sim::OlderFirmwareLogger());
    constexpr int InfoReadReplies = 9;  // a 516-byte block in 58-byte slices
    logger.swallowReplies(1, InfoReadReplies + 1);
    bench.cable.stopOnceSent(0x93, bench.stop);
    EXPECT_EQ(cli::RunWrite(bench.context(), bench.file("good.json", GoodFile)), cli::Interrupted)
        << bench.err.str();
    EXPECT_EQ(sim::GetFirmwareVersion(logger.block()), 0x4069) << "restarted with its new firmware";
    EXPECT_EQ(CommandsReceived(logger, 0x94), 0);
    EXPECT_EQ(bench.err.str(),
              "stopping once the firmware transfer under way has ended, so that the logger is not left "
              "half-flashed\ninterrupted\n");
}

// A settings file of gigabytes (a sparse one, as a wrong pick may be): refused by its size, naming the
// bound, and never read whole.
TEST(CommandLine, ASettingsFileOverTheBoundIsRefusedUnread) {
    CommandLineBench bench;
    const std::string path = bench.file("huge.json", GoodFile);
    std::filesystem::resize_file(path, std::uintmax_t{4} << 30);
    const std::optional<std::uint64_t> before = world::BytesReadSoFar();
    EXPECT_EQ(cli::RunWrite(bench.context(), path), cli::UsageOrFile);
    if (before) {
        EXPECT_LT(*world::BytesReadSoFar() - *before, world::LeftUnread);
    }
    EXPECT_EQ(bench.err.str(), path + ": the settings file is larger than 1 MiB\n");
}

#if !defined(_WIN32)
// A save that fails midway (a file-size limit standing for a full disk) keeps the technician's old
// file as it was, leaves nothing beside it, and says so.
TEST(CommandLine, AFailedSaveKeepsTheOldFile) {
    CommandLineBench bench;
    PlugDemo(bench);
    const std::string path = bench.file("template.json", GoodFile);
    {
        const world::FileSizeLimit full(64);
        EXPECT_EQ(cli::RunSave(bench.context(), path), cli::UsageOrFile);
    }
    EXPECT_EQ(CommandLineBench::contents(path), GoodFile);
    EXPECT_EQ(bench.err.str(), path + ": cannot be written\n");
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().find("template.json."), std::string::npos) << entry.path();
    }
}
#endif

// A logger whose device ID and brand would retitle the terminal and hide what follows: info, as text
// and as JSON, and save show them with their controls written out, and the saved file keeps them as
// JSON escapes.
TEST(CommandLine, ALoggersTextsCannotDriveTheTerminal) {
    CommandLineBench bench;
    const std::string deviceId = std::string("D").append(TerminalForgery);
    sim::LoggerDescription forging = WithDeviceId(sim::DemoLogger(), deviceId);
    sim::PutText(forging.block, sim::field::Brand, 20, std::string(TerminalForgery) + "X");
    bench.bus.plugIn(forging);
    ASSERT_EQ(cli::RunInfo(bench.context(), false), cli::Success) << bench.err.str();
    ASSERT_EQ(cli::RunInfo(bench.context(), true), cli::Success) << bench.err.str();
    const std::string saved = bench.file("forged.json");
    ASSERT_EQ(cli::RunSave(bench.context(), saved), cli::Success) << bench.err.str();

    const std::string told = bench.out.str() + bench.err.str();
    EXPECT_FALSE(HoldsControls(told)) << told;
    EXPECT_FALSE(HoldsControls(CommandLineBench::contents(saved)));
    const std::string escapedInJson = R"(\u001b]0;owned\u0007\u001b[8m)";
    for (const std::string& shown :
         {"deviceId: D" + std::string(TerminalForgeryShown), "saved D" + std::string(TerminalForgeryShown),
          "\"deviceId\": \"D" + escapedInJson + "\"", "\"brand\": \"" + escapedInJson + "X\""}) {
        EXPECT_NE(told.find(shown), std::string::npos) << shown << " in\n" << told;
    }
    EXPECT_NE(CommandLineBench::contents(saved).find("\"brand\": \"" + escapedInJson + "X\""),
              std::string::npos);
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
    sim::VirtualLogger& flooding = bench.bus.plugIn(sim::DemoLogger());
    flooding.floodIllegalFrames();

    EXPECT_EQ(cli::RunInfo(bench.context(), false), cli::RefusedByCheck);
    // The count is taken once the flood has been let go of, so that no repeat comes after it.
    const DeviceSession& session = bench.tool.window.state().session;
    bench.bus.unplug(flooding);
    ASSERT_TRUE(
        bench.tool.runUntil([&] { return session.readHandle.load() == platform::InvalidHidHandle; }, 5s));
    cli::TellMessagesNotShown(bench.context());

    const std::uint32_t notShown = session.messagesNotShown.load();
    std::printf("the command line, 5 s of flood: %zu message(s), %u held back\n",
                bench.stderrBox.shown.size(), notShown);
    EXPECT_EQ(bench.stderrBox.texts(),
              (std::vector<std::string>{
                  "The logger's information could not be read; unplug the logger and plug it in again!",
                  "HID接收到非法帧!"}));
    EXPECT_GT(notShown, 100u);
    EXPECT_EQ(bench.err.str(), std::string("(")
                                   .append(std::to_string(notShown))
                                   .append(" more messages like those above not shown)\n"));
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

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "app/batch/ProductionLine.h"
#include "app/demo/MadeUpFirmware.h"
#include "settings/SettingsFile.h"
#include "tests/integration/WindowOnBus.h"
#include "tests/integration/batch/BatchBench.h"
#include "vocabulary/ControlIds.h"

namespace lc::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* LineFile =
    R"({"version": 1, "intervalMinutes": 15, "brand": "Line", "deviceName": "Crate"})";
constexpr int Loggers = 10;
constexpr int PulledOut = 3;  // its index
constexpr int Locked = 6;

std::string IdOf(int index) {
    return "L-" + std::to_string(index + 1);
}

// Ten loggers, plugged in one after another as the line takes them; one is pulled out in the middle
// of its write (the information read takes nine requests, the fifteenth is the sixth item), one is
// locked against configuration.
class TenLoggers {
  public:
    explicit TenLoggers(sim::VirtualHidBus& bus) : bus_(bus) { plugNext(); }

    // After each line: the logger written is unplugged and the next one plugged in.
    void next() {
        bus_.unplug(*loggers_.back());
        if (loggers_.size() < Loggers) {
            plugNext();
        }
    }
    bool done() const { return loggers_.size() == Loggers && !bus_.exists(bus_.pathOf(*loggers_.back())); }
    const std::vector<sim::VirtualLogger*>& loggers() const { return loggers_; }

  private:
    void plugNext() {
        const int index = static_cast<int>(loggers_.size());
        const sim::LoggerDescription kind = index == Locked ? sim::LockedLogger() : sim::DemoLogger();
        sim::VirtualLogger& logger = bus_.plugIn(WithDeviceId(kind, IdOf(index)));
        if (index == PulledOut) {
            logger.leaveAtRequest(15);
        }
        loggers_.push_back(&logger);
    }

    sim::VirtualHidBus& bus_;
    std::vector<sim::VirtualLogger*> loggers_;
};

// The lines of the logger pulled out and of the locked one tell the window's send failure and its
// refusal, in the window's language.
void ExpectTheLineOfTen(const std::vector<std::string>& lines, const TenLoggers& loggers,
                        const std::string& sendFailure, const std::string& refusal) {
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(Loggers)) << ::testing::PrintToString(lines);
    for (int i = 0; i < Loggers; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        const std::string expected = i == PulledOut ? IdOf(i) + "  lost: " + sendFailure
                                     : i == Locked  ? IdOf(i) + "  refused by the logger: " + refusal
                                                    : IdOf(i) + "  written";
        EXPECT_NE(line.find(expected), std::string::npos) << line;
        // Each logger keeps its own device ID, whatever it was written before or after.
        EXPECT_EQ(HeldDeviceId(*loggers.loggers()[static_cast<std::size_t>(i)]), IdOf(i));
        // Written once only.
        EXPECT_EQ(CommandsReceived(*loggers.loggers()[static_cast<std::size_t>(i)], 0x94),
                  i == PulledOut || i == Locked ? 0 : 1)
            << IdOf(i);
    }
}

TEST(ProductionLine, TheCommandLineWritesTenLoggersAndCountsThem) {
    CommandLineBench bench;
    const std::string path = bench.file("line.json", LineFile);
    TenLoggers loggers(bench.bus);
    std::vector<std::string> lines;
    const cli::ExitStatus status =
        cli::RunLine(bench.context(), path, bench.clock, [&](const LineEntry& entry) {
            lines.push_back(LineText(entry));
            loggers.next();
            bench.stop.store(loggers.done());
        });
    EXPECT_EQ(status, cli::Success);
    ExpectTheLineOfTen(lines, loggers, "Setting failed(Send Command Failed)!", "Configuration refused");
    EXPECT_NE(bench.out.str().find("summary: 8 written, 1 lost, 1 refused, 0 mismatched\n"),
              std::string::npos)
        << bench.out.str();
    // The line tells its messages in its lines, not in boxes.
    EXPECT_TRUE(bench.stderrBox.shown.empty());
}

TEST(ProductionLine, TheWindowsModeWritesTenLoggersAndCountsThem) {
    WindowOnBus tool;
    const settings::LoggerSettings file = std::get<settings::LoggerSettings>(
        settings::ReadSettingsFile(LineFile, settings::SettingsLanguage::Chinese));
    TenLoggers loggers(tool.bus);
    std::vector<std::string> lines;
    ProductionLine line(DrivenWindow{tool.window, tool.controls, tool.bus, tool.log}, file, tool.clock,
                        [&](const LineEntry& entry) {
                            lines.push_back(LineText(entry));
                            loggers.next();
                        });
    EXPECT_TRUE(tool.runWindowUntil([&] {
        line.step();
        return loggers.done() && line.idle();
    }));
    ExpectTheLineOfTen(lines, loggers, "配置失败(命令发送失败)!", "配置操作被拒绝");
    EXPECT_EQ(TotalsText(line.totals()), "8 written, 1 lost, 1 refused, 0 mismatched");
    EXPECT_NE(lines.front().find("2024-06-15 10:15:00  L-1  written"), std::string::npos) << lines.front();
}

// The line's record tells a logger whose update did not take from one that took it.
TEST(ProductionLine, ALoggerThatKeptItsOldFirmwareIsToldApartInItsLine) {
    CommandLineBench bench(10s, demo::MadeUpFirmwareImages());
    const std::string path = bench.file("line.json", LineFile);
    sim::VirtualLogger* logger = &bench.bus.plugIn(WithDeviceId(sim::OlderFirmwareLogger(), "KEPT"));
    logger->keepFirmwareAtRestarts(100);
    std::vector<std::string> lines;
    const cli::ExitStatus status =
        cli::RunLine(bench.context(), path, bench.clock, [&](const LineEntry& entry) {
            lines.push_back(LineText(entry));
            bench.bus.unplug(*logger);
            if (lines.size() == 1) {
                logger = &bench.bus.plugIn(WithDeviceId(sim::OlderFirmwareLogger(), "TOOK"));
            }
            bench.stop.store(lines.size() == 2);
        });
    EXPECT_EQ(status, cli::Success);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with("  KEPT  written; firmware not updated")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with("  TOOK  written")) << lines[1];
    EXPECT_EQ(sim::GetFirmwareVersion(logger->block()), 0x4069);
}

// A logger's texts that would retitle the terminal and hide the rest of the line are shown with their
// controls written out, in the command line's record and the window's list alike: a brand the logger
// keeps otherwise than asked, and a device ID.
TEST(ProductionLine, ALoggerCannotForgeItsLine) {
    CommandLineBench bench;
    const std::string path = bench.file("line.json", LineFile);
    bench.cable.alterFirstByteOf(0x2D, 0x1B);
    const sim::VirtualLogger* plugged = &bench.bus.plugIn(WithDeviceId(sim::DemoLogger(), "L-1"));
    std::vector<std::string> lines;
    EXPECT_EQ(cli::RunLine(bench.context(), path, bench.clock,
                           [&](const LineEntry& entry) {
                               lines.push_back(LineText(entry));
                               bench.bus.unplug(*plugged);
                               if (lines.size() == 1) {
                                   plugged = &bench.bus.plugIn(
                                       WithDeviceId(sim::DemoLogger(), std::string(TerminalForgery)));
                               } else {
                                   bench.stop.store(true);
                               }
                           }),
              cli::Success);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("  L-1  mismatch: brand: asked \"Line\", holds \"\\x1bine\""), std::string::npos)
        << lines[0];
    // The window refuses such a device ID; the line says whose it was.
    EXPECT_NE(lines[1].find("  " + std::string(TerminalForgeryShown) + "  refused by a check"),
              std::string::npos)
        << lines[1];
    EXPECT_FALSE(HoldsControls(bench.out.str())) << bench.out.str();
}

// A window message of two lines stays on the logger's one line.
TEST(ProductionLine, AWindowMessageStaysOnTheLoggersLine) {
    CommandLineBench bench;
    const std::string path = bench.file("humidity.json", R"({"version": 1, "channel": "humidity"})");
    const sim::VirtualLogger& logger = bench.bus.plugIn(WithDeviceId(sim::CalibratedModel4Logger(), "M-4"));
    std::vector<std::string> lines;
    EXPECT_EQ(cli::RunLine(bench.context(), path, bench.clock,
                           [&](const LineEntry& entry) {
                               lines.push_back(LineText(entry));
                               bench.bus.unplug(logger);
                               bench.stop.store(true);
                           }),
              cli::Success);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(
        lines[0].find("  M-4  refused by a check: This logger has no humidity channel, please change the "
                      "channel!"),
        std::string::npos)
        << lines[0];
}

// Ctrl-C while a logger is being written, held by it: the line ends within moments with its totals,
// as interrupted, and the logger cut short is recorded as nothing, not as lost.
TEST(ProductionLine, AStopCutsTheLoggerBeingWrittenShort) {
    CommandLineBench bench;
    const std::string path = bench.file("line.json", LineFile);
    const sim::VirtualLogger* plugged = &bench.bus.plugIn(WithDeviceId(sim::DemoLogger(), "L-1"));
    sim::VirtualLogger* held = nullptr;
    std::vector<std::string> lines;
    EXPECT_EQ(cli::RunLine(bench.context(), path, bench.clock,
                           [&](const LineEntry& entry) {
                               lines.push_back(LineText(entry));
                               bench.bus.unplug(*plugged);
                               held = &bench.bus.plugIn(WithDeviceId(sim::DemoLogger(), "L-2"));
                               held->swallowReplies(1000, 9);
                               plugged = held;
                               bench.cable.stopOnceSent(0x49, bench.stop);
                           }),
              cli::Interrupted);
    EXPECT_LT(std::chrono::steady_clock::now() - bench.cable.stoppedAt(), 1s);
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(bench.out.str().find("summary: 1 written, 0 lost, 0 refused, 0 mismatched\n"),
              std::string::npos)
        << bench.out.str();
    EXPECT_NE(bench.err.str().find("interrupted\n"), std::string::npos) << bench.err.str();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(CommandsReceived(*held, 0x94), 0);
}

TEST(ProductionLine, NeverWritesALoggerTwiceWithoutItBeingUnplugged) {
    WindowOnBus tool;
    const settings::LoggerSettings file = std::get<settings::LoggerSettings>(
        settings::ReadSettingsFile(LineFile, settings::SettingsLanguage::Chinese));
    sim::VirtualLogger& logger = tool.bus.plugIn(WithDeviceId(sim::DemoLogger(), "ONCE"));
    int entries = 0;
    ProductionLine line(DrivenWindow{tool.window, tool.controls, tool.bus, tool.log}, file, tool.clock,
                        [&](const LineEntry&) { ++entries; });
    const auto stepFor = [&](std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        tool.runWindowUntil([&] {
            line.step();
            return std::chrono::steady_clock::now() > end;
        });
    };
    ASSERT_TRUE(tool.runWindowUntil([&] {
        line.step();
        return entries == 1;
    }));
    stepFor(1s);
    EXPECT_EQ(CommandsReceived(logger, 0x94), 1);
    tool.bus.unplug(logger);
    ASSERT_TRUE(tool.runWindowUntil([&] {
        line.step();
        return tool.text(ids::WriteButton) == "请插入设备";
    }));
    tool.bus.plugBackIn(logger);
    ASSERT_TRUE(tool.runWindowUntil([&] {
        line.step();
        return entries == 2;
    }));
    EXPECT_EQ(CommandsReceived(logger, 0x94), 2);
}

}  // namespace
}  // namespace lc::testing

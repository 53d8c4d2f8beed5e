#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "app/batch/ProductionLine.h"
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
    std::atomic<bool> stop{false};
    std::vector<std::string> lines;
    const cli::ExitStatus status =
        cli::RunLine(bench.context(), path, bench.clock, stop, [&](const LineEntry& entry) {
            lines.push_back(LineText(entry));
            loggers.next();
            stop.store(loggers.done());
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

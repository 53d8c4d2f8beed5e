// logger-config-bench: how long the tool takes for what a technician waits for, beside the floor the
// link allows, on the instant virtual logger and on the one paced as a full-speed USB HID link.
// Exits 1 when a target is missed. Usage: logger-config-bench [repetitions]   (at least 20)
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/demo/MadeUpFirmware.h"
#include "app/demo/TemporaryFolder.h"
#include "link/DeviceSession.h"
#include "platform/hid/HidapiAccess.h"
#include "sim/LoggerPresets.h"
#include "sim/UsbPacedHid.h"
#include "sim/VirtualHidBus.h"
#include "tests/bench/BenchWindow.h"
#include "tests/bench/Statistics.h"
#include "tests/bench/TimedHid.h"
#include "vocabulary/ControlIds.h"

namespace lc::bench {
namespace {

using namespace std::chrono_literals;

// Button captions the window shows in each state; every runUntil condition compares the window's
// caption with these, so they must match the tool's text exactly.
constexpr const char* Ready = "写入配置(HID)";
constexpr const char* NoLogger = "请插入设备";
constexpr const char* Configuring = "配置中...";
constexpr double UsbRequestMs = 2.0;  // a request and its reply, one 1 ms frame each way
constexpr int InfoRequests = 9;       // a 516-byte block in 58-byte slices
// Frames of one settings write; at UsbRequestMs each, the paced write floor is 32 × 2.0 = 64 ms.
constexpr int WriteFrames = 32;

double Ms(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// CLOCK_PROCESS_CPUTIME_ID counts every thread of this process, so the figure includes the virtual
// logger running in-process as well as the tool.
double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Voluntary plus involuntary context switches of the whole process, used as the count of wakeups.
long ContextSwitches() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// One line of the table: a measure on one logger, beside its floor and, where it has one, its target.
struct Row {
    std::string measure;
    std::string logger;
    std::string unit;
    Spread value;
    std::optional<double> floor;
    std::optional<double> target;  // the median must stay at or below it
    std::string targetText;
};

// A row without a target counts as met, so the final all_of fails only on a row whose median is
// above its target.
bool Met(const Row& row) {
    return !row.target || row.value.median <= *row.target;
}

// Prints a Markdown table. Floor and ratio appear only for a positive floor, so the instant
// logger's zero floor prints "-" instead of dividing by zero; for example, a median of 70 ms over
// a 64 ms floor prints a ratio of 1.09.
void Print(const std::vector<Row>& rows) {
    std::printf("| measure | logger | median | spread | floor | ratio | target |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        std::string floor = "-";
        std::string ratio = "-";
        if (row.floor && *row.floor > 0) {
            char text[64];
            std::snprintf(text, sizeof text, "%.4g %s", *row.floor, row.unit.c_str());
            floor = text;
            std::snprintf(text, sizeof text, "%.2f", row.value.median / *row.floor);
            ratio = text;
        }
        const std::string target = row.target ? row.targetText + (Met(row) ? " met" : " MISSED") : "-";
        std::printf("| %s | %s | %.4g %s | %.4g–%.4g | %s | %s | %s |\n", row.measure.c_str(),
                    row.logger.c_str(), row.value.median, row.unit.c_str(), row.value.low, row.value.high,
                    floor.c_str(), ratio.c_str(), target.c_str());
    }
}

// Idle: the window with no logger, on the given HID access.
void Idle(const std::string& name, platform::HidAccess& hid, int repetitions, std::vector<Row>& rows) {
    // An empty folder list loads no firmware images.
    BenchWindow window(hid, FirmwareImages::Load({}));
    // A warm-up before measuring keeps start-up work out of the idle figures.
    window.runFor(200ms);
    std::vector<double> load, wakeups;
    for (int run = 0; run < repetitions; ++run) {
        const auto start = Clock::now();
        const double cpu = ProcessCpuMs();
        const long switches = ContextSwitches();
        window.runFor(500ms);
        const double wall = Ms(Clock::now() - start);
        // Percent of one core: 1 ms of CPU over 500 ms of wall time gives 0.2 %.
        load.push_back(100.0 * (ProcessCpuMs() - cpu) / wall);
        // Switches per second of wall time: 10 switches in 500 ms give 20 /s.
        wakeups.push_back(static_cast<double>(ContextSwitches() - switches) * 1000.0 / wall);
    }
    rows.push_back(
        {"idle without a logger: CPU", name, "% core", SpreadOf(load), std::nullopt, 0.3, "< 0.3 %"});
    rows.push_back(
        {"idle without a logger: wakeups", name, "/s", SpreadOf(wakeups), std::nullopt, std::nullopt, ""});
}

// The tool's firmware images, made up with the right lengths and headers.
FirmwareImages SupplyEveryImage(const demo::TemporaryFolder& folder) {
    // The images are written into the folder before loading, so the folder must exist first; Bench
    // declares folder_ before window_ for that reason.
    demo::WriteEveryImage(folder.path());
    return FirmwareImages::Load({folder.path()});
}

// The virtual bus, and the HID access the tool sees: the bus itself, or the bus behind a USB pace.
struct LoggerLink {
    const char* name;
    // Whether the tool reaches the bus through UsbPacedHid rather than directly; it also decides
    // which rows get floors and targets.
    bool usbPaced;
};

// Members are built in declaration order: bus_, then paced_ on it, then timed_ on one of them,
// then folder_, then window_ on timed_ and the images. Reordering them would hand a constructor an
// unbuilt member.
class Bench {
  public:
    Bench(const LoggerLink& kind, int repetitions, std::vector<Row>& rows)
        : kind_(kind), repetitions_(repetitions), rows_(rows) {}

    // Idle runs first, while no logger is plugged in; each later step unplugs its logger before
    // returning.
    void run() {
        Idle(kind_.name, timed_, repetitions_, rows_);
        plugInAndWrite();
        firmwareTransfer();
    }

  private:
    // The instant bus has no per-request cost, so its floor is zero and Print shows "-".
    double requestFloorMs() const { return kind_.usbPaced ? UsbRequestMs : 0.0; }

    void plugInAndWrite() {
        // A fixed seed gives the same plug and click phases on every bench run, so results can be
        // compared between runs.
        std::mt19937 random(12);
        std::uniform_int_distribution<int> phaseUs(0, 100'000);
        std::vector<double> plugIn, write, writeFromTick, toolTime;
        for (int run = 0; run < repetitions_; ++run) {
            Clock::time_point plugged{};
            sim::VirtualLogger* logger = nullptr;
            // The plug lands 0–100 ms after the last tick ends, so across runs it falls at varying
            // points of the window's tick cycle.
            const auto plugAt = window_.lastTickEnd() + std::chrono::microseconds(phaseUs(random));
            if (!window_.runUntil([&] { return window_.button() == Ready; }, 5s, plugAt,
                                  [&] {
                                      // The logger is plugged in and `plugged` is stamped inside
                                      // the action runUntil performs, so the measurement starts at
                                      // the plug itself.
                                      logger = &bus_.plugIn(sim::DemoLogger());
                                      plugged = Clock::now();
                                  })) {
                fail("the logger was not read");
            }
            plugIn.push_back(Ms(window_.doneAt() - plugged));

            // Discards the gaps left over from reading the logger, so toolTime holds only the
            // write's gaps.
            timed_.takeGaps();
            // Halving the draw keeps the click within 0–50 ms after the last tick.
            const auto clickAt = window_.lastTickEnd() + std::chrono::microseconds(phaseUs(random) / 2);
            Clock::time_point clicked{};
            if (!window_.runUntil([&] { return window_.button() == Configuring; }, 5s, clickAt,
                                  [&] {
                                      window_.controls.userClick(ids::WriteButton);
                                      clicked = Clock::now();
                                  })) {
                fail("the write did not start");
            }
            write.push_back(Ms(window_.doneAt() - clicked));
            // Measured from the start of the tick that took the click, so the wait for that tick
            // is left out; this is the figure compared with the write floor.
            writeFromTick.push_back(Ms(window_.doneAt() - window_.lastTickStart()));
            for (const Clock::duration gap : timed_.takeGaps()) {
                // Gaps are kept in microseconds to match the "< 50 µs" target.
                toolTime.push_back(std::chrono::duration<double, std::micro>(gap).count());
            }
            // Waiting for the departure here means the next repetition starts from an empty bus.
            unplug(*logger);
        }
        // A worked case: 32 × 2.0 = 64 ms, so the paced target is 1.05 × 64 = 67.2 ms; the plug-in
        // floor is 9 × 2.0 = 18 ms paced and 0 instant.
        const double writeFloor = WriteFrames * UsbRequestMs;
        // The window takes an opened logger at once, without waiting for its tick: the floor is the
        // information read's requests at the link's interval.
        rows_.push_back({"plug-in to form filled", kind_.name, "ms", SpreadOf(plugIn),
                         InfoRequests * requestFloorMs(), kind_.usbPaced ? std::optional(60.0) : std::nullopt,
                         "≤ 60 ms"});
        rows_.push_back({"write: request to last frame acknowledged", kind_.name, "ms", SpreadOf(write),
                         std::nullopt, std::nullopt, ""});
        rows_.push_back({"write: from the tick that takes the request", kind_.name, "ms",
                         SpreadOf(writeFromTick), writeFloor,
                         kind_.usbPaced ? std::optional(1.05 * writeFloor) : std::nullopt, "≤ 1.05 × floor"});
        // This target has no usbPaced condition, so it is checked on both loggers.
        rows_.push_back({"tool's own time per request", kind_.name, "µs", SpreadOf(toolTime), std::nullopt,
                         50.0, "< 50 µs"});
    }

    void firmwareTransfer() {
        BenchWindow& window = window_;
        std::vector<double> total, perFrame, frames, cpu;
        for (int run = 0; run < repetitions_; ++run) {
            // The older-firmware preset makes the write click go through a firmware transfer;
            // restartDelay is set to 50 ms before plugging in.
            sim::LoggerDescription description = sim::OlderFirmwareLogger();
            description.restartDelay = 50ms;
            sim::VirtualLogger& logger = bus_.plugIn(description);
            if (!window.runUntil([&] { return window.button() == Ready; }, 5s)) {
                fail("the outdated logger was not read");
            }
            // The logger's received count before the click; the difference afterwards is the
            // frames of this repetition alone.
            const std::size_t before = logger.receivedCount();
            const double cpuBefore = ProcessCpuMs();
            // Clears the write stamps so firstWriteOf and lastWriteOf cover only this transfer.
            timed_.forgetWrites();
            window.controls.userClick(ids::WriteButton);
            const DeviceSession& session = window.window.state().session;
            const auto transferring = [&] { return session.updateState.load() == UpdateState::Transferring; };
            // The first wait makes sure the transfer has begun; without it, "not transferring"
            // would already hold before it started.
            if (!window.runUntil(transferring, 5s) ||
                !window.runUntil([&] { return !transferring(); }, 60s)) {
                fail("the firmware transfer did not end");
            }
            cpu.push_back(ProcessCpuMs() - cpuBefore);
            const double count = static_cast<double>(logger.receivedCount() - before);
            // A zero count would make the per-frame figure divide by zero.
            if (count == 0) {
                fail("the logger received no firmware frame");
            }
            // Spans the first report with command byte 0x93 to the last one with 0x7F since
            // forgetWrites.
            total.push_back(Ms(timed_.lastWriteOf(0x7F) - timed_.firstWriteOf(0x93)));
            frames.push_back(count);
            // For example, 200 ms over 100 frames gives 2 ms per frame, the paced floor.
            perFrame.push_back(total.back() / count);
            // After the restart the tool writes the settings, shown by the Configuring caption;
            // the repetition waits for it so the next one starts from a finished update.
            if (!window.runUntil([&] { return window.button() == Configuring; }, 10s)) {
                fail("the settings were not written after the restart");
            }
            bus_.unplug(logger);
            window.runUntil([&] { return window.button() == NoLogger; }, 5s);
        }
        // The median frame count scales the total floor: 100 frames × 2.0 ms give 200 ms.
        const double frameCount = SpreadOf(frames).median;
        rows_.push_back(
            {"firmware transfer: frames", kind_.name, "", SpreadOf(frames), std::nullopt, std::nullopt, ""});
        rows_.push_back({"firmware transfer: total", kind_.name, "ms", SpreadOf(total),
                         kind_.usbPaced ? std::optional(frameCount * UsbRequestMs) : std::nullopt,
                         std::nullopt, ""});
        rows_.push_back({"firmware transfer: per frame", kind_.name, "ms", SpreadOf(perFrame),
                         kind_.usbPaced ? std::optional(UsbRequestMs) : std::nullopt, std::nullopt, ""});
        rows_.push_back({"firmware transfer: process CPU (tool and virtual logger)", kind_.name, "ms",
                         SpreadOf(cpu), std::nullopt, std::nullopt, ""});
    }

    void unplug(const sim::VirtualLogger& logger) {
        bus_.unplug(logger);
        if (!window_.runUntil([&] { return window_.button() == NoLogger; }, 5s)) {
            fail("the departure was not taken");
        }
    }

    // Exit code 2 keeps a broken run apart from exit 1, which means a missed target.
    [[noreturn]] static void fail(const char* what) {
        std::fprintf(stderr, "logger-config-bench: %s\n", what);
        std::exit(2);
    }

  private:
    // A reference to main's loop element; each Bench is a temporary that ends within that
    // iteration. kind_ is declared before timed_ so timed_'s initializer can read usbPaced.
    const LoggerLink& kind_;
    int repetitions_;
    std::vector<Row>& rows_;
    sim::VirtualHidBus bus_;
    sim::UsbPacedHid paced_{bus_};
    // The cast gives both arms of ?: the same type; the paced arm still reaches bus_ through
    // paced_.
    TimedHid timed_{kind_.usbPaced ? static_cast<platform::HidAccess&>(paced_) : bus_};
    demo::TemporaryFolder folder_{"logger-config-bench"};
    BenchWindow window_{timed_, SupplyEveryImage(folder_)};
};

}  // namespace
}  // namespace lc::bench

int main(int argc, char** argv) {
    using namespace lc::bench;
    // atoi yields 0 for a non-number, so a bad argument, like any count below 20, becomes 20.
    const int repetitions = std::max(20, argc > 1 ? std::atoi(argv[1]) : 20);
    std::vector<Row> rows;
    // Each kind gets a fresh Bench, so the bus, window and temporary folder are not shared between
    // the two links.
    for (const LoggerLink& kind : {LoggerLink{"instant", false}, LoggerLink{"USB-timed", true}}) {
        Bench(kind, repetitions, rows).run();
    }
    // The machine's own HID devices: with udev's notices the tool lists nothing while idle; without
    // them (no udev daemon, as in a container) it searches every 50 ms, which has no target.
    lc::platform::HidapiAccess system;
    // A zero timeout only probes; Unavailable means the platform gives no device-change notices,
    // so the tool falls back to searching.
    const bool notices = system.awaitDeviceChange(0) != lc::platform::DeviceChange::Unavailable;
    std::vector<Row> systemRows;
    Idle(notices ? "system HID (udev notices)" : "system HID (no udev: 50 ms search)", system, repetitions,
         systemRows);
    if (!notices) {
        // Idle pushes the CPU row first, so front() is the row whose target is dropped: the 50 ms
        // search has no target.
        systemRows.front().target.reset();
    }
    rows.insert(rows.end(), systemRows.begin(), systemRows.end());
    std::printf("logger-config-bench: %d repetitions of each\n\n", repetitions);
    Print(rows);
    const bool allMet = std::ranges::all_of(rows, Met);
    std::printf("\n%s\n", allMet ? "every target met" : "a target was MISSED");
    // Exit 0 only when every row with a target met it.
    return allMet ? 0 : 1;
}

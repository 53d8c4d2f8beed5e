#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/batch/DrivenWindow.h"
#include "app/batch/WriteAndVerify.h"
#include "app/batch/WriteReport.h"
#include "platform/LocalClock.h"
#include "settings/LoggerSettings.h"

namespace lc {

// One logger's line: when it was done, its device ID, and how its write ended.
struct LineEntry {
    std::string time;  // "2026-12-13 03:10:00", the PC's local time
    std::string deviceId;
    WriteReport report;
};

struct LineTotals {
    int written = 0;
    int lost = 0;
    int refused = 0;  // by a check or by the logger
    int mismatched = 0;
};

// "time  device ID  result[: what differed or what the window said]"
std::string LineText(const LineEntry& entry);
// "8 written, 1 lost, 1 refused, 0 mismatched"
std::string TotalsText(const LineTotals& totals);

// A production line on a window: each logger plugged in is written with the file and verified, one
// entry each; a logger is written once and the line then waits for it to be unplugged, whatever the
// result, so that it is never written twice in a row. Driven from the window's UI thread: step()
// after every pump.
class ProductionLine {
  public:
    ProductionLine(const DrivenWindow& driven, const settings::LoggerSettings& file,
                   platform::LocalClock& clock, std::function<void(const LineEntry&)> onEntry);
    ~ProductionLine();

    void step();
    const LineTotals& totals() const { return totals_; }
    // True between loggers: nothing is being written.
    bool idle() const { return !write_; }

  private:
    enum class Stage { AwaitingLogger, Writing, AwaitingRemoval };

    void record(const WriteReport& report);

    DrivenWindow driven_;
    const settings::LoggerSettings& file_;
    platform::LocalClock& clock_;
    std::function<void(const LineEntry&)> onEntry_;
    Stage stage_ = Stage::AwaitingLogger;
    std::unique_ptr<WriteAndVerify> write_;
    std::string deviceId_;
    std::size_t messagesSeen_ = 0;
    LineTotals totals_;
};

}  // namespace lc

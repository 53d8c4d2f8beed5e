#include "app/batch/ProductionLine.h"

#include <utility>

#include "platform/Text.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

std::string Now(const platform::LocalClock& clock) {
    const platform::LocalTime t = clock.now();
    return platform::Utf16ToUtf8(platform::FormatText("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                                                      t.hour, t.minute, t.second));
}

bool LoggerPresent(const DrivenWindow& driven) {
    return driven.window.state().session.loggerCount.load() != 0;
}

// The window's own line breaks in a message read as spaces in the record's one line.
std::string OnOneLine(const std::string& message) {
    std::string line;
    line.reserve(message.size());
    for (std::size_t at = 0; at < message.size(); ++at) {
        // A CR LF pair is one break: its CR gives way to the LF.
        if (message.compare(at, 2, "\r\n") == 0) {
            continue;
        }
        line += message[at] == '\r' || message[at] == '\n' ? ' ' : message[at];
    }
    return line;
}

}  // namespace

// The logger's texts and the window's messages are shown with their controls written out, so that
// each logger's record stays one line that no logger can hide, recolour or retitle.
std::string LineText(const LineEntry& entry) {
    std::string line = entry.time + "  " +
                       (entry.deviceId.empty() ? "-" : platform::WithVisibleControls(entry.deviceId)) + "  " +
                       ReportWord(entry.report);
    const char* separator = ": ";
    for (const std::string& detail : entry.report.details) {
        line += separator;
        line += platform::WithVisibleControls(OnOneLine(detail));
        separator = "; ";
    }
    return line;
}

std::string TotalsText(const LineTotals& totals) {
    return std::to_string(totals.written) + " written, " + std::to_string(totals.lost) + " lost, " +
           std::to_string(totals.refused) + " refused, " + std::to_string(totals.mismatched) + " mismatched";
}

ProductionLine::ProductionLine(const DrivenWindow& driven, const settings::LoggerSettings& file,
                               platform::LocalClock& clock, std::function<void(const LineEntry&)> onEntry)
    : driven_(driven),
      file_(file),
      clock_(clock),
      onEntry_(std::move(onEntry)),
      messagesSeen_(driven.messages.count()) {}

ProductionLine::~ProductionLine() = default;

void ProductionLine::step() {
    switch (stage_) {
        case Stage::AwaitingLogger:
            if (LoggerReady(driven_)) {
                deviceId_ = platform::Utf16ToUtf8(driven_.controls.text(ids::DeviceIdEdit));
                write_ = std::make_unique<WriteAndVerify>(driven_, file_);
                stage_ = Stage::Writing;
                if (const std::optional<WriteReport> report = write_->start()) {
                    record(*report);
                }
            } else if (LoggerPresent(driven_) && driven_.messages.count() > messagesSeen_) {
                // The window refused the logger as it came (its tool version, its calibration).
                WriteReport refused{WriteResult::RefusedByCheck, {}, {}};
                for (const std::u16string& message : driven_.messages.since(messagesSeen_)) {
                    refused.details.push_back(platform::Utf16ToUtf8(message));
                }
                deviceId_.clear();
                record(refused);
            }
            break;
        case Stage::Writing:
            if (const std::optional<WriteReport> report = write_->step()) {
                record(*report);
            }
            break;
        case Stage::AwaitingRemoval:
            // The window's own reset after a removal: a logger swapped for the next within a moment
            // still shows here, since the window takes one link notice a tick.
            if (driven_.window.state().writeReady == 0) {
                messagesSeen_ = driven_.messages.count();
                stage_ = Stage::AwaitingLogger;
            }
            break;
    }
}

void ProductionLine::record(const WriteReport& report) {
    write_.reset();
    switch (report.result) {
        case WriteResult::Written:
            ++totals_.written;
            break;
        case WriteResult::Lost:
        case WriteResult::NoLogger:
            ++totals_.lost;
            break;
        case WriteResult::RefusedByCheck:
        case WriteResult::RefusedByLogger:
            ++totals_.refused;
            break;
        case WriteResult::Mismatch:
            ++totals_.mismatched;
            break;
    }
    stage_ = Stage::AwaitingRemoval;
    messagesSeen_ = driven_.messages.count();
    onEntry_(LineEntry{Now(clock_), deviceId_, report});
}

}  // namespace lc

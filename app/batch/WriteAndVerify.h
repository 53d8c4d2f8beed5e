#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/batch/DrivenWindow.h"
#include "app/batch/WriteReport.h"
#include "settings/LoggerSettings.h"

namespace lc {

// True while the window offers the write button for a logger it has read and accepted.
bool LoggerReady(const DrivenWindow& driven);

// One write of a settings file to the logger the window shows, as the technician does it: the file
// into the form, the write button, and then, once the window has written (after a firmware update on
// the way, if the window does one), the logger read again and compared with what the form asked.
// Every check, message and frame is the window's own. Driven from the window's UI thread: start()
// with a logger ready, then step() after every pump until it gives the report.
class WriteAndVerify {
  public:
    WriteAndVerify(const DrivenWindow& driven, const settings::LoggerSettings& file);

    // Loads the file and presses the write button. A report at once when the file has no place in
    // the form.
    std::optional<WriteReport> start();
    std::optional<WriteReport> step();

  private:
    // The window's messages since the press, but for the notice that the update did not take.
    std::vector<std::u16string> toldSinceStart() const;
    bool firmwareNotUpdated() const;
    std::optional<WriteReport> ended(WriteResult result);
    std::optional<WriteReport> readBack();

    DrivenWindow driven_;
    const settings::LoggerSettings& file_;
    settings::LoggerSettings asked_;
    std::size_t messagesBefore_ = 0;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace lc

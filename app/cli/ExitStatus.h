#pragma once

#include "app/batch/WriteReport.h"

namespace lc::cli {

// The command line's exit statuses, as its manual page numbers them.
enum ExitStatus : int {
    Success = 0,          // done; for write: written, read back and found as asked
    UsageOrFile = 1,      // the command line was wrong, or a file could not be read or written
    NoLogger = 2,         // no logger was plugged in within the wait
    RefusedByCheck = 3,   // the settings file or the form refused a setting, or the tool refused the logger
    RefusedByLogger = 4,  // the logger is locked against configuration or refused an item
    Lost = 5,             // the logger left or fell silent during the write
    Mismatch = 6,         // the logger, read back, holds something other than was asked
    FirmwareNotUpdated = 7,  // written and found as asked, but the firmware update did not take
    MissingCodePage = 8,     // the system cannot convert the loggers' texts (no code page 936 converter)
    Interrupted = 130,       // stopped (Ctrl-C, or the system ending it) before the command was done
};

ExitStatus StatusOf(const WriteReport& report);

}  // namespace lc::cli

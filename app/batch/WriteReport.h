#pragma once

#include <string>
#include <vector>

namespace lc {

// How a write of a settings file to one logger ended.
enum class WriteResult {
    Written,          // written, read back and found as asked
    NoLogger,         // no logger came to be written
    RefusedByCheck,   // the file or the form refused a setting, or the tool refused the logger
    RefusedByLogger,  // locked against configuration, or the logger refused an item
    Lost,             // the logger left or fell silent during the write
    Mismatch,         // written, but the logger holds something else
};

struct WriteReport {
    WriteResult result = WriteResult::NoLogger;
    // The messages the window showed, or the settings that differ ("key: asked X, holds Y"), UTF-8.
    std::vector<std::string> details;
    // What the read-back could not compare, and why.
    std::vector<std::string> notCompared;
    // The firmware update on the way did not take: the logger kept its older firmware.
    bool firmwareNotUpdated = false;
};

// The result's word in the command line's lines and summary: "written", "no logger", …
const char* ResultWord(WriteResult result);
// The result's word, and "; firmware not updated" after it when the update did not take.
std::string ReportWord(const WriteReport& report);

}  // namespace lc

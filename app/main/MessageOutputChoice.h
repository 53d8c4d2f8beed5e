#pragma once

namespace lc {

// Where the tool's messages go: modal boxes for the technician, or standard error, each message
// dismissed at once, where no one is there to click (the tests, a demonstration run by a script).
enum class MessageOutput { Boxes, StandardError };

}  // namespace lc

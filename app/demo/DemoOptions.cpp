/*
 * Parses the demonstration's own command line by hand into DemoOptions and builds its usage text.
 * ParseDemoOptions stops at the first fault, leaving error set along with the fields read so far.
 * ExitForOptions then decides from the result whether the program prints something and exits or
 * goes on to run.
 */
#include "app/demo/DemoOptions.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <initializer_list>

namespace lc::demo {
namespace {

constexpr std::string_view Description =
    "The configuration tool on a virtual USB bus with one virtual logger, plugged in half a second\n"
    "after start; a panel beside the window plugs loggers in and out. Every report a virtual logger\n"
    "receives is printed to standard output as\n"
    "  rx cmd=0x91 len=6 off=0 data=<payload in hex>\n"
    "and a logger joining or leaving the bus as \"plug\" or \"unplug\". The loggers answer at the pace\n"
    "of a full-speed USB link: one report per millisecond each way.";

constexpr std::string_view OptionsHelp =
    "Options:\n"
    "  -h, --help         Displays this help.\n"
    "  --instant-logger   The loggers answer at once, without the USB link's pace.\n"
    "  --quit-after <ms>  Closes the window by itself <ms> milliseconds after start.\n";

constexpr std::string_view QuitAfter = "--quit-after";
constexpr std::string_view QuitAfterWithValue = "--quit-after=";

// Texts joined by appending: the compiler's overlap warning misreads a chain of + on strings.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (const std::string_view part : parts) {
        joined.append(part);
    }
    return joined;
}

std::string Usage(const std::vector<std::string>& arguments, std::string_view toolkitNote) {
    // The program name is the first argument's file name without its folder; an empty argument
    // list falls back to the fixed name.
    const std::string program = arguments.empty()
                                    ? "logger-config-demo"
                                    : std::filesystem::path(arguments.front()).filename().string();
    // The separating space is added only when a toolkit note is given, so an empty note leaves no
    // trailing space after the description.
    return Joined({"Usage: ", program, " [options]\n", Description, toolkitNote.empty() ? "" : " ",
                   toolkitNote, "\n\n", OptionsHelp});
}

// A whole number of milliseconds above 0, or nothing.
std::optional<int> Milliseconds(std::string_view text) {
    int ms = 0;
    // from_chars accepts no leading spaces or plus sign and reports values beyond int as an error,
    // so "10ms", " 5" and "99999999999" all fail; "0" and "-3" parse but are refused by the check
    // below.
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (fault != std::errc() || end != text.data() + text.size() || ms <= 0) {
        return std::nullopt;
    }
    return ms;
}

}  // namespace

DemoOptions ParseDemoOptions(const std::vector<std::string>& arguments, std::string_view toolkitNote) {
    DemoOptions options;
    options.usage = Usage(arguments, toolkitNote);
    // Index 0 is the program name, so reading starts at 1.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            options.help = true;
        } else if (argument == "--instant-logger") {
            options.instantLogger = true;
        } else if (argument == QuitAfter || argument.starts_with(QuitAfterWithValue)) {
            std::optional<std::string_view> value;
            // Only the bare option and the "=" form reach this branch, so anything longer is the
            // "=" form. "--quit-after=" with nothing after it gives an empty value, which
            // Milliseconds refuses.
            if (argument.size() > QuitAfter.size()) {
                value = argument.substr(QuitAfterWithValue.size());
            } else if (i + 1 < arguments.size()) {
                // The separate form takes the next argument whatever it is, so "--quit-after
                // --help" reports a bad number instead of showing the help.
                value = arguments[++i];
            }
            if (!value) {
                options.error = "Missing value after '--quit-after'.";
                return options;
            }
            options.quitAfterMs = Milliseconds(*value);
            if (!options.quitAfterMs) {
                options.error = "--quit-after needs a number of milliseconds above 0.";
                return options;
            }
        } else if (argument.starts_with("-")) {
            options.error = Joined({"Unknown option '", argument, "'."});
            return options;
        } else {
            options.error = Joined({"Unexpected argument '", argument, "'."});
            return options;
        }
    }
    return options;
}

std::optional<int> ExitForOptions(const DemoOptions& options) {
    if (!options.error.empty()) {
        std::fprintf(stderr, "%s\n%s", options.error.c_str(), options.usage.c_str());
        // The error is checked before help, so "-h --bogus" exits with 2 rather than showing the
        // help.
        return 2;
    }
    if (options.help) {
        std::fputs(options.usage.c_str(), stdout);
        return 0;
    }
    return std::nullopt;
}

}  // namespace lc::demo

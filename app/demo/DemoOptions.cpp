#include "app/demo/DemoOptions.h"

#include <QCommandLineParser>

namespace lc::demo {

DemoOptions ParseDemoOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The configuration tool on a virtual USB bus with one virtual logger, plugged in half a second\n"
        "after start; a panel beside the window plugs loggers in and out. Every report a virtual logger\n"
        "receives is printed to standard output as\n"
        "  rx cmd=0x91 len=6 off=0 data=<payload in hex>\n"
        "and a logger joining or leaving the bus as \"plug\" or \"unplug\". The loggers answer at the pace\n"
        "of a full-speed USB link: one report per millisecond each way. Qt's own options are taken too."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    const QCommandLineOption instant(
        QStringLiteral("instant-logger"),
        QStringLiteral("The loggers answer at once, without the USB link's pace."));
    const QCommandLineOption quitAfter(
        QStringLiteral("quit-after"),
        QStringLiteral("Closes the window by itself <ms> milliseconds after start."), QStringLiteral("ms"));
    parser.addOptions({help, instant, quitAfter});

    DemoOptions options;
    options.usage = parser.helpText();
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        options.error =
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
        return options;
    }
    options.help = parser.isSet(help);
    options.instantLogger = parser.isSet(instant);
    if (parser.isSet(quitAfter)) {
        bool number = false;
        const int ms = parser.value(quitAfter).toInt(&number);
        if (!number || ms <= 0) {
            options.error = QStringLiteral("--quit-after needs a number of milliseconds above 0.");
            return options;
        }
        options.quitAfterMs = ms;
    }
    return options;
}

}  // namespace lc::demo

#include "app/main/InformationOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace lc {

std::optional<int> AnswerInformationOption(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    // Qt's own options are single-dash words ("-reverse"): read as letters they would spell -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Configures a USB temperature and humidity logger: reads its settings, writes changed ones back\n"
        "and updates its firmware. Firmware images are read from logger-config/firmware in\n"
        "$XDG_DATA_HOME, then in each folder of $XDG_DATA_DIRS. Qt's own options are taken too."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    parser.parse(arguments);  // Qt's options are unknown here, and not an error
    if (!parser.isSet(help) && !parser.isSet(version)) {
        return std::nullopt;
    }
    // A core application names the program in the usage line and needs no display.
    QCoreApplication application(argc, argv);
    const QString answer =
        parser.isSet(help) ? parser.helpText()
                           : QStringLiteral("logger-config %1\n").arg(QStringLiteral(LOGGER_CONFIG_VERSION));
    std::fputs(answer.toLocal8Bit().constData(), stdout);
    return EXIT_SUCCESS;
}

}  // namespace lc

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int usageError = 2;

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Drills you with study cards flashed over your desktop.\n"
                       "Started without options, it opens the Control Panel."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

int reportUsageError(const QString& message) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(message),
                 qPrintable(QCoreApplication::applicationName()));
    return usageError;
}

}  // namespace

int answerCommandLine(int argc, char** argv) {
    if (argc <= 1)
        return -1;
    // A core application only: it needs no display.
    QCoreApplication probe(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("recallo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RECALLO_VERSION));
    QCommandLineParser parser;
    describe(parser);
    // Options the GUI application takes for itself are unknown here; they are
    // checked once it has taken them.
    parser.parse(probe.arguments());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process({probe.arguments().constFirst(), QStringLiteral("--help-all")});  // prints, exits
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    return -1;
}

int checkCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments))
        return reportUsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return reportUsageError(
            QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    return -1;
}

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "app/SingleInstance.h"
#include "platform/Platform.h"

namespace {

constexpr int usageError = 2;
constexpr int notDone = 1;

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Drills you with study cards flashed over your desktop.\n"
                       "Started without options, it opens the Control Panel.\n"
                       "The options --next to --show act on the Recallo that is running, as\n"
                       "its arrow keys and buttons do; bind them to keys in your desktop's\n"
                       "shortcut settings, for example: recallo --next"));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const PanelActionOption& option : panelActionOptions())
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(option.name), QString::fromLatin1(option.description)));
}

void report(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(message));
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
    const CommandLineAction asked = panelActionAsked(probe.arguments());
    if (!asked.error.isEmpty())
        return reportUsageError(asked.error);
    if (!asked.action)
        return -1;
    const QString socket = singleInstanceSocketPath(qtFolders().preferencesFolder());
    switch (SingleInstance::sendAction(socket, *asked.action)) {
        case SingleInstance::Sent::Done:
            return 0;
        case SingleInstance::Sent::NotRunning:
            report(QStringLiteral("Recallo is not running."));
            return notDone;
        case SingleInstance::Sent::Unknown:
            report(QStringLiteral("the running Recallo does not know --%1.")
                       .arg(panelActionName(*asked.action)));
            return notDone;
        case SingleInstance::Sent::NoAnswer:
            break;
    }
    report(QStringLiteral("the running Recallo did not answer."));
    return notDone;
}

CommandLineAction panelActionAsked(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    const bool parsed = parser.parse(arguments);
    CommandLineAction asked;
    QStringList names;
    for (const PanelActionOption& option : panelActionOptions()) {
        if (parser.isSet(QString::fromLatin1(option.name))) {
            asked.action = option.action;
            names << QStringLiteral("--") + QString::fromLatin1(option.name);
        }
    }
    if (!asked.action)
        return asked;
    // An action starts no GUI, so nothing else may come with it.
    if (names.size() > 1)
        asked.error =
            QStringLiteral("one action at a time, not %1.").arg(names.join(QStringLiteral(" and ")));
    else if (!parsed)
        asked.error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        asked.error = QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first());
    if (!asked.error.isEmpty())
        asked.action.reset();
    return asked;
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

/*
 * Reads the program's arguments in up to three passes. answerCommandLine runs first, under a
 * display-less QCoreApplication. It accepts our options and the GUI's own options, answers --help,
 * --help-all and --version, and sends a panel action to the running copy over the single-instance
 * socket. panelActionAsked re-reads the arguments with our options only, to find the asked action
 * and reject anything that comes with it. checkCommandLine re-checks what remains once the GUI
 * application has taken its options. Every entry point returns -1 to mean "go on and start the
 * GUI", and otherwise an exit code.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "app/SingleInstance.h"
#include "app/Translations.h"
#include "platform/Platform.h"

namespace {

// Exit codes: 2 for a wrong command line, 1 when the running copy could not carry out the action;
// 0 means done.
constexpr int usageError = 2;
constexpr int notDone = 1;

QString description() {
    return QCoreApplication::translate("CommandLine",
                                       "Drills you with study cards flashed over your desktop.\n"
                                       "Started without options, it opens the Control Panel.\n"
                                       "The options --next to --show act on the Recallo that is running, as\n"
                                       "its arrow keys and buttons do; bind them to keys in your desktop's\n"
                                       "shortcut settings, for example: recallo --next");
}

// Our own options, in the order --help lists them.
QList<QCommandLineOption> ownOptions() {
    // help, help-all and version must stay the first three entries: the --help-all branch drops
    // exactly these with mid(3).
    QList<QCommandLineOption> options{
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           QCoreApplication::translate("CommandLine", "Shows this help.")),
        QCommandLineOption(
            QStringLiteral("help-all"),
            QCoreApplication::translate("CommandLine", "Shows this help and Qt's own options.")),
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                           QCoreApplication::translate("CommandLine", "Shows the version.")),
    };
    // Each panel action becomes a long option with no value, named after it (for example --next);
    // its description is a translation key looked up at run time.
    for (const PanelActionOption& option : panelActionOptions())
        options.append(QCommandLineOption(QString::fromLatin1(option.name),
                                          QCoreApplication::translate("CommandLine", option.description)));
    return options;
}

void describe(QCommandLineParser& parser) {
    // With ParseAsLongOptions, -next is read as --next rather than as the letters n, e, x, t, and
    // the GUI's single-dash options such as -platform match by name.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(ownOptions());
}

// The options QGuiApplication, QApplication and the X11 platform take out of
// the arguments for themselves, so that they can be told from mistakes
// before any display is opened.
void addGuiOptions(QCommandLineParser& parser) {
    // These take a value, so in "-platform xcb" the xcb is consumed with the option instead of
    // being left as a positional argument.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "style",
                             "stylesheet", "display", "name", "visual"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // These are plain switches without a value.
    for (const char* name : {"reverse", "widgetcount", "testability", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// --help in the user's language: QCommandLineParser's own headings are
// translated only where Qt's translations are installed.
QString helpText() {
    // names[i] holds the dashed spellings of options[i], such as "-h, --help" (10 characters);
    // width is the longest of them, so every description starts two columns past it.
    QStringList names;
    const QList<QCommandLineOption> options = ownOptions();
    qsizetype width = 0;
    for (const QCommandLineOption& option : options) {
        QStringList dashed;
        for (const QString& name : option.names())
            dashed << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        names << dashed.join(QStringLiteral(", "));
        width = std::max(width, names.last().size());
    }
    QString text = QCoreApplication::translate("CommandLine", "Usage: %1 [options]")
                       .arg(QCoreApplication::applicationName()) +
                   u'\n' + description() + QStringLiteral("\n\n") +
                   QCoreApplication::translate("CommandLine", "Options:") + u'\n';
    for (qsizetype i = 0; i < options.size(); ++i)
        text += QStringLiteral("  ") + names[i].leftJustified(width + 2) + options[i].description() + u'\n';
    return text;
}

void report(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(message));
}

int reportUsageError(const QString& message) {
    std::fprintf(
        stderr, "%s: %s\n%s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(message),
        qPrintable(QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
                       .arg(QCoreApplication::applicationName())));
    return usageError;
}

QString unexpectedArgument(const QString& argument) {
    return QCoreApplication::translate("CommandLine", "unexpected argument '%1'.").arg(argument);
}

}  // namespace

int answerCommandLine(int argc, char** argv) {
    // With no arguments there is nothing to answer, and no parser is built.
    if (argc <= 1)
        return -1;
    // A core application only: it needs no display.
    QCoreApplication probe(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("recallo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RECALLO_VERSION));
    installTranslations();
    QCommandLineParser parser;
    describe(parser);
    // Only this pass knows the GUI options, so "-style fusion" is not reported here as unknown.
    addGuiOptions(parser);
    if (!parser.parse(probe.arguments()))
        return reportUsageError(parser.errorText());
    // A second parser with Qt's built-in help and version options and our panel actions prints the
    // full help. process() ends the process, so nothing below runs for --help-all.
    if (parser.isSet(QStringLiteral("help-all"))) {
        QCommandLineParser qtHelp;
        qtHelp.setApplicationDescription(description());
        qtHelp.addHelpOption();
        qtHelp.addVersionOption();
        qtHelp.addOptions(ownOptions().mid(3));
        qtHelp.process({probe.arguments().constFirst(), QStringLiteral("--help-all")});  // prints, exits
    }
    // Help comes before the check for stray arguments, so "recallo --help extra" still prints help
    // and returns 0.
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return reportUsageError(unexpectedArgument(parser.positionalArguments().first()));
    // This parse knows our options only, so "--next -style fusion" fails there and is reported as
    // a usage error: an action may not come with GUI options.
    const CommandLineAction asked = panelActionAsked(probe.arguments());
    if (!asked.error.isEmpty())
        return reportUsageError(asked.error);
    // There is no action and no error, for example with only "-style fusion", so the GUI starts.
    if (!asked.action)
        return -1;
    const QString socket = singleInstanceSocketPath(qtFolders().preferencesFolder());
    switch (SingleInstance::sendAction(socket, *asked.action)) {
        case SingleInstance::Sent::Done:
            return 0;
        case SingleInstance::Sent::NotRunning:
            report(QCoreApplication::translate("CommandLine", "Recallo is not running."));
            return notDone;
        case SingleInstance::Sent::Unknown:
            report(QCoreApplication::translate("CommandLine", "the running Recallo does not know --%1.")
                       .arg(panelActionName(*asked.action)));
            return notDone;
        // NoAnswer, like any value the switch does not list, falls through to the report below.
        case SingleInstance::Sent::NoAnswer:
            break;
    }
    report(QCoreApplication::translate("CommandLine", "the running Recallo did not answer."));
    return notDone;
}

CommandLineAction panelActionAsked(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    // A failed parse is held back: it matters only once an action has been found.
    const bool parsed = parser.parse(arguments);
    CommandLineAction asked;
    QStringList names;
    // Each option that is set overwrites asked.action, but names collects all of them, so two
    // actions are caught below instead of the last one silently winning.
    for (const PanelActionOption& option : panelActionOptions()) {
        if (parser.isSet(QString::fromLatin1(option.name))) {
            asked.action = option.action;
            names << QStringLiteral("--") + QString::fromLatin1(option.name);
        }
    }
    // Without an action the error stays empty, even when the parse failed; checkCommandLine and
    // answerCommandLine report such mistakes.
    if (!asked.action)
        return asked;
    // An action starts no GUI, so nothing else may come with it.
    if (names.size() > 1)
        asked.error = QCoreApplication::translate("CommandLine", "one action at a time, not %1.")
                          .arg(names.join(QStringLiteral(" and ")));
    else if (!parsed)
        asked.error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        asked.error = unexpectedArgument(parser.positionalArguments().first());
    // On any error the action is cleared, so a caller never acts on a rejected command line.
    if (!asked.error.isEmpty())
        asked.action.reset();
    return asked;
}

int checkCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    // Only our options are known here. Any option the GUI application did not take out, or any
    // unknown option, is therefore a usage error.
    if (!parser.parse(arguments))
        return reportUsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return reportUsageError(unexpectedArgument(parser.positionalArguments().first()));
    return -1;
}

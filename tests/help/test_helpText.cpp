/*
 * Checks the help text against the controls it names and against its shipped German translation.
 * speak installs the German translations before the text or the windows are read, and cleanup
 * deletes every translator that is a direct child of the application, so English is back for the
 * next row. The fixture f is started only after speak, so the captions and helpText() are read in
 * one language. The German test splits both texts into paragraphs, then lines, and compares their
 * shape and the literals the regular expression picks out.
 */
#include <QRegularExpression>
#include <QTranslator>

#include "app/Translations.h"
#include "control_panel/RunFixture.h"
#include "help/Help.h"
#include "support/TestMain.h"

// The help text in English and in the shipped German translation: it names
// the controls by the captions they carry, and the German text keeps the
// English one's paragraphs, lines, tab stops and commands.
class HelpTextTest : public QObject {
    Q_OBJECT

    RunFixture f;

    // Only "de" installs anything; any other value, such as "en", leaves the untranslated text in
    // place.
    static void speak(const QString& language) {
        if (language == QLatin1String("de"))
            QVERIFY(!installTranslations(QLocale(QLocale::German, QLocale::Germany),
                                         {QStringLiteral(RECALLO_SHIPPED_TRANSLATIONS)})
                         .isEmpty());
    }

    // One blank line separates paragraphs: "a\n\nb" gives {"a", "b"}.
    static QStringList paragraphs(const QString& text) { return text.split(QStringLiteral("\n\n")); }

private Q_SLOTS:
    void cleanup() {
        f.finish();
        // Deleting a QTranslator takes it out of the application, so no German text leaks into the
        // next row.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
            delete translator;
    }

    // Each row gives the quote marks its language puts around a caption: straight double quotes in
    // English, the low and high pair in German.
    void controlsAreQuotedAsTheyRead_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::newRow("English") << "en"
                                 << "\""
                                 << "\"";
        QTest::newRow("German") << "de"
                                << "„"
                                << "“";
    }
    void controlsAreQuotedAsTheyRead() {
        QFETCH(QString, language);
        QFETCH(QString, open);
        QFETCH(QString, close);
        speak(language);
        f.start();
        Window1& panel = implicitInstance<Window1>();
        Window2& setup = implicitInstance<Window2>();
        const QString text = helpText();
        for (const QAbstractButton* control : std::initializer_list<const QAbstractButton*>{
                 panel.MyRun, panel.Setup, panel.NextFlash, panel.PauseContinue, panel.ShowAnswer,
                 panel.Scramble, panel.Sort, panel.KeepScore, panel.WrongAnswer, setup.Win2Close,
                 setup.PauseWhenAway, setup.HoldForFullScreen, setup.ShowTrayIcon}) {
            // A caption's & only marks the Alt letter, so it is dropped before the search: "&Abc"
            // is looked for as the quoted text Abc.
            const QString caption = QString(control->text()).remove(u'&');
            QVERIFY2(text.contains(open + caption + close), qPrintable(caption));
        }
        // The Help window must show exactly the text helpText() returns in the installed language.
        QCOMPARE(implicitInstance<Help>().TextArea1->toPlainText(), text);
    }

    // The English paragraphs are read before German is installed. After that, each German
    // paragraph must differ from its English one, so an untranslated paragraph fails, while its
    // count of lines and each line's count of tabs must match.
    void germanKeepsTheShapeAndTheCommands() {
        const QStringList english = paragraphs(helpText());
        speak(QStringLiteral("de"));
        const QStringList german = paragraphs(helpText());
        QCOMPARE(german.size(), english.size());
        // Commands, options, file and folder names stay as they are.
        static const QRegularExpression literal(
            QStringLiteral(R"(recallo --[a-z-]+|RCPictures|~/[\w./-]+|\bF1\b|Ctrl\+\w|\bbindsym\b)"));
        for (qsizetype i = 0; i < english.size(); ++i) {
            QVERIFY2(german[i] != english[i], qPrintable(english[i].left(40)));
            const QStringList englishLines = english[i].split(u'\n');
            const QStringList germanLines = german[i].split(u'\n');
            QCOMPARE(germanLines.size(), englishLines.size());
            for (qsizetype l = 0; l < englishLines.size(); ++l)
                QCOMPARE(germanLines[l].count(u'\t'), englishLines[l].count(u'\t'));
            for (const QRegularExpressionMatch& m : literal.globalMatch(english[i])) {
                // German keyboards label the control key Strg, so a matched "Ctrl+Q" is looked for
                // as "Strg+Q"; every other match must appear unchanged.
                const QString word =
                    QString(m.captured()).replace(QLatin1String("Ctrl+"), QLatin1String("Strg+"));
                QVERIFY2(german[i].contains(word), qPrintable(word));
            }
        }
    }
};

RECALLO_TEST_MAIN(HelpTextTest)
#include "test_helpText.moc"

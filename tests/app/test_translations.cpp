/*
 * Tests installTranslations and translationFolders against a fixtures folder of compiled
 * translations. Each test installs translators into the application for a locale and a list of
 * folders, checks which files came back, and reads Window1's "Start" text to see what the user
 * would get. cleanup deletes every translator the application owns directly and checks that
 * "Start" reads as the program's own text again, so no test starts translated by the one before
 * it.
 */
#include <QTranslator>

#include "app/Translations.h"
#include "support/TestMain.h"

// The translation for the user's language is found and installed; English
// and languages without a translation keep the program's own texts.
class TranslationsTest : public QObject {
    Q_OBJECT

    const QString fixtures = QStringLiteral(RECALLO_TEST_TRANSLATIONS);
    // A folder that holds no translation; rows put it before or after the fixtures to show that
    // such a folder is passed over and the search goes on.
    const QString missing = QStringLiteral(RECALLO_TEST_TRANSLATIONS "/missing");

    // The one text every row checks: "Start" in Window1's context, as the installed translators
    // give it, or unchanged when none of them has it.
    static QString start() { return QCoreApplication::translate("Window1", "Start"); }

private Q_SLOTS:
    void cleanup() {
        // Translators are found as direct children of the application; that is how the installed
        // ones are reached here and in theFirstFolderWins.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
            delete translator;  // removes it from the application
        QCOMPARE(start(), QString("Start"));
    }

    void theUsersLanguageIsLoaded_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("fixturesFirst");
        QTest::addColumn<QString>("loaded");  // file name of the program's translation, or empty
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << "de_DE" << true << "recallo_de.qm"
                                << "Starten";
        // There is no recallo_de_AT.qm among the expected results: for de_AT the loaded file is
        // recallo_de.qm, so the search falls back from language and country to language alone.
        QTest::newRow("German of Austria falls back to German") << "de_AT" << true << "recallo_de.qm"
                                                                << "Starten";
        QTest::newRow("found in a later folder") << "de_DE" << false << "recallo_de.qm"
                                                 << "Starten";
        QTest::newRow("English: the template is not loaded") << "en_US" << true << ""
                                                             << "Start";
        QTest::newRow("French has no translation") << "fr_FR" << true << ""
                                                   << "Start";
        QTest::newRow("C locale") << "C" << true << ""
                                  << "Start";
    }

    void theUsersLanguageIsLoaded() {
        QFETCH(QString, locale);
        QFETCH(bool, fixturesFirst);
        QFETCH(QString, loaded);
        const QStringList folders =
            fixturesFirst ? QStringList{fixtures, missing} : QStringList{missing, fixtures};
        // installTranslations returns the paths of the files it loaded. The first is taken to be
        // the program's own translation, and it must come from the fixtures folder whichever order
        // the two folders are given in.
        const QStringList files = installTranslations(QLocale(locale), folders);
        if (loaded.isEmpty()) {
            QVERIFY2(files.isEmpty(), qPrintable(files.join(", ")));
        } else {
            QVERIFY(!files.isEmpty());
            QCOMPARE(QFileInfo(files.first()).fileName(), loaded);
            QCOMPARE(QFileInfo(files.first()).absolutePath(), QDir(fixtures).absolutePath());
        }
        QTEST(start(), "text");
    }

    void theFirstFolderWins() {
        QTemporaryDir other;
        QVERIFY(QFile::copy(fixtures + "/recallo_de.qm", other.filePath("recallo_de.qm")));
        // The same file is copied to a temporary folder that is listed first. The copy's path must
        // come back first, and the application must own exactly as many translators as files were
        // returned.
        const QStringList files = installTranslations(QLocale("de_DE"), {other.path(), fixtures});
        QCOMPARE(files.value(0), other.filePath("recallo_de.qm"));
        QCOMPARE(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly).size(), files.size());
    }

    void theInstalledFolderIsFoundFromTheProgram() {
        // bin/recallo finds share/recallo/translations, wherever the prefix is.
        const QStringList folders = translationFolders();
        // The expected path is cleaned of its "..", so the list must hold the folder in that same
        // cleaned form.
        QVERIFY(folders.contains(
            QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/recallo/translations")));
    }
};

RECALLO_TEST_MAIN(TranslationsTest)
#include "test_translations.moc"

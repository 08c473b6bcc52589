#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

QStringList translationFolders() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(QStringLiteral("translations")),
            QDir::cleanPath(programDir.filePath(QStringLiteral(RECALLO_TRANSLATIONS_FROM_BINDIR)))};
}

namespace {

// Loads prefix_<language>.qm for `locale` from the first of `folders` that
// has it, and installs it. The language-less prefix.qm never counts: it
// would be an untranslated template.
QString installFirst(const QLocale& locale, const QString& prefix, const QStringList& folders) {
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (!translator->load(locale, prefix, QStringLiteral("_"), folder))
            continue;
        const QString file = QFileInfo(translator->filePath()).fileName();
        if (file == prefix + QLatin1String(".qm") || file == prefix)
            continue;
        QCoreApplication::installTranslator(translator.get());
        return translator.release()->filePath();
    }
    return {};
}

}  // namespace

QStringList installTranslations(const QLocale& locale, const QStringList& folders) {
    QStringList loaded;
    const QString own = installFirst(locale, QStringLiteral("recallo"), folders);
    if (own.isEmpty())
        return loaded;  // English: Qt's own texts stay English as well
    loaded << own;
    const QString qt =
        installFirst(locale, QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    if (!qt.isEmpty())
        loaded << qt;
    return loaded;
}

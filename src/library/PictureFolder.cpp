#include "library/PictureFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/Module1.h"
#include "platform/ListBox.h"
#include "platform/Platform.h"

namespace {
// Whether `path` is a folder or could be made one: its nearest existing
// ancestor is a folder we may write in.
bool folderCanBe(const QString& path) {
    QFileInfo at(path);
    if (at.exists())
        return at.isDir();
    QString up = at.absolutePath();
    while (!QFileInfo::exists(up) && QFileInfo(up).absolutePath() != up)
        up = QFileInfo(up).absolutePath();
    return QFileInfo(up).isDir() && QFileInfo(up).isWritable();
}
}  // namespace

QString picturesFolderPath() {
    const QString inDocuments =
        QDir(platform().folders->documentsFolder()).filePath(QStringLiteral("RCPictures"));
    // A file where the Documents folder should be: the home folder holds the
    // pictures instead, so that no message names a folder that cannot be.
    return folderCanBe(inDocuments) ? inDocuments : QDir::home().filePath(QStringLiteral("RCPictures"));
}

QString noPicturesMessage() {
    return QCoreApplication::translate(
               "PictureFolder",
               "There are no jpg pictures in the %1 folder.  To use the Pictures mode, you "
               "must add jpg pictures to this folder.")
        .arg(QDir::toNativeSeparators(picturesFolderPath()));
}

bool isPictureName(const QString& name) { return name.endsWith(QLatin1String("jpg"), Qt::CaseInsensitive); }

QString pictureAnswer(const QString& name) {
    return name.left(std::max<qsizetype>(0, name.size() - PictureSuffixLength));
}

QStringList folderListing(const QString& folder) {
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    const TextOrder& order = TextOrder::standard();
    // Names equal but for case (or ignorable characters) fall back to their
    // code points, so two runs never differ.
    std::sort(names.begin(), names.end(), [&order](const QString& a, const QString& b) {
        const int c = order.compare(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

void scanPictureFolder() {
    const QString folder = picturesFolderPath();
    if (!QDir(folder).exists()) {
        QDir().mkpath(folder);
        Module1.NumPictures = 0;
        return;
    }
    QStringList pictures;
    for (const QString& name : folderListing(folder)) {
        if (isPictureName(name))
            pictures.append(name);
    }
    // With no pictures the list keeps one empty entry, as at start-up.
    Module1.NumPictures = int(pictures.size());
    Module1.Pictures = pictures.isEmpty() ? QStringList{QString()} : pictures;
    Module1.listRefilled(Module1.NumPictures);
}

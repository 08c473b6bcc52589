#pragma once
// Paths that are no regular file, as a user's folders can hold them where
// the program expects one: each must be refused at once, never read (a
// pipe would block, a device never ends).
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// The kinds makeSpecialFile() makes, for tables of cases.
inline QStringList specialFileKinds() { return {"pipe", "link to /dev/zero", "folder"}; }

// Makes `path` (and its folder) one of specialFileKinds(); true when it did.
inline bool makeSpecialFile(const QString& path, const QString& kind) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (kind == u"pipe")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == u"link to /dev/zero")
        return QFile::link("/dev/zero", path);
    if (kind == u"folder")
        return QDir().mkpath(path);
    return false;
}

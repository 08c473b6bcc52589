#pragma once
// A small tmpfs mounted on a folder for as long as the object lives, where
// the test may mount one (as root, as CI runs): a real full disk, or a real
// read-only file system that even root cannot write to.
#include <sys/mount.h>
#include <QDir>
#include <QFile>
#include <QString>

class SmallTmpfs {
public:
    SmallTmpfs(const QString& folder, int kibibytes) : folder_(folder) {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
        mounted_ =
            ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallTmpfs() {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    bool makeReadOnly() {
        return mounted_ && ::mount("tmpfs", QFile::encodeName(folder_).constData(), nullptr,
                                   MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills the file system to the last byte.
    void fill() {
        QFile filler(folder_ + "/.filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }

private:
    QString folder_;
    bool mounted_ = false;
};

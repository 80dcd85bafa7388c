// A folder on a disk that is really full: a tiny tmpfs mounted for the test and
// filled to the last byte. Mounting needs the right to mount; where it is missing
// the folder is not made and the tests use the injected full disk instead.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>
#include <vector>

class Full_Disk {
public:
    // Mounts the tmpfs and leaves the files of `before` on it (name, bytes), then
    // fills what is left.
    explicit Full_Disk(const std::vector<std::pair<QString, QByteArray>>& before) {
        if (!dir_.isValid()) return;
        const QByteArray where = QFile::encodeName(dir_.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k,mode=0777") != 0) return;
        mounted_ = true;
        for (const auto& [name, bytes] : before) {
            QFile f(Path(name));
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return;
        }
        // Fill the disk with a file of its own until nothing more goes in.
        const int fd = ::open(QFile::encodeName(Path(QStringLiteral("filler"))).constData(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0) return;
        const QByteArray block(4096, 'x');
        int guard = 0;
        while (::write(fd, block.constData(), block.size()) > 0 && ++guard < 100000) {}
        while (::write(fd, block.constData(), 1) > 0 && ++guard < 200000) {}
        full_ = errno == ENOSPC;
        ::close(fd);
    }
    ~Full_Disk() {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    // True when the disk is mounted and full.
    bool Ready() const { return mounted_ && full_; }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // The files on the disk, the filler aside.
    QStringList Files() const {
        QStringList l = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
        l.removeAll(QStringLiteral("filler"));
        return l;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    bool full_ = false;
};

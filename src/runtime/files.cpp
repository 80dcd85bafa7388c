#include "runtime/files.h"

#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <QLocale>
#include <QPoint>
#include <QScreen>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTime>
#include <QUrl>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "runtime/controls.h"

namespace rt {

namespace {
QString& App_Path_Override() {
    static QString p;
    return p;
}
std::function<bool(const QString&)>& Opener() {
    static std::function<bool(const QString&)> f;
    return f;
}
std::optional<QDateTime>& Frozen_Now() {
    static std::optional<QDateTime> t;
    return t;
}
}  // namespace

QString App_Path() {
    if (!App_Path_Override().isEmpty()) return App_Path_Override();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void Set_App_Path(const QString& folder) { App_Path_Override() = folder; }

QString App_File(const QString& name) { return QDir(App_Path()).filePath(name); }

bool File_Exists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

std::optional<QByteArray> Read_File(const QString& path) {
    Bounded_File f = Read_File_Bounded(path, std::numeric_limits<qint32>::max() - 1);
    if (f.End != Bounded_File::End::Read) return std::nullopt;
    return std::move(f.Bytes);
}

QStringList Split_Lines(const QString& text) {
    QStringList lines;
    QString cur;
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == '\r') {
            lines << cur;
            cur.clear();
            if (i + 1 < n && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            lines << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.isEmpty()) lines << cur;
    return lines;
}

namespace {

QString Errno_Text(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// Why a name that is no regular file is not read.
QString Not_A_File_Text(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("It is a Folder, Not a File");
    if (S_ISFIFO(mode)) return QStringLiteral("It is a Named Pipe, Not a File");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("It is a Device, Not a File");
    if (S_ISSOCK(mode)) return QStringLiteral("It is a Socket, Not a File");
    return QStringLiteral("It is Not a File");
}

// Opens a regular file for reading; its descriptor and size, or -1 and why. A
// name that is no regular file is refused before it is opened, and the open
// itself does not wait (a named pipe put in its place meanwhile opens at once
// and is refused then): a pipe with no writer would hold a plain open for ever.
int Open_Regular(const QString& path, qint64& size, QString& why) {
    if (path.isEmpty()) {
        why = QStringLiteral("No file name");
        return -1;
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = Not_A_File_Text(st.st_mode);
        return -1;
    }
    int fd = -1;
    do fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        why = Errno_Text(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        why = Errno_Text(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        why = Not_A_File_Text(st.st_mode);
        ::close(fd);
        return -1;
    }
    size = st.st_size;
    return fd;
}

}  // namespace

Bounded_File Read_File_Bounded(const QString& path, qint64 Most) {
    Bounded_File r;
    qint64 size = 0;
    const int fd = Open_Regular(path, size, r.Reason);
    if (fd < 0) return r;
    // A regular file says its size: a larger one is not read at all. One byte
    // past the size (or the bound) tells a file that grew since.
    if (size > Most) {
        ::close(fd);
        r.Size = size;
        r.End = Bounded_File::End::Too_Large;
        return r;
    }
    QByteArray bytes;
    bytes.resize(qsizetype(size) + 1);
    qint64 got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > Most) break;
            bytes.resize(qsizetype(std::min<qint64>(Most + 1, std::max<qint64>(got * 2, 4096))));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR) continue;
            r.Reason = Errno_Text(errno);
            ::close(fd);
            r.End = Bounded_File::End::Not_Read;
            return r;
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    r.Size = std::max(size, got);
    if (got > Most) {
        r.End = Bounded_File::End::Too_Large;
        return r;
    }
    bytes.resize(qsizetype(got));
    r.Bytes = std::move(bytes);
    r.End = Bounded_File::End::Read;
    return r;
}

bool Opens_For_Reading(const QString& path) {
    qint64 size = 0;
    QString why;
    const int fd = Open_Regular(path, size, why);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

QString Not_Written_Text(const QString& path, const QString& why) {
    return QStringLiteral("The file ") + path + QStringLiteral(" could not be written: ") + why;
}

namespace {
// The UTF-8 byte-order mark.
bool Starts_With_BOM(const QByteArray& b) {
    return b.size() >= 3 && b[0] == char(0xEF) && b[1] == char(0xBB) && b[2] == char(0xBF);
}
}  // namespace

Text_Lines::Text_Lines(QByteArray latin1) : bytes_(std::move(latin1)) {
    if (Starts_With_BOM(bytes_)) pos_ = 3;
}

bool Text_Lines::Next(QString& line) {
    if (past_bound_ || At_End()) return false;
    const bool past = most_ > 0 && taken_ >= most_;
    if (split_) {
        line = lines_[next_++];
    } else {
        const qsizetype n = bytes_.size();
        const char* p = bytes_.constData();
        qsizetype end = pos_;
        while (end < n && p[end] != '\r' && p[end] != '\n') ++end;
        line = QString::fromLatin1(p + pos_, end - pos_);
        pos_ = end;
        if (pos_ < n) {
            if (p[pos_] == '\r' && pos_ + 1 < n && p[pos_ + 1] == '\n') ++pos_;
            ++pos_;
        }
    }
    if (past) {
        // The line past the bound is read (for its message) but not taken.
        past_bound_ = true;
        return false;
    }
    ++taken_;
    return true;
}

bool Text_Lines::Last_Line_Unended() const {
    if (split_ || bytes_.size() <= (Starts_With_BOM(bytes_) ? 3 : 0)) return false;
    return !bytes_.endsWith('\r') && !bytes_.endsWith('\n');
}

std::optional<QStringList> Read_Lines(const QString& path) {
    auto bytes = Read_File(path);
    if (!bytes) return std::nullopt;
    QStringList lines;
    Text_Lines text(std::move(*bytes));
    QString line;
    while (text.Next(line)) lines << line;
    return lines;
}

QByteArray To_Latin1(const QString& s) {
    QByteArray out;
    out.reserve(s.size());
    for (QChar c : s) out += c.unicode() < 256 ? char(c.unicode()) : '?';
    return out;
}

namespace {

std::optional<qint64>& Space_Left() {
    static std::optional<qint64> left;
    return left;
}

// Writes all the bytes to the open file, retrying short writes; the errno of the
// failure, or 0. A limit set by the tests stands for a disk that fills up.
int Write_All(int fd, const char* p, qint64 n) {
    while (n > 0) {
        qint64 chunk = n;
        if (Space_Left()) {
            if (*Space_Left() <= 0) return ENOSPC;
            chunk = std::min(chunk, *Space_Left());
        }
        const ssize_t w = ::write(fd, p, size_t(chunk));
        if (w < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (Space_Left()) *Space_Left() -= w;
        p += w;
        n -= w;
    }
    return 0;
}

}  // namespace

void Set_Write_Space_Limit(std::optional<qint64> bytes) { Space_Left() = bytes; }

namespace {

// The file a path names, through any symbolic links: a save over a link replaces
// the file it points to (the link stays a link). Nothing for a loop of links.
std::optional<QString> Through_Links(const QString& path) {
    QString p = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo f(p);
        if (!f.isSymLink()) return p;
        p = f.symLinkTarget();  // absolute, also when the file it names is missing
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> Not_A_Regular_File(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) return std::nullopt;  // nothing there
    if (::stat(name.constData(), &st) != 0) {
        // A link to nothing names no entry; a loop of links names no file.
        if (errno == ENOENT) return std::nullopt;
        return Errno_Text(errno);
    }
    if (!S_ISREG(st.st_mode)) return Not_A_File_Text(st.st_mode);
    return std::nullopt;
}

std::optional<QString> Writable_Target(const QString& path) {
    if (path.isEmpty()) return QStringLiteral("No file name");
    const std::optional<QString> resolved = Through_Links(path);
    if (!resolved) return Errno_Text(ELOOP);
    const QByteArray name = QFile::encodeName(*resolved);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        // A file not there yet: the folder decides (the temporary file is made there).
        if (errno == ENOENT) return std::nullopt;
        return Errno_Text(errno);
    }
    if (!S_ISREG(st.st_mode)) return Not_A_File_Text(st.st_mode);
    // The user's own rights, as the system grants them (root may write what root
    // may write; a read-only disk refuses everyone).
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) return Errno_Text(errno);
    return std::nullopt;
}

std::optional<QString> Write_File_Whole(const QString& path, const QByteArray& bytes) {
    // A target that is no regular file, or one the user may not write, is refused
    // before a byte is written: it stays exactly as it was.
    if (std::optional<QString> refused = Writable_Target(path)) return refused;
    const std::optional<QString> resolved = Through_Links(path);
    if (!resolved) return Errno_Text(ELOOP);
    const QFileInfo target(*resolved);
    const QByteArray final_name = QFile::encodeName(target.absoluteFilePath());
    // The temporary file lives beside the target, so the rename stays on one disk.
    QByteArray tmpl = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                        QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return Errno_Text(errno);
    // Every byte is written, forced to the disk and the file closed without an
    // error before the old file is replaced: a full disk shows here, never later.
    int err = Write_All(fd, bytes.constData(), bytes.size());
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    // The new file keeps the old one's owner, group and permissions where the
    // user may give them (root keeps another user's file that user's; a group
    // the user is no member of is not kept); a new file gets the usual ones.
    struct stat old_st {};
    if (::stat(final_name.constData(), &old_st) == 0) {
        if (::fchown(fd, old_st.st_uid, old_st.st_gid) != 0 && ::fchown(fd, uid_t(-1), old_st.st_gid) != 0) {
            // Kept as the user's own: the permissions below still hold.
        }
        ::fchmod(fd, old_st.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(tmpl.constData(), final_name.constData()) != 0) err = errno;
    if (err != 0) {
        ::unlink(tmpl.constData());
        return Errno_Text(err);
    }
    Tell_Shown();
    return std::nullopt;
}

QByteArray Lines_Bytes(const QStringList& lines) {
    QByteArray b;
    for (const auto& l : lines) {
        b += To_Latin1(l);
        b += CR_LF_Bytes;
    }
    return b;
}

std::optional<QString> Write_Lines_Whole(const QString& path, const QStringList& lines) {
    return Write_File_Whole(path, Lines_Bytes(lines));
}

QStringList Input_Fields(const QString& line) {
    QStringList out;
    int i = 0;
    const int n = int(line.size());
    while (i <= n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        QString field;
        if (i < n && line[i] == '"') {
            ++i;
            while (i < n && line[i] != '"') field += line[i++];
            if (i < n) ++i;  // closing quote
            while (i < n && line[i] != ',') ++i;
        } else {
            while (i < n && line[i] != ',') field += line[i++];
            field = field.trimmed();
        }
        out << field;
        if (i >= n) break;
        ++i;  // the comma
        if (i == n) { out << QString(); break; }
    }
    return out;
}

bool Open_Document(const QString& path_or_url) {
    if (Opener()) return Opener()(path_or_url);
    QUrl url = QUrl::fromUserInput(path_or_url, App_Path(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
}

void Set_Document_Opener(std::function<bool(const QString&)> opener) { Opener() = std::move(opener); }

QString Why_Document_Not_Opened(const QString& path_or_url) {
    const QUrl url = QUrl::fromUserInput(path_or_url, App_Path(), QUrl::AssumeLocalFile);
    if (!url.isLocalFile()) return QString();
    qint64 size = 0;
    QString why;
    const int fd = Open_Regular(url.toLocalFile(), size, why);
    if (fd < 0) return why.isEmpty() ? QStringLiteral("It cannot be opened") : why;
    ::close(fd);
    return QString();
}

qint64 Millis() {
    static QElapsedTimer timer = [] { QElapsedTimer t; t.start(); return t; }();
    return timer.elapsed();
}

QDateTime Now() { return Frozen_Now() ? *Frozen_Now() : QDateTime::currentDateTime(); }
void Set_Now(std::optional<QDateTime> frozen) { Frozen_Now() = std::move(frozen); }

QString Format_Date(const QDateTime& t, const QString& pattern, const QLocale* names) {
    static const char* const english_days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    static const char* const english_months[] = {"January", "February", "March", "April", "May", "June", "July",
                                                 "August", "September", "October", "November", "December"};
    QString days[7], months[12];
    for (int k = 0; k < 7; ++k)
        days[k] = names ? names->dayName(k + 1, QLocale::LongFormat) : QString::fromLatin1(english_days[k]);
    for (int k = 0; k < 12; ++k)
        months[k] = names ? names->monthName(k + 1, QLocale::LongFormat) : QString::fromLatin1(english_months[k]);
    const QDate d = t.date();
    const QTime tm = t.time();
    QString out;
    int i = 0;
    const int n = int(pattern.size());
    bool after_hour = false;
    auto run = [&](QChar c) {
        int k = 0;
        while (i + k < n && pattern[i + k].toLower() == c) ++k;
        return k;
    };
    while (i < n) {
        const QChar c = pattern[i].toLower();
        int k = (c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 'n' || c == 's') ? run(c) : 0;
        if (c == 'd') {
            if (k >= 4) out += days[d.dayOfWeek() - 1];
            else if (k == 3) out += days[d.dayOfWeek() - 1].left(3);
            else out += k == 2 ? QString::asprintf("%02d", d.day()) : QString::number(d.day());
        } else if (c == 'm') {
            if (after_hour && k <= 2) out += k == 2 ? QString::asprintf("%02d", tm.minute()) : QString::number(tm.minute());
            else if (k >= 4) out += months[d.month() - 1];
            else if (k == 3) out += months[d.month() - 1].left(3);
            else out += k == 2 ? QString::asprintf("%02d", d.month()) : QString::number(d.month());
            after_hour = false;
        } else if (c == 'y') {
            out += k >= 3 ? QString::number(d.year()) : QString::asprintf("%02d", d.year() % 100);
        } else if (c == 'h') {
            out += k == 2 ? QString::asprintf("%02d", tm.hour()) : QString::number(tm.hour());
            after_hour = true;
        } else if (c == 'n') {
            out += k == 2 ? QString::asprintf("%02d", tm.minute()) : QString::number(tm.minute());
        } else if (c == 's') {
            out += k == 2 ? QString::asprintf("%02d", tm.second()) : QString::number(tm.second());
        } else {
            out += pattern[i];
            k = 1;
        }
        i += k;
    }
    return out;
}

static QScreen* Primary() { return QGuiApplication::primaryScreen(); }

static std::optional<Screen_Metrics>& Set_Metrics() {
    static std::optional<Screen_Metrics> m;
    return m;
}

void Set_Screen(std::optional<Screen_Metrics> screen) { Set_Metrics() = screen; }

int Screen_Width_Px() {
    if (Set_Metrics()) return Set_Metrics()->Width_Px;
    return Primary() ? Primary()->geometry().width() : 1024;
}
int Screen_Height_Px() {
    if (Set_Metrics()) return Set_Metrics()->Height_Px;
    return Primary() ? Primary()->geometry().height() : 768;
}
int Screen_DPI_Measured() {
    if (Set_Metrics()) return Set_Metrics()->DPI > 0 ? Set_Metrics()->DPI : 96;
    return Primary() ? int(std::lround(Primary()->logicalDotsPerInch())) : 96;
}
QRect Available_Screen() {
    if (Set_Metrics()) return QRect(Screen_Origin(), QSize(Set_Metrics()->Width_Px, Set_Metrics()->Height_Px));
    return Primary() ? Primary()->availableGeometry() : QRect(0, 0, 1024, 768);
}
QPoint Screen_Origin() { return Primary() ? Primary()->geometry().topLeft() : QPoint(0, 0); }
double Twips_Per_Pixel() { return 1440.0 / Screen_DPI_Measured(); }

}  // namespace rt

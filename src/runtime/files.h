// Files, folders and the desktop: text files read and written as Latin-1 (one
// byte, one character), files written whole through a temporary file, the
// program folder, opening documents, a millisecond clock and screen metrics.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QLocale;

namespace rt {

inline const char* const CR_LF_Bytes = "\r\n";

// The folder of the program (the executable's folder). Tests may point it elsewhere.
QString App_Path();
void Set_App_Path(const QString& folder);
// A path in the program folder.
QString App_File(const QString& name);

bool File_Exists(const QString& path);

// The whole file, or nothing when it cannot be opened.
std::optional<QByteArray> Read_File(const QString& path);
// The lines of a text file as Latin-1, with CR LF, LF or CR ends removed, as
// Line Input reads them (a byte-order mark at the start passed over, as
// Text_Lines does). Nothing when the file cannot be opened.
std::optional<QStringList> Read_Lines(const QString& path);
// Splits Latin-1 text into lines as Line Input does.
QStringList Split_Lines(const QString& text);

// A file read whole only when it holds at most Most bytes: a larger one is
// refused before it is read (no more than Most + 1 bytes are ever taken from
// it, so a file that grows while it is read is refused too). Only a regular file
// is read: a folder, a named pipe, a device or a socket is refused as not opened
// without waiting on it (a pipe with no writer would hold the open for ever),
// and so is a name that cannot be opened; a file whose bytes cannot be read
// after it opened is not read. Reason then says why, as the system says it
// ("Permission denied") or as the program does ("It is a Folder, Not a File").
struct Bounded_File {
    enum class End { Read, Not_Opened, Not_Read, Too_Large } End = End::Not_Opened;
    QByteArray Bytes;  // the whole file when End is Read
    qint64 Size = 0;   // its size in bytes (at least Most + 1 when Too_Large)
    QString Reason;    // why it was not opened or not read
};
Bounded_File Read_File_Bounded(const QString& path, qint64 Most);
// Whether the path names a regular file that opens for reading (opened without
// waiting, and closed at once): the marker files of the program folder.
bool Opens_For_Reading(const QString& path);
// What a failed write adds to its window's message, the file and why:
// "The file /home/me/run.prm could not be written: Permission denied".
QString Not_Written_Text(const QString& path, const QString& why);

// The lines of a text, handed out one at a time as Line Input reads them: the
// bytes are Latin-1, CR LF, LF or CR end a line, and a last line without an end
// counts when it holds anything. A UTF-8 byte-order mark at the start (EF BB BF,
// as spreadsheets and many editors save) is passed over: it is no character of
// the first line. A reader takes lines only as far as it needs them, so a long
// file costs no more memory than its bytes and one line. Lines already split (a
// test's, or text in memory) stand in for the bytes.
//
// A reader may bound the lines it takes (Set_Most_Lines): the line past the
// bound is not handed out, Next answers false and Past_Bound says why.
class Text_Lines {
public:
    Text_Lines() = default;
    explicit Text_Lines(QByteArray latin1);
    Text_Lines(QStringList lines) : lines_(std::move(lines)), split_(true) {}  // lines convert to it
    Text_Lines(std::initializer_list<QString> lines) : Text_Lines(QStringList(lines)) {}
    // The next line into `line`; false at the end of the text, or at the line
    // past the bound (which `line` then holds, and Past_Bound is true).
    bool Next(QString& line);
    bool At_End() const { return split_ ? next_ >= lines_.size() : pos_ >= bytes_.size(); }
    // Lines handed out so far (the line number of the last one).
    int Taken() const { return taken_; }
    // Hands out at most `most` lines (0: no bound).
    void Set_Most_Lines(int most) { most_ = most; }
    int Most_Lines() const { return most_; }
    // Whether the text holds more lines than the bound: the line past it stopped Next.
    bool Past_Bound() const { return past_bound_; }
    // Whether the text's last line has no line end (a file cut short, or one whose
    // maker ends no line); only the bytes can tell.
    bool Last_Line_Unended() const;

private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
    QStringList lines_;
    qsizetype next_ = 0;
    bool split_ = false;
    int taken_ = 0;
    int most_ = 0;
    bool past_bound_ = false;
};

// Why the path names an entry that is there and is no regular file (through its
// symbolic links: a folder, a named pipe, a device, a socket, a loop of links),
// in the words the writers and readers refuse it with ("It is a Device, Not a
// File"); nothing for a regular file and for a name that names nothing there
// (a link to nothing included).
std::optional<QString> Not_A_Regular_File(const QString& path);
// Why the path names no file the user may write, or nothing when it does: a
// target (through its symbolic links) that is no regular file ("It is a Named
// Pipe, Not a File", the readers' words), or a regular file the user's rights do
// not let them write ("Permission denied", as the system says it). A name not
// there yet is left to the folder it would be made in.
std::optional<QString> Writable_Target(const QString& path);
// Writes the bytes to a temporary file beside the target and renames it over the
// target only when everything was written. A target Writable_Target refuses is
// refused before anything is written. On failure the old file is untouched and
// the error text is returned (Not_Written_Text adds the file to it). A file
// replaced keeps its permissions, and its owner and group where the user may
// give them.
std::optional<QString> Write_File_Whole(const QString& path, const QByteArray& bytes);
// For the tests: the disk holds only this many more bytes (nothing: no limit);
// writes beyond it fail as on a full disk.
void Set_Write_Space_Limit(std::optional<qint64> bytes);
// The same for text: Latin-1, every line ended by CR LF.
std::optional<QString> Write_Lines_Whole(const QString& path, const QStringList& lines);
// The bytes of such a text.
QByteArray Lines_Bytes(const QStringList& lines);

// Latin-1 conversions (characters beyond Latin-1 become "?").
QByteArray To_Latin1(const QString& s);
inline QString From_Latin1(const QByteArray& b) { return QString::fromLatin1(b); }

// The fields of one line as Input # reads them: comma-separated, quoted fields
// keep their commas, blanks around unquoted fields are dropped.
QStringList Input_Fields(const QString& line);

// Opens a document or address with the desktop. Tests replace the opener.
bool Open_Document(const QString& path_or_url);
// Why the desktop could not be handed the document: for a file (a path, or a
// file address) that does not open for reading, the reason as the system says
// it ("No such file or directory") or as the program does ("It is a Folder, Not
// a File"); empty for a file that opens and for any other address.
QString Why_Document_Not_Opened(const QString& path_or_url);
void Set_Document_Opener(std::function<bool(const QString&)> opener);

// Milliseconds since an arbitrary start, for timing one calculation.
qint64 Millis();

// The time that dated file names use; tests may freeze it.
QDateTime Now();
void Set_Now(std::optional<QDateTime> frozen);

// Format for dates with the program's tokens: "dddd" weekday, "ddd" short weekday,
// "dd"/"d" day, "mmmm" month name, "mmm" short month, "mm"/"m" month, "yyyy"/"yy",
// "hh"/"h" hour, "nn"/"n" minute, "ss"/"s" second. The names of days and months
// are English, or those of the given locale (printouts speak the user's language).
QString Format_Date(const QDateTime& t, const QString& pattern, const QLocale* names = nullptr);

// Screen metrics of the primary screen, in pixels, and its pixels per inch.
int Screen_Width_Px();
int Screen_Height_Px();
int Screen_DPI_Measured();
// A screen of the given size and resolution in place of the real one (tests of
// the screen modes on any screen); nothing gives the real screen back.
struct Screen_Metrics {
    int Width_Px = 800;
    int Height_Px = 600;
    int DPI = 96;
};
void Set_Screen(std::optional<Screen_Metrics> screen);
// The part of the screen that windows may cover (without task bars), in pixels;
// the whole of a screen set by Set_Screen.
QRect Available_Screen();
// The screen's top-left corner on the desktop, in pixels.
QPoint Screen_Origin();
// Twips per pixel (15 at 96 pixels per inch).
double Twips_Per_Pixel();

}  // namespace rt

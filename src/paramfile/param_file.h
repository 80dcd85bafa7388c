// The parameter file: every calculator's inputs, the data tables and the settings,
// as lines of a key, " = " and a value.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QtGlobal>
#include <cstdint>
#include <optional>

#include "common/reading_frame.h"
#include "paramfile/key_registry.h"

// Reads the default parameter file at start-up when it exists (no message when it
// does not). Returns true when a file was read.
bool Read_Default_Parameter_File(const QString& path);

// "&Write (Save) Parameter File" as the exit's Yes answer runs it: asks for a file
// name and writes. Returns false when the user cancelled or the write failed.
bool Write_Parameter_File_Interactive();

namespace pf {

inline const QString Default_File_Name = QStringLiteral("zxqvwu00.prm");
inline const QString File_Filter =
    QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|Parameter Files (*.prm)|*.prm");
inline const QString Error_Title = QStringLiteral("TORVEL - Error Message");
// The address that the reader's failure message names.
inline const QString Support_Email = QStringLiteral("support@torvel.example");

// ---------------------------------------------------------------- reader

enum class Read_End {
    Completed,         // read to the end of the file and applied
    Cancelled,         // the user pressed Cancel on an invalid record or an error
    Stopped_On_Error,  // a failure that ends the read (first group, or the line loop)
    Not_Opened,        // the file could not be opened (or is no regular file)
    Not_Read,          // the file opened but its bytes could not be read
    No_Parameters,     // no line of the file is a key (empty, comments only)
    Too_Large,         // the file holds more than File_Most_Bytes: it was not read
};

// The most lines a parameter file is read with (the reader counts them in a
// 16-bit number): the first line past them stops the read. And the most bytes:
// many times the largest file the writer writes (a few thousand lines of a key
// and a value); a larger file is refused before it is read.
inline constexpr int Most_Records = files::Parameter_File_Most_Records;
inline constexpr qint64 File_Most_Bytes = files::Parameter_File_Most_Bytes;
// The same bounds for every writer of a parameter file (File > Write, the tools'
// converted files, the acceleration chart): a file its reader would refuse (notes
// of 40,000 lines, or of 17 MB) is refused before anything is written.
inline const files::Reader_Bounds& File_Bounds = files::Parameter_File_Bounds;

// Reads the file into the shared values, the windows, the tables and the notes,
// with the reader's messages. Counts every line in Records_Read. The whole file is
// checked first; its values are set only when it reads to the end. A read that
// does not complete sets nothing (values, boxes, tables, notes, Data_Modified stay)
// and leaves the line where it stopped in Records_Read and Report_Text. A file
// that cannot be opened or read, or is too large, shows nothing here: `refusal`
// then names the file and why, for the caller's one message.
Read_End Read_Parameter_File(const QString& path, QString* refusal = nullptr);
// The same for lines already in memory; with a registry of its own, only its keys.
// `last_line_unended`: the file's last line has no line end. Such a line is taken
// as any other when it reads whole; one that holds no key, no value after its
// "=" or a value that does not read may have been cut short, and is asked about
// once the whole file has been checked (Unended_Line_Text).
//
// A key on several lines counts with its last line: its value is set once, by
// that line (one question, one colour, one tick per read), whatever the number
// of lines before it. The lines of a table (a run of one key whose order is the
// row number, and the records of the acceleration and road tables) all count.
Read_End Read_Parameter_Lines(const QStringList& lines, const Registry& registry = Registry::Get(),
                              bool last_line_unended = false);
// What the question about a last line without its line end adds.
inline const QString Unended_Line_Text =
    QStringLiteral("The Last Line of the File has No Line End -- The File may have been Cut Short") +
    QStringLiteral("\r\n") + QStringLiteral("OK Reads the File without this Line, Cancel Reads Nothing");
// What the user is told about a read that did not complete (`refusal`: what
// Read_Parameter_File gave for a file it could not open or read).
QString Read_Failure_Text(Read_End end, const QString& path, const QString& refusal = QString());

// "&Read (Open) Parameter File".
void Read_Click();

// ---------------------------------------------------------------- writer

struct Write_Result {
    bool Ok = false;
    QStringList Lines;
    int16_t Records_Written = 0;
    QString Failed_Key;  // the key whose value could not be written
};

// The whole file as it would be written now; with a registry of its own, only its keys.
Write_Result Build_Parameter_File(const Registry& registry = Registry::Get());
// Builds and writes the file whole (temporary file, then rename); nothing when it
// was written, else the text of the failure, naming the key or the file.
std::optional<QString> Write_Parameter_File(const QString& path, int16_t* records_written = nullptr);

// "&Write (Save) Parameter File". Returns true when the file was written;
// Data_Modified is cleared only then.
bool Write_Click();

}  // namespace pf

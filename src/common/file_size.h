// The size bound of the program's file readers. Every reader takes a file only up
// to a size many times that of the largest file of its kind the program writes
// (or, for the files of other programs, of any such file in use): a larger file is
// refused before it is read, with one message, so no file makes a read run long
// or hold more memory than its bytes.
#pragma once

#include <QString>
#include <QtGlobal>

#include "runtime/files.h"

namespace files {

inline constexpr qint64 MB = 1024 * 1024;

// Dyno logs and dyno result files (".dyn", ".cqu", ".dym") of other programs,
// which the tools convert: a data logger's run may be long, and the converters
// stop at the records their results hold.
inline constexpr qint64 Other_Program_File_Most_Bytes = 8 * MB;

// The parameter file, which File > Read reads and File > Write, the tools'
// converters and the acceleration chart write: at most this many lines (the
// reader counts them in a 16-bit number) and bytes (many times the largest file
// File > Write writes, a few thousand lines of a key and a value).
inline constexpr int Parameter_File_Most_Records = 32767;
inline constexpr qint64 Parameter_File_Most_Bytes = 16 * MB;

// What a reader adds to its failure message for a file larger than it takes:
// "The File holds 9,437,184 Bytes -- a Dyno Log is Read only up to 8,388,608 Bytes".
QString Too_Large_Text(const rt::Bounded_File& file, qint64 most, const QString& kind);

}  // namespace files

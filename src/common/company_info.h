// The user's company name and address: the layout of the company information
// file (.dcn), and what the printed page header shows of the user (company
// lines, their place and the logo), supplied by the windows that hold them.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <array>
#include <functional>
#include <optional>

#include "common/file_size.h"
#include "common/reading_frame.h"
#include "runtime/files.h"

// The five lines: name, street address, city / state / zip, phone / fax / e-mail, web site.
using Company_Lines = std::array<QString, 5>;

// The keys of the .dcn file, each with its " = ", in the order the writer writes them.
inline const std::array<QString, 5> Company_Keys = {
    QStringLiteral("Company Name = "), QStringLiteral("Company Address = "), QStringLiteral("Company City = "),
    QStringLiteral("Company Phone = "), QStringLiteral("Company WebSite = ")};

// The five lines of a .dcn file for the given texts (line breaks inside a text are removed).
QStringList Company_File_Lines(const Company_Lines& Texts);
// The box a .dcn line is for (0..4), by an exact, case-sensitive match of its
// beginning with a key; -1 when it is no record of the file.
int Company_Line_Key(const QString& Line);

// The most bytes a company file is read with: many times the five lines the
// writer writes; a larger file is refused before it is read. And the most lines
// (the reader counts them in an Integer): the line past them stops the read.
inline constexpr qint64 Company_File_Most_Bytes = 1 * files::MB;
inline constexpr int Company_File_Most_Lines = 32767;
// The same bounds for the writer: a file the reader would refuse is not written.
inline const files::Reader_Bounds Company_File_Bounds{Company_File_Most_Bytes, Company_File_Most_Lines,
                                                      QStringLiteral("a Company File")};

// What a company file gives: the text of each box whose key it holds (a key met
// again wins), or the first line that is no record of the file, which stops the
// read (a file the program wrote holds nothing else, so one such line refuses
// the whole file: no box takes a text from it).
struct Company_File_Read {
    std::array<std::optional<QString>, 5> Texts;
    int Records_Read = 0;                  // lines read, the stopping one included
    std::optional<files::Read_Stop> Stop;  // the line that is no record of the file
    bool Too_Many = false;                 // the stop is the line past Company_File_Most_Lines
};
Company_File_Read Read_Company_File(rt::Text_Lines Lines);

// Where the printed page header gets what it shows of the user: the company
// lines and their place (from the main window's panel) and the logo (from the
// grapher's logo box). Each is empty until the window that owns it registers.
struct Page_Header_Sources {
    std::function<Company_Lines()> Company_Texts;
    std::function<int()> Company_Location;  // 0 left, 1 centre, 2 right, -1 none
    std::function<QImage()> Logo;
};
Page_Header_Sources& Page_Header_Source();

// The texts of the five boxes now; empty when the main window does not exist.
Company_Lines Company_Texts();
// The chosen print location of the company lines (0 left, 1 centre, 2 right, -1 none).
int Company_Print_Location();
// The user's logo for the page header (a null image when none).
QImage Company_Logo();

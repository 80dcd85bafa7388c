// The plot as picture files and on paper: the size of the saved graph image, its
// dated file name, and where a printed graph goes on the page.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <QString>
#include <QStringLiteral>
#include <QtGlobal>

#include "common/file_size.h"
#include "common/reading_frame.h"

// One side of the saved graph image, in pixels: from the custom graph size box (the
// plot in hundreds of pixels; its whole part T counts) and the plot picture's outer
// size L on that side. A box that holds no number gives the whole picture (L - 5).
// True when a bitmap file (beginning with "BM") holds all the pixel data that its
// header promises.
bool Bmp_Data_Complete(const QByteArray& bmp);
// True when a JPEG file (beginning with FF D8) ends before its end marker, or a
// GIF file (beginning with "GIF87a" or "GIF89a") before its trailer: the file is
// cut short, though the decoder would show it with its missing part filled in.
// False for any other file, and for one whose structure breaks off otherwise
// (the decoder then judges it).
bool Jpeg_Cut_Short(const QByteArray& bytes);
bool Gif_Cut_Short(const QByteArray& bytes);
// The picture in a file's bytes, whatever its format; a null image when the bytes
// are no picture, a bitmap whose data ends early, or a picture the decoder does
// not take (larger than its limit), and `why` (when given) then says which.
QImage Picture_From_Bytes(const QByteArray& bytes, QString* why = nullptr);

// The most bytes a picture file is read with ("R&ead BMP", the graph logo): more
// than the largest bitmap the grapher saves (a plot of 40 by 40 hundred pixels,
// some 48 MB); a larger file is refused before it is read.
inline constexpr qint64 Picture_File_Most_Bytes = 64 * files::MB;
// The same bound for every picture the grapher writes (BMP, JPEG, PNG).
inline const files::Reader_Bounds Picture_File_Bounds{Picture_File_Most_Bytes, 0, QStringLiteral("a Picture")};
// What a picture reader says of a file it did not take: its path and why (too
// large, not opened or not read, no picture, past the decoder's limit); empty for
// a picture that was read.
struct Picture_Read {
    QImage Picture;   // a null image when none was read
    QString Refusal;  // what the message adds
};
Picture_Read Read_Picture_File(const QString& path);

int Graph_Image_Side(const QString& Size_Box_Text, int L);

// The dated graph file in the program folder: TORVEL_Graph_, the weekday, month,
// day and year, the hour, minute and second of now, then Extension (".jpg", ".bmp").
QString Graph_Image_File_Name(const QString& Extension);

// A graph image of W x H pixels on the printed page: the orientation (1 portrait,
// 2 landscape; landscape for an image wider than tall and wider than 825 pixels),
// and the box it is painted into, in twips from the corner of the printable area
// (Page: its size at that orientation). The graph is centred in the printable area
// at its natural size (15 twips a pixel), or scaled down alike in both directions
// when it is larger, so that none of it is cut off.
struct Graph_Print_Place {
    int Orientation;
    double X, Y;
    double Width, Height;
};
Graph_Print_Place Graph_Print_Placement(int W, int H, const QSizeF& Page);

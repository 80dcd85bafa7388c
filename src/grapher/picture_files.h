// The plot as picture files and on paper: the size of the saved graph image, its
// dated file name, and where a printed graph goes on the page.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <QString>

// One side of the saved graph image, in pixels: from the custom graph size box (the
// plot in hundreds of pixels; its whole part T counts) and the plot picture's outer
// size L on that side. A box that holds no number gives the whole picture (L - 5).
// True when a bitmap file (beginning with "BM") holds all the pixel data that its
// header promises.
bool Bmp_Data_Complete(const QByteArray& bmp);
// The picture in a file's bytes, whatever its format; a null image when the bytes
// are no picture or a bitmap whose data ends early.
QImage Picture_From_Bytes(const QByteArray& bytes);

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

// Picture files and window screenshots: the 24-bit image buffer, the BMP writer
// (the program's own byte layout), JPEG and PNG through Qt's encoders, the file
// extension rule, and the dated JPEG screenshot of a window (Alt+J).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace rt {
class Form;
}

// A picture as 24-bit pixels, blue-green-red, rows bottom-up, each row padded
// with zero bytes to a multiple of 4.
struct Image_Buffer {
    int Width = 0;
    int Height = 0;
    QByteArray Pixels;  // Row_Stride(Width) * Height bytes
};

// (3 W + 3) with the two low bits cleared.
inline int Row_Stride(int W) { return (3 * W + 3) & ~3; }

// The top-left W x H pixels of a picture (outside it: black) as an image buffer.
Image_Buffer To_Image_Buffer(const QImage& source, int W, int H);
// The same picture back as a QImage (for the encoders).
QImage From_Image_Buffer(const Image_Buffer& buffer);
// A BMP file: 14-byte file header, 40-byte picture header, the pixel rows.
QByteArray Bmp_File_Bytes(const Image_Buffer& buffer);

// The text from the last "." of Path to its end, dot included; the whole Path
// when it holds no ".".
QString Get_File_Ext(const QString& Path);

// Writes the top-left W x H pixels of Source to FileName in the format of its
// extension (".bmp", ".jpg" with Quality, ".png"; the case of the extension does
// not matter); any other extension writes nothing. A failure raises the
// program's error with the text of the failure ("Can not save BMP image.:0",
// "Can not save image(GDI+ Error).:" and a status number).
void Save_Picture_File(const QString& FileName, const QImage& Source, int W, int H, int Quality);

// The screenshot file of a window that passes Name: the program folder, the name
// (with "_" and Form_Key when the key differs), the weekday, month, day and year,
// the hour, minute and second of now, ".jpg".
QString Screenshot_File_Name(const QString& Name);

// Saves a JPEG screenshot of the window (its outer rectangle, with the mouse
// cursor drawn in when it is over the window) under Screenshot_File_Name(Name),
// leaving the path in File_Name. The main window is hidden while the picture is
// taken. A failed save raises "Cannot save the image. GDI+ Error:" and a status.
void Capture_Form_JPG(rt::Form& frm, const QString& Name, int Quality, bool WithCursor);

// Makes Alt+J in every window that has a screenshot name of its own capture it
// under that name with quality 100 and the cursor; other windows ignore it.
void Install_Screenshot_Handler();

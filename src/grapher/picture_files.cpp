// The grapher's picture buttons: "&Save as BMP" saves the plot under a name the user
// picks, "&P" saves it as a dated JPEG in the program folder, "Pr&int Graph" prints
// it centred on the page, "PrtSC &JPG" saves a screenshot of the window, and
// "R&ead BMP" loads a BMP, GIF or JPEG picture under the plot.
#include "grapher/picture_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringLiteral>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "common/number_text.h"
#include "common/print_job.h"
#include "common/reading_frame.h"
#include "common/shared_values.h"
#include "grapher/graph_options.h"
#include "grapher/grapher_busy.h"
#include "grapher/grapher_window.h"
#include "grapher/image_writers.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/printer.h"
#include "runtime/vb.h"

namespace {

// The custom graph size boxes of the main window's graph options; "6" (the
// starting value) where there is no panel.
QString Size_Box(bool width) {
    if (Graph_Options* o = Find_Graph_Options()) return (width ? o->Text6 : o->Text7)->Text();
    return QStringLiteral("6");
}


void Show_Failure(const std::exception& e) {
    rt::MsgBox(QString::fromStdString(e.what()), rt::vbExclamation, Shared.App_Title);
}

}  // namespace

namespace {
// Little-endian numbers of the header; 0 beyond the end of the bytes.
quint32 Byte(const QByteArray& b, int at) { return at < b.size() ? quint32(static_cast<unsigned char>(b.at(at))) : 0; }
quint32 U32(const QByteArray& b, int at) {
    return Byte(b, at) | Byte(b, at + 1) << 8 | Byte(b, at + 2) << 16 | Byte(b, at + 3) << 24;
}
quint32 U16(const QByteArray& b, int at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
}  // namespace

bool Bmp_Data_Complete(const QByteArray& b) {
    if (b.size() < 26) return false;
    const quint64 size = quint64(b.size());
    const quint64 offset = U32(b, 10);
    const quint32 header = U32(b, 14);
    quint64 width = 0, height = 0, bits = 0, compression = 0, image_size = 0;
    if (header == 12) {  // the old OS/2 header
        width = U16(b, 18);
        height = U16(b, 20);
        bits = U16(b, 24);
    } else {
        if (b.size() < 54 || header < 40) return false;
        width = quint64(std::abs(qint64(qint32(U32(b, 18)))));
        height = quint64(std::abs(qint64(qint32(U32(b, 22)))));
        bits = U16(b, 28);
        compression = U32(b, 30);
        image_size = U32(b, 34);
    }
    if (offset > size) return false;
    if (compression == 0 || compression == 3 || compression == 6) {
        // Uncompressed rows, each padded to four bytes.
        const quint64 row = (width * bits + 31) / 32 * 4;
        if (row != 0 && height > (size - offset) / row) return false;
        return offset + row * height <= size;
    }
    // Compressed data: at least what the header says it holds.
    return offset + image_size <= size && offset < size;
}

namespace {
quint32 U16_Big(const QByteArray& b, qsizetype at) { return Byte(b, int(at)) << 8 | Byte(b, int(at + 1)); }
}  // namespace

bool Jpeg_Cut_Short(const QByteArray& b) {
    if (!b.startsWith("\xFF\xD8")) return false;
    const qsizetype size = b.size();
    qsizetype at = 2;
    // The segments, each a marker (0xFF and its code) and, but for the markers
    // that stand alone, a length; a scan's coded data runs to the next marker.
    while (at < size) {
        if (Byte(b, int(at)) != 0xFF) return false;  // no marker where one belongs: the decoder judges it
        while (at < size && Byte(b, int(at)) == 0xFF) ++at;  // fill bytes
        if (at >= size) return true;
        const quint32 code = Byte(b, int(at++));
        if (code == 0xD9) return false;                               // the end of the picture
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7)) continue;  // markers without a length
        if (at + 2 > size) return true;
        const quint32 length = U16_Big(b, at);
        if (length < 2) return false;
        if (at + length > size) return true;
        at += length;
        if (code != 0xDA) continue;
        // The coded data of a scan: a 0xFF in it is followed by 0 (a data byte),
        // a restart marker or more fill; any other code starts the next segment.
        for (;;) {
            while (at < size && Byte(b, int(at)) != 0xFF) ++at;
            if (at + 1 >= size) return true;
            const quint32 next = Byte(b, int(at + 1));
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                at += 2;
                continue;
            }
            if (next == 0xFF) {
                ++at;
                continue;
            }
            break;
        }
    }
    return true;
}

bool Gif_Cut_Short(const QByteArray& b) {
    if (!b.startsWith("GIF87a") && !b.startsWith("GIF89a")) return false;
    const qsizetype size = b.size();
    if (size < 13) return true;
    const auto table = [](quint32 packed) { return (packed & 0x80) ? qsizetype(3) << ((packed & 7) + 1) : 0; };
    qsizetype at = 13 + table(Byte(b, 10));
    // A run of data blocks, each its length and its bytes, ended by a block of
    // length 0; false when the bytes end inside it.
    const auto blocks = [&]() {
        for (;;) {
            if (at >= size) return false;
            const quint32 n = Byte(b, int(at++));
            if (n == 0) return true;
            at += n;
        }
    };
    while (at < size) {
        const quint32 kind = Byte(b, int(at++));
        if (kind == 0x3B) return false;  // the trailer: the file is whole
        if (kind == 0x21) {              // an extension: its label, then its blocks
            if (++at > size || !blocks()) return true;
        } else if (kind == 0x2C) {  // an image: its descriptor, colours, code size and data
            if (at + 9 > size) return true;
            at += 9 + table(Byte(b, int(at + 8)));
            if (++at > size || !blocks()) return true;
        } else {
            return false;  // no block the format knows: the decoder judges it
        }
    }
    return true;
}

QImage Picture_From_Bytes(const QByteArray& bytes, QString* why) {
    const auto fail = [why](const QString& text) {
        if (why) *why = text;
        return QImage();
    };
    // A bitmap whose data ends before its header's size would be shown with rows
    // that the file does not hold.
    if (bytes.startsWith("BM") && !Bmp_Data_Complete(bytes))
        return fail(QStringLiteral("The Bitmap holds Less Data than its Header says"));
    // So would a JPEG or GIF cut short: its decoder fills what is missing with grey
    // or black and says nothing.
    if (Jpeg_Cut_Short(bytes)) return fail(QStringLiteral("The JPEG holds Less Data than its Header says"));
    if (Gif_Cut_Short(bytes)) return fail(QStringLiteral("The GIF holds Less Data than its Header says"));
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return fail(QStringLiteral("The Picture could not be Read"));
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    QImage image = reader.read();
    if (!image.isNull()) return image;
    if (reader.error() == QImageReader::UnsupportedFormatError)
        return fail(QStringLiteral("The File is No Picture the Grapher Reads (BMP, GIF, JPG, PNG)"));
    // The decoder takes a picture only up to its limit of memory (four bytes a pixel).
    const qint64 limit = qint64(QImageReader::allocationLimit()) * files::MB;
    if (size.isValid() && limit > 0 && qint64(size.width()) * size.height() * 4 > limit)
        return fail(QStringLiteral("The Picture is ") + Fmt_Thousands(size.width()) + QStringLiteral(" x ") +
                    Fmt_Thousands(size.height()) + QStringLiteral(" Pixels -- a Picture is Read only up to ") +
                    Fmt_Thousands(double(limit / 4)) + QStringLiteral(" Pixels"));
    return fail(QStringLiteral("The Picture could not be Decoded -- ") + reader.errorString());
}

Picture_Read Read_Picture_File(const QString& path) {
    // Any picture file, whatever its extension says, up to the bound.
    Picture_Read r;
    const files::Opened_File file = files::Open_File(path, Picture_File_Most_Bytes, QStringLiteral("a Picture"));
    if (!file.Read()) {
        r.Refusal = file.Refusal();
        return r;
    }
    QString why;
    r.Picture = Picture_From_Bytes(file.Bytes, &why);
    if (r.Picture.isNull()) r.Refusal = path + Shared.CR_LF + why;
    return r;
}

int Graph_Image_Side(const QString& Size_Box_Text, int L) {
    double value = 0;
    if (!rt::Try([&] { value = rt::Finite(Num(Size_Box_Text)); })) return L - 5;
    const double T = rt::Fix(value);
    if (T * 100 + 9 <= L) {
        const double side = T >= 10 ? T * 100 + 1 : 99 * T + 15;
        if (side >= 1) return int(side);
    }
    return L - 5;
}

QString Graph_Image_File_Name(const QString& Extension) {
    const QDateTime now = rt::Now();
    return rt::App_File(QStringLiteral("TORVEL_Graph_") + rt::Format_Date(now, QStringLiteral("dddd_mmmm_d_yyyy")) +
                        QStringLiteral("_%1_%2_%3").arg(now.time().hour()).arg(now.time().minute()).arg(now.time().second()) +
                        Extension);
}

Graph_Print_Place Graph_Print_Placement(int W, int H, const QSizeF& Page) {
    const int orientation = (W <= H || W <= 825) ? rt::Orientation_Portrait : rt::Orientation_Landscape;
    const double w = rt::Twips_Per_Picture_Pixel * W, h = rt::Twips_Per_Picture_Pixel * H;
    double fit = 1.0;
    if (w > 0 && Page.width() > 0) fit = std::min(fit, Page.width() / w);
    if (h > 0 && Page.height() > 0) fit = std::min(fit, Page.height() / h);
    const double width = w * fit, height = h * fit;
    return {orientation, (Page.width() - width) / 2, (Page.height() - height) / 2, width, height};
}

// ------------------------------------------------------------ the buttons

void Form8::Save_Graph_Image(const QString& Kind) {
    Shared.File_Name = Graph_Image_File_Name(Kind.isEmpty() ? QStringLiteral(".jpg") : QStringLiteral(".bmp"));
    Image_W = Graph_Image_Side(Size_Box(true), Picture1->width());
    Image_H = Graph_Image_Side(Size_Box(false), Picture1->height());
    Save_Picture_File(Shared.File_Name, Picture1->Image(), Image_W, Image_H, 100);
}

void Form8::Save_Picture_Image_Click() {
    try {
        Save_Graph_Image(QString());
    } catch (const std::exception& e) {
        Show_Failure(e);
    }
}

void Form8::Command3_Click() {
    Shared.Graph_File_Name.clear();
    Busy_Pointer busy(*this);
    const std::optional<QString> path =
        rt::Save_File_Dialog(QString(), QStringLiteral("All Files (*.*)|*.*|Graphics Files (*.bmp)|*.bmp"),
                             rt::App_Path(), QString(), 2);
    const QString not_saved = QStringLiteral("Graph has Not been Saved");
    if (!path) {
        rt::MsgBox(not_saved, rt::vbExclamation, Shared.App_Title);
        return;
    }
    Shared.File_Name = *path;
    const QImage& plot = Picture1->Image();
    // The old file stays as it was; the message says which file and why.
    if (const auto err = files::Write_File(
            *path, Bmp_File_Bytes(To_Image_Buffer(plot, plot.width(), plot.height())), Picture_File_Bounds))
        rt::MsgBox(not_saved + Shared.CR_LF + Shared.CR_LF + rt::Not_Written_Text(*path, *err), rt::vbExclamation,
                   Shared.App_Title);
}

void Form8::Print_Picture_Image_Click() {
    try {
        Save_Graph_Image(QStringLiteral(".bmp"));
    } catch (const std::exception& e) {
        Show_Failure(e);
        return;
    }
    const QString bmp = Shared.File_Name;
    const QImage graph = Read_Picture_File(bmp).Picture;
    Picture11->Set_Size(graph.width(), graph.height());
    Picture11->Set_Background(graph);
    Picture11->Cls();
    Image_W = graph.width();
    Image_H = graph.height();
    if (!graph.isNull()) {
        rt::Printer_Device& P = rt::Printer();
        P.Set_Orientation(Graph_Print_Placement(Image_W, Image_H, QSizeF()).Orientation);
        const Graph_Print_Place place = Graph_Print_Placement(Image_W, Image_H, P.Page_Size());
        Run_Print_Job([&] {
            P.CurrentX = place.X;
            P.CurrentY = place.Y;
            P.Paint_Picture(graph, place.X, place.Y, place.Width, place.Height);
        });
    } else {
        rt::MsgBox(QStringLiteral("Graph has Not been Printed"), rt::vbExclamation, Shared.App_Title);
    }
    rt::Printer().Set_Orientation(rt::Orientation_Portrait);
    QFile::remove(bmp);
}

void Form8::Save_Form_JPG_Click() {
    try {
        Capture_Form_JPG(*this, QStringLiteral("TorGraph"), 100, true);
    } catch (const std::exception& e) {
        Show_Failure(e);
    }
}

void Form8::Command5_Click() {
    Busy_Pointer busy(*this);
    const std::optional<QString> path = rt::Open_File_Dialog(
        QString(),
        QStringLiteral("All Files (*.*)|*.*|Graphics Files (*.bmp)|*.bmp|GIF Files (*.gif)|*.gif|JPG Files (*.jpg)|*.jpg"),
        rt::App_Path(), QString(), 2);
    Picture_Read read;
    if (path) {
        Shared.File_Name = *path;
        read = Read_Picture_File(*path);
    }
    // A picture not loaded leaves the plot and the file its zoom reads as they were.
    if (read.Picture.isNull()) {
        const QString message = QStringLiteral("Picture has Not been Loaded");
        rt::MsgBox(read.Refusal.isEmpty() ? message : message + Shared.CR_LF + Shared.CR_LF + read.Refusal,
                   rt::vbExclamation, Shared.App_Title);
        return;
    }
    Shared.Graph_File_Name.clear();
    Picture1->Cls();
    Picture1->Set_Background(read.Picture);
    Picture1->Cls();
}

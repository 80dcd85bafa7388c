/*
 * Cuts the top-left part out of a picture and writes it as a BMP, JPEG or PNG file.
 * Save_Picture_File first brings every source into one Image_Buffer, so all three formats get the
 * same crop and black fill. BMP bytes are laid out by hand from that buffer, while JPEG and PNG
 * turn it back into a QImage for Qt's encoder. Each format is built whole in memory before
 * files::Write_File is called, and a failure is raised as a path access error.
 */
#include "grapher/image_writers.h"

#include <QBuffer>
#include <QByteArray>
#include <QChar>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringLiteral>
#include <Qt>
#include <cstddef>
#include <cstring>
#include <optional>

#include "common/reading_frame.h"
#include "grapher/picture_files.h"
#include "runtime/files.h"
#include "runtime/vb.h"

namespace {

// Low byte first, as the BMP format wants, whatever the byte order of the machine.
void Put_U16(QByteArray& out, uint16_t v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void Put_U32(QByteArray& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

// GDI+ status of a failed encoder call (GenericError).
constexpr int Encoder_Failed = 1;

}  // namespace

Image_Buffer To_Image_Buffer(const QImage& source, int W, int H) {
    Image_Buffer b;
    b.Width = W;
    b.Height = H;
    const int stride = Row_Stride(W);
    // The zero fill supplies the row padding, since the loop below writes only 3 * W bytes of each
    // row. For W = 5 that is 15 bytes in a stride of 16.
    b.Pixels = QByteArray(stride * H, '\0');
    // Pixels outside the source stay black.
    QImage rgb(W, H, QImage::Format_RGB888);
    rgb.fill(Qt::black);
    {
        // The painter lives in its own block so that it has finished before the rows are read.
        // Drawing also converts any source format to RGB888.
        QPainter p(&rgb);
        p.drawImage(0, 0, source, 0, 0, W, H);
    }
    for (int y = 0; y < H; ++y) {
        const uchar* src = rgb.constScanLine(y);
        // With H = 3, source row 0 lands in buffer row 2. The cast widens the product before it is
        // multiplied.
        char* dst = b.Pixels.data() + std::size_t(H - 1 - y) * stride;  // bottom-up
        for (int x = 0; x < W; ++x) {
            dst[3 * x + 0] = char(src[3 * x + 2]);  // blue
            dst[3 * x + 1] = char(src[3 * x + 1]);  // green
            dst[3 * x + 2] = char(src[3 * x + 0]);  // red
        }
    }
    return b;
}

// Undoes both the row flip and the blue-red swap of To_Image_Buffer. Pixels must hold
// Row_Stride(Width) * Height bytes, as nothing here checks its size.
QImage From_Image_Buffer(const Image_Buffer& b) {
    QImage img(b.Width, b.Height, QImage::Format_RGB888);
    const int stride = Row_Stride(b.Width);
    for (int y = 0; y < b.Height; ++y) {
        const char* src = b.Pixels.constData() + std::size_t(b.Height - 1 - y) * stride;
        uchar* dst = img.scanLine(y);
        for (int x = 0; x < b.Width; ++x) {
            dst[3 * x + 0] = uchar(src[3 * x + 2]);
            dst[3 * x + 1] = uchar(src[3 * x + 1]);
            dst[3 * x + 2] = uchar(src[3 * x + 0]);
        }
    }
    return img;
}

QByteArray Bmp_File_Bytes(const Image_Buffer& b) {
    const uint32_t image_size = uint32_t(Row_Stride(b.Width)) * uint32_t(b.Height);
    QByteArray out;
    out.reserve(int(54 + image_size));
    // file header
    out.append("BM", 2);
    // The whole file size: a 5 x 3 picture has 3 rows of 16 bytes, so 54 + 48 = 102.
    Put_U32(out, 54 + image_size);
    Put_U16(out, 0);
    Put_U16(out, 0);
    Put_U32(out, 54);
    // picture header
    Put_U32(out, 40);
    Put_U32(out, uint32_t(int32_t(b.Width)));
    // A positive height tells readers that the rows run bottom-up, which is how the buffer holds
    // them.
    Put_U32(out, uint32_t(int32_t(b.Height)));
    Put_U16(out, 1);
    Put_U16(out, 24);
    Put_U32(out, 0);
    Put_U32(out, image_size);
    Put_U32(out, 0);
    Put_U32(out, 0);
    Put_U32(out, 0);
    Put_U32(out, 0);
    out.append(b.Pixels);
    return out;
}

QString Get_File_Ext(const QString& Path) {
    const int dot = int(Path.lastIndexOf(QChar('.')));
    return dot < 0 ? Path : Path.mid(dot);
}

void Save_Picture_File(const QString& FileName, const QImage& Source, int W, int H, int Quality) {
    const Image_Buffer buffer = To_Image_Buffer(Source, W, H);
    const QString ext = Get_File_Ext(FileName).toLower();
    if (ext == QStringLiteral(".bmp")) {
        if (const auto err = files::Write_File(FileName, Bmp_File_Bytes(buffer), Picture_File_Bounds))
            rt::Raise(rt::Err_Path_Access, QStringLiteral("Can not save BMP image.:0") + QStringLiteral("\r\n\r\n") +
                                               rt::Not_Written_Text(FileName, *err));
        return;
    }
    if (ext != QStringLiteral(".jpg") && ext != QStringLiteral(".png")) return;
    QByteArray encoded;
    QBuffer io(&encoded);
    io.open(QIODevice::WriteOnly);
    const bool jpeg = ext == QStringLiteral(".jpg");
    // Quality counts for JPEG only; -1 leaves PNG at Qt's default setting.
    const bool ok = From_Image_Buffer(buffer).save(&io, jpeg ? "JPG" : "PNG", jpeg ? Quality : -1);
    // A failed encoding never reaches Write_File, so the target file is not touched by it.
    const std::optional<QString> err =
        ok ? files::Write_File(FileName, encoded, Picture_File_Bounds)
           : std::optional<QString>(QStringLiteral("The Picture could not be Encoded"));
    if (err)
        rt::Raise(rt::Err_Path_Access, QStringLiteral("Can not save image(GDI+ Error).:%1").arg(Encoder_Failed) +
                                           QStringLiteral("\r\n\r\n") + rt::Not_Written_Text(FileName, *err));
}

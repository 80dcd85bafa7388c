// The image buffer, the BMP writer byte for byte, the extension rule, the
// JPEG/PNG writers and the screenshot file names.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

#include "app/about_window.h"
#include "grapher/image_writers.h"
#include "runtime/files.h"
#include "test_support.h"

namespace {

// A 2 x 2 picture: top row red, green; bottom row blue, white.
QImage Two_By_Two() {
    QImage img(2, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 0, 0));
    img.setPixel(1, 0, qRgb(0, 255, 0));
    img.setPixel(0, 1, qRgb(0, 0, 255));
    img.setPixel(1, 1, qRgb(255, 255, 255));
    return img;
}

// The BMP of Two_By_Two worked out by hand: rows of 8 bytes (6 pixel bytes and
// 2 zero bytes), bottom row first, blue-green-red.
const unsigned char Two_By_Two_Bmp[] = {
    'B', 'M', 70, 0, 0, 0,  // type, file size 54 + 16
    0, 0, 0, 0,             // reserved
    54, 0, 0, 0,            // pixel data offset
    40, 0, 0, 0,            // header size
    2, 0, 0, 0,             // width
    2, 0, 0, 0,             // height (bottom-up)
    1, 0,                   // planes
    24, 0,                  // bits per pixel
    0, 0, 0, 0,             // uncompressed
    16, 0, 0, 0,            // image size
    0, 0, 0, 0, 0, 0, 0, 0, // resolutions
    0, 0, 0, 0, 0, 0, 0, 0, // colours used, important colours
    255, 0, 0, 255, 255, 255, 0, 0,  // bottom row: blue, white, padding
    0, 0, 255, 0, 255, 0, 0, 0,      // top row: red, green, padding
};

class Image_Writers : public Fresh_Program_In_Empty_Folder {
protected:
    void TearDown() override {
        rt::Set_Now(std::nullopt);
        Fresh_Program_In_Empty_Folder::TearDown();
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
};

}  // namespace

TEST(Image_Buffer, RowStride) {
    const std::pair<int, int> cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {609, 1828}};
    for (auto [w, stride] : cases) EXPECT_EQ(Row_Stride(w), stride) << w;
}

TEST(Image_Buffer, GetFileExt) {
    const std::pair<const char*, const char*> cases[] = {
        {"graph.bmp", ".bmp"},
        {"/a/b/graph.tar.JPG", ".JPG"},
        {"no_extension", "no_extension"},
        {"/home/user.name/graph", ".name/graph"},  // only the last dot counts, wherever it is
        {"trailing.", "."},
    };
    for (auto [path, ext] : cases) EXPECT_EQ(Get_File_Ext(path), ext) << path;
}

TEST_F(Image_Writers, BmpByteForByte) {
    Save_Picture_File(Path("two.bmp"), Two_By_Two(), 2, 2, 100);
    const auto bytes = rt::Read_File(Path("two.bmp"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, QByteArray(reinterpret_cast<const char*>(Two_By_Two_Bmp), sizeof(Two_By_Two_Bmp)));
}

TEST_F(Image_Writers, BmpSizeAndFirstPixelIsBottomLeft) {
    QImage img(609, 609, QImage::Format_RGB32);
    img.fill(qRgb(10, 20, 30));
    img.setPixel(0, 608, qRgb(1, 2, 3));
    Save_Picture_File(Path("big.BMP"), img, 609, 609, 100);  // the upper-case extension counts as .bmp
    const auto bytes = rt::Read_File(Path("big.BMP"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 54 + 1828 * 609);
    EXPECT_EQ(uchar((*bytes)[54]), 3);   // blue
    EXPECT_EQ(uchar((*bytes)[55]), 2);   // green
    EXPECT_EQ(uchar((*bytes)[56]), 1);   // red
    EXPECT_EQ(uchar((*bytes)[54 + 3]), 30);
    EXPECT_EQ(uchar((*bytes)[54 + 1827]), 0) << "row padding";
}

TEST_F(Image_Writers, PngAndJpegAreWrittenOtherExtensionsAreNot) {
    Save_Picture_File(Path("two.png"), Two_By_Two(), 2, 2, 100);
    QImage back(Path("two.png"));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(back.pixel(1, 1), qRgb(255, 255, 255));

    Save_Picture_File(Path("two.jpg"), Two_By_Two(), 40, 30, 100);
    QImageReader jpeg(Path("two.jpg"));
    EXPECT_EQ(jpeg.format(), "jpeg");
    EXPECT_EQ(jpeg.size(), QSize(40, 30));

    Save_Picture_File(Path("two.gif"), Two_By_Two(), 2, 2, 100);
    EXPECT_FALSE(QFile::exists(Path("two.gif")));
}

TEST_F(Image_Writers, BmpThatCannotBeWrittenFailsWithItsText) {
    try {
        Save_Picture_File(Path("no/such/folder/x.bmp"), Two_By_Two(), 2, 2, 100);
        FAIL() << "no error raised";
    } catch (const rt::Run_Error& e) {
        // The program's text, then the file and why.
        EXPECT_EQ(e.Description(), "Can not save BMP image.:0\r\n\r\nThe file " + Path("no/such/folder/x.bmp") +
                                       " could not be written: No such file or directory");
    }
}

TEST_F(Image_Writers, ScreenshotFileNames) {
    rt::Set_Now(QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7)));
    Shared.Form_Key = "CubicIn";
    EXPECT_EQ(Screenshot_File_Name("Cubicin"), rt::App_File("Cubicin_CubicIn_Tuesday_December_15_2026_9_5_7.jpg"));
    EXPECT_EQ(Screenshot_File_Name("TorGraph"), rt::App_File("TorGraph_CubicIn_Tuesday_December_15_2026_9_5_7.jpg"));
    rt::Set_Now(QDateTime(QDate(2026, 12, 15), QTime(14, 30, 0)));
    Shared.Form_Key = "TorGraph";
    EXPECT_EQ(Screenshot_File_Name("TorGraph"), rt::App_File("TorGraph_Tuesday_December_15_2026_14_30_0.jpg"));
}

TEST_F(Image_Writers, AltJInTheAboutWindowSavesItsJpeg) {
    Install_Screenshot_Handler();
    rt::Set_Now(QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7)));
    Shared.Form_Key = "About";
    Form15& about = rt::the<Form15>();
    about.Show();
    rt::Screenshot_Handler()(about);
    const QString expected = rt::App_File("About_Tuesday_December_15_2026_9_5_7.jpg");
    EXPECT_EQ(Shared.File_Name, expected);
    QImageReader jpeg(expected);
    EXPECT_EQ(jpeg.format(), "jpeg");
    EXPECT_GE(jpeg.size().width(), about.width());
    EXPECT_GE(jpeg.size().height(), about.height());
}

TEST_F(Image_Writers, WindowsWithoutAScreenshotNameTakeNone) {
    Install_Screenshot_Handler();
    Shared.File_Name = "unchanged";
    rt::Form plain("Form19", "Select Trans Ratios");
    rt::Screenshot_Handler()(plain);
    EXPECT_EQ(Shared.File_Name, "unchanged");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

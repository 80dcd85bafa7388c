// The grapher's picture buttons: image size and dated name, "&P", "&Save as BMP",
// "Pr&int Graph" on the recording printer, and "R&ead BMP" under the plot.
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTest>
#include <QTime>
#include <QWidget>
#include <Qt>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

#include "engine/displacement_window.h"
#include "grapher/graph_options.h"
#include "grapher/image_writers.h"
#include "grapher/picture_files.h"
#include "grapher/type_curves.h"
#include "grapher_tools_test_support.h"
#include "runtime/printer.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace picture_files_test {

namespace {
const QColor Red(255, 0, 0);
const QColor Light_Green(128, 255, 128);
// Tuesday 15 December 2026, 14:30:05.
const QDateTime Frozen(QDate(2026, 12, 15), QTime(14, 30, 5));

bool Close(const QColor& a, const QColor& b, int tolerance = 12) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
}  // namespace

TEST(Graph_Image, SideFromTheCustomSizeBoxAndThePicture) {
    struct Case {
        const char* box;
        int L, side;
    } cases[] = {
        {"6", 617, 609},     // 99 * 6 + 15
        {"4", 617, 411},
        {"10", 1009, 1001},  // 10 hundreds and more: T * 100 + 1
        {"10", 1008, 1003},  // the picture narrower than T * 100 + 9: L - 5
        {"6", 600, 595},
        {"6.9", 617, 609},   // the whole part counts
        {"abc", 617, 612},   // no number: the whole picture
        {"", 617, 612},
    };
    for (const Case& c : cases) EXPECT_EQ(Graph_Image_Side(c.box, c.L), c.side) << c.box << " " << c.L;
}

TEST(Graph_Image, PrintedCentredInThePrintableAreaAndWholeOnIt) {
    // Printable areas: a sheet with no margins, and a letter sheet with a quarter
    // inch kept free at every edge (8 x 10.5 inches).
    const QSizeF sheet(12240, 15840), margins(11520, 15120);
    struct Case {
        int w, h;
        QSizeF page;  // upright
        int orientation;
        double width, height;  // the painted box, twips
    } cases[] = {
        {609, 609, sheet, rt::Orientation_Portrait, 9135, 9135},            // natural size
        {609, 609, margins, rt::Orientation_Portrait, 9135, 9135},
        {825, 600, sheet, rt::Orientation_Portrait, 12375 * 12240 / 12375.0, 9000 * 12240 / 12375.0},
        {826, 825, sheet, rt::Orientation_Landscape, 12390 * 12240 / 12375.0, 12240},
        {1000, 700, sheet, rt::Orientation_Landscape, 15000, 10500},
        // custom graphs of 10 x 10 and 12 x 8 hundreds: scaled down to the area
        {1001, 1001, margins, rt::Orientation_Portrait, 11520, 11520},
        {1201, 807, margins, rt::Orientation_Landscape, 15120, 12105 * 15120 / 18015.0},
        {1201, 807, sheet, rt::Orientation_Landscape, 15840, 12105 * 15840 / 18015.0},
        {900, 1200, sheet, rt::Orientation_Portrait, 13500 * 15840 / 18000.0, 15840},
    };
    for (const Case& c : cases) {
        const QSizeF page = c.orientation == rt::Orientation_Landscape ? c.page.transposed() : c.page;
        const Graph_Print_Place p = Graph_Print_Placement(c.w, c.h, page);
        EXPECT_EQ(p.Orientation, c.orientation) << c.w << "x" << c.h;
        EXPECT_NEAR(p.Width, c.width, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(p.Height, c.height, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(p.Width / p.Height, double(c.w) / c.h, 1e-9) << c.w << "x" << c.h;  // not distorted
        // centred, and whole inside the printable area
        EXPECT_NEAR(p.X, (page.width() - c.width) / 2, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(p.Y, (page.height() - c.height) / 2, 1e-6) << c.w << "x" << c.h;
        EXPECT_GE(p.X, 0);
        EXPECT_GE(p.Y, 0);
        EXPECT_LE(p.X + p.Width, page.width() + 1e-6);
        EXPECT_LE(p.Y + p.Height, page.height() + 1e-6);
    }
}

class Picture_Files : public Grapher_Tools_Test {
protected:
    void SetUp() override {
        Grapher_Tools_Test::SetUp();
        grapher->Resize_Plot(610, 610, std::nullopt);  // back to the design picture of 617 pixels
        rt::Set_Now(Frozen);
        rt::Set_Test_Printer(&printer);
    }
    void TearDown() override {
        rt::Set_Test_Printer(nullptr);
        Grapher_Tools_Test::TearDown();
    }
    QStringList Graph_Files() const {
        return QDir(dir.path()).entryList({"TORVEL_Graph_*"}, QDir::Files);
    }
    rt::Recording_Printer printer;
};

TEST_F(Picture_Files, DatedJpegOfTheCustomSize) {
    ASSERT_EQ(pic->width(), 617);
    pic->Box(0, 0, 100, 100, Red, true);
    Shared.Graph_File_Name = "kept.txt";
    grapher->Save_Picture_Image->Press();

    const QString expected = dir.filePath("TORVEL_Graph_Tuesday_December_15_2026_14_30_5.jpg");
    EXPECT_EQ(Shared.File_Name, expected);
    EXPECT_TRUE(rt::Script().shown.empty());
    EXPECT_EQ(Shared.Graph_File_Name, "kept.txt");
    const QImage back(expected);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(609, 609));
    EXPECT_EQ(grapher->Image_W, 609);
    EXPECT_TRUE(Close(back.pixelColor(50, 50), Red));
    EXPECT_TRUE(Close(back.pixelColor(300, 300), Qt::black));

    // A second press in the same second writes the same file again.
    grapher->Save_Picture_Image->Press();
    EXPECT_EQ(Graph_Files(), QStringList{"TORVEL_Graph_Tuesday_December_15_2026_14_30_5.jpg"});
}

TEST_F(Picture_Files, ScreenshotOfTheGrapherWindow) {
    Shared.Form_Key = "TorGraph";  // as the main window's "G&rapher" command leaves it
    grapher->Save_Form_JPG->Press();
    const QString expected = dir.filePath("TorGraph_Tuesday_December_15_2026_14_30_5.jpg");
    EXPECT_EQ(Shared.File_Name, expected);
    EXPECT_TRUE(rt::Script().shown.empty());
    const QImage shot(expected);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(shot.width(), pic->width());
}

TEST_F(Picture_Files, SaveAsBmpWritesTheWholePlotWhateverTheExtension) {
    pic->Box(0, 600, 10, 617, Red, true);  // the bottom-left corner
    Shared.Graph_File_Name = "last.txt";
    const QString path = dir.filePath("plot.png");
    rt::Script().Answer(path);
    grapher->Command3->Press();

    EXPECT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(rt::Script().shown[0].kind, rt::Shown_Dialog::Save);
    EXPECT_EQ(rt::Script().shown[0].filter_index, 2);
    EXPECT_TRUE(Shared.Graph_File_Name.isEmpty());
    EXPECT_EQ(Shared.File_Name, path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 54 + Row_Stride(617) * 617);
    EXPECT_EQ(bytes.left(2), "BM");
    // The first pixel is the bottom-left one, blue-green-red.
    EXPECT_EQ(uchar(bytes[54]), 0);
    EXPECT_EQ(uchar(bytes[55]), 0);
    EXPECT_EQ(uchar(bytes[56]), 255);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage back = reader.read();
    EXPECT_EQ(back.size(), QSize(617, 617));
    EXPECT_EQ(back.pixelColor(5, 610), Red);

    rt::Script().Start();  // cancelled
    grapher->Command3->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Graph has Not been Saved"});
    EXPECT_EQ(rt::Script().shown[1].style, rt::vbExclamation);
}

TEST_F(Picture_Files, PrintGraphPaintsItCentredAndDeletesTheFile) {
    pic->Box(0, 0, 50, 50, Red, true);
    grapher->Print_Picture_Image->Press();

    EXPECT_TRUE(rt::Script().shown.empty());
    ASSERT_EQ(printer.Items.size(), 2u);
    const rt::Printed_Item& p = printer.Items[0];
    EXPECT_EQ(p.kind, rt::Printed_Item::Picture);
    EXPECT_EQ(p.picture_size, QSize(609, 609));
    EXPECT_DOUBLE_EQ(p.x, (12240 - 9135) / 2.0);  // centred in the printable area
    EXPECT_DOUBLE_EQ(p.y, (15840 - 9135) / 2.0);
    EXPECT_DOUBLE_EQ(p.x2 - p.x, 609 * 15.0);
    EXPECT_EQ(p.orientation, rt::Orientation_Portrait);
    EXPECT_EQ(printer.Items[1].kind, rt::Printed_Item::End_Doc);
    EXPECT_EQ(grapher->Image_W, 609);
    EXPECT_EQ(grapher->Image_H, 609);
    EXPECT_TRUE(Graph_Files().isEmpty());
    EXPECT_EQ(Shared.File_Name, dir.filePath("TORVEL_Graph_Tuesday_December_15_2026_14_30_5.bmp"));
    EXPECT_EQ(printer.Orientation(), rt::Orientation_Portrait);
}

TEST_F(Picture_Files, AWideCustomGraphPrintsInLandscape) {
    QWidget container;
    Graph_Options* options = Build_Graph_Options(&container);
    ASSERT_EQ(Find_Graph_Options(), options);
    options->Text6->Set_Text("12");
    options->Text7->Set_Text("7");
    grapher->Resize_Plot(1200, 700, std::nullopt);  // a picture of 1214 x 709
    grapher->Print_Picture_Image->Press();

    ASSERT_FALSE(printer.Items.empty());
    const rt::Printed_Item& p = printer.Items[0];
    EXPECT_EQ(p.picture_size, QSize(1201, 708));  // 12 * 100 + 1 wide, 99 * 7 + 15 high
    EXPECT_EQ(p.orientation, rt::Orientation_Landscape);
    // 18015 twips wide on a landscape area of 15840: scaled down to its width, centred
    const double k = 15840 / 18015.0;
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.x2, 15840, 1e-6);
    EXPECT_NEAR(p.y, (12240 - 708 * 15 * k) / 2.0, 1e-6);
    EXPECT_NEAR(p.y2 - p.y, 708 * 15 * k, 1e-6);
    EXPECT_EQ(printer.Orientation(), rt::Orientation_Portrait);  // back to portrait afterwards
}

TEST_F(Picture_Files, ReadBmpPutsThePictureUnderTheGraph) {
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 200));
    const QString bmp = dir.filePath("under.bmp");
    Save_Picture_File(bmp, picture, 200, 100, 100);
    Shared.Graph_File_Name = "last.txt";
    pic->Box(300, 300, 400, 400, Red, true);
    rt::Script().Answer(bmp);
    grapher->Command5->Press();

    EXPECT_TRUE(rt::Script().shown.size() == 1u && rt::Script().shown[0].filter_index == 2);
    EXPECT_TRUE(Shared.Graph_File_Name.isEmpty());
    EXPECT_EQ(Shared.File_Name, bmp);
    EXPECT_EQ(At(10, 10), QColor(0, 0, 200));
    EXPECT_EQ(At(350, 350), QColor(0, 0, 0));  // the plot was cleared
    EXPECT_EQ(At(250, 50), QColor(0, 0, 0));   // beyond the picture

    // A graph drawn later appears over it; clearing keeps it.
    grapher->Text4->Set_Text("555");
    grapher->Text5->Set_Text("6500");
    grapher->Text6->Set_Text("2");
    grapher->Command2->Press();
    EXPECT_EQ(At(10, 90), QColor(0, 0, 200));
    pic->Cls();
    EXPECT_EQ(At(10, 10), QColor(0, 0, 200));
}

TEST_F(Picture_Files, ReadBmpTakesJpegAndGifAndSaysWhenNothingIsLoaded) {
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(QColor(250, 250, 0));
    const QString jpg = dir.filePath("under.jpg");
    Save_Picture_File(jpg, picture, 64, 64, 100);
    rt::Script().Answer(jpg);
    grapher->Command5->Press();
    EXPECT_TRUE(Close(At(30, 30), QColor(250, 250, 0)));

    if (QImageReader::supportedImageFormats().contains("gif")) {
        // A GIF is only read here; a one-pixel one made by hand.
        const QByteArray gif = QByteArray::fromHex(
            "47494638396101000100800000ff000000000021f90400000000002c00000000010001000002024401003b");
        const QString path = dir.filePath("dot.gif");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gif);
        f.close();
        rt::Script().Start();
        rt::Script().Answer(path);
        grapher->Command5->Press();
        EXPECT_TRUE(rt::Script().Messages().isEmpty());
        EXPECT_EQ(At(0, 0), Red);
    }

    const QString text = dir.filePath("not_a_picture.bmp");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture here");
    f.close();
    for (bool cancel : {false, true}) {
        rt::Script().Start();
        if (!cancel) rt::Script().Answer(text);
        grapher->Command5->Press();
        // A file chosen is named, with why.
        EXPECT_EQ(rt::Script().Messages(),
                  QStringList{cancel ? QStringLiteral("Picture has Not been Loaded")
                                     : "Picture has Not been Loaded\r\n\r\n" + text +
                                           "\r\nThe File is No Picture the Grapher Reads (BMP, GIF, JPG, PNG)"})
            << cancel;
    }
}

TEST_F(Picture_Files, ABitmapWhoseDataEndsEarlyIsNotLoaded) {
    // 354 bytes whose header claims 5000 x 5000 pixels of 24 bits.
    const QString truncated = QStringLiteral(TORVEL_TEST_DATA "/grapher/truncated_5000x5000.bmp");
    const QByteArray bytes = rt::Read_File(truncated).value_or(QByteArray());
    ASSERT_EQ(bytes.size(), 354);
    EXPECT_FALSE(Bmp_Data_Complete(bytes));
    EXPECT_TRUE(Picture_From_Bytes(bytes).isNull());
    rt::Script().Answer(truncated);
    grapher->Command5->Press();
    EXPECT_EQ(rt::Script().Messages(), QStringList{"Picture has Not been Loaded\r\n\r\n" + truncated +
                                                   "\r\nThe Bitmap holds Less Data than its Header says"});

    // A whole bitmap loads; the same one short of its last byte does not.
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    const QString whole = dir.filePath("whole.bmp");
    Save_Picture_File(whole, picture, 30, 20, 100);
    const QByteArray good = rt::Read_File(whole).value_or(QByteArray());
    EXPECT_TRUE(Bmp_Data_Complete(good));
    EXPECT_FALSE(Picture_From_Bytes(good).isNull());
    EXPECT_FALSE(Bmp_Data_Complete(good.left(good.size() - 1)));
    EXPECT_TRUE(Picture_From_Bytes(good.left(good.size() - 1)).isNull());
    EXPECT_FALSE(Bmp_Data_Complete(good.left(20)));
}

// A GIF of w x h pixels in four colours, made by hand (the grapher only reads
// GIFs): codes of 3 bits, a clear code before every two pixels so that the code
// size never grows. Colour c(x, y) is 0 to 3 of red, green, blue and white.
QByteArray Gif_Bytes(int w, int h, int (*c)(int x, int y)) {
    QByteArray b("GIF87a");
    const auto u16 = [&b](int v) {
        b.append(char(v & 0xFF));
        b.append(char((v >> 8) & 0xFF));
    };
    u16(w);
    u16(h);
    b.append(char(0x81));  // a global table of 4 colours
    b.append(char(0));
    b.append(char(0));
    b.append(QByteArray::fromHex("ff000000ff000000ffffffff"));
    b.append(char(0x2C));
    u16(0);
    u16(0);
    u16(w);
    u16(h);
    b.append(char(0));
    b.append(char(2));  // the least code size
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    const auto code = [&](int v) {
        bits |= quint32(v) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (int i = 0; i < w * h; ++i) {
        if (i % 2 == 0) code(4);  // clear
        code(c(i % w, i / w));
    }
    code(5);  // the end of the data
    if (count > 0) data.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        b.append(char(block.size()));
        b.append(block);
    }
    b.append(char(0));
    b.append(char(0x3B));
    return b;
}

// Bands of 8 rows: red, green, blue, white, red, ...; a picture of 32 rows a
// time ends with a white band.
int Bands(int, int y) { return (y / 8) % 4; }

// A JPEG of 320 x 256 pixels of the same bands, as the grapher saves one.
QByteArray Jpeg_Bytes(const QString& path) {
    QImage picture(320, 256, QImage::Format_RGB32);
    const QRgb colours[4] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, colours[Bands(x, y)]);
    Save_Picture_File(path, picture, picture.width(), picture.height(), 100);
    return rt::Read_File(path).value_or(QByteArray());
}

// A JPEG or GIF that ends before its end marker is cut short, however short: the
// decoder would show its missing rows grey (JPEG) or black (GIF). The whole file,
// and one with bytes after its end, are pictures.
TEST_F(Picture_Files, AJpegOrGifCutShortIsNoPicture) {
    if (!QImageReader::supportedImageFormats().contains("gif")) GTEST_SKIP() << "no GIF decoder";
    struct Case {
        const char* kind;
        QByteArray bytes;
        bool (*cut)(const QByteArray&);
        const char* why;
    };
    const Case cases[] = {
        {"JPEG", Jpeg_Bytes(dir.filePath("bands.jpg")), &Jpeg_Cut_Short,
         "The JPEG holds Less Data than its Header says"},
        {"GIF", Gif_Bytes(64, 64, &Bands), &Gif_Cut_Short, "The GIF holds Less Data than its Header says"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_GT(c.bytes.size(), 300);
        const QImage whole = Picture_From_Bytes(c.bytes);
        ASSERT_FALSE(whole.isNull());
        EXPECT_TRUE(Close(whole.pixel(40, whole.height() - 4), QColor(255, 255, 255)));  // the last band
        EXPECT_FALSE(c.cut(c.bytes));
        EXPECT_FALSE(c.cut(c.bytes + "trailing bytes"));
        EXPECT_FALSE(Picture_From_Bytes(c.bytes + "trailing bytes").isNull());
        // The decoder alone shows the first third as a whole picture.
        EXPECT_FALSE(QImage::fromData(c.bytes.left(c.bytes.size() / 3)).isNull());
        int cut_short = 0;
        for (qsizetype n = 6; n < c.bytes.size(); ++n) {
            const QByteArray part = c.bytes.left(n);
            QString why;
            if (!c.cut(part)) ADD_FAILURE() << n << " of " << c.bytes.size() << " bytes taken as whole";
            EXPECT_TRUE(Picture_From_Bytes(part, &why).isNull()) << n;
            cut_short += why == QLatin1String(c.why);
        }
        EXPECT_EQ(cut_short, c.bytes.size() - 6);
        // Neither check takes the other's files, or a bitmap, for its own.
        EXPECT_FALSE(Jpeg_Cut_Short(QByteArray("GIF89a")));
        EXPECT_FALSE(Gif_Cut_Short(QByteArray("\xFF\xD8\xFF", 3)));
        EXPECT_FALSE(c.cut(QByteArray("BM")));
    }
}

// "R&ead BMP" and the graph logo refuse a JPEG or GIF cut to its first third as
// they refuse a cut bitmap: the file named with why, the plot or the logo as it
// was; the whole file loads.
TEST_F(Picture_Files, ACutJpegOrGifIsNotLoadedUnderThePlotOrAsTheLogo) {
    if (!QImageReader::supportedImageFormats().contains("gif")) GTEST_SKIP() << "no GIF decoder";
    rt::the<Main>();
    Graph_Options* options = Find_Graph_Options();
    ASSERT_NE(options, nullptr);
    const QByteArray jpeg = Jpeg_Bytes(dir.filePath("bands.jpg"));
    const QByteArray gif = Gif_Bytes(64, 64, &Bands);
    struct Case {
        const char* name;
        const char* file;
        QByteArray bytes;
        const char* why;
        bool logo;
    };
    const Case cases[] = {
        {"ReadJpeg", "cut.jpg", jpeg, "The JPEG holds Less Data than its Header says", false},
        {"ReadGif", "cut.gif", gif, "The GIF holds Less Data than its Header says", false},
        {"LogoJpeg", "cut.jpg", jpeg, "The JPEG holds Less Data than its Header says", true},
        {"LogoGif", "cut.gif", gif, "The GIF holds Less Data than its Header says", true},
    };
    const auto write = [this](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (Shared.Logo_Loaded == 1) options->Graph_Logo->Press();  // off
        pic->Cls();
        pic->Box(0, 0, 100, 100, Red, true);
        const QImage plot = pic->Image();
        const QImage logo = grapher->Picture2->Image();
        Shared.Graph_File_Name = QStringLiteral("shown.txt");

        const QString cut = write(c.file, c.bytes.left(c.bytes.size() / 3));
        rt::Script().Start();
        rt::Script().Answer(cut);
        (c.logo ? options->Graph_Logo : grapher->Command5)->Press();
        const QString message = c.logo ? QStringLiteral("No Logo File has been Seleted")
                                       : QStringLiteral("Picture has Not been Loaded");
        EXPECT_EQ(rt::Script().Messages(), QStringList{message + "\r\n\r\n" + cut + "\r\n" + QLatin1String(c.why)});
        EXPECT_TRUE(pic->Image() == plot);
        EXPECT_TRUE(grapher->Picture2->Image() == logo);
        EXPECT_EQ(Shared.Logo_Loaded, 0);
        EXPECT_FALSE(grapher->Picture2->isVisibleTo(grapher));
        EXPECT_EQ(Shared.Graph_File_Name, QStringLiteral("shown.txt"));

        const QString whole = write(c.file, c.bytes);
        rt::Script().Start();
        rt::Script().Answer(whole);
        (c.logo ? options->Graph_Logo : grapher->Command5)->Press();
        EXPECT_TRUE(rt::Script().Messages().isEmpty()) << rt::Script().Messages().join(" | ").toStdString();
        const QImage shown = c.logo ? grapher->Picture2->Image() : pic->Image();
        EXPECT_TRUE(Close(shown.pixel(40, 60), QColor(255, 255, 255)));  // the last band of the file, whole
        EXPECT_EQ(Shared.Logo_Loaded, c.logo ? 1 : 0);
    }
}

// Alt+J is one action per window: on the grapher it presses "PrtSC &JPG", on a
// calculator it runs the window's screenshot key; each writes one picture.
TEST_F(Picture_Files, AltJWritesOneScreenshotPerWindow) {
    Install_Screenshot_Handler();
    rt::Set_Now(Frozen);
    const auto pictures = [this] { return QDir(dir.path()).entryList({"*.jpg"}, QDir::Files); };
    const auto press_alt_j = [](rt::Form& f) {
        f.Show();
        QApplication::setActiveWindow(&f);
        QTest::keyClick(&f, Qt::Key_J, Qt::AltModifier);
    };

    Shared.Form_Key = "TorGraph";
    int clicks = 0;
    const rt::Event own = grapher->Save_Form_JPG->Click;
    grapher->Save_Form_JPG->Click = [&] { ++clicks; own(); };
    press_alt_j(*grapher);
    grapher->Save_Form_JPG->Click = own;
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pictures(), QStringList{"TorGraph_Tuesday_December_15_2026_14_30_5.jpg"});
    grapher->hide();

    Shared.Form_Key = "CubicIn";
    ASSERT_TRUE(QDir(dir.path()).remove(pictures()[0]));
    press_alt_j(rt::the<Form1>());
    const QStringList shots = pictures();
    ASSERT_EQ(shots.size(), 1);
    EXPECT_TRUE(shots[0].startsWith("Cubicin")) << shots[0].toStdString();
}

}  // namespace picture_files_test
}  // namespace

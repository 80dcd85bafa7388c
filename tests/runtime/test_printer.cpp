// The printer: twip positions, fonts, lines, pictures, pages and jobs, on the
// recording printer and on a real PDF job.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QIODevice>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/printer.h"
#include "runtime/vb.h"
#include "test_support.h"

namespace {

double Line_Height(const QString& font, double size, bool bold) {
    return QFontMetricsF(rt::Twip_Font(font, size, bold)).height();
}

// The number of page objects in a PDF file.
int Pdf_Pages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(f.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

}  // namespace

TEST(Printer_Fonts, Courier_Is_A_Fixed_Pitch_Font_With_Its_Size_In_Twips) {
    const QFont f = rt::Twip_Font("Courier", 10, false);
    EXPECT_EQ(QFontInfo(f).family(), rt::Fixed_Pitch_Family());
    EXPECT_EQ(Ascii_Advances(f).size(), 1u) << f.family().toStdString();
    EXPECT_EQ(f.pixelSize(), 200);  // 10 points = 200 twips
    const QFontMetricsF m(f);
    EXPECT_DOUBLE_EQ(m.horizontalAdvance("iiii"), m.horizontalAdvance("WWWW"));
    // A line of a 10-point font is somewhat more than 10 points high.
    EXPECT_GT(m.height(), 200);
    EXPECT_LT(m.height(), 300);
    EXPECT_TRUE(rt::Twip_Font("Arial", 12, true).bold());
}

// The fixed-pitch face among the families a machine has. A case whose families
// are not all installed here is left out (the desktop's fonts are installed for
// one of the two test runs).
TEST(Printer_Fonts, The_Fixed_Pitch_Face_Is_A_Declared_One_Before_One_Only_Measured_So) {
    struct Choice {
        QStringList families;
        QString chosen;  // empty: the system's fixed-pitch face
    };
    const Choice choices[] = {
        {{"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"}, "DejaVu Sans Mono"},
        {{"DejaVu Sans", "DejaVu Serif"}, ""},
        // Not declared fixed-pitch, yet every character has one advance.
        {{"DejaVu Sans", "Noto Sans Mono"}, "Noto Sans Mono"},
        {{"Noto Sans Mono", "DejaVu Sans Mono"}, "DejaVu Sans Mono"},
        // A face that stands in for Courier before another fixed-pitch one.
        {{"Noto Mono", "DejaVu Sans Mono"}, "DejaVu Sans Mono"},
    };
    // A family as the machine lists it: by its name, or by its name and foundry
    // where two foundries give it.
    const QStringList installed = QFontDatabase::families();
    auto listed = [&](const QString& name) {
        QStringList out;
        for (const QString& f : installed)
            if (f == name || f.startsWith(name + " [")) out << f;
        return out;
    };
    int tried = 0;
    for (const Choice& c : choices) {
        QStringList families;
        bool all_installed = true;
        for (const QString& f : c.families) {
            const QStringList names = listed(f);
            all_installed = all_installed && !names.isEmpty();
            families << names;
        }
        if (!all_installed) continue;
        ++tried;
        const QString expected =
            c.chosen.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family() : listed(c.chosen)[0];
        EXPECT_EQ(rt::Fixed_Pitch_Family_Among(families), expected) << families.join(", ").toStdString();
    }
    EXPECT_GE(tried, 2);
}

TEST(Recording_Printer, Print_Writes_At_The_Current_Position_And_Moves_One_Line_Down) {
    rt::Recording_Printer P;
    ASSERT_TRUE(P.Start_Doc());
    P.FontName = "Courier";
    P.FontSize = 10;
    P.CurrentX = 150;
    P.CurrentY = 1000;
    P.Print("first");
    P.FontBold = true;
    P.Print("second");
    const double h = Line_Height("Courier", 10, false);
    ASSERT_EQ(P.Texts().size(), 2u);
    EXPECT_EQ(P.Texts()[0].text, "first");
    EXPECT_DOUBLE_EQ(P.Texts()[0].x, 150);
    EXPECT_DOUBLE_EQ(P.Texts()[0].y, 1000);
    EXPECT_FALSE(P.Texts()[0].bold);
    EXPECT_EQ(P.Texts()[1].font, "Courier");
    EXPECT_DOUBLE_EQ(P.Texts()[1].x, 0);  // Print returns to x = 0
    EXPECT_DOUBLE_EQ(P.Texts()[1].y, 1000 + h);
    EXPECT_TRUE(P.Texts()[1].bold);
    EXPECT_DOUBLE_EQ(P.CurrentY, 1000 + 2 * h);
    EXPECT_DOUBLE_EQ(P.TextWidth("abc"), QFontMetricsF(rt::Twip_Font("Courier", 10, true)).horizontalAdvance("abc"));
}

TEST(Recording_Printer, Lines_Pictures_And_Pages) {
    rt::Recording_Printer P;
    ASSERT_TRUE(P.Start_Doc());
    P.DrawWidth = 8;
    P.Line(50, 400, 12175, 400);
    EXPECT_DOUBLE_EQ(P.CurrentX, 12175);  // a line leaves the position at its end
    EXPECT_DOUBLE_EQ(P.CurrentY, 400);
    P.CurrentX = 10;
    P.CurrentY = 20;
    P.Paint_Picture(QImage(100, 40, QImage::Format_RGB32), 300, 450);
    EXPECT_DOUBLE_EQ(P.CurrentX, 10);  // painting does not move the position
    P.New_Page();
    EXPECT_DOUBLE_EQ(P.CurrentY, 0);
    P.Print("page two");
    ASSERT_TRUE(P.End_Doc());

    ASSERT_EQ(P.Lines().size(), 1u);
    EXPECT_EQ(P.Lines()[0].width, 8);
    const auto& pic = P.Items[1];
    ASSERT_EQ(pic.kind, rt::Printed_Item::Picture);
    EXPECT_DOUBLE_EQ(pic.x2 - pic.x, 1500);  // 100 pixels at 15 twips
    EXPECT_DOUBLE_EQ(pic.y2 - pic.y, 600);
    EXPECT_EQ(P.Texts(2).size(), 1u);
    EXPECT_EQ(P.Page_Count(), 2);
    EXPECT_EQ(P.Jobs_Ended, 1);
}

TEST(Recording_Printer, An_Abandoned_Job_Leaves_Nothing_And_A_Refused_One_Does_Not_Start) {
    rt::Recording_Printer P;
    ASSERT_TRUE(P.Start_Doc());
    P.Print("lost");
    P.Kill_Doc();
    EXPECT_TRUE(P.Texts().empty());
    EXPECT_FALSE(P.Job_Open());

    P.Refuse_With = "offline";
    EXPECT_FALSE(P.Start_Doc());
    EXPECT_EQ(P.Last_Error(), "offline");
    // Output without an open job that cannot open raises the printer error.
    EXPECT_THROW(P.Print("x"), rt::Run_Error);
}

TEST(Qt_Printer, A_Pdf_Job_Writes_One_Page_Per_Page_And_Nothing_When_Abandoned) {
    QTemporaryDir dir;
    const QString path = dir.filePath("three.pdf");
    {
        rt::Qt_Printer P(path);
        ASSERT_TRUE(P.Start_Doc()) << P.Last_Error().toStdString();
        P.CurrentX = 150;
        P.Print("page 1");
        P.New_Page();
        P.Line(50, 500, 12175, 500);
        P.New_Page();
        P.Paint_Picture(QImage(20, 20, QImage::Format_RGB32), 150, 150);
        EXPECT_FALSE(QFile::exists(path));  // built in memory until the end
        ASSERT_TRUE(P.End_Doc());
    }
    EXPECT_EQ(Pdf_Pages(path), 3);

    const QString lost = dir.filePath("lost.pdf");
    rt::Qt_Printer Q(lost);
    ASSERT_TRUE(Q.Start_Doc());
    Q.Print("never");
    Q.Kill_Doc();
    EXPECT_FALSE(QFile::exists(lost));
}

TEST(Qt_Printer, Without_A_Printer_The_Job_Asks_For_A_Pdf_File_And_Cancel_Starts_Nothing) {
    QTemporaryDir dir;
    rt::Set_Printers_Available_For_Test(0);
    rt::Script().Start();
    rt::Qt_Printer P;
    EXPECT_FALSE(P.Start_Doc());  // no answer queued: the save dialog is cancelled
    EXPECT_EQ(P.Last_Error(), "cancelled");
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(rt::Script().shown[0].kind, rt::Shown_Dialog::Save);

    rt::Script().Answer(dir.filePath("named"));  // no extension: ".pdf" is added
    ASSERT_TRUE(P.Start_Doc());
    P.Print("one page");
    ASSERT_TRUE(P.End_Doc());
    EXPECT_EQ(Pdf_Pages(dir.filePath("named.pdf")), 1);
    rt::Script().Stop();
    rt::Set_Printers_Available_For_Test(-1);
}

// Printer Setup's choice of printing to a file: its folder and file name are what
// the next "Print to PDF File" offers; without one, the program's folder.
TEST(Qt_Printer, The_Pdf_Dialog_Offers_The_Folder_Printer_Setup_Chose) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("reports"));
    const QString folder = QDir(dir.path()).filePath("reports");
    rt::Set_Printers_Available_For_Test(1);
    rt::Script().Start();
    rt::Qt_Printer P;
    P.Device().setOutputFormat(QPrinter::PdfFormat);
    P.Device().setOutputFileName(QDir(folder).filePath("setup.pdf"));
    for (const char* name : {"first.pdf", "second.pdf"}) {
        rt::Script().Start();
        rt::Script().Answer(QDir(folder).filePath(name));
        ASSERT_TRUE(P.Start_Doc());
        P.Print("one page");
        ASSERT_TRUE(P.End_Doc());
        ASSERT_EQ(rt::Script().shown.size(), 1u);
        EXPECT_EQ(rt::Script().shown[0].title, "Print to PDF File");
        EXPECT_EQ(rt::Script().shown[0].folder, folder) << name;
        EXPECT_EQ(rt::Script().shown[0].name, "setup.pdf");
        EXPECT_EQ(Pdf_Pages(QDir(folder).filePath(name)), 1);
    }

    rt::Set_Printers_Available_For_Test(0);
    rt::Script().Start();
    rt::Qt_Printer none;
    EXPECT_FALSE(none.Start_Doc());
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(rt::Script().shown[0].folder, rt::App_Path());
    EXPECT_EQ(rt::Script().shown[0].name, "TORVEL Print.pdf");
    rt::Script().Stop();
    rt::Set_Printers_Available_For_Test(-1);
}

TEST(Qt_Printer, The_Page_Of_A_Pdf_Job_Is_Letter_Within_A_Quarter_Inch_Margin) {
    // The printable area of a Letter sheet (12240 x 15840 twips) less 360 twips at every edge.
    rt::Qt_Printer P(QStringLiteral("/nonexistent/x.pdf"));
    EXPECT_NEAR(P.Page_Size().width(), 12240 - 720, 1);
    EXPECT_NEAR(P.Page_Size().height(), 15840 - 720, 1);
    P.Set_Orientation(rt::Orientation_Landscape);
    EXPECT_NEAR(P.Page_Size().width(), 15840 - 720, 1);
    EXPECT_NEAR(P.Page_Size().height(), 12240 - 720, 1);
}

TEST(Qt_Printer, A_Pdf_That_Cannot_Be_Written_Fails_At_The_End_And_Keeps_The_Old_File) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/none.pdf");  // the folder does not exist
    rt::Qt_Printer P(path);
    ASSERT_TRUE(P.Start_Doc());
    P.Print("x");
    EXPECT_FALSE(P.End_Doc());
    EXPECT_FALSE(P.Last_Error().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Program_Printer, The_Test_Printer_Replaces_The_System_Printer) {
    rt::Recording_Printer rec;
    EXPECT_EQ(&rt::Printer(), &rt::System_Printer());
    rt::Set_Test_Printer(&rec);
    EXPECT_EQ(&rt::Printer(), &rec);
    rt::Set_Test_Printer(nullptr);
    EXPECT_EQ(&rt::Printer(), &rt::System_Printer());
}

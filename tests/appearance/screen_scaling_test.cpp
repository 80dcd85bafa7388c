// The screen modes: the target size found on the screen, the factors, the
// rescale of the windows (once per run, never the grapher), the marker files
// and the resolution message.
#include <QFile>
#include <QFont>
#include <QIODevice>
#include <QLayout>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <QWidget>
#include <Qt>
#include <cmath>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "airflow/air_fuel_window.h"
#include "app/about_window.h"
#include "app/main_window.h"
#include "appearance/screen_factors.h"
#include "cam/cam_generator_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "paramfile/param_file.h"
#include "runtime/files.h"
#include "test_support.h"
#include "tools/equivalence_window.h"
#include "twostroke/port_timing_window.h"

namespace {

using appearance::Scale_Factors;

// Start-ups on a screen of the test's choosing, in an empty program folder.
class Screen_Modes : public Fresh_Program_In_Empty_Folder {
protected:
    void TearDown() override {
        Fresh_Program_In_Empty_Folder::TearDown();
        rt::Set_Screen(std::nullopt);
    }
    Main& Start(int width, int height, int dpi = 96) {
        rt::Set_Screen(rt::Screen_Metrics{width, height, dpi});
        Main& m = Start_Program();
        m.Timer2->Set_Enabled(false);
        return m;
    }
    void Marker(const char* name) {
        QFile f(rt::App_File(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name;
    }
    // The window's size with its layout settled, as the rescale measures it.
    static QSize Settled(rt::Form& F) {
        if (QLayout* l = F.layout()) l->activate();
        return F.size().expandedTo(F.minimumSize());
    }
    static void Expect_Factors(double x, double y, double font) {
        EXPECT_NEAR(Shared.Scale_X, x, 1e-9);
        EXPECT_NEAR(Shared.Scale_Y, y, 1e-9);
        EXPECT_NEAR(Shared.Scale_Font, font, 1e-9);
    }
};

// The parameter file as the program writes it now.
QStringList Written() {
    const pf::Write_Result w = pf::Build_Parameter_File();
    EXPECT_TRUE(w.Ok);
    return w.Lines;
}

// The value of the first "Key = value" line, or "(none)".
QString Value_Of(const QStringList& lines, const QString& key) {
    for (const QString& l : lines)
        if (l.startsWith(key + " = ")) return l.mid(key.size() + 3);
    return QStringLiteral("(none)");
}

// Reads the file as the program writes it now, with one line changed.
void Read_With(const QString& key, const QString& value) {
    QStringList lines = Written();
    bool found = false;
    for (QString& l : lines)
        if (l.startsWith(key + " = ")) {
            l = key + " = " + value;
            found = true;
        }
    ASSERT_TRUE(found) << key.toStdString();
    pf::Read_Parameter_Lines(lines);
}

// The calculator, catalogue and About windows that a scaling run rescales.
const char* const Rescaled_Windows[] = {"Main",  "Form15", "Form19", "Form20", "Form21", "Form4",  "Form2",  "Form12",
                                        "Form1", "Form1CR", "Form10", "Form5",  "Form9",  "Form7",  "Form13", "Form14",
                                        "Form33", "Form6", "Form3",  "Form11", "Form17", "Form16", "Form18"};

QStringList Loaded_Names() {
    QStringList out;
    for (rt::Form* f : rt::Loaded_Forms()) out << f->Name();
    return out;
}

// ------------------------------------------------------------------ target size

TEST_F(Screen_Modes, TargetSizeAndModeItemsFollowTheScreen) {
    const struct {
        int px, py;
        double width, height;
        bool large, full;
    } cases[] = {
        {1024, 768, 1000, 700, true, true},  {1280, 1024, 1200, 900, true, true}, {1920, 1080, 1800, 1000, true, true},
        {1049, 749, 1000, 700, true, true},  // only the first search step
        {1000, 800, 0, 700, true, false},    // too narrow for a target width
        {800, 600, 0, 0, false, false},     {5000, 4000, 4500, 3000, true, true},  // the largest targets
    };
    for (const auto& c : cases) {
        Reset_Program();
        Main& m = Start(c.px, c.py);
        const std::string at = std::to_string(c.px) + "x" + std::to_string(c.py);
        EXPECT_EQ(m.Target_Width, c.width) << at;
        EXPECT_EQ(m.Target_Height, c.height) << at;
        EXPECT_EQ(m.LrgScrRes->isEnabled(), c.large) << at;
        EXPECT_EQ(m.FullScrRes->isEnabled(), c.full) << at;
        EXPECT_TRUE(m.Item("ScrRes")->isEnabled()) << at;
        EXPECT_EQ(m.Screen_Scaled, 0) << at;
    }
}

// ------------------------------------------------------------------ factors

TEST(Screen_Factors, LargeScreenFactorsAndTheirShareAt120Dpi) {
    const struct {
        double width, height, x, y, font;
    } cases[] = {
        {1000, 700, 1.25, 700.0 / 600, 1.25},
        {1200, 900, 1.5, 1.5, 1.5},
        {1800, 1000, 2.25, 1000.0 / 600, 1.1 * 1000.0 / 600},  // the font held by the height
    };
    for (const auto& c : cases) {
        Scale_Factors at96, at120;
        appearance::Large_Screen_Factors(at96, c.width, c.height, 96);
        EXPECT_NEAR(at96.X, c.x, 1e-12) << c.width;
        EXPECT_NEAR(at96.Y, c.y, 1e-12) << c.width;
        EXPECT_NEAR(at96.Font, c.font, 1e-12) << c.width;
        appearance::Large_Screen_Factors(at120, c.width, c.height, 120);
        EXPECT_NEAR(at120.X, 0.8 * c.x, 1e-12) << c.width;
        EXPECT_NEAR(at120.Y, 0.8 * c.y, 1e-12) << c.width;
        EXPECT_NEAR(at120.Font, 0.8 * c.font, 1e-12) << c.width;
    }
}

TEST(Screen_Factors, FullScreenFactorsFromTheWindowsOwnSize) {
    const struct {
        double target_w, target_h, window_w, window_h, dpi, x, y, font;
    } cases[] = {
        {1000, 700, 500, 700, 96, 2.0, 1.0, 1.1},     // much wider: the font held by the height
        {1000, 700, 1000, 350, 96, 1.0, 2.0, 1.1},    // much taller: a tenth more than the width gives
        {1000, 1150, 1000, 1000, 96, 1.0, 1.15, 1.05},  // a little taller
        {1000, 1050, 1000, 1000, 96, 1.0, 1.05, 1.0},   // about even: the width's factor
        {1000, 700, 800, 600, 120, 1.0, 0.8 * 700 / 600, 1.0},
    };
    for (const auto& c : cases) {
        Scale_Factors f;
        appearance::Full_Screen_Factors(f, c.target_w, c.target_h, c.window_w, c.window_h, c.dpi);
        EXPECT_NEAR(f.X, c.x, 1e-12) << c.window_w << "x" << c.window_h;
        EXPECT_NEAR(f.Y, c.y, 1e-12) << c.window_w << "x" << c.window_h;
        EXPECT_NEAR(f.Font, c.font, 1e-12) << c.window_w << "x" << c.window_h;
    }
}

TEST(Screen_Factors, FactorsThatCannotBeComputedKeepTheirValues) {
    Scale_Factors f{1.5, 1.25, 1.4};
    appearance::Large_Screen_Factors(f, 1200, 900, 0);  // no pixels per inch
    EXPECT_EQ(f.X, 1.5);
    EXPECT_EQ(f.Y, 1.25);
    EXPECT_EQ(f.Font, 1.375);  // from the factors kept
    Scale_Factors g{1.5, 1.25, 1.4};
    appearance::Full_Screen_Factors(g, 1200, 900, 0, 0, 96);  // a window of no size
    EXPECT_EQ(g.X, 1.5);
    EXPECT_EQ(g.Y, 1.25);
    EXPECT_EQ(g.Font, 1.375);
}

TEST(Screen_Factors, NoWindowEnlargedPastTheTarget) {
    const struct {
        double window_w, window_h, target_w, target_h;
        Scale_Factors given, expected;
    } cases[] = {
        {600, 400, 1200, 900, {1.5, 1.5, 1.5}, {1.5, 1.5, 1.5}},      // fits
        {1000, 500, 1200, 900, {1.5, 1.5, 1.5}, {1.2, 1.2, 1.2}},     // the width stops at the target
        {600, 750, 1200, 900, {1.5, 1.5, 1.5}, {1.2, 1.2, 1.2}},      // the height does
        {1500, 655, 1200, 900, {1.5, 1.5, 1.5}, {1.0, 1.0, 1.0}},     // already past it: kept as it is
        {1300, 500, 1000, 700, {1.0, 0.8 * 700 / 600, 1.0}, {1.0, 0.8 * 700 / 600, 1.0}},  // factors below 1 stay
        {5000, 5000, 0, 0, {2.25, 1.5, 1.65}, {2.25, 1.5, 1.65}},     // no target
    };
    for (const auto& c : cases) {
        const Scale_Factors f = appearance::Within_Target(c.given, c.window_w, c.window_h, c.target_w, c.target_h);
        EXPECT_NEAR(f.X, c.expected.X, 1e-12) << c.window_w << "x" << c.window_h;
        EXPECT_NEAR(f.Y, c.expected.Y, 1e-12) << c.window_w << "x" << c.window_h;
        EXPECT_NEAR(f.Font, c.expected.Font, 1e-12) << c.window_w << "x" << c.window_h;
    }
}

// Counting the text: a window of rows of boxes grows by the font's factor where
// that is the larger, and that growth stops at the target too.
TEST(Screen_Factors, TheTextsGrowthCountsInTheLargeScreenMode) {
    const Scale_Factors given{1.625, 700.0 / 600, 1.25};
    // 600 high: 1.25 x 600 = 750 > 700, so all come down by 700 / 750.
    const Scale_Factors f = appearance::Within_Target(given, 700, 600, 1300, 700, true);
    const double r = 700.0 / 750;
    EXPECT_NEAR(f.X, 1.625 * r, 1e-12);
    EXPECT_NEAR(f.Y, 700.0 / 600 * r, 1e-12);
    EXPECT_NEAR(f.Font, 1.25 * r, 1e-12);
    // Without counting the text the height's factor alone (700) fits.
    const Scale_Factors g = appearance::Within_Target(given, 700, 600, 1300, 700);
    EXPECT_NEAR(g.X, 1.625, 1e-12);
    EXPECT_NEAR(g.Font, 1.25, 1e-12);
}

TEST(Screen_Factors, WindowCentredAcrossAndDownUnlessTheMarginIs25PixelsOrLess) {
    const struct {
        int screen_w, screen_h, window_w, window_h;
        double twips_per_pixel;
        int left, top;
    } cases[] = {
        {1280, 1024, 1000, 974, 15, 140, 0},    // a margin of exactly 25 pixels: at the top
        {1280, 1024, 1000, 973, 15, 140, 0},    // 25.5 pixels count as 25
        {1280, 1024, 1000, 972, 15, 140, 26},   // 26 pixels: centred
        {1280, 1024, 900, 600, 15, 190, 212},
        {1280, 1024, 1000, 1100, 15, 140, 0},   // taller than the screen
        {1920, 1080, 1000, 1028, 12, 460, 26},  // 120 pixels per inch
    };
    for (const auto& c : cases) {
        const QPoint p = appearance::Centred_Place(c.screen_w, c.screen_h, c.window_w, c.window_h, c.twips_per_pixel);
        EXPECT_EQ(p.x(), c.left) << c.window_w << "x" << c.window_h;
        EXPECT_EQ(p.y(), c.top) << c.window_w << "x" << c.window_h;
    }
}

// ------------------------------------------------------------------ scaling runs

TEST_F(Screen_Modes, LargeScreenRescalesEveryWindowButTheGrapherOncePerRun) {
    Main& m = Start(1280, 1024);
    // The grapher exists before the run: the run leaves it as it is.
    Form8& grapher = rt::the<Form8>();
    const QSize grapher_size = Settled(grapher);
    const QFont grapher_font = grapher.findChild<rt::CommandButton*>()->font();
    // The equivalence charts fit the target at the screen's factors; the
    // air/fuel window is wider than the design screen.
    Form10& charts = rt::the<Form10>();
    const QSize charts_size = Settled(charts);
    const double chart_points = charts.Text38->font().pointSizeF();
    const QRect chart_box = charts.Text38->geometry();
    const QSize air_fuel_size = Settled(rt::the<Form4>());
    const int letter_left = m.Label1->x();
    const int title_design_height = m.findChild<QWidget*>("Title_Area")->height();

    m.Item("LrgScrRes")->trigger();

    EXPECT_EQ(m.Screen_Scaled, 1);
    EXPECT_EQ(m.Full_Screen_Mode, 0);
    EXPECT_FALSE(m.LrgScrRes->isEnabled());
    EXPECT_FALSE(m.FullScrRes->isEnabled());
    EXPECT_EQ(m.cursor().shape(), Qt::ArrowCursor) << "the hourglass is gone";
    Expect_Factors(1.5, 1.5, 1.5);
    const QStringList loaded = Loaded_Names();
    for (const char* name : Rescaled_Windows) EXPECT_TRUE(loaded.contains(QString::fromLatin1(name))) << name;
    for (rt::Form* f : rt::Loaded_Forms()) EXPECT_EQ(f->isVisible(), f == &m) << f->Name().toStdString();

    // A window, a control's font, a control at a fixed place, the window's place on the screen.
    const auto times = [](int v, double f) { return int(std::lround(v * f)); };
    const QSize scaled(times(charts_size.width(), 1.5), times(charts_size.height(), 1.5));
    EXPECT_EQ(charts.size(), scaled);
    EXPECT_DOUBLE_EQ(charts.Text38->font().pointSizeF(), chart_points * 1.5);
    EXPECT_EQ(charts.Text38->geometry(), QRect(times(chart_box.x(), 1.5), times(chart_box.y(), 1.5),
                                               times(chart_box.width(), 1.5), times(chart_box.height(), 1.5)));
    EXPECT_EQ(charts.pos(),
              rt::Screen_Origin() + appearance::Centred_Place(1280, 1024, scaled.width(), scaled.height(), 15));
    // A window that the factors would take past the target stops at it.
    const Scale_Factors f4 =
        appearance::Within_Target({1.5, 1.5, 1.5}, air_fuel_size.width(), air_fuel_size.height(), 1200, 900);
    ASSERT_LT(f4.X, 1.5);
    EXPECT_EQ(rt::the<Form4>().size(), QSize(times(air_fuel_size.width(), f4.X), times(air_fuel_size.height(), f4.Y)));
    EXPECT_LE(rt::the<Form4>().width(), 1200);
    // The title letters keep falling in the enlarged title area.
    const int title_height = m.findChild<QWidget*>("Title_Area")->height();
    EXPECT_GT(title_height, title_design_height);
    EXPECT_GT(m.Label1->x(), letter_left);
    Main::Set_Top(m.Label1, 4400);
    EXPECT_NEAR(m.Label1->y(), 4400.0 / 5600 * title_height, 1.0);

    EXPECT_EQ(Settled(grapher), grapher_size);
    EXPECT_EQ(grapher.findChild<rt::CommandButton*>()->font(), grapher_font);

    // Once per run: neither mode rescales again.
    m.LrgScrRes_Click();
    m.FullScrRes_Click();
    EXPECT_EQ(charts.size(), scaled);
    EXPECT_DOUBLE_EQ(charts.Text38->font().pointSizeF(), chart_points * 1.5);
    Expect_Factors(1.5, 1.5, 1.5);
    EXPECT_FALSE(m.LrgScrRes->isEnabled());

    // Shown from the menu, the window keeps its new size.
    m.Item("EQUIV")->trigger();
    EXPECT_TRUE(charts.isVisible());
    EXPECT_EQ(charts.size(), scaled);
}

TEST_F(Screen_Modes, FullScreenStretchesEachCalculatorWindowToTheTarget) {
    Main& m = Start(1920, 1080);
    const QSize f18_size = Settled(rt::the<Form18>());
    m.Item("FullScrRes")->trigger();

    EXPECT_EQ(m.Screen_Scaled, 1);
    EXPECT_EQ(m.Full_Screen_Mode, 1);
    EXPECT_FALSE(m.LrgScrRes->isEnabled());
    EXPECT_FALSE(m.FullScrRes->isEnabled());
    // The factors left are those of the last window of the list.
    Scale_Factors last;
    appearance::Full_Screen_Factors(last, 1800, 1000, f18_size.width(), f18_size.height(), 96);
    Expect_Factors(last.X, last.Y, last.Font);
    // Each calculator window now has the target height, and the target width
    // unless its controls at their new fonts need a little more; it stays on the screen.
    for (rt::Form* f : {static_cast<rt::Form*>(&rt::the<Form18>()), static_cast<rt::Form*>(&rt::the<Form1>()),
                        static_cast<rt::Form*>(&rt::the<Form33>()), static_cast<rt::Form*>(&rt::the<Form4>())}) {
        EXPECT_NEAR(f->height(), 1000, 2) << f->Name().toStdString();
        EXPECT_GE(f->width(), 1798) << f->Name().toStdString();
        EXPECT_LE(f->width(), 1920) << f->Name().toStdString();
        EXPECT_GE(f->x(), 0) << f->Name().toStdString();
    }
    // Main and the catalogues took the one set of factors of the screen.
    const QStringList loaded = Loaded_Names();
    for (const char* name : Rescaled_Windows) EXPECT_TRUE(loaded.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(rt::Is_Loaded<Form8>());
}

TEST_F(Screen_Modes, MarkerFilesStartAModeAndTheLargeScreenOneWins) {
    Marker("torvel.lrg");
    Marker("torvel.ful");
    Main& m = Start(1024, 768);
    EXPECT_EQ(m.Screen_Scaled, 1);
    EXPECT_EQ(m.Full_Screen_Mode, 0);
    EXPECT_FALSE(m.LrgScrRes->isEnabled());
    EXPECT_FALSE(m.FullScrRes->isEnabled());
    Expect_Factors(1.25, 700.0 / 600, 1.25);
    EXPECT_TRUE(rt::Is_Loaded<Form33>());
    EXPECT_FALSE(rt::Is_Loaded<Form8>());
    // The parameter file keeps the mode, and a "yes" read now changes nothing.
    EXPECT_EQ(Value_Of(Written(), "Large Screen"), "Yes");
    EXPECT_EQ(Value_Of(Written(), "Full Screen"), "No");
    const QSize about = rt::the<Form15>().size();
    Read_With("Full Screen", "yes");
    EXPECT_EQ(m.Full_Screen_Mode, 0);
    Expect_Factors(1.25, 700.0 / 600, 1.25);
    EXPECT_EQ(rt::the<Form15>().size(), about);
}

TEST_F(Screen_Modes, FullScreenMarkerAlone) {
    Marker("torvel.ful");
    Main& m = Start(1024, 768);
    EXPECT_EQ(m.Screen_Scaled, 1);
    EXPECT_EQ(m.Full_Screen_Mode, 1);
    EXPECT_FALSE(m.FullScrRes->isEnabled());
    // Stretched to the target size, or to the least size its controls need at
    // the larger fonts where that is more (the help line's row across the
    // bottom of the window takes its own height).
    rt::Form& air = rt::the<Form4>();
    EXPECT_NEAR(air.width(), std::max(1000, air.minimumWidth()), 2);
    EXPECT_NEAR(air.height(), std::max(700, air.minimumHeight()), 2);
    EXPECT_GT(air.height(), 600);
    EXPECT_EQ(Value_Of(Written(), "Large Screen"), "No");
    EXPECT_EQ(Value_Of(Written(), "Full Screen"), "Yes");
    Read_With("Large Screen", "Yes");
    EXPECT_EQ(m.Full_Screen_Mode, 1);
}

TEST_F(Screen_Modes, ParameterFileLineStartsAModeOncePerRun) {
    Main& m = Start(1000, 800);  // a run here rescales nothing
    EXPECT_EQ(Value_Of(Written(), "Large Screen"), "No");
    EXPECT_EQ(Value_Of(Written(), "Full Screen"), "No");
    Read_With("Large Screen", "maybe");
    EXPECT_EQ(m.Screen_Scaled, 0) << "only yes starts a mode";
    Read_With("Large Screen", "Yes");
    EXPECT_EQ(m.Screen_Scaled, 1);
    EXPECT_EQ(m.Full_Screen_Mode, 0);
    EXPECT_FALSE(m.LrgScrRes->isEnabled());
    EXPECT_EQ(Value_Of(Written(), "Large Screen"), "Yes");
    Read_With("Full Screen", "Yes");
    EXPECT_EQ(m.Full_Screen_Mode, 0);
}

TEST_F(Screen_Modes, SmallScreenRunRescalesNothingAndEndsTheModes) {
    Main& m = Start(1000, 800);
    ASSERT_TRUE(m.LrgScrRes->isEnabled());
    const QSize main_size = Settled(m);
    const QStringList loaded = Loaded_Names();
    m.Item("LrgScrRes")->trigger();
    EXPECT_EQ(m.Screen_Scaled, 1);
    EXPECT_FALSE(m.LrgScrRes->isEnabled());
    EXPECT_FALSE(m.FullScrRes->isEnabled());
    Expect_Factors(1.0, 1.0, 1.0);
    EXPECT_EQ(Settled(m), main_size);
    EXPECT_EQ(Loaded_Names(), loaded) << "no window is created";
    EXPECT_EQ(m.cursor().shape(), Qt::ArrowCursor);
}

// ------------------------------------------------------------------ resolution message

TEST_F(Screen_Modes, ShowScreenResolutionMessage) {
    const struct {
        int px, py, dpi;
        const char* text;
    } cases[] = {
        {1024, 768, 96, "Screen Resolution: 1024 X 768   <-->   Screen DPI: 96"},
        {1920, 1080, 120, "Screen Resolution: 1920 X 1080   <-->   Screen DPI: 120"},
    };
    for (const auto& c : cases) {
        Reset_Program();
        Main& m = Start(c.px, c.py, c.dpi);
        rt::Script().Start();
        m.Item("ScrRes")->trigger();
        ASSERT_EQ(rt::Script().shown.size(), 1u) << c.text;
        const rt::Shown_Dialog& box = rt::Script().shown[0];
        EXPECT_EQ(box.text, QString::fromLatin1(c.text));
        EXPECT_EQ(box.title, QString());
        EXPECT_EQ(box.style, rt::vbInformation);
        EXPECT_EQ(m.Screen_Scaled, 0) << "showing the resolution scales nothing";
    }
}

}  // namespace

// The main window: start-up texts and defaults, the decimal-comma start, the
// menu tree and its dispatch, the toggles, and the ways out with the save question.
#include <QAction>
#include <QApplication>
#include <QChar>
#include <QClipboard>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <Qt>
#include <gtest/gtest.h>
#include <typeinfo>

#include "app/about_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "engine/compression_gauge_window.h"
#include "engine/displacement_window.h"
#include "runtime/form.h"
#include "runtime/files.h"
#include "test_support.h"
#include "tools/equivalence_window.h"
#include "vehicle/acceleration_window.h"

namespace {

// A start-up in an empty program folder (no parameter file, no marker files).
class Startup : public Fresh_Program_In_Empty_Folder {
protected:
    // The fixture's Start_Program does the real start; this adds a stopped Timer2, so no tick can
    // change the window between two steps of a test. Locale, scripted answers, marker files and
    // command spies have to be in place before the call, because start-up itself reads or runs
    // them.
    Main& Start() {
        Main& m = Start_Program();
        m.Timer2->Set_Enabled(false);  // the animation is driven by hand where a test needs it
        return m;
    }
};

// Replaces a registered menu command for one test and puts the old one back.
class Command_Spy {
public:
    // The initialiser list runs before the body, so old_ holds the command found before the
    // replacement is registered. With the two steps swapped, the destructor would put the counting
    // lambda back instead of the original.
    explicit Command_Spy(const QString& item) : item_(item), old_(Find_Menu_Command(item)) {
        // The lambda keeps a pointer to this object, so the spy has to stay where it was built for
        // as long as its command is registered.
        Register_Menu_Command(item, [this] { ++runs; });
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT, so
    // the counting command cannot outlive the object it points to.
    ~Command_Spy() { Register_Menu_Command(item_, old_); }
    int runs = 0;

private:
    QString item_;
    Menu_Command old_;
};

// Turns a menu level into a list of object names that can be compared in one go. A separator
// becomes "-", so a wrong grouping fails as well as a wrong order. An entry that opens a submenu
// gives just its own name, such as File_Menu; its contents are not followed.
QStringList Names(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return out;
}

}  // namespace

// ------------------------------------------------------------------ start-up texts and defaults

TEST_F(Startup, Texts) {
    Start();
    const QString crlf = QStringLiteral("\r\n");
    // The rows copy their values when the table is built, so it has to stand after Start(). The
    // long texts are put together from the same line break that the CR_LF row checks.
    const struct {
        const char* name;
        QString actual;
        QString expected;
    } cases[] = {
        {"App_Title", Shared.App_Title, "TORVEL-Math-Formula-Calculator"},
        {"CR_LF", Shared.CR_LF, crlf},
        {"Minus_Sign", Shared.Minus_Sign, "-"},
        {"Period", Shared.Period, "."},
        {"Comma", Shared.Comma, ","},
        {"Msg_Metric_Warning", Shared.Msg_Metric_Warning,
         "This form does not have all the metric conversions working at this time." + crlf +
             "Do not do any Calculations with the Metric Switch Checked!"},
        {"Msg_Numbers_Only", Shared.Msg_Numbers_Only, "NOTE: This field only accepts Numbers"},
        {"Msg_One_Decimal", Shared.Msg_One_Decimal,
         "NOTE: This field only accepts Numbers" + crlf + "and one period (Decimal Point)!"},
        {"Msg_One_Decimal_Minus", Shared.Msg_One_Decimal_Minus,
         "NOTE: This field only accepts Numbers" + crlf + "one period (Decimal Point) and one Minus Sign!"},
        {"Msg_Output_Only", Shared.Msg_Output_Only, "NOTE: This field is for Output Only!"},
        {"Msg_Not_Blank", Shared.Msg_Not_Blank, "Note: This field can not be blank."},
        {"Msg_Not_Zero", Shared.Msg_Not_Zero,
         "Note: This field can not be blank and must have a value of other than zero."},
        {"Report_Header", Shared.Report_Header,
         "Press the . key to Write Data to a Disk File Or , key to Print Data Or / key Modified" + crlf + crlf},
        {"Msg_Too_Many_Lines", Shared.Msg_Too_Many_Lines,
         "You could be trying to Generate More Lines than can fit in the Text Box" + crlf + crlf +
             "Note if you save the Data to a File or Print the Data to a Printer all of the Data should be There" +
             crlf},
        {"Version_Text", Shared.Version_Text, "Version: 4.10.3 -- "},
        {"Version_Line", Shared.Version_Line, "TORVEL Version: 4.10.3 -- "},
        {"Report_Trailer", Shared.Report_Trailer,
         "~" + crlf + "TORVEL Version: 4.10.3 -- " + crlf + crlf + "Version: 4.10.3 -- May 09, 2026" + crlf +
             "              Please Press any key to exit this window."},
        {"Report_Text", Shared.Report_Text, QString(58, QChar('_'))},
        {"About Label1", rt::the<Form15>().Label1->Caption(), "Version: 4.10.3 -- May 09, 2026"},
        {"File_Name", Shared.File_Name, rt::App_File("zxqvwu00.prm")},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run names each text
    // that differs.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
    EXPECT_TRUE(rt::Script().shown.empty()) << "no message in a period locale";
}

TEST_F(Startup, Defaults) {
    // The window is kept here because the three Title_ rows read members of Main, while most other
    // rows read Shared.
    Main& m = Start();
    // Whole-number settings are widened to double so that one table serves both kinds; values of
    // this size convert exactly. Some defaults depend on each other: pi / 4 x 4.0 x 4.0 x 3.25 x 8
    // = 326.72564 for Cubic_Inches, and the rolling radius of 12 is half the tire diameter of 24.
    // Change one and the related row needs a look too.
    const struct {
        const char* name;
        double actual;
        double expected;
    } cases[] = {
        {"Bore", Shared.Bore, 4.0},
        {"Stroke", Shared.Stroke, 3.25},
        {"Rod_Length", Shared.Rod_Length, 5.7},
        {"Number_of_Cylinders", Shared.Number_of_Cylinders, 8.0},
        {"Cubic_Inches", Shared.Cubic_Inches, 326.72564},
        {"RPM", Shared.RPM, 6500.0},
        {"Compression_Ratio", Shared.Compression_Ratio, 13.59405},
        {"Dynamic_Compression_Ratio", Shared.Dynamic_Compression_Ratio, 7.432},
        {"Horse_Power", Shared.Horse_Power, 555.0},
        {"Torque", Shared.Torque, 444.0},
        {"MPH", Shared.MPH, 192.453},
        {"Car_Weight", Shared.Car_Weight, 2350.0},
        {"Volumetric_Efficiency", Shared.Volumetric_Efficiency, 0.85},
        {"Peak_Torque_RPM", Shared.Peak_Torque_RPM, 5900.0},
        {"Port_Diameter", Shared.Port_Diameter, 2.25},
        {"Type_Curve", Shared.Type_Curve, 2.0},
        {"Intake_Close", Shared.Intake_Close, 95.5},
        {"Exhaust_Duration", Shared.Exhaust_Duration, 320.0},
        {"Rocker_Arm_Ratio", Shared.Rocker_Arm_Ratio, 1.5},
        {"Exhaust_Rocker_Arm_Ratio", Shared.Exhaust_Rocker_Arm_Ratio, 1.5},
        {"Intake_Lash", Shared.Intake_Lash, 0.024},
        {"Exhaust_Lash", Shared.Exhaust_Lash, 0.03},
        {"Barometric_Pressure", Shared.Barometric_Pressure, 29.92},
        {"Temperature", Shared.Temperature, 59.0},
        {"Humidity", Shared.Humidity, 5.0},
        {"Tire_Diameter", Shared.Tire_Diameter, 24.0},
        {"Tire_Rolling_Radius", Shared.Tire_Rolling_Radius, 12.0},
        {"Rear_Gear_Ratio", Shared.Rear_Gear_Ratio, 4.1},
        {"Primary_Drive", Shared.Primary_Drive, 2.0},
        {"Skid_Pad_Gs", Shared.Skid_Pad_Gs, 1.54321},
        {"Track_BP", Shared.Track_BP, 29.92126},
        {"Converter_Slippage", Shared.Converter_Slippage, 3.25},
        {"Coefficient_of_Drag", Shared.Coefficient_of_Drag, 0.34},
        {"Frontal_Area", Shared.Frontal_Area, 19.4},
        {"Grid_RGB", double(Shared.Grid_RGB), 16777215},
        {"Grid_Color_R", double(Shared.Grid_Color_R), 255},
        {"Grid_Switch", double(Shared.Grid_Switch), 1},
        {"Solid_Switch", double(Shared.Solid_Switch), 1},
        {"Draw_Line_Color", double(Shared.Draw_Line_Color), 99999},
        {"Draw_Line_Width", double(Shared.Draw_Line_Width), 1},
        {"Grid_Lines_X", double(Shared.Grid_Lines_X), 10},
        {"Grid_Lines_Y", double(Shared.Grid_Lines_Y), 10},
        {"Scale_X", Shared.Scale_X, 1.0},
        {"Scale_Font", Shared.Scale_Font, 1.0},
        {"Accel_Count", double(Shared.Accel_Count), 11},
        {"Road_HP_MPH_Count", double(Shared.Road_HP_MPH_Count), 11},
        {"Road_HP_RPM_Count", double(Shared.Road_HP_RPM_Count), 11},
        {"Title_Limit", double(m.Title_Limit), 4400},
        {"Title_Step", double(m.Title_Step), 40},
        {"Title_Threshold", double(m.Title_Threshold), 2200},
        {"Form12.Base_Exponent", rt::the<Form12>().Base_Exponent, 1.0},
    };
    // EXPECT_DOUBLE_EQ allows a difference of 4 units in the last place and no more, so a default
    // written with five decimals must be stored as that literal, not as a freshly computed figure
    // with more digits.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.name;

    // The torque table runs 5000 to 10000 RPM; both time columns hold the same values.
    for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(Shared.Accel_RPM[i], 5000 + 500 * i) << i;
    // Spot checks inside the tables: index 5 is the 7500 RPM row, as 5000 + 500 x 5 = 7500.
    EXPECT_DOUBLE_EQ(Shared.Accel_Torque[5], 840);
    EXPECT_DOUBLE_EQ(Shared.Road_HP_RPM[4], 3068.3);
    EXPECT_DOUBLE_EQ(Shared.Road_HP_MPH[10], 42.05);
    EXPECT_EQ(Shared.Road_HP_MPH_Time, Shared.Road_HP_RPM_Time);
    // The filled rows have indexes 0 to 10, matching Accel_Count of 11, so index 11 is the first
    // slot after them and has to read as zero.
    EXPECT_DOUBLE_EQ(Shared.Accel_RPM[11], 0.0);
    EXPECT_DOUBLE_EQ(Shared.Accel_Fuel[0], 0.0);

    // Five gear ratios; the other gears are empty and read as 0.
    const double gears[5] = {3.25, 2.25, 1.25, 1.0, 0.87};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(Shared.Trans_Ratios[i].To_Double(), gears[i]);
    // Both checks are needed: a zero from To_Double() alone could not tell an empty gear from one
    // in which 0 was entered. The loop reaches index 18, so the table must have at least 19 slots.
    for (int i = 5; i <= 18; ++i) {
        EXPECT_TRUE(Shared.Trans_Ratios[i].Is_Empty()) << i;
        EXPECT_DOUBLE_EQ(Shared.Trans_Ratios[i].To_Double(), 0.0);
    }
    // Filling in the defaults must not count as a change by the user; otherwise leaving right
    // after a start would bring up the save question.
    EXPECT_EQ(Shared.Data_Modified, 0);
    EXPECT_EQ(Shared.Program_Exiting, 0);
    EXPECT_EQ(Shared.Decimal_Comma, 0);
    // The resolution depends on the screen the test runs on, so no fixed number can be expected,
    // just a positive one.
    EXPECT_GT(Shared.Screen_DPI, 0);
}

TEST_F(Startup, WindowsAndListsAfterStartup) {
    Main& m = Start();
    // The names are collected before the test asks for Form10 below, and sorted because the order
    // of loading is not what is checked.
    QStringList loaded;
    for (rt::Form* f : rt::Loaded_Forms()) loaded << f->Name();
    loaded.sort();
    EXPECT_EQ(loaded, (QStringList{"Form15", "Main"}));
    // The equivalence charts and the compression gauge take their start-up
    // settings when they are first opened; the acceleration window is created
    // then too.
    EXPECT_TRUE(rt::Has_Deferred(typeid(Form10)));
    // The pending settings are checked while nothing in this test has yet asked for these forms;
    // the Form10 checks further down then read the values that result.
    EXPECT_TRUE(rt::Has_Deferred(typeid(Form12)));
    // One comparison covers both directions: the main window must be visible, and another loaded
    // form must not be.
    for (rt::Form* f : rt::Loaded_Forms()) EXPECT_EQ(f->isVisible(), f == &m) << f->Name().toStdString();
    EXPECT_EQ(m.windowTitle(), "TORVEL-Math-Formula-Calculator");
    EXPECT_EQ(rt::the<Form10>().Chart_Box_Top(), 30);
    EXPECT_EQ(rt::the<Form10>().Chart_Box_Height(), 7900);
    EXPECT_FALSE(m.Image2->Picture().isNull()) << "the About window's logo";

    auto items = [](rt::ComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->ListCount(); ++i) out << c->List(i);
        return out;
    };
    // These lists are reached through calls, not plain members, because their panels are not built
    // at start; the next test shows Combo3 and Combo6 among the late names.
    EXPECT_EQ(items(m.Combo3()), (QStringList{"0 - Left", "1 - Right", "2 - Center (Default)"}));
    EXPECT_EQ(items(m.Combo4()), (QStringList{"0 - None", "1 - 3d Fixed (Default)"}));
    EXPECT_EQ(items(m.Combo5()), (QStringList{"0 - Flat", "1 - 3d Fixed (Default)"}));
    EXPECT_EQ(items(m.Combo6()),
              (QStringList{"white", "black", "green", "blue", "cyan", "red", "magenta", "yellow", "brown", "dark gray",
                           "dark green", "dark red", "light gray", "light green", "light yellow", "orange"}));
    EXPECT_EQ(m.Data_Cleared, 0);
    EXPECT_FALSE(m.Metric_Mode);
    EXPECT_EQ(m.Convert_Mode, 0);
    // isHidden() looks at the panel's own state. isVisible() would also be false merely because a
    // parent is not shown, which would prove less.
    EXPECT_TRUE(m.Graph_Options_Panel->isHidden());
    EXPECT_TRUE(m.Frame95->isHidden());
}

// The panels that wait for their menu item are not built at start. Every name on
// them is known as one that is built later, so a look-up of any builds them; the
// stack of the second column then holds them in their places, all hidden.
TEST_F(Startup, PanelsThatWaitForTheirMenuItemAreBuiltOnFirstNeed) {
    // Walks the whole tree below the window, since findChildren is recursive, and leaves out
    // unnamed objects. Returning a set lets two snapshots be subtracted to find what was added
    // between them.
    const auto names = [](const QWidget& w) {
        QSet<QString> out;
        // Qt's own parts of a control ("qt_...") are no controls of the window.
        for (const QObject* o : w.findChildren<QObject*>())
            if (!o->objectName().isEmpty() && !o->objectName().startsWith("qt_")) out.insert(o->objectName());
        return out;
    };
    // A pointer and not a reference, because the test starts the program a second time and has to
    // point at the new window.
    Main* m = &Start();
    EXPECT_TRUE(m->Has_Unbuilt_Parts());
    // The snapshot is taken before Build_Deferred() and Frame96 is sought in the snapshot. Looking
    // the control up in the window instead would build the panels and spoil the comparison.
    const QSet<QString> before = names(*m);
    EXPECT_FALSE(before.contains("Frame96"));
    m->Build_Deferred();
    EXPECT_FALSE(m->Has_Unbuilt_Parts());
    const QSet<QString> added = names(*m) - before;
    // Stops here on an empty set, because the loop over the added names after the restart would
    // then pass without checking anything.
    ASSERT_FALSE(added.isEmpty());
    for (const char* n : {"Combo3", "Combo6", "Frame8", "Frame8_Fields", "Frame9", "Frame13", "Frame96", "Text94"})
        EXPECT_TRUE(added.contains(n)) << n;

    const auto* stack = m->findChild<QWidget*>("Main_Panels");
    ASSERT_NE(stack, nullptr);
    QStringList order;
    // A layout item that holds no widget, such as a spacer, gives a null pointer and is passed
    // over, so the list contains panels alone.
    for (int i = 0; i < stack->layout()->count(); ++i)
        if (QWidget* w = stack->layout()->itemAt(i)->widget()) {
            order << w->objectName();
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        }
    // The late panels Frame8, Frame13, Frame9 and Frame96 sit among the others, so a place in the
    // stack does not follow from the time of building.
    EXPECT_EQ(order, (QStringList{"Frame95", "Frame8", "Graph_Options_Panel", "Frame13", "Frame9", "Frame96"}));

    // The first window has its panels built by now, so a fresh program is needed to ask about
    // names that are still waiting. The old pointer must not be used after the reset.
    Reset_Program();
    m = &Start();
    for (const QString& n : added) EXPECT_TRUE(m->Builds_Later(n)) << n.toStdString();
    // The counter-example: a name that is not waiting has to be refused, or the loop above would
    // also pass with a function that says yes to any name.
    EXPECT_FALSE(m->Builds_Later("Label8"));
    // This look-up by name is the sole trigger in the second program. The last check then shows
    // that asking for a single control builds the waiting parts together, not just the panel it
    // sits on.
    auto* tape = rt::Control<rt::TextBox>(m, "Text18");
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->Text(), "6.75");
    EXPECT_FALSE(m->Has_Unbuilt_Parts());
}

TEST_F(Startup, DecimalCommaLocale) {
    // Both separators are swapped before the start, because start-up reads the locale to choose
    // its texts and to decide on the message. The group sign moves to the period so that the two
    // stay different.
    rt::Locale().Decimal = QChar(',');
    rt::Locale().Group = QChar('.');
    // The answer is queued ahead because the box appears inside Start(), before the test gets
    // control back.
    rt::Script().Answer(rt::vbOK);
    Start();
    // An ASSERT, since the next line takes the first element and must not run on an empty list.
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    const rt::Shown_Dialog& box = rt::Script().shown[0];
    EXPECT_EQ(box.text, "Program Set for Decimal Point to be >>,<< [Comma] ");
    EXPECT_EQ(box.title, "TORVEL-Math-Formula-Calculator");
    EXPECT_EQ(box.style, rt::vbInformation);
    EXPECT_EQ(Shared.Decimal_Comma, 1);
    EXPECT_TRUE(Shared.Msg_One_Decimal.endsWith("and one comma (Decimal Point)!"));
    EXPECT_EQ(Shared.Msg_One_Decimal_Minus,
              "NOTE: This field only accepts Numbers\r\none comma (Decimal Point) and one Minus Sign!");
}

// A start under a comma locale: a point typed into a box, by the main key, by
// the keypad's key or in a paste, goes in as the comma, and the figure is the
// one typed (Bore 4.5, not 45).
TEST_F(Startup, DecimalCommaLocaleTakesATypedPointAsTheComma) {
    rt::Locale().Decimal = QChar(',');
    rt::Locale().Group = QChar('.');
    rt::Script().Answer(rt::vbOK);
    Start();
    ASSERT_EQ(Shared.Decimal_Comma, 1);
    ASSERT_TRUE(Run_Menu_Command("CubicInch"));
    Form1& ci = rt::the<Form1>();
    // An unscoped enum prints as its number in a failure message: 0 is the main key, 1 the keypad,
    // 2 the paste.
    enum How { Main_Key, Keypad, Paste };
    for (const How how : {Main_Key, Keypad, Paste}) {
        // Starts a new script for this round. The start-up message about the comma is still on
        // record in the first round and would fail the check for no messages below.
        rt::Script().Start();
        // The box is emptied so that the next entry cannot be appended to the text left by the
        // round before.
        ci.Text1->setText(QString());
        if (how == Paste) {
            QApplication::clipboard()->setText(QStringLiteral("4.5"));
            ci.Text1->Paste_Filtered();
        } else {
            QTest::keyClick(ci.Text1, Qt::Key_4);
            // The two typed rounds send the same key code and differ just in the keypad modifier,
            // so the box has to handle the point under both.
            QTest::keyClick(ci.Text1, Qt::Key_Period, how == Keypad ? Qt::KeypadModifier : Qt::NoModifier);
            QTest::keyClick(ci.Text1, Qt::Key_5);
        }
        EXPECT_EQ(ci.Text1->Text(), "4,5") << how;
        EXPECT_TRUE(rt::Script().shown.empty()) << how;
        // Pressing the button carries the text into Shared.Bore and works out the displacement;
        // stroke 3.25 and 8 cylinders are still the start-up defaults.
        ci.Command1->Press();
        EXPECT_DOUBLE_EQ(Shared.Bore, 4.5) << how;
        // pi / 4 x 4.5 x 4.5 x 3.25 x 8 = 413.51213 cubic inches
        EXPECT_TRUE(ci.Text6->Text().startsWith("413,512")) << how << " " << ci.Text6->Text().toStdString();
    }
}

TEST_F(Startup, MarkerFilesRunTheScreenModesLargeFirst) {
    // One shared list records the order of the two commands, which the separate counts of two
    // Command_Spy objects could not show.
    QStringList order;
    Menu_Command old_large = Find_Menu_Command("LrgScrRes"), old_full = Find_Menu_Command("FullScrRes");
    Register_Menu_Command("LrgScrRes", [&] { order << "large"; });
    Register_Menu_Command("FullScrRes", [&] { order << "full"; });
    // The marker files are created empty and before the start, so their presence alone has to be
    // enough. Each file is closed as its QFile goes out of scope at the end of the round.
    for (const char* marker : {"torvel.lrg", "torvel.ful"}) {
        QFile f(rt::App_File(marker));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Start();
    // The old commands go back before the checks, as the recording lambdas refer to a local list
    // that ends with this test.
    Register_Menu_Command("LrgScrRes", old_large);
    Register_Menu_Command("FullScrRes", old_full);
    EXPECT_EQ(order, (QStringList{"large", "full"}));
    EXPECT_EQ(Shared.File_Name, rt::App_File("zxqvwu00.prm")) << "the parameter file's path after start-up";
}

TEST_F(Startup, NoMarkerFilesNoScreenMode) {
    // Both spies must exist before Start(), because the screen modes would run during start-up.
    Command_Spy large("LrgScrRes"), full("FullScrRes");
    Start();
    // Counts cannot be negative, so a sum of zero means neither command ran.
    EXPECT_EQ(large.runs + full.runs, 0);
}

// ------------------------------------------------------------------ the menu tree

TEST_F(Startup, MenuBarInOrder) {
    Main& m = Start();
    EXPECT_EQ(Names(m.Menu_Bar()->actions()),
              (QStringList{"File_Menu", "CubicInch", "CompRatio", "ET_MPH", "CAM_INFO", "CompGauge", "Blowers",
                           "AIRFUEL", "SRKEXH", "GEAR", "ACCELERATION", "CHASSIS", "SPRINGS", "WEATHER", "GRAPHER",
                           "SRKVAL", "UNIT", "EQUIV", "About", "Nitrous", "Tools_Menu", "Cam_Gen"}));
    // Submenu() takes the name without the ending: "File" here is the menu behind the item
    // File_Menu.
    EXPECT_EQ(Names(m.Submenu("File")->actions()),
              (QStringList{"Graph", "Help_Menu", "User_GUI_Menu", "-", "Print_Menu", "Printer", "Print_CI",
                           "Print_Head_Location", "-", "Read", "Write", "Notes", "-", "Trans_Menu",
                           "CoeffDrag_FrontalArea_Menu", "Engine_Spec_Menu", "-", "LrgScrRes", "FullScrRes", "ScrRes",
                           "-", "Clear", "Metric", "-", "Co_Name", "Load_Co_Name", "Exit"}));
    EXPECT_EQ(Names(m.Submenu("Print")->actions()),
              (QStringList{"Print1", "Print1CR", "Print3", "Print2", "Print12", "Print14", "Print4", "Print11", "Print5",
                           "Print13", "Print6", "Print16", "Print7", "Print18", "Print9", "Print10", "Print17",
                           "Print33", "Print15", "Print8"}));
    EXPECT_EQ(Names(m.Submenu("Trans")->actions()),
              (QStringList{"Automatic", "Automatic_GM", "-", "Quaife", "-", "Stick34", "Stick56", "-", "Tremec", "-",
                           "Motorc"}));
    EXPECT_EQ(Names(m.Submenu("Engine_Spec")->actions()),
              (QStringList{"Engine_American_Menu", "Engine_Foreign_Menu", "Engine_Motorcycle_Menu", "AirCraft",
                           "User_BSR"}));
    EXPECT_EQ(Names(m.Submenu("Engine_American")->actions()),
              (QStringList{"AMC", "Buick", "Cadillac", "Engine_Chevy_Menu", "Engine_Chrysler_Menu", "Cummins",
                           "Engine_Ford_Menu", "Olds", "Packard", "Pontiac", "Studebaker"}));
    EXPECT_EQ(Names(m.Submenu("Engine_Motorcycle")->actions()),
              (QStringList{"Arctic_Cat", "BMWW", "Harley_Davidson", "Hondaa", "Kawasaki", "Ski_Doo", "Suzuki", "Yamaha",
                           "Motor_Other"}));
    EXPECT_EQ(Names(m.Submenu("Tools")->actions()),
              (QStringList{"CMM_Inches_MM", "CMM_MM_Inches", "Mod_Lift", "Mod_Lift2", "Cx_File", "S96_File", "-",
                           "CheckT", "CheckT_All", "CheckT_All_AB", "CheckT_All_AFR", "CheckH", "CheckTORVEL", "-",
                           "CheckCQU", "CheckAxis", "-", "Timing_Tape"}));

    // A sample of captions, including the two switches in their OFF state. In Qt an ampersand
    // marks the next letter as the keyboard shortcut, so it is part of the expected text.
    const struct {
        const char* item;
        const char* caption;
    } captions[] = {
        {"Graph", "&Graph / Draw Options"},       {"Print_CI", "Print Company Info Multi Page -- Is OFF"},
        {"Metric", "Metric Mode -- Is OFF"},      {"Exit", "E&xit"},
        {"CubicInch", "&CI"},                     {"SRKVAL", "2-S Port &Timing"},
        {"Cam_Gen", "Generate Cam File"},         {"AMC", "AMC - Jeep - Ramble"},
        {"Print1CR", "C&R"},                      {"Cx_File", "Convert Cam Dr C\"x\" file to a CMM File / Format"},
        {"QuitColor", "Select Background Color of Quit / Done Buttons"},
    };
    for (const auto& c : captions) {
        QAction* a = m.Item(c.item);
        // Ends the test at a missing item, because the next line would otherwise call through a
        // null pointer.
        ASSERT_NE(a, nullptr) << c.item;
        EXPECT_EQ(a->text(), c.caption) << c.item;
    }
    EXPECT_TRUE(m.Item("ScrRes")->isEnabled());
}

TEST_F(Startup, ItemsOfOtherSubsystemsRunTheirRegisteredCommand) {
    Main& m = Start();
    // The sample takes items from the bar itself and from the File, Engine_American, Print and
    // Tools menus. The spy lives for one round, so the real command is back before the next item
    // is tried.
    for (const char* item : {"CubicInch", "Read", "AMC", "Print8", "Timing_Tape", "Cam_Gen"}) {
        Command_Spy spy(item);
        // The spy is registered after the window was built, so this passes only if the item finds
        // its command when triggered, not when the menu is made. trigger() returns after the
        // handler has run, so the count can be read at once.
        m.Item(item)->trigger();
        EXPECT_EQ(spy.runs, 1) << item;
    }
}

// ------------------------------------------------------------------ toggles

TEST_F(Startup, MetricAndCompanyHeaderToggles) {
    Main& m = Start();
    // Each switch is triggered twice to show that state and caption change together in both
    // directions.
    m.Item("Metric")->trigger();
    EXPECT_TRUE(m.Metric_Mode);
    EXPECT_EQ(m.Metric->text(), "Metric Mode -- Is ON");
    m.Item("Metric")->trigger();
    EXPECT_FALSE(m.Metric_Mode);
    EXPECT_EQ(m.Metric->text(), "Metric Mode -- Is OFF");

    m.Item("Print_CI")->trigger();
    EXPECT_EQ(Shared.Print_Heads, 1);
    EXPECT_EQ(m.Print_CI->text(), "Print Company Info Multi Page -- Is ON");
    m.Item("Print_CI")->trigger();
    EXPECT_EQ(Shared.Print_Heads, 0);
    EXPECT_EQ(m.Print_CI->text(), "Print Company Info Multi Page -- Is OFF");

    m.Item("Print_Head_Location")->trigger();
    EXPECT_FALSE(m.Frame95->isHidden());
    // A choice is made while the panel is open, so that the closing button can be shown to hide
    // the panel without resetting it.
    m.Option4[2]->Set_Value(true);
    m.Exit_Sel_Co_Name->Press();
    EXPECT_TRUE(m.Frame95->isHidden());
    EXPECT_TRUE(m.Option4[2]->Value()) << "the choice stays";
}

TEST_F(Startup, MinimisingClearsIgnoreDataModified) {
    Main& m = Start();
    Shared.Ignore_Data_Modified = 1;
    m.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(Shared.Ignore_Data_Modified, 1) << "other resizes do nothing";
    m.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(Shared.Ignore_Data_Modified, 0);
}

// ------------------------------------------------------------------ leaving the program

TEST_F(Startup, ExitWithNothingTypedAsksNothing) {
    Main& m = Start();
    // Start() had switched the timer off; it has to run here, or finding it stopped after the exit
    // would prove nothing.
    m.Timer2->Set_Enabled(true);
    // A QPointer turns null when its object is destroyed. The timer may go together with the
    // window, and in that case the check below is skipped instead of reading freed memory.
    QPointer<rt::Timer> timer = m.Timer2;
    m.Item("Exit")->trigger();
    EXPECT_TRUE(rt::Script().shown.empty());
    EXPECT_EQ(Shared.Program_Exiting, 1);
    EXPECT_TRUE(rt::Loaded_Forms().empty());
    if (timer) {
        EXPECT_FALSE(timer->Enabled()) << "the animation is stopped before the main window goes";
    }
}

TEST_F(Startup, ExitCancelStaysAndAsksAgain) {
    Main& m = Start();
    // Setting the flag by hand stands in for typed input; it is what makes the exit ask.
    Shared.Data_Modified = 1;
    rt::Script().Answer(rt::vbCancel);
    m.Item("Exit")->trigger();
    ASSERT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(rt::Script().shown[0].text, "Do you want to Save Your Data before Exiting TORVEL?");
    EXPECT_EQ(rt::Script().shown[0].title, "TORVEL");
    EXPECT_EQ(rt::Script().shown[0].style, rt::vbYesNoCancel);
    EXPECT_EQ(Shared.Program_Exiting, 0);
    // A cancelled exit must leave Exit_Asked cleared, so that the next attempt puts the question
    // again, as the second half of the test shows.
    EXPECT_FALSE(m.Exit_Asked);
    EXPECT_EQ(rt::Loaded_Forms().size(), 2u);

    rt::Script().Answer(rt::vbNo);
    m.Item("Exit")->trigger();
    // The record of shown boxes was not reset in between, so two means one question for each
    // attempt.
    EXPECT_EQ(rt::Script().shown.size(), 2u) << "asked again";
    EXPECT_TRUE(rt::Loaded_Forms().empty());
}

TEST_F(Startup, TitleBarCloseAnswerNoAsksOnce) {
    Main& m = Start();
    Shared.Data_Modified = 1;
    rt::Script().Answer(rt::vbNo);
    m.close();
    // Exactly one: closing the windows as part of the exit must not bring the question up a second
    // time.
    EXPECT_EQ(rt::Script().shown.size(), 1u);
    EXPECT_EQ(Shared.Program_Exiting, 1);
    EXPECT_TRUE(rt::Loaded_Forms().empty());
}

TEST_F(Startup, TitleBarCloseCancelThenExitAsksAgain) {
    Main& m = Start();
    Shared.Data_Modified = 1;
    rt::Script().Answer(rt::vbCancel);
    m.close();
    // Confirms that the window survived the cancelled close, since m is used again from here on.
    EXPECT_TRUE(rt::Is_Loaded<Main>());
    EXPECT_FALSE(m.Exit_Asked);
    EXPECT_EQ(Shared.Program_Exiting, 0);
    rt::Script().Answer(rt::vbNo);
    // The second attempt goes by the other way out, which shows that a cancelled title-bar close
    // leaves nothing behind that would silence the question in Exit_Click().
    m.Exit_Click();
    EXPECT_EQ(rt::Script().shown.size(), 2u);
    EXPECT_TRUE(rt::Loaded_Forms().empty());
}

// Yes whose save does not happen (the file dialog cancelled): the program stays
// open, so nothing typed is lost.
TEST_F(Startup, ExitYesWithCancelledSaveStaysOpen) {
    Main& m = Start();
    Shared.Data_Modified = 1;
    // One answer for the question and none for the file dialog that follows;
    // ExitYesWithSavedFileEnds queues a path as well.
    rt::Script().Answer(rt::vbYes);
    m.Exit_Click();
    EXPECT_EQ(rt::Script().shown[0].text, "Do you want to Save Your Data before Exiting TORVEL?");
    EXPECT_TRUE(rt::Is_Loaded<Main>());
    EXPECT_EQ(Shared.Program_Exiting, 0);
    EXPECT_FALSE(m.Exit_Asked);
}

TEST_F(Startup, ExitEndsTheEventLoop) {
    Main& m = Start();
    bool timed_out = false;
    // A zero delay fires once the event loop is running, so the exit happens inside exec() as it
    // would for a user. Triggered before exec(), it would not test that the running loop ends.
    QTimer::singleShot(0, &m, [&m] { m.Item("Exit")->trigger(); });
    QTimer guard;  // ends the loop should the exit not
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [&] {
        timed_out = true;
        qApp->quit();
    });
    guard.start(5000);
    qApp->exec();
    // exec() returns in either case; this flag tells an exit that ended the loop from the
    // five-second guard that had to.
    EXPECT_FALSE(timed_out);
    EXPECT_TRUE(rt::Loaded_Forms().empty());
}

TEST_F(Startup, ExitYesWithSavedFileEnds) {
    Main& m = Start();
    Shared.Data_Modified = 1;
    const QString saved = dir.filePath("saved.prm");
    // The answers are used in the order in which the boxes appear: Yes for the save question, then
    // the path for the file dialog.
    rt::Script().Answer(rt::vbYes);
    rt::Script().Answer(saved);
    m.Exit_Click();
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(Shared.Program_Exiting, 1);
    EXPECT_TRUE(rt::Loaded_Forms().empty());
}

// The default parameter file is read at the end of start-up; the values it
// holds replace their defaults, the rest keep them, and nothing counts as typed.
TEST_F(Startup, DefaultParameterFileIsRead) {
    {
        // The inner block closes the file, and so writes it out, before Start() reads it.
        QFile f(rt::App_File("zxqvwu00.prm"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Bore = 4.125\r\n");
    }
    Start();
    EXPECT_DOUBLE_EQ(Shared.Bore, 4.125);
    // Stroke is not in the file, so it shows that a missing entry keeps its default, while Bore
    // changes from 4.0 to 4.125.
    EXPECT_DOUBLE_EQ(Shared.Stroke, 3.25);
    EXPECT_EQ(Shared.Accel_Count, 11) << "no torque table in the file";
    EXPECT_EQ(Shared.Data_Modified, 0);
    EXPECT_EQ(Shared.File_Name, rt::App_File("zxqvwu00.prm"));
    QFile again(rt::App_File("zxqvwu00.prm"));
    // Opening with WriteOnly empties the file, so this has to come after the checks on the values
    // read from it.
    EXPECT_TRUE(again.open(QIODevice::WriteOnly)) << "not held open";
}

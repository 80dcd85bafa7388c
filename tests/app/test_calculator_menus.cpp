/*
 * Runs the main menu's commands by name and checks what each leaves behind: the window shown, its
 * boxes filled from the program's shared values, the screenshot key, the metric switch and the
 * state of the grapher's button. Most tests set a field of Shared or the main window's metric
 * mode, call Run_Menu_Command, then look up the window among the loaded ones or through rt::the,
 * which creates it when it is not there. Shared and the windows last through a whole test, so the
 * order of commands matters. Message boxes are read from rt::Script, which is started anew
 * wherever a count must begin at zero.
 */
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "airflow/air_fuel_window.h"
#include "app/about_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "grapher/grapher_window.h"
#include "poweradders/blower_window.h"
#include "runtime/files.h"
#include "test_support.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/et_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/gear_window.h"
#include "vehicle/springs_window.h"
#include "poweradders/nitrous_window.h"
#include "tools/unit_conversion_window.h"

namespace {

// A box of a loaded window by its name; "Text2(3)" is element 3 of an array.
rt::TextBox* Box_Of(const QString& form, const QString& box) {
    // Only loaded windows are searched, so the command that opens a window has to run before its
    // boxes can be found.
    for (rt::Form* f : rt::Loaded_Forms()) {
        if (f->Name() != form) continue;
        QString name = box;
        int index = -1;
        if (box.endsWith(')')) {
            const int open = int(box.indexOf('('));
            name = box.left(open);
            // For "Text2(3)" the bracket is at 5 and the length is 8, so the name is the first 5
            // characters, "Text2", and the index is the 8 - 5 - 2 = 1 character from position 6,
            // "3".
            index = box.mid(open + 1, box.size() - open - 2).toInt();
        }
        // The elements of an array share one object name and are told apart by Index. Without
        // brackets the index stays -1 and the first box of that name is taken.
        for (rt::TextBox* b : f->findChildren<rt::TextBox*>(name))
            if (index < 0 || b->Index == index) return b;
    }
    // Null stands for both a window not loaded and a box not found; a test that goes on to use the
    // result should assert on it to name the failing row.
    return nullptr;
}

// Finds a window without creating it, as rt::the would, so a null result shows that the command
// did not load it.
rt::Form* Form_Named(const QString& name) {
    for (rt::Form* f : rt::Loaded_Forms())
        if (f->Name() == name) return f;
    return nullptr;
}

}  // namespace

// Starts the program in an empty folder for each test, so that no files of an earlier run are
// found there.
class Calculator_Menus : public Fresh_Program_In_Empty_Folder {
protected:
    void SetUp() override {
        Fresh_Program_In_Empty_Folder::SetUp();
        Start_Program();
        // Begins the record of message boxes after start-up, so that whatever the start showed is
        // not counted against a command.
        rt::Script().Start();
    }
};

// One box that a command fills: the shared value is set to Value before the
// command runs, and the box must then show Expected, the value through the
// command's formatter, or the box's own format where its window declares one that
// its buttons write. The values tell the formatters apart: 1234.56789 gives
// "1234.567" (Fmt_Max8, cut to 8 characters), "1234.5679" (Fmt_Value), "1235"
// (Fmt_F0), "1234.56789" (Fmt_F5) and "1234.57" (Fmt_P2); 0.0625 gives
// "0.062500000" (Fmt_Max11).
struct Prefill {
    // The name given to Run_Menu_Command.
    const char* item;
    const char* form;
    const char* box;
    // A pointer to a member of Shared_Values, so one loop can set a different field for each row.
    // It can name fields of type double only.
    double Shared_Values::*value;
    // Used only in the text of a failure; the formatter itself is checked through the expected
    // text.
    const char* formatter;
    double set;
    const char* expected;
};

// The digits after the point separate cutting from rounding: eight characters cut give 1234.567,
// while rounding to three decimals gives 1234.568, as the Intake_Close box of Form12 expects.
constexpr double V = 1234.56789;
// A small figure for the pin offset boxes, which show eleven characters: 0.0625 filled with zeros
// is "0.062500000", where eight characters would give a shorter text.
constexpr double Pin = 0.0625;

using S = Shared_Values;
// Each row stands for one box, so a command is run once for each of its rows. Several boxes may
// show one shared value: Text52 and Text64 of Form4 both take Bore, and the second is tried with
// 4.03 to show that short figures are not padded. The curve type gets small whole numbers, 3 and
// 7, in place of V.
const Prefill Prefills[] = {
    {"CubicInch", "Form1", "Text32", &S::Wrist_Pin_Offset, "Fmt_Max11", Pin, "0.062500000"},
    {"CubicInch", "Form1", "Text1", &S::Bore, "Fmt_Max8", V, "1234.567"},
    {"CubicInch", "Form1", "Text3", &S::Stroke, "Fmt_Max8", V, "1234.567"},
    {"CubicInch", "Form1", "Text4", &S::Rod_Length, "Fmt_Max8", V, "1234.567"},
    {"CubicInch", "Form1", "Text2", &S::Number_of_Cylinders, "Fmt_F0", V, "1235"},
    {"CubicInch", "Form1", "Text5", &S::RPM, "Fmt_F0", V, "1235"},
    {"CubicInch", "Form1", "Text6", &S::Cubic_Inches, "Fmt_Max8", 12345.6789, "12345.67"},
    {"CubicInch", "Form1", "Text27", &S::Horse_Power, "Fmt_Max8", V, "1234.567"},
    {"CubicInch", "Form1", "Text10", &S::Deck_Clearance, "Fmt_Max8", V, "1234.567"},
    {"CubicInch", "Form1", "Text28", &S::Horse_Power_Increase, "Fmt_Max8 of HP Increase", V, "1234.567"},
    {"CubicInch", "Form1", "Text20", &S::Port_Diameter, "Fmt_Max8", V, "1234.567"},
    {"CubicInch", "Form1", "Text21", &S::Volumetric_Efficiency, "Fmt_Max8", V, "1234.567"},
    {"CubicInch", "Form1", "Text22", &S::Compression_Ratio, "Fmt_Max8", V, "1234.567"},

    {"CompRatio", "Form1CR", "Text1", &S::Bore, "Fmt_Max8", V, "1234.567"},
    {"CompRatio", "Form1CR", "Text3", &S::Stroke, "Fmt_Max8", V, "1234.567"},
    {"CompRatio", "Form1CR", "Text17", &S::Compression_Ratio, "Fmt_Max8", V, "1234.567"},
    {"CompRatio", "Form1CR", "Text27", &S::Horse_Power, "Fmt_Max8", V, "1234.567"},
    {"CompRatio", "Form1CR", "Text10", &S::Deck_Clearance, "Fmt_Max8", V, "1234.567"},
    {"CompRatio", "Form1CR", "Text28", &S::Horse_Power_Increase, "Fmt_Max8 of HP Increase", V, "1234.567"},

    {"ET_MPH", "Form3", "Text2", &S::Car_Weight, "Fmt_Value", V, "1234.5679"},
    {"ET_MPH", "Form3", "Text3", &S::MPH, "Fmt_Value", V, "1234.5679"},
    {"ET_MPH", "Form3", "Text11", &S::RPM, "Fmt_F0", V, "1235"},
    {"ET_MPH", "Form3", "Text16", &S::Type_Curve, "Fmt_F0", 3, "3"},
    {"ET_MPH", "Form3", "Text12", &S::Torque, "Fmt_Value", V, "1234.5679"},
    {"ET_MPH", "Form3", "Text15", &S::Cubic_Inches, "Fmt_Value", V, "1234.5679"},
    {"ET_MPH", "Form3", "Text5", &S::Horse_Power, "Fmt_Value", V, "1234.5679"},
    {"ET_MPH", "Form3", "Text26", &S::Converter_Slippage, "Fmt_Value", 3.25, "3.25"},
    {"ET_MPH", "Form3", "Text6", &S::Horse_Power_Increase, "Fmt_Value", V, "1234.5679"},

    {"CAM_INFO", "Form2", "Text2", &S::Intake_Close, "Fmt_Value", V, "1234.5679"},
    {"CAM_INFO", "Form2", "Text9", &S::Exhaust_Duration, "Fmt_Value", V, "1234.5679"},
    {"CAM_INFO", "Form2", "Text15", &S::Compression_Ratio, "Fmt_Value", V, "1234.5679"},
    {"CAM_INFO", "Form2", "Text17", &S::RPM, "Fmt_F0", V, "1235"},
    {"CAM_INFO", "Form2", "Text18", &S::Cubic_Inches, "Fmt_Value", V, "1234.5679"},
    {"CAM_INFO", "Form2", "Text19", &S::Number_of_Cylinders, "Fmt_F0", V, "1235"},
    {"CAM_INFO", "Form2", "Text14", &S::Rocker_Arm_Ratio, "Fmt_Value", V, "1234.5679"},
    {"CAM_INFO", "Form2", "Text22", &S::Exhaust_Rocker_Arm_Ratio, "Fmt_Value", V, "1234.5679"},
    {"CAM_INFO", "Form2", "Text23", &S::Intake_Lash, "Fmt_Value", 0.024, "0.024"},
    {"CAM_INFO", "Form2", "Text24", &S::Exhaust_Lash, "Fmt_Value", V, "1234.5679"},

    {"CompGauge", "Form12", "Text1", &S::Bore, "Fmt_Max8", V, "1234.567"},
    {"CompGauge", "Form12", "Text3", &S::Stroke, "Fmt_Max8", V, "1234.567"},
    {"CompGauge", "Form12", "Text4", &S::Rod_Length, "Fmt_Max8", V, "1234.567"},
    {"CompGauge", "Form12", "Text17", &S::Compression_Ratio, "Fmt_Max8", V, "1234.567"},
    {"CompGauge", "Form12", "Text36", &S::Intake_Close, "Fmt_Intake_Close of Intake Close DCR", V, "1234.568"},
    {"CompGauge", "Form12", "Text31", &S::Temperature, "Fmt_Max8", V, "1234.567"},
    {"CompGauge", "Form12", "Text32", &S::Humidity, "Fmt_Max8", V, "1234.567"},
    {"CompGauge", "Form12", "Text30", &S::Barometric_Pressure, "Fmt_Max8", V, "1234.567"},
    {"CompGauge", "Form12", "Text45", &S::Dynamic_Compression_Ratio, "Fmt_Max8", V, "1234.567"},
    {"CompGauge", "Form12", "Text22", &S::Wrist_Pin_Offset, "Fmt_Max11", Pin, "0.062500000"},

    {"Blowers", "Form14", "Text18", &S::Cubic_Inches, "Fmt_Max8", V, "1234.567"},
    {"Blowers", "Form14", "Text11", &S::RPM, "Fmt_F0", V, "1235"},
    {"Blowers", "Form14", "Text5", &S::Horse_Power, "Fmt_Max8", V, "1234.567"},
    {"Blowers", "Form14", "Text19", &S::Volumetric_Efficiency, "Fmt_Max8", V, "1234.567"},
    {"Blowers", "Form14", "Text4", &S::Blower_Pressure, "Fmt_Max8", V, "1234.567"},
    {"Blowers", "Form14", "Text17", &S::Compression_Ratio, "Fmt_Max8", V, "1234.567"},
    {"Blowers", "Form14", "Text12", &S::Temperature, "Fmt_Max8", V, "1234.567"},
    {"Blowers", "Form14", "Text30", &S::Barometric_Pressure, "Fmt_Max8", V, "1234.567"},

    {"AIRFUEL", "Form4", "Text11", &S::Volumetric_Efficiency, "Fmt_Max8", V, "1234.567"},
    {"AIRFUEL", "Form4", "Text1", &S::Cubic_Inches, "Fmt_Max8", V, "1234.567"},
    {"AIRFUEL", "Form4", "Text2", &S::RPM, "Fmt_F0", V, "1235"},
    {"AIRFUEL", "Form4", "Text3", &S::Horse_Power, "Fmt_Max8", V, "1234.567"},
    {"AIRFUEL", "Form4", "Text4", &S::Blower_Pressure, "Fmt_Max8", V, "1234.567"},
    {"AIRFUEL", "Form4", "Text29", &S::Number_of_Cylinders, "Fmt_F0", V, "1235"},
    {"AIRFUEL", "Form4", "Text32", &S::Peak_Torque_RPM, "Fmt_F0", V, "1235"},
    {"AIRFUEL", "Form4", "Text33", &S::Port_Diameter, "Fmt_Value", V, "1234.5679"},
    {"AIRFUEL", "Form4", "Text52", &S::Bore, "Fmt_Max8", V, "1234.567"},
    {"AIRFUEL", "Form4", "Text53", &S::Stroke, "Fmt_Max8", V, "1234.567"},
    {"AIRFUEL", "Form4", "Text57", &S::Rod_Length, "Fmt_Max8", V, "1234.567"},
    {"AIRFUEL", "Form4", "Text64", &S::Bore, "Fmt_Max8", 4.03, "4.03"},
    {"AIRFUEL", "Form4", "Text65", &S::Stroke, "Fmt_Max8", V, "1234.567"},
    {"AIRFUEL", "Form4", "Text66", &S::RPM, "Fmt_F0", V, "1235"},
    {"AIRFUEL", "Form4", "Text71", &S::Temperature, "Fmt_Max8", V, "1234.567"},
    {"AIRFUEL", "Form4", "Text72", &S::Rocker_Arm_Ratio, "Fmt_Value", V, "1234.5679"},
    {"AIRFUEL", "Form4", "Text73", &S::Intake_Lash, "Fmt_Value", V, "1234.5679"},
    {"AIRFUEL", "Form4", "Text75", &S::Exhaust_Rocker_Arm_Ratio, "Fmt_Value", V, "1234.5679"},
    {"AIRFUEL", "Form4", "Text76", &S::Exhaust_Lash, "Fmt_Value", V, "1234.5679"},
    {"AIRFUEL", "Form4", "Text79", &S::Barometric_Pressure, "Fmt_Max8", V, "1234.567"},
    {"AIRFUEL", "Form4", "Text84", &S::Compression_Ratio, "Fmt_Max8", V, "1234.567"},

    {"SRKEXH", "Form11", "Text2", &S::Exhaust_Duration, "Fmt_Value", V, "1234.5679"},
    {"SRKEXH", "Form11", "Text5", &S::RPM, "Fmt_F0", V, "1235"},
    {"SRKEXH", "Form11", "Text36", &S::Number_of_Cylinders, "Fmt_F0", V, "1235"},

    {"GEAR", "Form5", "Text1", &S::MPH, "Fmt_F5", V, "1234.56789"},
    {"GEAR", "Form5", "Text17", &S::RPM, "Fmt_P2", V, "1234.57"},
    {"GEAR", "Form5", "Text18", &S::Rear_Gear_Ratio, "Fmt_F5", V, "1234.56789"},
    {"GEAR", "Form5", "Text19", &S::Peak_Torque_RPM, "Fmt_F0", V, "1235"},
    {"GEAR", "Form5", "Text20", &S::Horse_Power, "Fmt_Max8", V, "1234.567"},
    {"GEAR", "Form5", "Text21", &S::Tire_Diameter, "Fmt_F5", V, "1234.56789"},
    {"GEAR", "Form5", "Text33", &S::Skid_Pad_Gs, "Fmt_F5", V, "1234.56789"},
    {"GEAR", "Form5", "Text62", &S::Primary_Drive, "Fmt_F5", V, "1234.56789"},
    {"GEAR", "Form5", "Text73", &S::Tire_Rolling_Radius, "Fmt_Value", V, "1234.5679"},

    {"ACCELERATION", "Form13", "Text1", &S::MPH, "Fmt_Max8", V, "1234.567"},
    {"ACCELERATION", "Form13", "Text18", &S::Rear_Gear_Ratio, "Fmt_Max8", V, "1234.567"},
    {"ACCELERATION", "Form13", "Text21", &S::Tire_Diameter, "Fmt_Max8", V, "1234.567"},
    {"ACCELERATION", "Form13", "Text41", &S::Converter_Slippage, "Fmt_Max8", V, "1234.567"},
    {"ACCELERATION", "Form13", "Text45", &S::Torque, "Fmt_Max8", V, "1234.567"},
    {"ACCELERATION", "Form13", "Text51", &S::Car_Weight, "Fmt_Max8", V, "1234.567"},
    {"ACCELERATION", "Form13", "Text62", &S::Primary_Drive, "Fmt_Max8", V, "1234.567"},
    {"ACCELERATION", "Form13", "Text49", &S::Tire_Rolling_Radius, "Fmt_Value", V, "1234.5679"},
    {"ACCELERATION", "Form13", "Text64", &S::Coefficient_of_Drag, "Fmt_Max8", V, "1234.567"},
    {"ACCELERATION", "Form13", "Text65", &S::Frontal_Area, "Fmt_Max8", V, "1234.567"},
    {"ACCELERATION", "Form13", "Text73", &S::Track_BP, "Fmt_Max8", V, "1234.567"},

    // The total weight shows in the figure "&Percent" writes it in.
    {"CHASSIS", "Form6", "Text32", &S::Car_Weight, "Fmt_Dec2", V, "1234.57"},
    {"CHASSIS", "Form6", "Text49", &S::Skid_Pad_Gs, "Fmt_Max8", V, "1234.567"},

    {"WEATHER", "Form7", "Text15", &S::Horse_Power, "Fmt_Max8", V, "1234.567"},
    {"WEATHER", "Form7", "Text11", &S::Temperature, "Fmt_Max8", V, "1234.567"},
    {"WEATHER", "Form7", "Text12", &S::Humidity, "Fmt_Max8", V, "1234.567"},
    {"WEATHER", "Form7", "Text10", &S::Barometric_Pressure, "Fmt_Max8", V, "1234.567"},

    {"GRAPHER", "Form8", "Text4", &S::Horse_Power, "Fmt_Max8", V, "1234.567"},
    {"GRAPHER", "Form8", "Text5", &S::RPM, "Fmt_F0", V, "1235"},
    {"GRAPHER", "Form8", "Text6", &S::Type_Curve, "Fmt_F0", 7, "7"},

    {"SRKVAL", "Form18", "Text1", &S::Bore, "Fmt_Max8", V, "1234.567"},
    {"SRKVAL", "Form18", "Text3", &S::Stroke, "Fmt_Max8", V, "1234.567"},
    {"SRKVAL", "Form18", "Text4", &S::Rod_Length, "Fmt_Max8", V, "1234.567"},
    {"SRKVAL", "Form18", "Text5", &S::RPM, "Fmt_F0", V, "1235"},
    {"SRKVAL", "Form18", "Text10", &S::Deck_Clearance, "Fmt_Max8", V, "1234.567"},
    {"SRKVAL", "Form18", "Text20", &S::Compression_Ratio, "Fmt_Max8", V, "1234.567"},
    {"SRKVAL", "Form18", "Text32", &S::Horse_Power, "Fmt_Max8", V, "1234.567"},
    {"SRKVAL", "Form18", "Text33", &S::BMEP, "Fmt_Max8", V, "1234.567"},
    {"SRKVAL", "Form18", "Text21", &S::Dynamic_Compression_Ratio, "Fmt_Max8", V, "1234.567"},
    {"SRKVAL", "Form18", "Text50", &S::Number_of_Cylinders, "Fmt_F0", V, "1235"},

    {"Nitrous", "Form17", "Text5", &S::Number_of_Cylinders, "Fmt_F0", V, "1235"},
};

// The rows run in one program, one after another. Values set by earlier rows stay in Shared, and a
// window already open is filled again, so the rows also cover a command run on a window that holds
// older figures.
TEST_F(Calculator_Menus, EveryCommandFillsItsBoxesWithTheirFormatters) {
    for (const Prefill& p : Prefills) {
        const QString row = QString("%1 %2.%3 (%4)").arg(p.item, p.form, p.box, p.formatter);
        // The member access binds before the .* operator, so this reads as Shared.*(p.value): the
        // field the row points to is set just before the command that reads it.
        Shared.*p.value = p.set;
        // A command that fails ends the test, since its box could not be judged. A wrong text
        // below is only noted, and the remaining rows still run.
        ASSERT_TRUE(Run_Menu_Command(p.item)) << row.toStdString();
        rt::TextBox* box = Box_Of(p.form, p.box);
        ASSERT_NE(box, nullptr) << row.toStdString();
        // Compared as std::string so that a failure prints both texts readably.
        EXPECT_EQ(box->Text().toStdString(), p.expected) << row.toStdString();
        EXPECT_TRUE(Form_Named(p.form)->isVisible()) << row.toStdString();
    }
}

// The ratios can hold a number, a text or nothing, and a box must cope with each of them. One set
// of values is shown by two windows with different formats.
TEST_F(Calculator_Menus, GearRatioBoxesShowTheRatiosAsNumbers) {
    Shared.Trans_Ratios[0] = 3.25;
    Shared.Trans_Ratios[1] = QString("2.5");  // as the parameter-file reader may leave it
    Shared.Trans_Ratios[2] = QString("abc");  // no number: its box is left empty
    Shared.Trans_Ratios[3].Clear();           // never set: 0
    Shared.Trans_Ratios[10] = 9.9;            // gear 11 is not written
    for (const char* item : {"GEAR", "ACCELERATION"}) {
        ASSERT_TRUE(Run_Menu_Command(item));
        // Each window shows them in the figure of its own ratio buttons: the gear
        // window's five decimals, the acceleration window's up to eight.
        const bool gear = QString(item) == "GEAR";
        // The boxes carry the same names in both windows, so only the window and the expected
        // format change.
        const QString form = gear ? "Form5" : "Form13";
        EXPECT_EQ(Box_Of(form, "Text2(0)")->Text(), gear ? "3.25000" : "3.25") << item;
        EXPECT_EQ(Box_Of(form, "Text2(1)")->Text(), gear ? "2.50000" : "2.5") << item;
        // Text that is no number leaves the box empty and not at 0, unlike the ratio that was
        // never set, just below.
        EXPECT_EQ(Box_Of(form, "Text2(2)")->Text(), "") << item;
        EXPECT_EQ(Box_Of(form, "Text2(3)")->Text(), gear ? "0.00000" : "0.0") << item;
        // Index 9 is the tenth gear, the last one the commands write. The test gives it no value,
        // so it shows as 0.
        EXPECT_EQ(Box_Of(form, "Text2(9)")->Text(), gear ? "0.00000" : "0.0") << item;
    }
    // Checks only that 9.9 did not reach the box, and leaves open what the box holds otherwise.
    EXPECT_NE(Box_Of("Form13", "Text2(10)")->Text(), "9.9");
}

// A command, the window it must show and the text it must leave in Shared.Form_Key.
struct Key_Case {
    const char* item;
    const char* form;
    const char* key;
};

TEST_F(Calculator_Menus, EachCommandStoresItsScreenshotKey) {
    // The key is compared exactly and cannot be worked out from the command or the window:
    // "CubicInch" stores "CubicIn" and "SRKVAL" stores "2_S_PortTiming".
    const Key_Case cases[] = {
        {"CubicInch", "Form1", "CubicIn"},        {"CompRatio", "Form1CR", "CompRatio"},
        {"ET_MPH", "Form3", "ET_MPH"},            {"CAM_INFO", "Form2", "Cam_Info"},
        {"CompGauge", "Form12", "CompGauge"},     {"Blowers", "Form14", "Blowers"},
        {"AIRFUEL", "Form4", "AirFuel"},          {"SRKEXH", "Form11", "2_S_Exhaust"},
        {"GEAR", "Form5", "Gear"},                {"ACCELERATION", "Form13", "Acceleration"},
        {"CHASSIS", "Form6", "Chassis"},          {"SPRINGS", "Form16", "Springs"},
        {"WEATHER", "Form7", "Weather"},          {"GRAPHER", "Form8", "TorGraph"},
        {"SRKVAL", "Form18", "2_S_PortTiming"},   {"UNIT", "Form9", "UnitConversion"},
        {"EQUIV", "Form10", "EquivalenceCharts"}, {"Nitrous", "Form17", "Nitrous"},
        {"Cam_Gen", "Form33", "Gen_Cam_File"},
    };
    for (const auto& c : cases) {
        // The window of the case before stays open, so the key must be replaced by each command
        // and not merely set once.
        ASSERT_TRUE(Run_Menu_Command(c.item)) << c.item;
        EXPECT_EQ(Shared.Form_Key, c.key) << c.item;
        ASSERT_NE(Form_Named(c.form), nullptr) << c.item;
        EXPECT_TRUE(Form_Named(c.form)->isVisible()) << c.item;
    }
    // The About window's screenshots carry no key part: the key is its own name.
    ASSERT_TRUE(Run_Menu_Command("About"));
    EXPECT_EQ(Shared.Form_Key, rt::the<Form15>().Screenshot_Name);
    EXPECT_TRUE(rt::the<Form15>().isVisible());
    // The key is that of the last command, whichever window is in front.
    rt::the<Form3>().Show();
    // Form3 was shown directly and not by its command, so the key must still be the About
    // window's.
    EXPECT_EQ(Shared.Form_Key, rt::the<Form15>().Screenshot_Name);
}

// The gear and weather commands warn each time and tick nothing themselves; their
// "Metric" boxes show the program's switch (the main menu's "Metric" switched it).
TEST_F(Calculator_Menus, GearAndWeatherWarnEveryTimeAndNeverTick) {
    // Switched on before the commands run, so that the boxes read at the end can show the
    // program's mode.
    rt::the<Main>().Set_Metric_Mode(true);
    for (const char* item : {"GEAR", "WEATHER", "GEAR"}) {
        // A new record for each command makes the count of 1 mean this command's own warning. GEAR
        // comes twice to show that the warning is not given the first time only.
        rt::Script().Start();
        ASSERT_TRUE(Run_Menu_Command(item));
        // Asserted, since the next line reads the first entry and there would be none if no
        // warning had come.
        ASSERT_EQ(rt::Script().shown.size(), 1u) << item;
        const auto& box = rt::Script().shown[0];
        EXPECT_EQ(box.text, "This form does not have all the metric conversions working at this time.\r\n"
                            "Do not do any Calculations with the Metric Switch Checked!")
            << item;
        EXPECT_EQ(box.style, rt::vbInformation) << item;
        EXPECT_EQ(box.title, "TORVEL-Math-Formula-Calculator") << item;
    }
    EXPECT_EQ(rt::the<Form5>().Check1->Value(), 1);
    EXPECT_EQ(rt::the<Form7>().Check1->Value(), 1);
    EXPECT_EQ(Shared.Metric_Flag, 1);

    // No warning from the other commands, in either mode.
    rt::Script().Start();
    for (const char* item : {"ET_MPH", "CHASSIS", "UNIT"}) ASSERT_TRUE(Run_Menu_Command(item));
    EXPECT_TRUE(rt::Script().shown.empty());
}

struct Tick_Case {
    const char* item;
    // A function and not a pointer, because the program is reset for each case and the window made
    // anew: a box fetched beforehand would belong to a window that is gone. The lambdas capture
    // nothing, so they convert to this type.
    rt::CheckBox* (*box)();
};

// The main menu's "Metric" switches the program: a window created afterwards shows
// its box ticked at once, and its opening command converts nothing more.
TEST_F(Calculator_Menus, MetricModeTicksTheMetricBoxOnceNotTwice) {
    const Tick_Case cases[] = {
        {"ET_MPH", [] { return rt::the<Form3>().Check1; }},
        {"CAM_INFO", [] { return rt::the<Form2>().Check1; }},
        {"Blowers", [] { return rt::the<Form14>().Check1; }},
        {"SRKVAL", [] { return rt::the<Form18>().Check1; }},
        {"Cam_Gen", [] { return rt::the<Form33>().Check1; }},
    };
    rt::the<Main>().Set_Metric_Mode(true);
    for (const auto& c : cases) {
        // Each case starts from a fresh program, so its window is created with the switch already
        // on and not left over from the case before.
        Reset_Program();
        Use_Decimal_Comma(false);
        Start_Program();
        rt::the<Main>().Set_Metric_Mode(true);
        // This call asks for the window and so creates it. It has to come after the switch above,
        // or the box would not show that a new window starts ticked.
        rt::CheckBox* box = c.box();
        int clicks = 0;
        // A copy of the window's own handler, taken before the box gets the counting one. The
        // counter calls it, so a click would still do its work and be counted as well.
        const rt::Event own = box->Click;
        box->Click = [&] { ++clicks; own(); };
        EXPECT_EQ(box->Value(), 1) << c.item;  // ticked when created
        ASSERT_TRUE(Run_Menu_Command(c.item)) << c.item;
        EXPECT_EQ(box->Value(), 1) << c.item;
        // A ticked box alone would not prove this: two clicks would leave it ticked too, after
        // converting the figures twice. The count of 0 rules that out.
        EXPECT_EQ(clicks, 0) << c.item;
        EXPECT_EQ(Shared.Metric_Flag, 1) << c.item;
        ASSERT_TRUE(Run_Menu_Command(c.item)) << c.item;  // opened again while ticked: nothing more
        EXPECT_EQ(box->Value(), 1) << c.item;
        EXPECT_EQ(clicks, 0) << c.item;
        box->Click = own;  // the counter goes out of scope before the window is unloaded
    }
}

// The counterpart with the switch off: the commands must not tick a metric box by themselves.
// Three of the six windows are looked at, and the shared flag stands for the program as a whole.
TEST_F(Calculator_Menus, MetricModeOffTicksNothing) {
    for (const char* item : {"ET_MPH", "CAM_INFO", "Blowers", "SRKVAL", "Cam_Gen", "AIRFUEL"})
        ASSERT_TRUE(Run_Menu_Command(item));
    EXPECT_EQ(rt::the<Form3>().Check1->Value(), 0);
    EXPECT_EQ(rt::the<Form33>().Check1->Value(), 0);
    // Check1 is an array in this window; element 4 is the analysis option.
    EXPECT_EQ(rt::the<Form4>().Check1[4]->Value(), 0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
}

// The air/fuel analysis's "Metric" option says the lift file is in millimetres:
// the program's switch leaves it alone: the window's figures are
// the same in both unit systems.
TEST_F(Calculator_Menus, AirFuelLeavesItsAnalysisMetricOptionToTheUser) {
    rt::the<Main>().Set_Metric_Mode(true);
    ASSERT_TRUE(Run_Menu_Command("AIRFUEL"));
    // The option stays unticked although the flag below is 1, so the two are independent.
    EXPECT_EQ(rt::the<Form4>().Check1[4]->Value(), 0);
    EXPECT_EQ(Shared.Metric_Flag, 1);
}

// Covers two ways out of a metric window, its own button and the title bar. Both must put the
// whole program back to US units, not just the window.
TEST_F(Calculator_Menus, QuitAndTitleBarCloseClearTheMetricBox) {
    rt::the<Main>().Set_Metric_Mode(true);
    ASSERT_TRUE(Run_Menu_Command("ET_MPH"));
    ASSERT_EQ(Shared.Metric_Flag, 1);
    rt::the<Form3>().subend->Press();
    // The window is only hidden by its button, so this still reads the box that was ticked before.
    EXPECT_EQ(rt::the<Form3>().Check1->Value(), 0);
    EXPECT_EQ(Shared.Metric_Flag, 0);
    EXPECT_FALSE(rt::the<Form3>().isVisible());
    EXPECT_FALSE(rt::the<Main>().Metric_Mode);  // the menu shows the switch

    // Leaving the first window switched the mode off, so it is switched on again; otherwise the
    // second half would find the flag at 0 from the start.
    rt::the<Main>().Set_Metric_Mode(true);
    ASSERT_TRUE(Run_Menu_Command("CAM_INFO"));
    ASSERT_EQ(Shared.Metric_Flag, 1);
    rt::the<Form2>().close();  // from the title bar: unloaded, the flag back to US units
    // Carries out unloading that is still waiting, so that the check below sees the final state.
    // Is_Loaded is used because rt::the would create the window again.
    rt::Flush_Unloaded();
    EXPECT_FALSE(rt::Is_Loaded<Form2>());
    EXPECT_EQ(Shared.Metric_Flag, 0);
}

// These three windows treat a close from the title bar as hiding and stay loaded with their
// figures, where Form2 in the test above is unloaded.
TEST_F(Calculator_Menus, HidingWindowsSurviveATitleBarClose) {
    rt::the<Main>().Set_Metric_Mode(true);
    for (const char* item : {"SPRINGS", "Nitrous", "Cam_Gen"}) ASSERT_TRUE(Run_Menu_Command(item));
    ASSERT_EQ(Shared.Metric_Flag, 1);
    // A typed figure serves as a mark: a window unloaded and created again would not be expected
    // to show it.
    Typed(rt::the<Form16>().Text1, "0.75");
    // The windows have different types, so each pointer is cast to the base class to let the list
    // have a single element type.
    for (rt::Form* f : {static_cast<rt::Form*>(&rt::the<Form16>()), static_cast<rt::Form*>(&rt::the<Form17>()),
                        static_cast<rt::Form*>(&rt::the<Form33>())}) {
        f->close();
        EXPECT_FALSE(f->isVisible()) << f->Name().toStdString();
    }
    // Without this, a window wrongly marked for unloading could still count as loaded in the
    // checks that follow.
    rt::Flush_Unloaded();
    EXPECT_TRUE(rt::Is_Loaded<Form16>());
    EXPECT_TRUE(rt::Is_Loaded<Form17>());
    EXPECT_TRUE(rt::Is_Loaded<Form33>());
    EXPECT_EQ(rt::the<Form16>().Text1->Text(), "0.75");
    EXPECT_EQ(rt::the<Form33>().Check1->Value(), 0);  // the generator's close went through its Quit
    EXPECT_EQ(Shared.Metric_Flag, 0);
}

// The grapher's button depends on which command ran last among those that touch it: GRAPHER turns
// it on, the seven commands of the loop turn it off, and the others must not change it.
TEST_F(Calculator_Menus, GrapherControlsOffForCalculatorsOnForTheGrapher) {
    // Fetched once, before any command, and used to the end; the test relies on the grapher window
    // staying loaded throughout.
    rt::CommandButton* graph_button = rt::the<Form8>().Command2;
    ASSERT_TRUE(Run_Menu_Command("GRAPHER"));
    EXPECT_TRUE(graph_button->isEnabled());
    for (const char* item : {"CubicInch", "CAM_INFO", "CompGauge", "Blowers", "AIRFUEL", "ACCELERATION", "SRKVAL"}) {
        // Turned on again for every command, since otherwise the first one would leave the button
        // off and the rest would pass without doing anything.
        ASSERT_TRUE(Run_Menu_Command("GRAPHER"));
        ASSERT_TRUE(Run_Menu_Command(item));
        EXPECT_FALSE(graph_button->isEnabled()) << item;
        // The others leave the state as it was.
        for (const char* other : {"CompRatio", "ET_MPH", "SRKEXH", "GEAR", "CHASSIS", "SPRINGS", "WEATHER", "UNIT",
                                  "EQUIV", "Nitrous", "Cam_Gen", "About"})
            ASSERT_TRUE(Run_Menu_Command(other));
        EXPECT_FALSE(graph_button->isEnabled()) << item;
    }
    // A file name left from an earlier graph must be cleared when the grapher is opened from the
    // menu, as the last check shows.
    Shared.Graph_File_Name = "curves.grf";
    ASSERT_TRUE(Run_Menu_Command("GRAPHER"));
    EXPECT_TRUE(graph_button->isEnabled());
    EXPECT_EQ(Shared.Graph_File_Name, "");
}

// Closing with the window's own button only hides it, so opening it again must give the same
// object, with its boxes written afresh from Shared.
TEST_F(Calculator_Menus, AWindowOpenedAgainIsTheSameInstanceRefilled) {
    ASSERT_TRUE(Run_Menu_Command("CHASSIS"));
    Form6* first = &rt::the<Form6>();
    // An old text in the box, which the second opening has to overwrite.
    first->Text32->Set_Text("999");
    Shared.Car_Weight = 2800;
    first->subend->Press();
    ASSERT_TRUE(Run_Menu_Command("CHASSIS"));
    EXPECT_EQ(&rt::the<Form6>(), first);
    // 2800 shows as "2800.0": this box rounds to two decimals, as in 1234.57, but drops a closing
    // zero and keeps at least one decimal.
    EXPECT_EQ(first->Text32->Text(), "2800.0");
}

// The air / fuel / exhaust keys with their window: the record runs of the flow
// bench, the valve-cam details and the lift table, the stem lists, the lists of
// steps and scales, the fuel option, the switches and the valve counts.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "airflow/air_fuel_window.h"
#include "common/number_text.h"
#include "param_test_support.h"

namespace {

using pf::Read_End;

class Air_Fuel_Keys : public Param_File_Test {
protected:
    Form4& w() { return rt::the<Form4>(); }
    static QStringList Lines_Of(const QStringList& all, const QString& key) {
        QStringList out;
        for (const QString& l : all)
            if (l.startsWith(key + " = ")) out << l;
        return out;
    }
};

TEST_F(Air_Fuel_Keys, TheSectionInItsPlaceWithItsRecordRuns) {
    w().Tables().Text48[0]->Set_Text(".100");
    w().Tables().Text49[0]->Set_Text("85");
    const auto written = pf::Build_Parameter_File();
    ASSERT_TRUE(written.Ok) << written.Failed_Key.toStdString();
    const QStringList& l = written.Lines;
    const int at = int(l.indexOf(";   Data for Air Flow / Fuel / Exhaust"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(l[at + 1], "Old Depression = 5.0");
    EXPECT_EQ(Lines_Of(l, "IntakeFlow").size(), 16);
    EXPECT_EQ(Lines_Of(l, "ExhaustFlow").size(), 16);
    EXPECT_EQ(Lines_Of(l, "IntakeLift").size(), 16);
    EXPECT_EQ(Lines_Of(l, "ExhaustLift").size(), 16);
    EXPECT_EQ(Lines_Of(l, "Lift Table").size(), 28);
    EXPECT_EQ(Lines_Of(l, "IntakeFlow")[0], "IntakeFlow = 0.1 85.0");
    // The runs at their places: after "AirFuel Option1", after "Exhaust Bowl CSA
    // Percent" (then the lifts, then "Lambda Option"), after "Valve to Piston Cl".
    const int option1 = Line_Starting(l, "AirFuel Option1 = ");
    EXPECT_TRUE(l[option1 + 1].startsWith("IntakeFlow = "));
    const int bowl = Line_Starting(l, "Exhaust Bowl CSA Percent = ");
    EXPECT_TRUE(l[bowl + 1].startsWith("ExhaustFlow = "));
    EXPECT_TRUE(l[bowl + 17].startsWith("IntakeLift = "));
    EXPECT_TRUE(l[bowl + 33].startsWith("ExhaustLift = "));
    EXPECT_TRUE(l[bowl + 49].startsWith("Lambda Option = "));
    const int clearance = Line_Starting(l, "Valve to Piston Cl = ");
    EXPECT_EQ(l[clearance + 1], "Lift Table = 0.0");
    EXPECT_TRUE(l[clearance + 29].startsWith("H Factor = "));
    EXPECT_EQ(l[Line_Starting(l, "Mach Number = ") + 1], ";   Data for Weather");

    // Read back, the row returns as the general number texts.
    w().Tables().Text48[0]->Set_Text("9");
    ASSERT_EQ(pf::Read_Parameter_Lines(l), Read_End::Completed);
    EXPECT_EQ(w().Tables().Text48[0]->Text(), "0.1");
    EXPECT_EQ(w().Tables().Text49[0]->Text(), "85");
}

TEST_F(Air_Fuel_Keys, RecordFieldsAndRows) {
    ASSERT_EQ(pf::Read_Parameter_Lines({"IntakeFlow =  0.2   150 7", "IntakeFlow = 0.3 160 ", "ExhaustFlow = 0.4 99",
                                        "ExhaustLift = .5 77", "IntakeFlow =0.45 10"}),
              Read_End::Completed);
    EXPECT_EQ(w().Tables().Text48[0]->Text(), "0.2");  // blanks skipped, a third field ignored
    EXPECT_EQ(w().Tables().Text49[0]->Text(), "150");
    EXPECT_EQ(w().Tables().Text49[1]->Text(), "160");  // a blank after the second field ends it
    EXPECT_EQ(w().Tables().Text48[16]->Text(), "0.4");
    EXPECT_EQ(w().Tables().Text58[16]->Text(), "0.5");
    EXPECT_EQ(w().Tables().Text59[16]->Text(), "77");
    EXPECT_EQ(w().Tables().Text48[2]->Text(), "0.45");  // no blank after "=": the field loses its first character
    EXPECT_EQ(w().Tables().Text48[3]->Text(), ".400");  // rows without a line keep their text

    // Seventeen intake lines: the last fills the first exhaust row.
    QStringList seventeen;
    for (int i = 0; i < 17; ++i) seventeen << QString("IntakeLift = 0.%1 %2").arg(i + 10).arg(100 + i);
    ASSERT_EQ(pf::Read_Parameter_Lines(seventeen), Read_End::Completed);
    EXPECT_EQ(w().Tables().Text58[16]->Text(), "0.26");
    EXPECT_EQ(w().Tables().Text59[16]->Text(), "116");
}

TEST_F(Air_Fuel_Keys, RecordsThatEndTheRead) {
    const QStringList bad[] = {
        {"IntakeFlow = 0.1"},        // a single field has no end
        {"IntakeFlow = 0.1 abc"},    // a field that is no number
        {"IntakeFlow = x 85"},
        {"Lambda Option = 7"},       // the fuels are 0 to 6
        {"Calculate Every x.xx lift = 0.02"},  // not one of the list's steps
        {"Number of Intake Valves ="},         // no number after the "=" and its blank
    };
    for (const QStringList& lines : bad) {
        Restart();
        rt::Script().Answer(rt::vbOK);  // the error message answered with OK: the read stops
        EXPECT_EQ(pf::Read_Parameter_Lines(lines), Read_End::Stopped_On_Error) << lines[0].toStdString();
    }
    // A second run of sixteen exhaust lines would reach row 32.
    Restart();
    QStringList twice;
    for (int i = 0; i < 17; ++i) twice << "ExhaustFlow = 0.1 50";
    rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_Lines(twice), Read_End::Stopped_On_Error);
    // Nothing of a read that stops is set.
    Restart();
    w().Tables().Text48[0]->Set_Text("0.7");
    rt::Script().Answer(rt::vbOK);
    EXPECT_EQ(pf::Read_Parameter_Lines({"IntakeFlow = 0.2 150", "Lambda Option = 3", "IntakeFlow = 0.3"}),
              Read_End::Stopped_On_Error);
    EXPECT_EQ(w().Tables().Text48[0]->Text(), "0.7");
    EXPECT_TRUE(w().Option7[0]->isChecked());
    // A table box that holds no number is written as an empty box is.
    Restart();
    w().Tables().Text58[3]->Set_Text("0.4");
    w().Tables().Text59[3]->Set_Text("");
    const auto written = pf::Build_Parameter_File();
    ASSERT_TRUE(written.Ok);
    EXPECT_EQ(written.Lines.filter("IntakeLift = ").value(3), "IntakeLift = 0.4 0.0");
}

TEST_F(Air_Fuel_Keys, ChoicesListsAndBoxes) {
    ASSERT_EQ(pf::Read_Parameter_Lines({"Lambda Option = 2", "Scale Size = 0.075", "Scale Size 2 = 0.667",
                                        "Calculate Every x.xx lift = 0.1", "Show Dots = Yes", "DOHC =yes",
                                        "Single Grouping = yes", "Intake Valve Stem Diameter = 0.25",
                                        "Exhaust Valve Stem Diameter = .3125", "Lift Table = 0.007",
                                        "Number of Exhaust Valves = 2", "Number of Intake Valves = ",
                                        "Graph Max Lift = 1.5", "User Velocity fps = 300.4", "Report Option8 = 2.5",
                                        "AirFuel Option5 = 3", "Intake MCSA = 2.1"}),
              Read_End::Completed);
    EXPECT_TRUE(w().Option7[2]->isChecked());
    EXPECT_DOUBLE_EQ(w().Stoich_AFR, 9.0);  // choosing the fuel sets its ratio
    EXPECT_EQ(w().Combo4->currentText(), "0.075");
    EXPECT_DOUBLE_EQ(Shared.Scale_Size, 0.075);
    EXPECT_EQ(w().Combo5->currentText(), "0.667");
    EXPECT_EQ(w().Combo3->currentText(), "0.100");
    EXPECT_DOUBLE_EQ(Shared.Calculate_Every_Lift, 0.1);
    EXPECT_EQ(w().Check1[0]->Value(), 1);
    EXPECT_EQ(w().Check1[5]->Value(), 0);  // "yes" right after "=" is read one place too far on
    EXPECT_EQ(w().Check1[7]->Value(), 1);
    EXPECT_EQ(w().Text43->Text(), "0.25");
    EXPECT_EQ(w().Combo1->currentText(), "0.25");
    EXPECT_EQ(w().Text46->Text(), "0.3125");
    EXPECT_EQ(w().Text113[0]->Text(), "0.007");
    EXPECT_EQ(w().Text63->Text(), "2");
    EXPECT_DOUBLE_EQ(Shared.Number_of_Exhaust_Valves, 2);
    EXPECT_EQ(w().Text62->Text(), "0");  // a line ending after "= " reads 0
    EXPECT_EQ(w().Text85->Text(), "1.500");
    EXPECT_EQ(w().Text83->Text(), "300.4");  // the box keeps the figure the line carries
    EXPECT_TRUE(w().Option8[2]->isChecked());  // 2.5 goes to the even neighbour
    EXPECT_TRUE(w().Option5[3]->isChecked());
    EXPECT_DOUBLE_EQ(Shared.Intake_MCSA, 2.1);
    EXPECT_EQ(w().Text89->Text(), "2.1");

    const auto written = pf::Build_Parameter_File();
    ASSERT_TRUE(written.Ok);
    for (const char* line : {"Lambda Option = 2", "Scale Size = 0.075", "Scale Size 2 = 0.667",
                             "Calculate Every x.xx lift = 0.1", "Show Dots = Yes", "DOHC = No",
                             "Single Grouping = Yes", "Report Option8 = 2", "AirFuel Option5 = 3",
                             "Intake Valve Stem Diameter = 0.25", "Number of Exhaust Valves = 2"})
        EXPECT_TRUE(written.Lines.contains(line)) << line;
}

}  // namespace

namespace {

// A valve count as the writer writes it, for a box text and the count it holds.
class Valve_Count_Written : public Air_Fuel_Keys {
protected:
    QString Written(const QString& box, double count) {
        w().Text62->Set_Text(box);
        Shared.Number_of_Intake_Valves = count;
        const QStringList l = Lines_Of(pf::Build_Parameter_File().Lines, "Number of Intake Valves");
        return l.size() == 1 ? l[0] : QString();
    }
};

}  // namespace

// The valve counts' reader takes a plain number a count can hold, from the
// second character after the "=": the writer writes no other text. A box text
// that reader would refuse (an exponent, a group separator, blanks) is written
// as an empty box is, and every line written reads back.
TEST_F(Valve_Count_Written, ReadsBackWhateverTheBoxHolds) {
    struct Case {
        const char* box;
        double count;
        const char* line;
    };
    const Case cases[] = {
        {"1e2", 0, "Number of Intake Valves = 0"},
        {"2E0", 0, "Number of Intake Valves = 0"},
        {"1,5", 0, "Number of Intake Valves = 0"},
        {"99999", 0, "Number of Intake Valves = 99999"},
        {"   ", 0, "Number of Intake Valves = 0"},
        {"", 0, "Number of Intake Valves = 0"},
        {"3", 0, "Number of Intake Valves = 3"},
        {"1e2", 4, "Number of Intake Valves = 4"},  // the count itself when it is not 0
    };
    for (const Case& c : cases) {
        const QString line = Written(QString::fromLatin1(c.box), c.count);
        EXPECT_EQ(line, QString::fromLatin1(c.line)) << c.box;
        rt::Script().Start();
        EXPECT_EQ(pf::Read_Parameter_Lines({line}), Read_End::Completed) << c.box;
        EXPECT_TRUE(rt::Script().shown.empty()) << c.box << ": " << rt::Script().Messages().join(" ").toStdString();
    }
}

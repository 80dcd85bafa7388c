// Valve geometry: throat areas, swept volume, the two-stage seat model and the
// valve header, against figures worked by hand from the formulas.
#include <QChar>
#include <QString>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "airflow/valves/valve_geometry.h"
#include "airflow/valves/valve_header.h"
#include "app/program.h"
#include "test_support.h"

namespace {

using airflow::Throat_Entry;

struct Throat_Case {
    Throat_Entry entry;
    double valve, throat, stem, expected;
};

TEST(Valve_Geometry, Throat_Area_Of_One_Valve_By_Entry) {
    // pi (2.02 x .91 / 2)^2 - pi (.3415 / 2)^2; an area of 2.0 less the stem; a
    // diameter of 1.8382 (= 2.02 x .91) gives the first again.
    const std::vector<Throat_Case> cases = {
        {Throat_Entry::Percent_Of_Valve, 2.02, 0.91, 0.3415, 2.562249},
        {Throat_Entry::Area, 2.02, 2.0, 0.3415, 1.908405},
        {Throat_Entry::Diameter, 2.02, 1.8382, 0.3415, 2.562249},
        {Throat_Entry::Percent_Of_Valve, 1.60, 0.91, 0.3415, 1.573399},
        {Throat_Entry::Diameter, 2.0, 1.0, 0.0, 0.785398},
    };
    for (const Throat_Case& c : cases)
        EXPECT_NEAR(airflow::Throat_Area_One_Valve(c.entry, c.valve, c.throat, c.stem), c.expected, 5e-7)
            << int(c.entry) << " " << c.throat;
    EXPECT_THROW(airflow::Throat_Area_One_Valve(Throat_Entry::None, 2.02, 0.91, 0.3415), rt::Run_Error);
}

TEST(Valve_Geometry, Swept_Volume_In_Cubic_Centimetres) {
    EXPECT_NEAR(airflow::Swept_Volume_CC(4.0, 3.25, false), 669.259, 5e-4);
    EXPECT_NEAR(airflow::Swept_Volume_CC(100, 80, true), 628.3185, 5e-5);
    EXPECT_NEAR(airflow::Valve_Head_Area(2.02, 2), 2 * 3.204739, 2e-6);
    EXPECT_THROW(airflow::Lift_For_Area(1.0, 0.0), rt::Run_Error);
}

struct Seat_Case {
    double lift, flow, curtain;
};

TEST(Valve_Geometry, Seat_Flow_Area_Two_Stages_And_Throat_Limit) {
    const airflow::Valve_Seat seat = airflow::Make_Seat(45, 0.08);
    EXPECT_NEAR(seat.Projection, 0.0565685, 1e-7);
    const double throat = 2.562249188;
    // Low lift: ((d - 2p) + L s c) (L c pi); high lift: (d - p) pi slant.
    const std::vector<Seat_Case> cases = {
        {0.0, 0.0, 0.0},
        {0.05, 0.214576, 0.214576},
        {0.2, 0.951051, 0.951051},
        {0.5, 2.562249, 2.757386},
        {-0.01, -0.0422488, -0.0422488},
    };
    for (const Seat_Case& c : cases) {
        const airflow::Seat_Area a = airflow::Seat_Flow_Area(c.lift, 2.02, 1, seat, throat);
        EXPECT_NEAR(a.Flow_Area, c.flow, 5e-7) << c.lift;
        EXPECT_NEAR(a.Curtain_Area, c.curtain, 5e-7) << c.lift;
    }
    // Continuous at the transition lift w / sin, which takes the high-lift stage.
    const double t = 0.08 / std::sin(3.14159265358979 / 4);
    const airflow::Seat_Area at = airflow::Seat_Flow_Area(t, 2.02, 1, seat, throat);
    EXPECT_NEAR(at.Area_Low_Lift, at.Area_High_Lift, 1e-12);
    EXPECT_EQ(at.Curtain_Area, at.Area_High_Lift);
    // A seat width of 0: the plain curtain pi d L N, limited by the throat.
    const airflow::Valve_Seat flat = airflow::Make_Seat(45, 0);
    EXPECT_NEAR(airflow::Seat_Flow_Area(0.1, 2.02, 2, flat, 9).Flow_Area, 3.14159265358979 * 2.02 * 0.1 * 2, 1e-12);
    EXPECT_NEAR(airflow::Seat_Flow_Area(0.6, 2.02, 1, flat, 2.5).Flow_Area, 2.5, 0);
    // A seat angle of 0 makes the transition lift a division by zero.
    EXPECT_THROW(airflow::Seat_Flow_Area(0.2, 2.02, 1, airflow::Make_Seat(0, 0.08), throat), rt::Run_Error);
}

QString Pair(const QString& left, const QString& right) {
    return left.leftJustified(43, QChar(' ')) + right + "\r\n";
}

class Valve_Header : public Fresh_Program {
protected:
    void SetUp() override {
        Fresh_Program::SetUp();
        Start_Program();
        rt::Script().Start();
    }
    Form4& w() { return rt::the<Form4>(); }
};

TEST_F(Valve_Header, Design_Entries_Give_The_Worked_Header) {
    Shared.RPM = 6500;
    Shared.Wrist_Pin_Offset = 0.1;
    Shared.Parameter_File_Name.clear();
    w().Write_Valve_Header();
    EXPECT_NEAR(w().Intake_Throat_CSA, 2.562249, 5e-7);
    EXPECT_NEAR(w().Exhaust_Throat_CSA, 1.573399, 5e-7);
    EXPECT_NEAR(Shared.Scratch_13, 669.259, 5e-4);
    EXPECT_NEAR(Shared.Scratch_8, 3.14159265358979 / 180, 1e-15);
    EXPECT_DOUBLE_EQ(Shared.Scratch_9, 1.625);
    EXPECT_DOUBLE_EQ(Shared.Scratch_10, 1.625 + 5.7);
    EXPECT_EQ(Shared.Wrist_Pin_Offset, 0);
    const QString head = Shared.Report_Header + Pair("Bore = 4.0     Stroke = 3.25", "Rod Length = 5.7     Peak HP RPM = 6500") +
                         Pair("Wrist Pin Offset = 0.0", "Number of Valves- Intake = 1 - Exhaust = 1") +
                         Pair("Intake Valve Size = 2.02", "Exhaust Valve Size = 1.6");
    const QString expected =
        head + Pair("Intake Valve / Bore Ratio = 0.505", "Exhaust Valve / Bore Ratio = 0.4") +
        Pair("Intake Valve Area = 3.204739 sq. in.", "Exhaust Valve Area = 2.010619 sq. in.") +
        Pair("Intake Valve Stem Size = 0.3415", "Exhaust Valve Stem Size = 0.3415") +
        Pair("Intake Valve Stem Area = 0.091595 sq. in.", "Exhaust Valve Stem Area = 0.091595 sq. in.") +
        "Valve Lift at which the Valve Area and Window / Curtain Area are the SAME SIZE\r\n"
        "At that point the velocity will be the same in both areas\r\n" +
        Pair("Intake Valve Lift = 0.505 Inches", "Exhaust Valve Lift = 0.4 Inches") +
        Pair("Intake Centerline = 111.0", "User Selected DC - Discharge Coefficient = 0.5") +
        Pair("Throat CSA (0.91) Intake = 2.5622 sq in", "Throat CSA (0.91) Exhaust = 1.5734 sq in") +
        Pair("Effective Throat CSA = 0.89416", "Effective Throat CSA = 0.88462") +
        "Valve Lift at which the Throat Area and Window / Curtain Area are the SAME SIZE\r\n"
        "At that point the velocity will be the same in both areas\r\n" +
        Pair("Intake Valve Lift = 0.40376 Inches", "Exhaust Valve Lift = 0.31302 Inches") +
        Pair("Intake Valve Seat Angle = 45.0", "Intake Valve Seat Width = 0.08") +
        Pair("Exhaust Valve Seat Angle = 45.0", "Exhaust Valve Seat Width = 0.08");
    EXPECT_EQ(Shared.Report_Text.toStdString(), expected.toStdString());
    EXPECT_EQ(Shared.Line_Text.toStdString(), head.toStdString());

    // The seat areas from the seats the header read.
    w().Intake_Seat_Area(0.5);
    EXPECT_NEAR(w().Seat_Curtain_Area, 2.757386, 5e-7);
    EXPECT_NEAR(w().Seat_Flow_Area, 2.562249, 5e-7);
    // A seat angle of 0 keeps the results of the last call.
    w().Text120->Set_Text("0");
    w().Get_Intake_Seat();
    w().Intake_Seat_Area(0.2);
    EXPECT_NEAR(w().Seat_Flow_Area, 2.562249, 5e-7);
}

TEST_F(Valve_Header, Parameter_File_Two_Valves_Area_Entry_And_Zero_Bore) {
    Shared.Parameter_File_Name = "/tmp/engine.prm";
    w().Text62->Set_Text("2");
    w().Text44->Set_Text("2.0");
    w().Option1[1]->Set_Value(true);
    w().Text64->Set_Text("0");
    w().Write_Valve_Header();
    // Two valves of an area entry of 2.0: twice 2.0 less the stem.
    EXPECT_NEAR(w().Intake_Throat_CSA, 2 * 1.908405, 1e-6);
    EXPECT_NEAR(w().Intake_Valve_Area, 2 * 3.204739, 2e-6);
    const QStringList lines = Shared.Report_Text.mid(Shared.Report_Header.size()).split("\r\n");
    ASSERT_GE(lines.size(), 20);
    EXPECT_EQ(lines[0].toStdString(), "/tmp/engine.prm^");
    EXPECT_EQ(lines[1].toStdString(), "");
    // A bore of 0: the ratios cannot be formed and stay empty, the rest is written.
    EXPECT_EQ(lines[5].toStdString(), Pair("Intake Valve / Bore Ratio = ", "Exhaust Valve / Bore Ratio = ").chopped(2).toStdString());
    EXPECT_EQ(lines[8].toStdString(),
              Pair("Intake Valve Stem Area = 0.18319 sq. in.", "Exhaust Valve Stem Area = 0.091595 sq. in.").chopped(2).toStdString());
    // Not a fraction entry: the throat line shows the diameter ratio of the
    // total area with one stem put back; line 16 doubles with two valves.
    EXPECT_TRUE(lines[13].startsWith("Throat CSA (1.10434) Intake = 3.8168 sq in")) << lines[13].toStdString();
    EXPECT_TRUE(lines[17].startsWith("Intake Valve Lift = 0.60145 Inches")) << lines[17].toStdString();
    EXPECT_EQ(Shared.Scratch_13, 0);
}

}  // namespace

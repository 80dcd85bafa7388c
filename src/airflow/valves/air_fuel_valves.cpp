// The valve geometry of the air / fuel window: the valve header, the seats and the
// seat flow areas that the flow bench, the port-flow table and the port time-area
// analysis read from the window (arithmetic in airflow/valves/valve_geometry.h).
#include "airflow/air_fuel_window.h"
#include "airflow/valves/valve_header.h"
#include "common/number_text.h"
#include "common/shared_values.h"

using airflow::Throat_Entry;

// The position of the first option that exists and is switched on is cast straight to the enum, so
// the order of Option1 must match its values: 0 percent, 1 area, 2 diameter. Null elements are
// skipped.
airflow::Throat_Entry Form4::Throat_Entry_Mode() const {
    for (int i = 0; i < int(Option1.size()); ++i)
        if (Option1[i] && Option1[i]->Value()) return Throat_Entry(i);
    return Throat_Entry::None;
}

void Form4::Write_Valve_Header() {
    Set(Intake_Valve_Dia, Text42);
    Set(Intake_Stem_Dia, Text43);
    Set(Intake_Throat, Text44);
    Set(Shared.Number_of_Intake_Valves, Text62);
    Set(Exhaust_Valve_Dia, Text45);
    Set(Exhaust_Stem_Dia, Text46);
    Set(Exhaust_Throat, Text47);
    Set(Shared.Number_of_Exhaust_Valves, Text63);
    Set(Degree_TDC, Text67);
    Set(User_DC, Text68);
    Set(Shared.Bore, Text64);
    Set(Shared.Stroke, Text65);
    Set(Shared.Rod_Length, Text57);
    Set(First_Intake_Lift, Tables().Text58[0]);

    Set(Shared.Scratch_13, [] { return airflow::Swept_Volume_CC(Shared.Bore, Shared.Stroke, Shared.Metric_Flag == 1); });
    // Read once, so that the areas below and Throat_As_Percent further down follow the same
    // option.
    const Throat_Entry entry = Throat_Entry_Mode();
    // With no way of entry chosen the areas of the last header stay as they are;
    // a valve without a throat (a size of 0) has no throat area, shown empty.
    if (entry != Throat_Entry::None) {
        // Both areas cover all the valves of their kind, not one valve. An area that cannot be
        // formed replaces the earlier one with NaN, whereas choosing no option leaves the earlier
        // one in place.
        Intake_Throat_CSA = airflow::Throat_CSA_Or_None(entry, Intake_Valve_Dia, Intake_Throat, Intake_Stem_Dia,
                                                        Shared.Number_of_Intake_Valves);
        Exhaust_Throat_CSA = airflow::Throat_CSA_Or_None(entry, Exhaust_Valve_Dia, Exhaust_Throat, Exhaust_Stem_Dia,
                                                         Shared.Number_of_Exhaust_Valves);
    }
    Set(Intake_Valve_Area, [&] { return airflow::Valve_Head_Area(Intake_Valve_Dia, Shared.Number_of_Intake_Valves); });
    // These need Stroke and Rod_Length from the boxes above. Scratch_9 is the crank radius,
    // Scratch_8 turns degrees into radians, and Scratch_10 is the distance from crank centre to
    // wrist pin at top dead centre with no pin offset: stroke 3.5 and rod 6 give 1.75 and 7.75.
    Shared.Scratch_9 = Shared.Stroke / 2;
    Shared.Scratch_8 = airflow::Valve_Pi / 180;
    Shared.Scratch_10 = Shared.Scratch_9 + Shared.Rod_Length;
    Shared.Wrist_Pin_Offset = 0;
    // The seats must be rebuilt before v copies them, or the header would carry the previous
    // angles and widths.
    Get_Intake_Seat();
    Get_Exhaust_Seat();

    airflow::Valve_Header_Values v;
    v.Bore = Shared.Bore;
    v.Stroke = Shared.Stroke;
    v.Rod_Length = Shared.Rod_Length;
    v.RPM = Shared.RPM;
    v.Wrist_Pin_Offset = Shared.Wrist_Pin_Offset;
    v.Intake_Valves = Shared.Number_of_Intake_Valves;
    v.Exhaust_Valves = Shared.Number_of_Exhaust_Valves;
    v.Intake_Valve_Dia = Intake_Valve_Dia;
    v.Intake_Stem_Dia = Intake_Stem_Dia;
    v.Intake_Throat = Intake_Throat;
    v.Exhaust_Valve_Dia = Exhaust_Valve_Dia;
    v.Exhaust_Stem_Dia = Exhaust_Stem_Dia;
    v.Exhaust_Throat = Exhaust_Throat;
    v.Intake_Throat_CSA = Intake_Throat_CSA;
    v.Exhaust_Throat_CSA = Exhaust_Throat_CSA;
    v.Degree_TDC = Degree_TDC;
    v.User_DC = User_DC;
    v.Throat_As_Percent = entry == Throat_Entry::Percent_Of_Valve;
    v.Intake_Seat = Intake_Seat;
    v.Exhaust_Seat = Exhaust_Seat;
    airflow::Write_Valve_Header_Lines(v, Shared.Parameter_File_Name);
}

// RPM has to be taken first, because Write_Valve_Header copies Shared.RPM into the header but does
// not read Text66 itself.
void Form4::Write_Valve_Header_RPM() {
    Set(Shared.RPM, Text66);
    Write_Valve_Header();
}

void Form4::Get_Intake_Seat() {
    Set(Intake_Seat.Angle, Text120);
    Set(Intake_Seat.Width, Text121);
    // Rebuilding the whole seat keeps its sine, cosine and projection in step with the angle and
    // width just read.
    Intake_Seat = airflow::Make_Seat(Intake_Seat.Angle, Intake_Seat.Width);
}

void Form4::Get_Exhaust_Seat() {
    Set(Exhaust_Seat.Angle, Text122);
    Set(Exhaust_Seat.Width, Text123);
    Exhaust_Seat = airflow::Make_Seat(Exhaust_Seat.Angle, Exhaust_Seat.Width);
}

namespace {
// Intake and exhaust share these five members, so a caller must use one result before asking for
// the other.
void Take_Seat_Area(Form4& f, const airflow::Seat_Area& a) {
    f.Seat_Slant_Height = a.Slant_Height;
    f.Seat_Area_Low_Lift = a.Area_Low_Lift;
    f.Seat_Area_High_Lift = a.Area_High_Lift;
    f.Seat_Flow_Area = a.Flow_Area;
    f.Seat_Curtain_Area = a.Curtain_Area;
}
}  // namespace

// Works from the seat and throat area already stored, so those must be current. The area is
// computed before anything is copied, so a raise leaves all five results of the earlier call
// intact.
void Form4::Intake_Seat_Area(double Lift) {
    rt::Try([&] {
        Take_Seat_Area(*this, airflow::Seat_Flow_Area(Lift, Intake_Valve_Dia, Shared.Number_of_Intake_Valves,
                                                      Intake_Seat, Intake_Throat_CSA));
    });
}

void Form4::Exhaust_Seat_Area(double Lift) {
    rt::Try([&] {
        Take_Seat_Area(*this, airflow::Seat_Flow_Area(Lift, Exhaust_Valve_Dia, Shared.Number_of_Exhaust_Valves,
                                                      Exhaust_Seat, Exhaust_Throat_CSA));
    });
}

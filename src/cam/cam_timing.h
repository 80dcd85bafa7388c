// The arithmetic of cam timing: durations, centrelines, lobe separation, advance
// and overlap from the four valve events and back, the shift of a cam by an
// advance or retard, valve lift through the rocker ratio, and the intake duration
// that suits a compression ratio (and the engine's size and speed).
//
// Every relation works on one set of timing values in place. A result that is not
// a finite number is not stored: its value keeps what it held, as a statement that
// fails does in the window's handlers.
#pragma once

namespace cam {

// The timing values of one camshaft, all in crank degrees. Intake opening counts
// before top dead centre, intake closing after bottom dead centre, exhaust opening
// before bottom dead centre, exhaust closing after top dead centre; the intake
// centreline after and the exhaust centreline before top dead centre. A positive
// advance advances the cam, a negative one retards it.
struct Timing {
    double Intake_Open = 0, Intake_Close = 0, Intake_Duration = 0, Intake_CL = 0;
    double Exhaust_Open = 0, Exhaust_Close = 0, Exhaust_Duration = 0, Exhaust_CL = 0;
    double Lobe_Sep_Angle = 0, Advance_Retard = 0, Overlap = 0;
};

// Durations from the events: open + close + 180.
void Durations_From_Events(Timing& t);
// Centrelines from durations and events: intake duration / 2 - intake open,
// exhaust duration / 2 - exhaust close.
void Centrelines_From_Durations(Timing& t);
// The intake events from the intake duration and centreline: open first, then close.
void Intake_Events_From_Centreline(Timing& t);
// The exhaust events from the exhaust duration and centreline: close first, then open.
void Exhaust_Events_From_Centreline(Timing& t);
// Both halves above, intake first.
void Events_From_Centrelines(Timing& t);
// Lobe separation: the mean of the two centrelines.
void Lobe_Separation(Timing& t);
// Advance: lobe separation - intake centreline.
void Advance_From_Centrelines(Timing& t);
// Overlap: intake open + exhaust close.
void Overlap_From_Events(Timing& t);
// The cam turned by the advance: the intake centreline earlier, the exhaust later.
void Shift_By_Advance(Timing& t);

// The intake duration for a static compression ratio: 270 degrees at 9:1, 10 less
// for each unit below; above 9 each further unit adds half a degree less than the
// one before (10, 9.5, 9, ...), the last, partial unit its fraction of the next step.
double Duration_For_Compression_Ratio(double Compression_Ratio);

// The engine-speed term of the duration estimate: 225 at 2500 rev/min, moving by
// one degree per 100 rev/min for a 500 cc cylinder and by the square root of the
// cylinder's size relative to 500 cc otherwise. The engine size is in cubic inches.
// Raises a run-time error when it has no finite value (no cylinders, a negative size).
double Speed_Duration_Term(double RPM, double Cubic_Inches, double Number_of_Cylinders);

// Valve lift from cam lift and the reverse; the second raises on a ratio of 0.
double Valve_Lift_From_Cam(double Cam_Lift, double Rocker_Ratio);
double Cam_Lift_From_Valve(double Valve_Lift, double Rocker_Ratio);

}  // namespace cam

// The degree (timing) tape for a harmonic balancer: two rows of crank-degree
// numbers every 10 degrees with long and short tick marks, spaced so that one
// degree on paper is one degree of the balancer's circumference. Printed in
// landscape from the main window's panel "Print Timing Tape".
#pragma once

#include <QString>
#include <functional>
#include <vector>

class Main;

// The layout of the tape for a balancer diameter in inches: the band of sizes
// gives the fonts and how many marks are printed.
struct Degree_Tape_Layout {
    double Small_Step = 0;   // twips between small ticks (2 degrees, 1 degree above 10 inches)
    double Label_Step = 0;   // twips between the 10-degree numbers and long ticks
    int Number_Size = 0;     // points of the numbers ("Tahoma")
    int Tick_Size = 0;       // points of the ticks ("Courier")
    int Label_Count = 0;     // numbers and long ticks: 0 to Label_Count
    int Tick_Count = 0;      // small ticks: 0 to Tick_Count
};
Degree_Tape_Layout Degree_Tape_For(double Diameter);

// The size of the printed numbers (points): the band's Number_Size where the
// widest number and the room after it fit between two 10-degree marks, else the
// largest whole size below it at which they do (1 at the least). Room(size) is
// the width the widest number and a space take at that size. On a small
// balancer the numbers give way, so that none runs into the next; the marks
// keep their scale.
int Degree_Tape_Number_Size(const Degree_Tape_Layout& t, const std::function<double(int)>& Room);

// One row of the printed tape: the small ticks First to Last (indexes from 0,
// so tick k stands for k x 2 degrees, or k degrees above 10 inches), printed from
// the left edge of the printable area.
struct Degree_Tape_Row {
    int First = 0;
    int Last = 0;
    bool operator==(const Degree_Tape_Row&) const = default;
};
// Where small tick k stands, in twips from the left edge, in a row that starts
// with tick First: placed from its index, a 10-degree mark by whole label steps
// when the row starts on one (so the Label_Step of the band places 0, 10, 20 ...
// of the first row, and a row's first number stands at 0).
double Degree_Tape_Mark_X(const Degree_Tape_Layout& t, int First, int k);
// How the tape is cut into rows that each lie inside a printable width (twips):
// a row takes every mark whose left edge plus its width (Mark_Width of the
// tick's index: the tick, or the wider of tick and number at a 10-degree mark)
// stays inside. It ends on its last 10-degree mark, and the next row starts
// with that mark again, so the rows join mark on mark and every mark of the
// band is printed. A single row when the whole tape fits.
std::vector<Degree_Tape_Row> Degree_Tape_Rows(const Degree_Tape_Layout& t, double Width,
                                              const std::function<double(int)>& Mark_Width);

// Prints the tape for Balancer_Diameter, true to scale, in landscape: one row
// when it fits the printable width, else as many rows as it needs, one under
// the other (on further sheets when a sheet is full), every mark inside the
// margins. The printer is in portrait again afterwards.
void Print_Degree_Tape();

// Main-menu command: shows the panel "Print Timing Tape".
void Timing_Tape_Click();
// "E N T E R" of the panel: Balancer_Diameter from its box, panel hidden, tape printed.
void Command13_Click();

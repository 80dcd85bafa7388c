// The degree (timing) tape for a harmonic balancer: two rows of crank-degree
// numbers every 10 degrees with long and short tick marks, spaced so that one
// degree on paper is one degree of the balancer's circumference. Printed in
// landscape from the main window's panel "Print Timing Tape".
#pragma once

#include <QString>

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

// Prints the tape for Balancer_Diameter as one landscape page; the printer is
// in portrait again afterwards.
void Print_Degree_Tape();

// Main-menu command: shows the panel "Print Timing Tape".
void Timing_Tape_Click();
// "E N T E R" of the panel: Balancer_Diameter from its box, panel hidden, tape printed.
void Command13_Click();

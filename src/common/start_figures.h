// The figures a window shows at opening for the shared values its boxes show,
// where the start-up's defaults give none. The program holds them from the
// start, whether the window was ever opened or not: every button, every box a
// user empties and the file take the figure the window shows (a press of any
// window reads 165.5 for the gauge reading before the gauge window is opened, as
// the window shows it). Each window lists its own figures beside its box table;
// a value that no window gives a figure (a result a button has not worked out
// yet) holds none until something sets it.
#pragma once

#include <initializer_list>

struct Start_Figure {
    double* value;  // a member of Shared
    double figure;  // in US units
};

// Registers a window's list (a static registrar of the window's source).
struct Start_Figures {
    Start_Figures(std::initializer_list<Start_Figure> figures);
};

// Gives every listed value its figure (the start-up, after its defaults; a value
// the defaults gave a figure keeps it).
void Give_Start_Figures();
// Whether a window lists a start figure for the value (by its place in Shared).
bool Has_Start_Figure(const void* value);

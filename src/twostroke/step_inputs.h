// The inputs of a step in the two-stroke windows. A step reads each box it needs
// into a figure, or refuses the press naming the box; a formula that cannot be
// worked out from the figures read names the figure that lies beyond what it can
// take. Either way the press says once which input to change, and a refused
// press commits nothing (common/press_step.h).
#pragma once

#include <QString>
#include <initializer_list>

#include "runtime/controls.h"

namespace twostroke {

// Reads a box's number into Value: a box that shows the value the program holds,
// not edited since, gives every digit of it. A box that holds no number refuses
// the press and names it ("Enter a number in the Bore box"); a number too large
// for any figure (309 nines) asks for a smaller one ("Bore is too large: enter a
// smaller Bore"). Value keeps what it held then. Returns whether
// Value took the box's figure.
bool Read_Figure(const rt::TextBox* Box, double& Value, const QString& Caption);

// A figure a step read, with the caption that names its input.
struct Named_Figure {
    QString Caption;
    double Value = 0;
};

// Refuses a step whose formula gave no finite figure from the figures it read.
// The figure farthest from 0, when it lies beyond Largest_Plain_Figure
// (common/number_text.h), is the one to change ("Bore is too large: enter a
// smaller Bore"); otherwise Otherwise says what to change. Returns false, so that a check can end with it.
bool Refuse_Beyond(std::initializer_list<Named_Figure> Read, const QString& Otherwise);

}  // namespace twostroke

// What each result of the springs window's buttons is worked from: for each button
// and each box it writes with a figure, the input boxes whose figures that result
// takes (none: a figure the press shows whatever its inputs). Found by giving
// each input box the button reads another figure alone and seeing which results
// move; the table of results and inputs checks it again (tests/app).
#include <typeinfo>

#include "vehicle/springs_window.h"
#include "common/box_table.h"

namespace {
const Result_Inputs_Table Form16_Result_Inputs(typeid(Form16), {
    {"Command1", "Text19", "Text1 Text3"},
    {"Command1", "Text20", "Text1 Text3"},
    {"Command1", "Text21", "Text1 Text3"},
    {"Command1", "Text23", "Text1 Text22"},
    {"Command1", "Text4", "Text1 Text18 Text2 Text3"},
    {"Command6", "Text1", "Text18 Text2 Text3 Text4"},
    {"Command6", "Text19", "Text18 Text2 Text3 Text4"},
    {"Command6", "Text20", "Text18 Text2 Text3 Text4"},
    {"Command6", "Text21", "Text18 Text2 Text3 Text4"},
    {"Command6", "Text23", "Text18 Text2 Text22 Text3 Text4"},
    {"Command7", "Text19", "Text1 Text3"},
    {"Command7", "Text2", "Text1 Text18 Text3 Text4"},
    {"Command7", "Text20", "Text1 Text3"},
    {"Command7", "Text21", "Text1 Text3"},
    {"Command7", "Text23", "Text1 Text22"},
    {"Command8", "Text19", "Text1 Text18 Text2 Text4"},
    {"Command8", "Text20", "Text1 Text18 Text2 Text4"},
    {"Command8", "Text21", "Text1 Text18 Text2 Text4"},
    {"Command8", "Text23", "Text1 Text22"},
    {"Command8", "Text3", "Text1 Text18 Text2 Text4"},
    {"Command9", "Text18", "Text1 Text2 Text3 Text4"},
    {"Command9", "Text19", "Text1 Text3"},
    {"Command9", "Text20", "Text1 Text3"},
    {"Command9", "Text21", "Text1 Text3"},
    {"Command9", "Text23", "Text1 Text22"},
    {"Command2", "Text9", "Text25 Text26 Text5 Text6 Text8"},
    {"Command10", "Text5", "Text25 Text26 Text6 Text8 Text9"},
    {"Command3", "Text15", "Text10 Text11 Text12 Text13 Text14"},
    {"Command4", "Text17", "Text10 Text11 Text16"},
    {"Command4", "Text24", "Text11 Text12 Text13 Text14 Text16"},
    {"Command5", "Text37", "Text33 Text34 Text35 Text36"},
});
}  // namespace

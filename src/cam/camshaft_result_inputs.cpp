// What each result of the camshaft window's buttons is worked from: for each button
// and each box it writes with a figure, the input boxes whose figures that result
// takes (none: a figure the press shows whatever its inputs). Found by giving
// each input box the button reads another figure alone and seeing which results
// move; the table of results and inputs checks it again (tests/app).
#include <typeinfo>

#include "cam/camshaft_window.h"
#include "common/box_table.h"

namespace {
const Result_Inputs_Table Form2_Result_Inputs(typeid(Form2), {
    {"Command1", "Text10", "Text1 Text16 Text2 Text3 Text4"},
    {"Command1", "Text11", "Text1 Text16 Text2 Text3 Text4"},
    {"Command1", "Text16", "Text1 Text4"},
    {"Command1", "Text5", "Text1 Text16 Text2"},
    {"Command1", "Text6", "Text1 Text16 Text2"},
    {"Command1", "Text8", "Text16 Text3 Text4"},
    {"Command1", "Text9", "Text16 Text3 Text4"},
    {"Command2", "Text1", "Text16 Text5 Text6"},
    {"Command2", "Text10", "Text16 Text5 Text8"},
    {"Command2", "Text11", "Text16 Text5 Text8"},
    {"Command2", "Text16", "Text5 Text6 Text8 Text9"},
    {"Command2", "Text2", "Text16 Text5 Text6"},
    {"Command2", "Text3", "Text16 Text8 Text9"},
    {"Command2", "Text4", "Text16 Text8 Text9"},
    {"Command3", "Text1", "Text16 Text5 Text6"},
    {"Command3", "Text11", "Text10 Text16 Text5"},
    {"Command3", "Text16", "Text10 Text6 Text9"},
    {"Command3", "Text2", "Text16 Text5 Text6"},
    {"Command3", "Text3", "Text10 Text16 Text5 Text9"},
    {"Command3", "Text4", "Text10 Text16 Text5 Text9"},
    {"Command3", "Text8", "Text10 Text16 Text5"},
    {"Command4", "Text13", "Text12 Text14"},
    {"Command4", "Text21", "Text20 Text22"},
    {"Command5", "Text12", "Text13 Text14"},
    {"Command5", "Text20", "Text21 Text22"},
    {"Command6", "Text6", "Text15"},
    {"Command9", "Text6", "Text15 Text17 Text18 Text19"},
    {"Command7", "Text1", "Text11 Text16 Text5 Text6"},
    {"Command7", "Text10", "Text16 Text5 Text8"},
    {"Command7", "Text16", "Text5 Text6 Text8 Text9"},
    {"Command7", "Text2", "Text11 Text16 Text5 Text6"},
    {"Command7", "Text3", "Text11 Text16 Text8 Text9"},
    {"Command7", "Text4", "Text11 Text16 Text8 Text9"},
    {"Command7", "Text5", "Text11 Text16"},
    {"Command7", "Text8", "Text11 Text16"},
    {"Command8", "Text1", "Text11 Text16"},
    {"Command8", "Text10", "Text1 Text16 Text2 Text3 Text4"},
    {"Command8", "Text16", "Text1 Text4"},
    {"Command8", "Text2", "Text11 Text16"},
    {"Command8", "Text3", "Text11 Text16"},
    {"Command8", "Text4", "Text11 Text16"},
    {"Command8", "Text5", "Text1 Text11 Text16 Text2"},
    {"Command8", "Text6", "Text1 Text16 Text2"},
    {"Command8", "Text8", "Text11 Text16 Text3 Text4"},
    {"Command8", "Text9", "Text16 Text3 Text4"},
});
}  // namespace

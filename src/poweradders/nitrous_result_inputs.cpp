// What each result of the nitrous window's buttons is worked from: for each button
// and each box it writes with a figure, the input boxes whose figures that result
// takes (none: a figure the press shows whatever its inputs). Found by giving
// each input box the button reads another figure alone and seeing which results
// move; the table of results and inputs checks it again (tests/app).
#include <typeinfo>

#include "poweradders/nitrous_window.h"
#include "common/box_table.h"

namespace {
const Result_Inputs_Table Form17_Result_Inputs(typeid(Form17), {
    {"Command1", "Text11", "Text2 Text3 Text4 Text5"},
    {"Command1", "Text14", "Text1 Text15 Text2 Text3"},
    {"Command1", "Text16", "Text2 Text3 Text4 Text5"},
    {"Command1", "Text18", "Text2 Text3 Text4"},
    {"Command1", "Text19", "Text1 Text2 Text3 Text6"},
    {"Command1", "Text20", "Text1 Text12 Text2 Text3"},
    {"Command1", "Text21", "Text1 Text13 Text2 Text3"},
    {"Command2", "Text8", "Text19 Text7"},
    {"Command3", "Text8", "Text10 Text19 Text7 Text9"},
    {"Command4", "Text14", "Text15 Text19 Text6"},
    {"Command4", "Text20", "Text12 Text19 Text6"},
    {"Command4", "Text21", "Text13 Text19 Text6"},
    {"Command5", "Text1", "Text19 Text2 Text3"},
    {"Command6", "Text11", "Text16 Text18 Text5"},
    {"Command6", "Text14", "Text1 Text11 Text15 Text16 Text18 Text4"},
    {"Command6", "Text16", "Text11 Text18 Text5"},
    {"Command6", "Text19", "Text1 Text11 Text16 Text18 Text4 Text6"},
    {"Command6", "Text20", "Text1 Text11 Text12 Text16 Text18 Text4"},
    {"Command6", "Text21", "Text1 Text11 Text13 Text16 Text18 Text4"},
    {"Command6", "Text3", "Text11 Text16 Text18 Text2 Text4"},
});
}  // namespace

// What each result of the two-stroke port-timing window's buttons is worked from: for each button
// and each box it writes with a figure, the input boxes whose figures that result
// takes (none: a figure the press shows whatever its inputs). Found by giving
// each input box the button reads another figure alone and seeing which results
// move; the table of results and inputs checks it again (tests/app).
#include <typeinfo>

#include "twostroke/port_timing_window.h"
#include "common/box_table.h"

namespace {
const Result_Inputs_Table Form18_Result_Inputs(typeid(Form18), {
    {"Command19", "Text29", "Text1 Text3"},
    {"Command19", "Text33", "Text1 Text3 Text32 Text5 Text50"},
    {"Command19", "Text34", "Text3 Text5"},
    {"Command19", "Text43", "Text1 Text3 Text32 Text5 Text50"},
    {"Command19", "Text44", "Text1 Text3 Text32 Text5 Text50"},
    {"Command19", "Text45", "Text1 Text3 Text32 Text5 Text50"},
    {"Command19", "Text46", "Text1 Text3 Text32 Text5 Text50"},
    {"Command1", "Text48", "Text10 Text3 Text4 Text47"},
    {"Command2", "Text2", "Text10 Text3 Text4 Text48"},
    {"Command2", "Text22", "Text5"},
    {"Command2", "Text47", "Text10 Text3 Text4 Text48"},
    {"Command2", "Text6", "Text10 Text3 Text4 Text48 Text5"},
    {"Command3", "Text8", "Text10 Text3 Text4 Text9"},
    {"Command4", "Text11", "Text10 Text3 Text4 Text8"},
    {"Command4", "Text12", "Text10 Text3 Text4 Text5 Text8"},
    {"Command4", "Text22", "Text5"},
    {"Command4", "Text9", "Text10 Text3 Text4 Text8"},
    {"Command5", "Text13", "Text10 Text14 Text3 Text4"},
    {"Command6", "Text14", "Text10 Text13 Text3 Text4"},
    {"Command6", "Text15", "Text10 Text13 Text3 Text4"},
    {"Command6", "Text16", "Text10 Text13 Text3 Text4 Text5"},
    {"Command6", "Text22", "Text5"},
    {"Command7", "Text17", "Text14 Text47"},
    {"Command7", "Text18", "Text14 Text47 Text5"},
    {"Command7", "Text19", "Text13 Text48"},
    {"Command7", "Text22", "Text5"},
    {"Command8", "Text21", "Text10 Text20 Text3 Text48"},
    {"Command8", "Text29", "Text1 Text3"},
    {"Command8", "Text30", "Text1 Text48"},
    {"Command8", "Text31", "Text1 Text20 Text3"},
    {"Command9", "Text20", "Text10 Text21 Text3 Text48"},
    {"Command10", "Text48", "Text10 Text20 Text21 Text3"},
    {"Command11", "Text26", "Text1 Text23 Text3 Text6"},
    {"Command11", "Text29", "Text1 Text3"},
    {"Command11", "Text51", "Text1 Text2 Text23 Text3"},
    {"Command12", "Text27", "Text1 Text12 Text24 Text3"},
    {"Command12", "Text29", "Text1 Text3"},
    {"Command12", "Text52", "Text1 Text11 Text24 Text3"},
    {"Command13", "Text28", "Text1 Text16 Text25 Text3"},
    {"Command13", "Text29", "Text1 Text3"},
    {"Command13", "Text53", "Text1 Text15 Text25 Text3"},
    {"Command14", "Text29", "Text1 Text3"},
    {"Command14", "Text33", "Text1 Text3 Text32 Text5 Text50"},
    {"Command14", "Text34", "Text3 Text5"},
    {"Command15", "Text29", "Text1 Text3"},
    {"Command15", "Text35", "Text1"},
    {"Command15", "Text36", "Text1 Text37"},
    {"Command15", "Text40", "Text1 Text37"},
    {"Command16", "Text39", "Text36 Text38"},
    {"Command18", "Text43", "Text33"},
    {"Command18", "Text44", "Text33"},
    {"Command18", "Text45", "Text33"},
    {"Command18", "Text46", "Text33"},
});
}  // namespace

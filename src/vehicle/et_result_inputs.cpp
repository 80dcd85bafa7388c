// What each result of the ET / MPH / HP window's buttons is worked from: for each button
// and each box it writes with a figure, the input boxes whose figures that result
// takes (none: a figure the press shows whatever its inputs). Found by giving
// each input box the button reads another figure alone and seeing which results
// move; the table of results and inputs checks it again (tests/app).
#include <typeinfo>

#include "vehicle/et_window.h"
#include "common/box_table.h"

namespace {
const Result_Inputs_Table Form3_Result_Inputs(typeid(Form3), {
    {"Command1", "Text1", "Text2 Text5"},
    {"Command1", "Text8", "Text2 Text5"},
    {"Command2", "Text3", "Text2 Text5"},
    {"Command2", "Text9", "Text2 Text5"},
    {"Command3", "Text1", "Text3"},
    {"Command14", "Text14", "Text11 Text15 Text5"},
    {"Command14", "Text37", "Text15 Text5"},
    {"Command14", "Text39", "Text15 Text5"},
    {"Command9", "Text5", "Text1 Text2"},
    {"Command10", "Text5", "Text2 Text3"},
    {"Command11", "Text8", "Text9"},
    {"Command13", "Text14", "Text12 Text15"},
    {"Command13", "Text35", "Text12 Text15"},
    {"Command13", "Text36", "Text12 Text15 Text35"},
    {"Command12", "Text12", "Text11 Text5"},
    {"Command4", "Text40", "Text10 Text13 Text17 Text2 Text4"},
    {"Command4", "Text41", "Text10 Text13 Text17 Text2 Text21 Text4"},
    {"Command4", "Text42", "Text2 Text22 Text23 Text24 Text27 Text28"},
    {"Command4", "Text43", "Text2 Text22 Text23 Text24 Text27 Text28"},
    {"Command4", "Text44", "Text2 Text29 Text30 Text31 Text32"},
    {"Command4", "Text45", "Text2 Text30 Text31 Text32 Text33"},
    {"Command4", "Text7(0)", "Text10 Text4"},
    {"Command4", "Text7(1)", "Text10 Text13"},
    {"Command4", "Text7(10)", "Text31 Text32"},
    {"Command4", "Text7(11)", "Text32 Text33"},
    {"Command4", "Text7(2)", "Text13 Text17"},
    {"Command4", "Text7(3)", "Text17 Text21"},
    {"Command4", "Text7(4)", "Text22 Text23"},
    {"Command4", "Text7(5)", "Text23 Text24"},
    {"Command4", "Text7(6)", "Text24 Text27"},
    {"Command4", "Text7(7)", "Text27 Text28"},
    {"Command4", "Text7(8)", "Text29 Text30"},
    {"Command4", "Text7(9)", "Text30 Text31"},
    {"Command15", "Text3", "Text2 Text5"},
    {"Command15", "Text9", "Text2 Text5"},
    {"Command16", "Text1", "Text3"},
    {"Command17", "Text5", "Text2 Text3"},
    {"Command18", "Text6", "Text2 Text3"},
    {"Command24", "Text5", "Text11 Text12"},
    {"Command20", "Text18", "Text1 Text3"},
    {"Command20", "Text5", "Text1 Text2 Text3"},
    {"Command21", "Text18", "Text1 Text3"},
    {"Command21", "Text5", "Text1 Text2 Text3"},
    {"Command22", "Text19", "Text1"},
    {"Command23", "Text20", "Text19"},
    {"Command27", "Text25", "Text19"},
    {"Command27", "Text34", "Text19"},
});
}  // namespace

// What each result of the two-stroke exhaust window's buttons is worked from: for each button
// and each box it writes with a figure, the input boxes whose figures that result
// takes (none: a figure the press shows whatever its inputs). Found by giving
// each input box the button reads another figure alone and seeing which results
// move; the table of results and inputs checks it again (tests/app).
#include <typeinfo>

#include "twostroke/exhaust_window.h"
#include "common/box_table.h"

namespace {
const Result_Inputs_Table Form11_Result_Inputs(typeid(Form11), {
    {"Command1", "Text10", "Text1 Text11 Text12 Text9"},
    {"Command1", "Text12", "Text10 Text6 Text9"},
    {"Command1", "Text9", "Text1 Text10 Text11 Text12 Text36 Text5 Text6"},
    {"Command2", "Text10", "Text1 Text11 Text12 Text9"},
    {"Command2", "Text12", "Text10 Text6 Text9"},
    {"Command2", "Text9", "Text1 Text10 Text11 Text12 Text36 Text5 Text6"},
    {"Command3", "Text10", "Text1 Text11 Text12 Text9"},
    {"Command3", "Text12", "Text10 Text6 Text9"},
    {"Command3", "Text9", "Text1 Text10 Text11 Text12 Text36 Text5 Text6"},
    {"Command4", "Text10", "Text1 Text11 Text12 Text9"},
    {"Command4", "Text12", "Text10 Text6 Text9"},
    {"Command4", "Text9", "Text1 Text10 Text11 Text12 Text36 Text5 Text6"},
});
}  // namespace

// What each result of the acceleration window's buttons is worked from: for each button
// and each box it writes with a figure, the input boxes whose figures that result
// takes (none: a figure the press shows whatever its inputs). Found by giving
// each input box the button reads another figure alone and seeing which results
// move; the table of results and inputs checks it again (tests/app).
#include <typeinfo>

#include "vehicle/acceleration_window.h"
#include "common/box_table.h"

namespace {
const Result_Inputs_Table Form13_Result_Inputs(typeid(Form13), {
    {"Command23", "Text46", "Text18 Text2(0) Text45 Text47"},
    {"Command23", "Text48", "Text18 Text2(0) Text45 Text47 Text49"},
    {"Command23", "Text50", "Text18 Text2(0) Text45 Text47 Text49 Text51"},
    {"Command24", "Text63", "Text1 Text64 Text65 Text73"},
    {"Command24", "Text68", "Text1 Text51 Text66"},
    {"Command28", "Text65", "Text10 Text11"},
    {"Command17", "Text63", "Text1 Text64 Text65 Text73"},
    {"Command17", "Text68", "Text1 Text51 Text66"},
    {"Command17", "Text81", "Text1 Text13(0) Text28 Text51 Text64 Text65 Text66 Text73"},
    {"Command17", "Text82", "Text1 Text13(0) Text28 Text51 Text64 Text65 Text66 Text67 Text73"},
});
}  // namespace

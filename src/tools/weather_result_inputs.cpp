// What each result of the weather window's buttons is worked from: for each button
// and each box it writes with a figure, the input boxes whose figures that result
// takes (none: a figure the press shows whatever its inputs). Found by giving
// each input box the button reads another figure alone and seeing which results
// move; the table of results and inputs checks it again (tests/app).
#include <typeinfo>

#include "tools/weather_window.h"
#include "common/box_table.h"

namespace {
// Ties each button and result box of Form7 to the input boxes behind that figure, as rows of plain
// strings built during static initialization, so the compiler won't catch a renamed box or a
// misspelt name. Button and result together pick out a row, since one box can be written by
// several buttons: Text18 has a different input list under Command1, Command2, Command3 and
// Command4. For example, Command11 works Text10 from Text39 and Text8. A result is never listed
// among its own inputs, but two results of one button may name each other, as Text30 and Text31 do
// under Command9.
const Result_Inputs_Table Form7_Result_Inputs(typeid(Form7), {
    {"Command1", "Text18", "Text11 Text15 Text3"},
    {"Command2", "Text18", "Text12 Text13 Text14 Text15 Text17 Text2 Text20 Text22 Text34 Text4 Text6"},
    {"Command3", "Text18", "Text1 Text10 Text15"},
    {"Command4", "Text18", "Text13 Text14 Text15 Text17 Text2 Text20 Text22 Text34 Text6 Text8 Text9"},
    {"Command5", "Text13", "Text11 Text12 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text14", "Text11 Text12 Text13 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text16", "Text10 Text11 Text12 Text13 Text14 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text17", "Text11 Text13 Text14 Text16 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text2", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text23", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text24", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text25", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text33", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text34", "Text10 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text35 Text36 Text37 Text38 Text39 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text35", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text36", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text37 Text38 Text39 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text37", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text38 Text39 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text38", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text40", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text41", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text42", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text43 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text43", "Text10 Text11 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text44 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text44", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text45 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text45", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text46 Text47 Text5 Text6 Text7"},
    {"Command5", "Text46", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text47 Text5 Text6 Text7"},
    {"Command5", "Text47", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text5 Text6 Text7"},
    {"Command5", "Text5", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text6 Text7"},
    {"Command5", "Text6", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text39 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text7"},
    {"Command5", "Text7", "Text10 Text11 Text12 Text13 Text14 Text16 Text17 Text2 Text20 Text22 Text23 Text24 Text25 Text33 Text34 Text35 Text36 Text37 Text38 Text40 Text41 Text42 Text43 Text44 Text45 Text46 Text47 Text5 Text6"},
    {"Command6", "Text13", "Text11 Text12 Text14 Text17 Text2 Text20 Text22 Text34 Text6"},
    {"Command6", "Text17", "Text11 Text13 Text14 Text2 Text20 Text22 Text34 Text6"},
    {"Command6", "Text20", "Text1 Text10 Text11 Text12 Text13 Text14 Text17 Text19 Text2 Text22 Text3 Text34 Text4 Text6"},
    {"Command7", "Text13", "Text11 Text12 Text14 Text17 Text2 Text20 Text22 Text34 Text6"},
    {"Command7", "Text17", "Text11 Text13 Text14 Text2 Text20 Text22 Text34 Text6"},
    {"Command7", "Text22", "Text1 Text10 Text11 Text12 Text13 Text14 Text17 Text19 Text2 Text20 Text21 Text3 Text34 Text4 Text6"},
    {"Command8", "Text13", "Text11 Text12 Text14 Text17 Text2 Text20 Text22 Text34 Text43 Text6"},
    {"Command8", "Text17", "Text11 Text13 Text14 Text2 Text20 Text22 Text34 Text43 Text6"},
    {"Command8", "Text2", "Text10 Text11 Text12 Text13 Text14 Text17 Text20 Text22 Text34 Text43 Text6"},
    {"Command8", "Text43", "Text10 Text11 Text13 Text14 Text17 Text2 Text20 Text22 Text34 Text6"},
    {"Command9", "Text30", "Text26 Text27 Text31 Text32"},
    {"Command9", "Text31", "Text28 Text29 Text30 Text32"},
    {"Command9", "Text32", "Text26 Text27 Text28 Text29 Text30 Text31"},
    {"Command10", "Text13", "Text11 Text12 Text14 Text17 Text2 Text20 Text22 Text34 Text6"},
    {"Command10", "Text17", "Text11 Text13 Text14 Text2 Text20 Text22 Text34 Text6"},
    {"Command10", "Text20", "Text1 Text10 Text11 Text12 Text13 Text14 Text17 Text19 Text2 Text22 Text3 Text34 Text4 Text6"},
    {"Command11", "Text10", "Text39 Text8"},
    {"Command12", "Text13", "Text11 Text12 Text14 Text17 Text2 Text20 Text22 Text34 Text6"},
    {"Command12", "Text17", "Text11 Text13 Text14 Text2 Text20 Text22 Text34 Text6"},
    {"Command13", "Text13", "Text11 Text12 Text14 Text17 Text2 Text20 Text22 Text34 Text6"},
    {"Command13", "Text17", "Text11 Text13 Text14 Text2 Text20 Text22 Text34 Text6"},
    {"Command13", "Text20", "Text1 Text10 Text11 Text12 Text13 Text14 Text17 Text19 Text2 Text21 Text22 Text3 Text34 Text4 Text6"},
});
}  // namespace

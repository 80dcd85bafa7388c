// What each result of the compression-gauge window's buttons is worked from: for each button
// and each box it writes with a figure, the input boxes whose figures that result
// takes (none: a figure the press shows whatever its inputs). Found by giving
// each input box the button reads another figure alone and seeing which results
// move; the table of results and inputs checks it again (tests/app).
#include <typeinfo>

#include "engine/compression_gauge_window.h"
#include "common/box_table.h"

namespace {
const Result_Inputs_Table Form12_Result_Inputs(typeid(Form12), {
    {"Command18", "Text11", "Text1 Text22 Text3 Text36 Text4"},
    {"Command18", "Text12", "Text1 Text22 Text3"},
    {"Command18", "Text35", "Text17 Text22 Text3 Text30 Text36 Text4"},
    {"Command18", "Text45", "Text17 Text22 Text3 Text36 Text4"},
    {"Command18", "Text46", "Text22 Text3 Text36 Text4"},
    {"Command18", "Text5", "Text17 Text2 Text22 Text3 Text30 Text36 Text4 Text6"},
    {"Command18", "Text7", "Text1 Text22 Text3 Text36 Text4"},
    {"Command18", "Text8", "Text22 Text3 Text36 Text4"},
    {"Command18", "Text9", "Text22 Text3"},
    {"Command8", "Text11", "Text1 Text22 Text3 Text36 Text4"},
    {"Command8", "Text12", "Text1 Text22 Text3"},
    {"Command8", "Text33", "Text31 Text32"},
    {"Command8", "Text35", "Text17 Text22 Text3 Text30 Text31 Text32 Text36 Text4"},
    {"Command8", "Text37", "Text31"},
    {"Command8", "Text45", "Text17 Text22 Text3 Text36 Text4"},
    {"Command8", "Text46", "Text22 Text3 Text36 Text4"},
    {"Command8", "Text5", "Text17 Text2 Text22 Text3 Text30 Text31 Text32 Text36 Text4 Text6"},
    {"Command8", "Text7", "Text1 Text22 Text3 Text36 Text4"},
    {"Command8", "Text8", "Text22 Text3 Text36 Text4"},
    {"Command8", "Text9", "Text22 Text3"},
    {"Command19", "Text12", "Text1 Text22 Text3"},
    {"Command19", "Text17", "Text22 Text3 Text30 Text35 Text36 Text4"},
    {"Command19", "Text5", "Text2 Text35 Text6"},
    {"Command19", "Text8", "Text22 Text3 Text36 Text4"},
    {"Command19", "Text9", "Text22 Text3"},
    {"Command9", "Text12", "Text1 Text22 Text3"},
    {"Command9", "Text17", "Text22 Text3 Text30 Text31 Text32 Text35 Text36 Text4"},
    {"Command9", "Text33", "Text31 Text32"},
    {"Command9", "Text37", "Text31"},
    {"Command9", "Text5", "Text2 Text35 Text6"},
    {"Command9", "Text8", "Text22 Text3 Text36 Text4"},
    {"Command9", "Text9", "Text22 Text3"},
    {"Command7", "Text17", "Text22 Text3 Text36 Text4 Text45"},
    {"Command10", "Text22", "Text10 Text3 Text4"},
    {"Command1", "Text11", "Text1 Text17 Text22 Text3 Text45"},
    {"Command1", "Text12", "Text1 Text22 Text3"},
    {"Command1", "Text36", "Text17 Text22 Text3 Text4 Text45"},
    {"Command1", "Text7", "Text1 Text17 Text22 Text3 Text45"},
    {"Command1", "Text8", "Text17 Text22 Text3 Text45"},
    {"Command1", "Text9", "Text22 Text3"},
    {"Command2", "Text11", "Text1 Text17 Text22 Text3 Text30 Text35"},
    {"Command2", "Text12", "Text1 Text22 Text3"},
    {"Command2", "Text35", ""},
    {"Command2", "Text36", "Text17 Text3 Text30 Text35 Text4"},
    {"Command2", "Text45", "Text17 Text22 Text3 Text30 Text35 Text4"},
    {"Command2", "Text46", "Text17 Text22 Text3 Text30 Text35"},
    {"Command2", "Text5", "Text17 Text2 Text22 Text3 Text30 Text35 Text4 Text6"},
    {"Command2", "Text7", "Text1 Text17 Text22 Text3 Text30 Text35"},
    {"Command2", "Text8", "Text17 Text22 Text3 Text30 Text35"},
    {"Command2", "Text9", "Text22 Text3"},
});
}  // namespace

// The chassis window: its three pages, the page buttons, Quit, the help line, the
// ballast report box, and the handlers that read the boxes, run the chassis
// figures (vehicle/chassis.h) and show the results.
#include "vehicle/chassis_window.h"

#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QLayout>
#include <QPalette>
#include <QPoint>
#include <QSizePolicy>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <initializer_list>
#include <typeinfo>
#include <utility>

#include "common/box_table.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/start_figures.h"
#include "common/unit_switch.h"
#include "runtime/dialogs.h"

using chassis::Corners;
using rt::Set;

namespace {

using F = Key_Filter;
using C = Box_Colour;
using D = Result_Domain;

// Boxes keep one width, wide enough for the longest figure the page writes: the
// corner weights run to six digits; the spring and CG pages write rates,
// heights, angles and transfers of eight characters at most (set while they are
// built), so that the pages fit one place.
bool Short_Figures = false;
int Figure_Box_Width(const QWidget* w) {
    return w->fontMetrics().horizontalAdvance(Short_Figures ? QStringLiteral("0000.000") : QStringLiteral("000000.000")) + 12;
}
void Size_Box(rt::TextBox* b) { b->setFixedWidth(Figure_Box_Width(b)); }

// A column of its own inside a page or the window: its groups and buttons stack
// from the top, whatever the heights of the rows of the other columns.
rt::Grid_Builder Column_At(rt::Grid_Builder& parent, int column) {
    auto* host = new QWidget(parent.host());
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    parent.grid()->addWidget(host, 0, column, -1, 1, Qt::AlignTop);
    return rt::Grid_Builder(host, grid);
}

// One cell of a group's table: a box of the window, or an element of Text35.
struct Cell {
    rt::TextBox* Form6::*member = nullptr;
    const char* name = nullptr;  // nullptr: an empty cell
    Key_Filter filter = F::None;
    const char* text = "";
    Box_Colour colour = C::Result;
    int element = -1;  // element of Text35 (member is nullptr)
    // The figures the box can show (common/show_result.h): a weight, a load or a
    // share of one is never below 0; a rate, a frequency, a length, a height or
    // a total weight is above 0; a transfer, a moment, a roll figure, a wheel's
    // travel, an acceleration or the wedge has a sign.
    Result_Domain domain = Result_Domain::Undeclared;
};
Cell In(rt::TextBox* Form6::*m, const char* name, const char* text, Result_Domain d, Key_Filter f = F::Decimal) {
    return {m, name, f, text, C::Input, -1, d};
}
Cell Out(rt::TextBox* Form6::*m, const char* name, Result_Domain d) { return {m, name, F::None, "", C::Result, -1, d}; }
Cell Out(rt::TextBox* Form6::*m, const char* name, const char* text, Result_Domain d) {
    return {m, name, F::None, text, C::Result, -1, d};
}
Cell Arr(int element, Result_Domain d) { return {nullptr, "Text35", F::None, "", C::Result, element, d}; }

// A captioned group of boxes laid out as a table: column titles, then rows of a
// caption and one box per column. The caption of box TextN is element N of the
// caption array Label1; that of element n of Text35 is element n of Label2.
// The element numbers of the column headings in the caption array Label1.
int Heading_Element(const char* caption) {
    static const std::pair<const char*, int> headings[] = {
        {"Spring Rates", 78},
        {"Suspension Frequency CPM", 79},
        {"Suspension Frequency Hz", 80},
        {"Spring Wheel Rates", 93},
        {"Sway Bar Wheel Rates", 98},
        {"Sway Bar Rates", 103},
        {"Wheel Track Width", 108},
        {"Static Deflection / Wheel", 114},
        {"Spring Mov't @ 1\" Wheel Mov't", 116},
        {"Sway Bar Mov't @ 1\" Wheel Mov't", 138},
    };
    for (const auto& [text, element] : headings)
        if (qstrcmp(text, caption) == 0) return element;
    return -1;
}

class Group {
public:
    Group(Form6& f, rt::Grid_Builder& parent, const QString& caption, std::initializer_list<const char*> titles = {})
        : f_(f) {
        rt::Grid_Builder g = parent.frame(QString(), caption);
        host_ = g.host();
        grid_ = g.grid();
        int c = 1;
        for (const char* t : titles) {
            auto* title = new rt::Label(QStringLiteral("Column_Title"), QString::fromLatin1(t), host_);
            // The section headings are elements of the caption array, so the
            // appearance settings can find them and let them keep their font.
            if (const int e = Heading_Element(t); e >= 0) {
                title->setObjectName(QStringLiteral("Label1"));
                rt::Set_Index(title, e);
            }
            title->setWordWrap(true);
            // A long title wraps over its column rather than widening it past the boxes.
            title->setMaximumWidth(std::max(Figure_Box_Width(host_), title->minimumSizeHint().width()));
            title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            grid_->addWidget(title, 0, c++);
            row_ = 1;
        }
        grid_->setColumnStretch(c, 1);
    }
    // Captions wider than a box and a little more wrap onto a second line, so
    // that one long caption does not widen its whole column.
    void wrap_long_captions() { wrap_ = true; }
    void row(const char* caption, std::initializer_list<Cell> cells) {
        rt::Label* label = new rt::Label(QStringLiteral("Label1"), QString::fromLatin1(caption), host_);
        if (const int most = Figure_Box_Width(host_) + 16; wrap_ && label->sizeHint().width() > most) {
            label->setWordWrap(true);
            const int width = std::max(most, label->minimumSizeHint().width());
            label->setFixedWidth(width);
            label->setMinimumHeight(label->heightForWidth(width));
        }
        grid_->addWidget(label, row_, 0);
        int c = 1;
        bool captioned = false;
        for (const Cell& cell : cells) {
            if (cell.name) {
                rt::TextBox* b = new rt::TextBox(QString::fromLatin1(cell.name), host_, QString::fromLatin1(cell.text));
                Size_Box(b);
                if (cell.filter != F::None) Wire_Input(b, cell.filter);
                Apply_Box_Colour(b, cell.colour);
                Declare_Domain(b, cell.domain, QString::fromLatin1(caption));
                if (cell.element >= 0) {
                    rt::Set_Index(b, cell.element);
                    f_.Text35[size_t(cell.element)] = b;
                } else {
                    f_.*cell.member = b;
                }
                if (!captioned) {
                    captioned = true;
                    label->setBuddy(b);
                    if (cell.element >= 0) {
                        label->setObjectName(QStringLiteral("Label2"));
                        rt::Set_Index(label, cell.element);
                    } else {
                        rt::Set_Index(label, Box_Number(b->objectName()));
                    }
                }
                grid_->addWidget(b, row_, c);
            }
            ++c;
        }
        ++row_;
    }

private:
    Form6& f_;
    QWidget* host_ = nullptr;
    QGridLayout* grid_ = nullptr;
    int row_ = 0;
    bool wrap_ = false;
};

const char* const Corner_Names[4] = {"Left Front", "Right Front", "Left Rear", "Right Rear"};

// A result of the step running, written with its pattern when it could be formed
// and lies in its box's domain; otherwise the box is left empty and the step
// says what to change (once per press). Returns whether the box shows it.
bool Put(rt::TextBox* box, double v, QString (*fmt)(double)) {
    if (!chassis::Finite(v)) {
        box->Set_Text(QString());
        Refuse_Figure(box);
        return false;
    }
    return Show_Result(box, true, v, fmt);
}
// The same for a result a shared value holds: the value takes the figure only
// when the box shows it, and otherwise keeps what it held.
bool Put(rt::TextBox* box, double& target, double v, QString (*fmt)(double)) {
    if (!Put(box, v, fmt)) return false;
    target = v;
    return true;
}
// A result written into a box that other buttons read as an input: a figure that
// could not be formed, or lies outside the box's domain, leaves the box with the
// text it had (and its shared value as it was); the step says what to change.
bool Put_Input(rt::TextBox* box, double v, QString (*fmt)(double)) {
    if (!chassis::Finite(v)) {
        Refuse_Figure(box);
        return false;
    }
    return Show_Input_Result(box, true, v, fmt);
}
bool Put_Input(rt::TextBox* box, double& target, double v, QString (*fmt)(double)) {
    if (!Put_Input(box, v, fmt)) return false;
    target = v;
    return true;
}
// An input a part of the press cannot work with: the press says what to change
// (once) and the part gives up.
bool Need(bool ok, const char* change) { return ok || Refuse_Step(QString::fromLatin1(change)); }
// Results a part that gave up leaves empty.
void Empty(std::initializer_list<rt::TextBox*> boxes) {
    for (rt::TextBox* b : boxes) b->Set_Text(QString());
}
bool Within(double v, double low, double high) { return v >= low && v <= high; }
// Whether every box shows something to work from: a box that a read or Clear
// All left empty, or that the user emptied, shows nothing.
bool None_Empty(std::initializer_list<const rt::TextBox*> boxes) {
    for (const rt::TextBox* b : boxes)
        if (b->Text().trimmed().isEmpty()) return false;
    return true;
}
// A box read into a working value (left as it was when the box holds no number).
double Read(const rt::TextBox* box, double before = 0) {
    double v = before;
    Set(v, box);
    return v;
}

}  // namespace

// The formats of the boxes bound to values: the figure each box's own button
// writes. The window keeps its boxes in US units whatever the switch, so one
// format serves both unit systems. Weights are written "0.0#" and percentages,
// heights and the ballast place "0.0##" by the corner, CG and ballast buttons;
// the boxes no button writes (the geometry, the unsprung weights, the spring
// page's inputs, the accelerations) show the figure their key reads; the
// skid-pad figure the one the window's opening fills it with.
const Box_Formats chassis_box_formats(typeid(Form6), {
    // Corner weights and percentages ("&Weight", "&Percent", "W&eight").
    {"Text18", Fmt_Dec2},
    {"Text20", Fmt_Dec2},
    {"Text19", Fmt_Dec2},
    {"Text21", Fmt_Dec2},
    {"Text32", Fmt_Dec2},
    {"Text22", Fmt_Dec3},
    {"Text24", Fmt_Dec3},
    {"Text23", Fmt_Dec3},
    {"Text25", Fmt_Dec3},
    // Cross and side weights and percentages (the totals of the corner buttons).
    {"Text30", Fmt_Dec2},
    {"Text31", Fmt_Dec3},
    {"Text38", Fmt_Dec2},
    {"Text40", Fmt_Dec2},
    {"Text39", Fmt_Dec2},
    {"Text41", Fmt_Dec2},
    {"Text26", Fmt_Dec3},
    {"Text28", Fmt_Dec3},
    {"Text27", Fmt_Dec3},
    {"Text29", Fmt_Dec3},
    // Unsprung weights and the ballast: "&Place Ballast" writes its place.
    {"Text60", Fmt_Value},
    {"Text59", Fmt_Value},
    {"Text58", Fmt_Value},
    {"Text37", Fmt_Value},
    {"Text51", Fmt_Value},
    {"Text52", Fmt_Dec3},
    {"Text53", Fmt_Dec3},
    // The spring page: "Calc Spring Rate" writes the spring rates and "Calc
    // Wheel Mov't" the two front spring movements.
    {"Text83", Fmt_Dec3},
    {"Text84", Fmt_Dec3},
    {"Text85", Fmt_Dec3},
    {"Text86", Fmt_Dec3},
    {"Text95", Fmt_Dec3},
    {"Text96", Fmt_Dec3},
    {"Text97", Fmt_Value},
    {"Text98", Fmt_Value},
    {"Text103", Fmt_Value},
    {"Text104", Fmt_Value},
    {"Text105", Fmt_Value},
    {"Text106", Fmt_Value},
    {"Text111", Fmt_Value},
    {"Text112", Fmt_Value},
    {"Text113", Fmt_Value},
    {"Text114", Fmt_Value},
    // The CG page: "CG / Roll Angle" writes the centre of gravity, "Weight
    // Transfer" the cornering transfer.
    {"Text42", Fmt_Value},
    {"Text44", Fmt_Value},
    {"Text50", Fmt_Value},
    {"Text45", Fmt_Value},
    {"Text43", Fmt_Value},
    {"Text54", Fmt_Value},
    {"Text49", Fmt_Max8},
    {"Text75", Fmt_Value},
    {"Text76", Fmt_Value},
    {"Text47", Fmt_Dec3},
    {"Text35", Fmt_Dec3, nullptr, 33},
    {"Text35", Fmt_Dec2, nullptr, 55},
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form6_button_results(typeid(Form6), {
    {"Command12", "Text52 Text53"},
    {"Command2", "Text35() Text47"},
    {"Command24", "Text122 Text123 Text124 Text125 Text116 Text117 Text118 Text119 Text35(20) Text35(21) Text35(22) "
                  "Text35(23) Text35(24) Text35(25) Text35(26) Text35(27) Text35(28) Text35(29) Text35(30) Text35(31) "
                  "Text35(32) Text35(60) Text35(61) Text35(62) Text35(63)"},
    {"Command25", "Text122 Text123 Text124 Text125"},
    {"Command26", "Text83 Text84 Text85 Text86"},
    {"Command27", "Text95 Text96"},
    {"Command4", "Text35() Text47"},
    {"Command6", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 Text13 Text14 Text15 Text16 Text17 Text18 Text19 Text20 Text21 Text26 Text27 Text28 Text29 Text30 Text31 Text33 Text34 Text38 Text39 Text40 Text41 Text61"},
    {"Command7", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 Text13 Text14 Text15 Text16 Text17 Text22 Text23 Text24 Text25 Text26 Text27 Text28 Text29 Text30 Text31 Text32 Text33 Text34 Text38 Text39 Text40 Text41 Text61"},
    {"Command9", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 Text13 Text14 Text15 Text16 Text17 Text18 Text19 Text20 Text21 Text22 Text23 Text24 Text25 Text26 Text27 Text28 Text29 Text30 Text31 Text33 Text34 Text38 Text39 Text40 Text41 Text61"},
});

// The spring page's wheel rates and frequencies: "Calculate" works them out from
// the springs, their movements and the sprung corner weights ("Calc Wheel Rate"
// the wheel rates from the frequencies), and "Calc Spring Rate", "Calc Wheel
// Rate" and the weight transfer read them. The file carries neither: a read that
// gives the window's inputs other figures leaves them empty until "Calculate"
// is pressed again, so that no spring is worked out from the wheel rates of
// other springs. The roll stiffness of each axle, which "Calculate" works out
// and the weight transfer reads, goes with them.
const Worked_Out_Figures form6_worked_out(typeid(Form6),
                                          "Text122 Text123 Text124 Text125 Text116 Text117 Text118 Text119",
                                          {&Shared.Front_Roll_Stiffness, &Shared.Rear_Roll_Stiffness});

Form6::Form6() : rt::Form("Form6", "Corner Weights - Percentages / Weight Distribution / Ballast") {
    Screenshot_Name = QStringLiteral("Chassis");
    Build();
    // Its boxes hold US units whatever the program's switch.
    units::Keep_US_Units(*this);
}

void Form6::Build() {
    rt::Grid_Builder& body = this->body();
    using W = Form6;

    // ---------------------------------------------------------------- Frame1
    rt::Grid_Builder page1 = body.frame(QStringLiteral("Frame1"), QString(), &Frame1);
    rt::Grid_Builder p1 = Column_At(page1, 0);
    {
        Group g(*this, p1, "Corner  -  Weights", {"Total", "Sprung"});
        g.wrap_long_captions();
        g.row(Corner_Names[0],
              {In(&W::Text18, "Text18", "850.0", D::Zero_Or_Above), Out(&W::Text1, "Text1", D::Zero_Or_Above)});
        g.row(Corner_Names[1],
              {In(&W::Text20, "Text20", "850.0", D::Zero_Or_Above), Out(&W::Text3, "Text3", D::Zero_Or_Above)});
        g.row(Corner_Names[2],
              {In(&W::Text19, "Text19", "850.0", D::Zero_Or_Above), Out(&W::Text2, "Text2", D::Zero_Or_Above)});
        g.row(Corner_Names[3],
              {In(&W::Text21, "Text21", "850.0", D::Zero_Or_Above), Out(&W::Text4, "Text4", D::Zero_Or_Above)});
        g.row("Total Vehicle Weight", {In(&W::Text32, "Text32", "3400.0", D::Above_Zero)});
        g.row("SprungVehicle Weight", {Cell{}, Out(&W::Text17, "Text17", D::Above_Zero)});
    }
    {
        Group g(*this, p1, "Corner  -  Percent of Weights", {"Total", "Sprung"});
        g.row(Corner_Names[0],
              {In(&W::Text22, "Text22", "25.0", D::Zero_Or_Above), Out(&W::Text5, "Text5", D::Zero_Or_Above)});
        g.row(Corner_Names[1],
              {In(&W::Text24, "Text24", "25.0", D::Zero_Or_Above), Out(&W::Text7, "Text7", D::Zero_Or_Above)});
        g.row(Corner_Names[2],
              {In(&W::Text23, "Text23", "25.0", D::Zero_Or_Above), Out(&W::Text6, "Text6", D::Zero_Or_Above)});
        g.row(Corner_Names[3],
              {In(&W::Text25, "Text25", "25.0", D::Zero_Or_Above), Out(&W::Text8, "Text8", D::Zero_Or_Above)});
    }
    p1 = Column_At(page1, 1);
    {
        Group g(*this, p1, "Cross", {"Total", "Sprung"});
        g.row("RF-LR lbs", {Out(&W::Text30, "Text30", D::Zero_Or_Above), Out(&W::Text33, "Text33", D::Zero_Or_Above)});
        g.row("Percent",
              {In(&W::Text31, "Text31", "50.0", D::Zero_Or_Above), Out(&W::Text34, "Text34", D::Zero_Or_Above)});
    }
    {
        Group g(*this, p1, "Side Weights", {"Total", "Sprung"});
        g.row("Front",
              {In(&W::Text38, "Text38", "1700.0", D::Zero_Or_Above), Out(&W::Text11, "Text11", D::Zero_Or_Above)});
        g.row("Rear", {Out(&W::Text40, "Text40", D::Zero_Or_Above), Out(&W::Text12, "Text12", D::Zero_Or_Above)});
        g.row("Left", {Out(&W::Text39, "Text39", D::Zero_Or_Above), Out(&W::Text9, "Text9", D::Zero_Or_Above)});
        g.row("Right",
              {In(&W::Text41, "Text41", "1700.0", D::Zero_Or_Above), Out(&W::Text10, "Text10", D::Zero_Or_Above)});
    }
    {
        Group g(*this, p1, "Percent of Side Weights", {"Total", "Sprung"});
        g.row("Front",
              {Out(&W::Text26, "Text26", "50.0", D::Zero_Or_Above), Out(&W::Text14, "Text14", D::Zero_Or_Above)});
        g.row("Rear", {In(&W::Text28, "Text28", "50.0", D::Zero_Or_Above, F::Signed_Decimal),
                       Out(&W::Text16, "Text16", D::Zero_Or_Above)});
        g.row("Left",
              {In(&W::Text27, "Text27", "50.0", D::Zero_Or_Above), Out(&W::Text13, "Text13", D::Zero_Or_Above)});
        g.row("Right", {In(&W::Text29, "Text29", "50.0", D::Zero_Or_Above, F::Signed_Decimal),
                        Out(&W::Text15, "Text15", D::Zero_Or_Above)});
    }
    p1 = Column_At(page1, 2);
    {
        Group g(*this, p1, "Unsprung Corner Weights");
        g.row(Corner_Names[0], {In(&W::Text60, "Text60", "85.0", D::Zero_Or_Above)});
        g.row(Corner_Names[1], {In(&W::Text58, "Text58", "85.0", D::Zero_Or_Above)});
        g.row(Corner_Names[2], {In(&W::Text59, "Text59", "85.0", D::Zero_Or_Above)});
        g.row(Corner_Names[3], {In(&W::Text37, "Text37", "85.0", D::Zero_Or_Above)});
        g.row("Left Rear Wedge", {Out(&W::Text61, "Text61", D::Any)});
    }
    {
        Group g(*this, p1, "Ballast");
        g.wrap_long_captions();
        g.row("Ballast lbs", {In(&W::Text51, "Text51", "110 ", D::Zero_Or_Above)});
        g.row("Ballast X Pos from Rear end", {In(&W::Text52, "Text52", "56.0", D::Any, F::Signed_Decimal)});
        g.row("Ballast Y Pos from Right", {In(&W::Text53, "Text53", "31.25", D::Any, F::Signed_Decimal)});
    }
    Command6 = p1.button("Command6", "&Weight",
                         "From corner percentages and vehicle weight -- Calculate all other percentages and weights.",
                         [this] { Command6_Click(); });
    Command7 = p1.button("Command7", "&Percent",
                         "From Weight on Each Corner -- Calculate all other percentages and weights.",
                         [this] { Command7_Click(); });
    Command9 = p1.button("Command9", "W&eight",
                         "From Desired Left, Rear, and Cross Percentages and Total Vehicle Weight -- Calculate all other "
                         "percentages and weights.",
                         [this] { Command9_Click(); });
    Command11 = p1.button("Command11", "Add &Ballast",
                          "Calculate Amount of Ballast on each corner from Wheelbase, Track Width, Ballast and X and Y "
                          "position of Ballast.",
                          [this] { Command11_Click(); });
    Command12 = p1.button("Command12", "&Place Ballast",
                          "Calculate X and Y position to Place Ballast from Wheelbase, Track Width, Rear and Right "
                          "Percent.",
                          [this] { Command12_Click(); });

    // ---------------------------------------------------------------- Frame11
    Short_Figures = true;
    rt::Grid_Builder page2 = body.frame(QStringLiteral("Frame11"), QString(), &Frame11);
    rt::Grid_Builder p2 = Column_At(page2, 0);
    {
        Group g(*this, p2, "Spring Rate / Frequency",
                {"Spring Rates", "Spring Mov't @ 1\" Wheel Mov't", "Spring Wheel Rates", "Suspension Frequency CPM",
                 "Suspension Frequency Hz", "Static Deflection / Wheel", "Sway Bar Mov't @ 1\" Wheel Mov't",
                 "Sway Bar Wheel Rates"});
        g.row(Corner_Names[0],
              {In(&W::Text83, "Text83", "800", D::Above_Zero), In(&W::Text95, "Text95", "0.8", D::Above_Zero),
               In(&W::Text122, "Text122", "102", D::Above_Zero), In(&W::Text116, "Text116", "102", D::Above_Zero),
               Arr(20, D::Above_Zero), Arr(60, D::Zero_Or_Above), In(&W::Text103, "Text103", "0.75", D::Zero_Or_Above),
               Arr(24, D::Zero_Or_Above)});
        g.row(Corner_Names[1],
              {In(&W::Text84, "Text84", "800", D::Above_Zero), In(&W::Text96, "Text96", "0.8", D::Above_Zero),
               In(&W::Text123, "Text123", "102", D::Above_Zero), In(&W::Text117, "Text117", "102", D::Above_Zero),
               Arr(21, D::Above_Zero), Arr(61, D::Zero_Or_Above), In(&W::Text104, "Text104", "0.75", D::Zero_Or_Above),
               Arr(25, D::Zero_Or_Above)});
        g.row(Corner_Names[2],
              {In(&W::Text85, "Text85", "600", D::Above_Zero), In(&W::Text97, "Text97", "0.6", D::Above_Zero),
               In(&W::Text124, "Text124", "102", D::Above_Zero), In(&W::Text118, "Text118", "90", D::Above_Zero),
               Arr(22, D::Above_Zero), Arr(62, D::Zero_Or_Above), In(&W::Text105, "Text105", "0.55", D::Zero_Or_Above),
               Arr(26, D::Zero_Or_Above)});
        g.row(Corner_Names[3],
              {In(&W::Text86, "Text86", "600", D::Above_Zero), In(&W::Text98, "Text98", "0.6", D::Above_Zero),
               In(&W::Text125, "Text125", "102", D::Above_Zero), In(&W::Text119, "Text119", "90", D::Above_Zero),
               Arr(23, D::Above_Zero), Arr(63, D::Zero_Or_Above), In(&W::Text106, "Text106", "0.55", D::Zero_Or_Above),
               Arr(27, D::Zero_Or_Above)});
    }
    // Under the table, side by side: the sway bars and tracks, the roll
    // stiffness, the motion ratio and the buttons, so that the page is no wider
    // than its table and fits the place the other pages have.
    auto* under = new QWidget(p2.host());
    auto* under_grid = new QGridLayout(under);
    under_grid->setContentsMargins(0, 0, 0, 0);
    p2.place(under);
    rt::Grid_Builder row2(under, under_grid);
    p2 = Column_At(row2, 0);
    {
        Group g(*this, p2, QString(), {"Sway Bar Rates", "Wheel Track Width"});
        g.row("Front",
              {In(&W::Text111, "Text111", "175", D::Zero_Or_Above), In(&W::Text113, "Text113", "175", D::Above_Zero)});
        g.row("Rear",
              {In(&W::Text112, "Text112", "125", D::Zero_Or_Above), In(&W::Text114, "Text114", "175", D::Above_Zero)});
    }
    p2 = Column_At(row2, 1);
    {
        Group g(*this, p2, "Roll Stiffness");
        g.row("Front", {Arr(28, D::Above_Zero)});
        g.row("Rear", {Arr(29, D::Above_Zero)});
        g.row("Total", {Arr(30, D::Above_Zero)});
        g.row("% Front", {Arr(31, D::Zero_Or_Above)});
        g.row("% Rear", {Arr(32, D::Zero_Or_Above)});
    }
    p2 = Column_At(row2, 2);
    {
        Group g(*this, p2, "Motion Ratio");
        g.row("Angle", {In(&W::Text48, "Text48", "63.5", D::Above_Zero)});
        g.row("Length 1", {In(&W::Text36, "Text36", "12.5", D::Above_Zero)});
        g.row("Length 2", {In(&W::Text46, "Text46", "14.0", D::Above_Zero)});
    }
    p2 = Column_At(row2, 3);
    Command24 = p2.button("Command24", "Calculate", "Calcualte All Results", [this] { Command24_Click(); });
    Command25 = p2.button("Command25", "Calc Wheel Rate",
                          "Calculate Spring Wheels Rates from Suspension Frequency CPM and Corner Sprung Weights "
                          "(Previous Screen)",
                          [this] { Command25_Click(); });
    Command26 = p2.button("Command26", "Calc Spring Rate",
                          "Calculate Spring Rates from Spring Wheel Rates and Spring Movement @ Wheel",
                          [this] { Command26_Click(); });
    Command27 = p2.button("Command27", "Calc Wheel Mov't",
                          "Calculate Motion / Movement Ratio Using Length 1, Length 2 and Angle of Sock / Spring.",
                          [this] { Command27_Click(); });
    Frame11->hide();

    // ---------------------------------------------------------------- Frame4
    rt::Grid_Builder page3 = body.frame(QStringLiteral("Frame4"), QStringLiteral("CG"), &Frame4);
    // Three columns with their long captions wrapped, so that the page is no
    // taller nor wider than the place the pages share.
    rt::Grid_Builder p3 = Column_At(page3, 0);
    {
        Group g(*this, p3, QString());
        g.wrap_long_captions();
        g.row("Average WheelBase", {In(&W::Text42, "Text42", "112.0", D::Above_Zero)});
        g.row("Height Rear Wheel off Ground", {In(&W::Text44, "Text44", "14.0", D::Above_Zero)});
        g.row("Average Track Width", {In(&W::Text50, "Text50", "62.5", D::Above_Zero)});
        g.row("Weight Front Rear Raised", {In(&W::Text45, "Text45", "1800.0", D::Zero_Or_Above)});
        g.row("Height Front Wheel Hub", {In(&W::Text43, "Text43", "13.0", D::Above_Zero)});
        g.row("Longitudinal Accel G's", {In(&W::Text54, "Text54", "1.2", D::Any, F::Signed_Decimal)});
        g.row("Skid Pad G's Lateral Accel", {In(&W::Text49, "Text49", "1.2", D::Any, F::Signed_Decimal)});
        g.row("Front Roll Center Height", {In(&W::Text75, "Text75", "6.0", D::Any, F::Signed_Decimal)});
        g.row("Rear Roll Center Height", {In(&W::Text76, "Text76", "12.0", D::Any, F::Signed_Decimal)});
    }
    {
        Group g(*this, p3, QString(), {"Total", "Sprung"});
        g.wrap_long_captions();
        g.row("Longitudinal CG from Front", {Arr(33, D::Zero_Or_Above), Arr(34, D::Zero_Or_Above)});
        g.row("Lateral CG from Right", {Arr(35, D::Zero_Or_Above), Arr(36, D::Zero_Or_Above)});
        g.row("Vertical CG", {In(&W::Text47, "Text47", "63.5", D::Above_Zero)});
    }
    Command2 = p3.button("Command2", "CG / Roll Angle",
                         "Calculate Center of Gravity CG (Horizontal, Vertical, and Lateral), RollOver Angles using "
                         "Wheelbase, Front Weight / Front Weight when rear is raised, Height rear is raised, and Height "
                         "Front Hub / Weight Right, Track Width.",
                         [this] { Command2_Click(); });
    Command4 = p3.button("Command4", "CG/Roll Angle 3.29.0",
                         "Calculate Center of Gravity CG (Horizontal, Vertical 3.29.0, and Lateral), RollOver Angles "
                         "3.29.0 using Wheelbase, Front Weight / Front Weight when rear is raised, Height rear is raised, "
                         "and Height Front Hub / Weight Right, Track Width.",
                         [this] { Command4_Click(); });
    p3 = Column_At(page3, 1);
    {
        Group g(*this, p3, "Roll Over Angles");
        g.row("Front", {Arr(37, D::Zero_Or_Above)});
        g.row("Rear", {Arr(38, D::Zero_Or_Above)});
        g.row("Left/Driver", {Arr(39, D::Zero_Or_Above)});
        g.row("Right/ Passenger", {Arr(40, D::Zero_Or_Above)});
    }
    {
        Group g(*this, p3, QString(), {"Total", "Sprung"});
        g.wrap_long_captions();
        g.row("Vertical Load on Front (Dynamic)", {Arr(41, D::Zero_Or_Above), Arr(44, D::Zero_Or_Above)});
        g.row("% Weight on Front (Dynamic)", {Arr(42, D::Zero_Or_Above), Arr(45, D::Zero_Or_Above)});
        g.row("Vertical Load on Rear (Dynamic)", {Arr(47, D::Zero_Or_Above), Arr(49, D::Zero_Or_Above)});
        g.row("% Weight on Rear (Dynamic)", {Arr(48, D::Zero_Or_Above), Arr(50, D::Zero_Or_Above)});
        g.row("Front/Rear Weight Trans", {Arr(43, D::Any), Arr(46, D::Any)});
    }
    {
        Group g(*this, p3, QString(),
                {"Wheel travel from Lateral + Longitudinal Acceleration",
                 "Corner Weights from Lateral + Longitudinal  Acceleration"});
        for (int i = 0; i < 4; ++i) g.row(Corner_Names[i], {Arr(i, D::Any), Arr(8 + i, D::Zero_Or_Above)});
    }
    Command10 = p3.button("Command10", "Weight T&ransfer Lateral / Longitudinal",
                          "Calculate Cornering/Lateral Weight Transfer using Lateral acceleration (+ left - Right) in "
                          "G's, Longitudinal acceleration (+ Acceleration - Braking) in G's.",
                          [this] { Command10_Click(); });
    p3 = Column_At(page3, 2);
    {
        Group g(*this, p3, QString());
        g.wrap_long_captions();
        g.row("Cornering/Lat Weight Trans", {Arr(55, D::Any)});
        g.row("Front Rolling Weight Trans", {Arr(56, D::Any)});
        g.row("Rear Rolling Weight Trans", {Arr(57, D::Any)});
        g.row("Front NonRolling Weight Trans", {Arr(58, D::Any)});
        g.row("Rear NonRolling Weight Trans", {Arr(59, D::Any)});
        g.row("Total Front Weight Trans", {Arr(4, D::Any)});
        g.row("Total Rear Weight Trans", {Arr(5, D::Any)});
        g.row("% Front Weight Trans", {Arr(6, D::Any)});
        g.row("% Rear Weight Trans", {Arr(7, D::Any)});
        g.row("Roll Axis Height @ CG", {Arr(51, D::Any)});
        g.row("Roll Axis to CG Height", {Arr(52, D::Any)});
        g.row("Roll Moment", {Arr(53, D::Any)});
        g.row("Roll Angle", {Arr(54, D::Any)});
    }
    Frame4->hide();
    Short_Figures = false;

    // The three pages lie over each other in one place of one size, the size of
    // the largest: a page switch neither resizes the window nor moves a control.
    for (rt::Frame* page : {Frame1, Frame11, Frame4}) {
        Declare_Page(page);  // a page shown takes the cursor to its first box
        QSizePolicy keep = page->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        page->setSizePolicy(keep);
        if (page != Frame1) {
            body.grid()->removeWidget(page);
            body.grid()->addWidget(page, 0, 0, 1, 2);
        }
    }

    Label7 = body.label("Label7");
    Label7->hide();
    Set_Help_Line(Label7);
    Hide_Help_Over(this);
    Hide_Help_Over(Frame1);
    Hide_Help_Over(Frame11);
    Hide_Help_Over(Frame4);

    // ---- the right-hand column: the page buttons, Quit and the logo
    rt::Grid_Builder side = Column_At(body, 2);
    Command1 = side.button("Command1", "&Corner Weights and Percentages", QString(), [this] { Command1_Click(); });
    Command3 = side.button("Command3", "&Spring Rate / Frequency", QString(), [this] { Command3_Click(); });
    Command8 = side.button("Command8", "&CG / Roll Over Angles / Weight Transfer", QString(),
                           [this] { Command8_Click(); });
    subend = side.button("subend", "&Quit", QString(), [this] { subend_Click(); });
    Image1 = side.image("Image1");

    // The ballast report box lies over the pages when shown.
    Text68 = new rt::TextArea(QStringLiteral("Text68"), this);
    Wire_Report_Box(Text68, {.Form_Name = QStringLiteral("Form6"),
                             .Save_Key = false,
                             .Print_Key = false,
                             .Print_Text_Key = false,
                             .Empty_Box = false,
                             .Empty_Report = false,
                             .Back_Color = QColor(224, 255, 255)});
    Text68->hide();
}

void Form6::Form_Load() {
    Standard_Load(Image1);
    Place_Report_Box();
}

void Form6::Place_Report_Box() {
    if (!Text68 || !Frame1) return;
    // Over the page area, whichever page is shown, down to the help line: the
    // page's place as its layout gives it now, on the surface the box lies on.
    if (QLayout* l = layout()) l->activate();
    const QWidget* page = !Frame1->isHidden() ? Frame1 : !Frame11->isHidden() ? Frame11 : Frame4;
    QWidget* surface = Text68->parentWidget();
    const QPoint at = page->mapTo(surface, QPoint(0, 0));
    const int bottom = Height_Above_Help();
    Text68->setGeometry(at.x(), 3, page->width(), std::max(0, bottom - 3));
    Text68->raise();
}

void Form6::Surface_Resized() { Place_Report_Box(); }

// ------------------------------------------------------------ pages and Quit

void Form6::Command1_Click() {
    Frame4->hide();
    Frame11->hide();
    Frame1->show();
    Place_Report_Box();
}

void Form6::Command3_Click() {
    Frame1->hide();
    Frame4->hide();
    Frame11->show();
    Place_Report_Box();
}

void Form6::Command8_Click() {
    Frame1->hide();
    Frame11->hide();
    Frame4->show();
    Place_Report_Box();
}

void Form6::subend_Click() { Quit(); }

// ------------------------------------------------------------ corner weights

namespace {
Corners Shared_Weights() {
    return {Shared.Weight_Left_Front, Shared.Weight_Right_Front, Shared.Weight_Left_Rear, Shared.Weight_Right_Rear};
}
Corners Shared_Percents() {
    return {Shared.Percent_Weight_Left_Front, Shared.Percent_Weight_Right_Front, Shared.Percent_Weight_Left_Rear,
            Shared.Percent_Weight_Right_Rear};
}
Corners Shared_Unsprung() {
    return {Shared.Unsprung_Weight_Left_Front, Shared.Unsprung_Weight_Right_Front, Shared.Unsprung_Weight_Left_Rear,
            Shared.Unsprung_Weight_Right_Rear};
}
bool None_Below_Zero(const Corners& c) { return c.LF >= 0 && c.RF >= 0 && c.LR >= 0 && c.RR >= 0; }
}  // namespace

// The four corners come together: when one of them cannot be shown none is
// stored, so the weights held never mix two calculations.
bool Form6::Show_Corners(const std::array<rt::TextBox*, 4>& boxes, const Corners& c, const std::array<double*, 4>& held,
                         QString (*fmt)(double)) {
    const double v[4] = {c.LF, c.RF, c.LR, c.RR};
    for (size_t i = 0; i < 4; ++i)
        if (!Box_Can_Show(boxes[i], v[i], fmt)) {
            Refuse_Figure(boxes[i]);
            return false;
        }
    for (size_t i = 0; i < 4; ++i) Put_Input(boxes[i], *held[i], v[i], fmt);
    return true;
}

bool Form6::Show_Weights(const Corners& w) {
    Shared_Values& S = Shared;
    return Show_Corners({Text18, Text20, Text19, Text21}, w,
                        {&S.Weight_Left_Front, &S.Weight_Right_Front, &S.Weight_Left_Rear, &S.Weight_Right_Rear},
                        Fmt_Dec2);
}

bool Form6::Show_Percents(const Corners& p) {
    Shared_Values& S = Shared;
    return Show_Corners({Text22, Text24, Text23, Text25}, p,
                        {&S.Percent_Weight_Left_Front, &S.Percent_Weight_Right_Front, &S.Percent_Weight_Left_Rear,
                         &S.Percent_Weight_Right_Rear},
                        Fmt_Dec3);
}

void Form6::Empty_Corner_Results() {
    Empty({Text30, Text26, Text40, Text39, Text61});
    Empty_Sprung();
}

void Form6::Empty_Sprung() {
    Empty({Text17, Text1, Text3, Text2, Text4, Text9, Text10, Text11, Text12, Text5, Text6, Text7, Text8, Text33,
           Text34, Text14, Text16, Text13, Text15});
}

void Form6::Command6_Click() {
    Shared_Values& S = Shared;
    const Result_Step press(QStringLiteral("The corner weights of these figures are too large to show: change the "
                                           "Total Vehicle Weight or the Corner - Percent of Weights"));
    // A corner box emptied stands for the figure the program holds for it; where
    // it holds none the press names the box (never a corner of 0).
    if (!Read_Needed(S.Percent_Weight_Left_Front, Text22, QStringLiteral("Left Front Corner - Percent of Weight")) ||
        !Read_Needed(S.Percent_Weight_Right_Front, Text24, QStringLiteral("Right Front Corner - Percent of Weight")) ||
        !Read_Needed(S.Percent_Weight_Left_Rear, Text23, QStringLiteral("Left Rear Corner - Percent of Weight")) ||
        !Read_Needed(S.Percent_Weight_Right_Rear, Text25, QStringLiteral("Right Rear Corner - Percent of Weight"))) {
        Empty_Corner_Results();
        return;
    }
    if (!chassis::Percent_Total_Ok(Shared_Percents())) {
        Refuse_Step(QStringLiteral("The percent of weight on each corner does not total 100%."));
        return;
    }
    Set(S.Car_Weight, Text32);
    if (!Need(None_Below_Zero(Shared_Percents()), "The percent of weight on each corner must not be less than 0") ||
        !Need(S.Car_Weight > 0, "Total Vehicle Weight must be greater than 0") ||
        !Show_Weights(chassis::Weights_From_Percents(Shared_Percents(), S.Car_Weight))) {
        Empty_Corner_Results();
        return;
    }
    Calc_Totals(Shared_Percents());
    Calc_Sprung();
}

void Form6::Command7_Click() {
    Shared_Values& S = Shared;
    const Result_Step press(QStringLiteral("The Corner - Weights must add up to a Total Vehicle Weight above 0 that "
                                           "its box can show"));
    // A corner box emptied stands for the figure the program holds for it; where
    // it holds none the press names the box (never a corner of 0 lb).
    if (!Read_Needed(S.Weight_Left_Front, Text18, QStringLiteral("Left Front Corner - Weight")) ||
        !Read_Needed(S.Weight_Right_Front, Text20, QStringLiteral("Right Front Corner - Weight")) ||
        !Read_Needed(S.Weight_Left_Rear, Text19, QStringLiteral("Left Rear Corner - Weight")) ||
        !Read_Needed(S.Weight_Right_Rear, Text21, QStringLiteral("Right Rear Corner - Weight"))) {
        Empty_Corner_Results();
        return;
    }
    // A total of no weight, or one beyond every figure, is no weight: the total
    // keeps its value and box, and the percentages built on it cannot be formed.
    if (!Need(None_Below_Zero(Shared_Weights()), "Corner - Weights must not be less than 0") ||
        !Put_Input(Text32, S.Car_Weight, chassis::Total_Of(Shared_Weights()), Fmt_Dec2) ||
        !Show_Percents(chassis::Percents_From_Weights(Shared_Weights(), S.Car_Weight))) {
        Empty_Corner_Results();
        return;
    }
    Calc_Totals(Shared_Percents());
    Calc_Sprung();
}

void Form6::Command9_Click() {
    Shared_Values& S = Shared;
    const Result_Step press(QStringLiteral("These Left, Rear and Cross percentages give a corner a weight below 0: "
                                           "change the Left or Rear Percent of Side Weights or the Cross Percent"));
    // A box emptied stands for the figure the program holds for it; where it holds
    // none the press names the box (never a percentage of 0).
    if (!Read_Needed(S.Car_Weight, Text32, QStringLiteral("Total Vehicle Weight")) ||
        !Read_Needed(S.Percent_Weight_Left, Text27, QStringLiteral("Left Percent of Side Weights")) ||
        !Read_Needed(S.Percent_Weight_Rear, Text28, QStringLiteral("Rear Percent of Side Weights")) ||
        !Read_Needed(S.Percent_Cross_Weight, Text31, QStringLiteral("Cross Percent"))) {
        Empty_Corner_Results();
        return;
    }
    // The four corners come from the sides together: when one of them cannot be
    // shown (a weight below 0, a percentage too large to weigh) the step fails as
    // a whole, and no total is worked out of the weights held from before. The
    // front and right percentages (100 less the rear and the left) are those the
    // totals below store from the corner percentages.
    if (!Need(S.Car_Weight > 0, "Total Vehicle Weight must be greater than 0") ||
        !Show_Weights(chassis::Weights_From_Sides(S.Car_Weight, S.Percent_Weight_Left, S.Percent_Weight_Rear,
                                                  S.Percent_Cross_Weight)) ||
        !Show_Percents(chassis::Percents_From_Weights(Shared_Weights(), S.Car_Weight))) {
        Empty_Corner_Results();
        return;
    }
    Calc_Totals(Shared_Percents());
    Calc_Sprung();
}

void Form6::Calc_Totals(const Corners& percent) {
    Shared_Values& S = Shared;
    const Result_Step step(QStringLiteral("The side and cross figures of these corners are too large to show: change "
                                          "the Corner - Weights or their percentages"));
    const chassis::Totals t = chassis::Calc_Totals(Shared_Weights(), percent);
    Put(Text30, S.Cross_Weight, t.Cross_Weight, Fmt_Dec2);
    Put_Input(Text31, S.Percent_Cross_Weight, t.Percent_Cross_Weight, Fmt_Dec3);
    Put(Text26, S.Percent_Weight_Front, t.Percent_Front, Fmt_Dec3);
    Put_Input(Text28, S.Percent_Weight_Rear, t.Percent_Rear, Fmt_Dec3);
    Put_Input(Text27, S.Percent_Weight_Left, t.Percent_Left, Fmt_Dec3);
    Put_Input(Text29, S.Percent_Weight_Right, t.Percent_Right, Fmt_Dec3);
    Put_Input(Text38, S.Weight_Front, t.Front, Fmt_Dec2);
    Put(Text40, S.Weight_Rear, t.Rear, Fmt_Dec2);
    Put(Text39, S.Weight_Left, t.Left, Fmt_Dec2);
    Put_Input(Text41, S.Weight_Right, t.Right, Fmt_Dec2);
    Put(Text61, t.Left_Rear_Wedge, Fmt_Dec2);
}

void Form6::Calc_Sprung() {
    Shared_Values& S = Shared;
    // An unsprung box that holds no number ends the sprung figures here: they keep their text.
    if (!Set(S.Unsprung_Weight_Left_Front, Text60) || !Set(S.Unsprung_Weight_Left_Rear, Text59) ||
        !Set(S.Unsprung_Weight_Right_Front, Text58) || !Set(S.Unsprung_Weight_Right_Rear, Text37))
        return;
    const chassis::Sprung s = chassis::Calc_Sprung(S.Car_Weight, Shared_Weights(), Shared_Unsprung());
    // No sprung mass, no sprung figures.
    bool weighed = Need(None_Below_Zero(Shared_Unsprung()), "Unsprung Corner Weights must not be less than 0");
    if (weighed) {
        const Result_Step step(QStringLiteral("The Unsprung Corner Weights must add up to less than the Total Vehicle "
                                              "Weight"));
        weighed = Put(Text17, s.Weight, Fmt_Dec2);
    }
    if (!weighed) {
        Empty_Sprung();
        return;
    }
    const Result_Step step(QStringLiteral("The Unsprung Corner Weight of each corner must not be more than its Corner "
                                          "- Weight"));
    Put(Text1, s.Corner.LF, Fmt_Dec2);
    Put(Text3, s.Corner.RF, Fmt_Dec2);
    Put(Text2, s.Corner.LR, Fmt_Dec2);
    Put(Text4, s.Corner.RR, Fmt_Dec2);
    Put(Text9, s.Left, Fmt_Dec2);
    Put(Text10, s.Right, Fmt_Dec2);
    Put(Text11, s.Front, Fmt_Dec2);
    Put(Text12, s.Rear, Fmt_Dec2);
    Put(Text5, s.Percent.LF, Fmt_Dec3);
    Put(Text6, s.Percent.LR, Fmt_Dec3);
    Put(Text7, s.Percent.RF, Fmt_Dec3);
    Put(Text8, s.Percent.RR, Fmt_Dec3);
    Put(Text33, s.Cross, Fmt_Dec2);
    Put(Text34, s.Cross_Percent, Fmt_Dec3);
    Put(Text14, s.Percent_Front, Fmt_Dec3);
    Put(Text16, s.Percent_Rear, Fmt_Dec3);
    Put(Text13, s.Percent_Left, Fmt_Dec3);
    Put(Text15, s.Percent_Right, Fmt_Dec3);
}

void Form6::Read_Unsprung() {
    Shared_Values& S = Shared;
    Set(S.Unsprung_Weight_Left_Front, Text60);
    Set(S.Unsprung_Weight_Left_Rear, Text59);
    Set(S.Unsprung_Weight_Right_Front, Text58);
    Set(S.Unsprung_Weight_Right_Rear, Text37);
}

// ------------------------------------------------------------ ballast

void Form6::Command11_Click() {
    Shared_Values& S = Shared;
    Result_Step press(QStringLiteral("The ballast shares of these figures are too large to show: change the Ballast "
                                     "lbs, its X or Y Pos, the Average WheelBase or the Average Track Width"));
    Set(S.Car_Weight, Text32);
    Set(S.Wheel_Base, Text42);
    Set(S.Track_Width, Text50);
    Set(S.Ballast, Text51);
    Set(S.Ballast_X, Text52);
    Set(S.Ballast_Y, Text53);
    // A share of no wheelbase or track is none: no report.
    if (!Need(S.Ballast >= 0, "Ballast lbs must not be less than 0") ||
        !Need(S.Wheel_Base > 0, "Average WheelBase must be greater than 0") ||
        !Need(S.Track_Width > 0, "Average Track Width must be greater than 0"))
        return;
    if (!chassis::Ballast_Shares_Finite(S.Ballast, S.Ballast_X, S.Ballast_Y, S.Wheel_Base, S.Track_Width)) {
        press.Refuse();
        return;
    }
    S.Report_Text = chassis::Ballast_Report(S.Ballast, S.Ballast_X, S.Ballast_Y, S.Wheel_Base, S.Track_Width);
    Place_Report_Box();
    Show_Report_Box(Text68);
}

void Form6::Command12_Click() {
    Shared_Values& S = Shared;
    const Result_Step press(QStringLiteral("The ballast place of these figures is too large to show: change the "
                                           "Average WheelBase or the Average Track Width"));
    Set(S.Wheel_Base, Text42);
    Set(S.Track_Width, Text50);
    Set(S.Percent_Weight_Rear, Text28);
    Set(S.Percent_Weight_Right, Text29);
    // The place of the car's own centre of weight: ahead of the rear axle by the
    // front share of the wheelbase, off the right-hand wheels by the left share of
    // the track (a place, like the one typed for "Add &Ballast", has a sign). A
    // place that cannot be formed is not taken: the box and its value stay.
    if (Need(S.Wheel_Base > 0, "Average WheelBase must be greater than 0"))
        Put_Input(Text52, S.Ballast_X, chassis::Ballast_X_For(S.Wheel_Base, S.Percent_Weight_Rear), Fmt_Dec3);
    if (Need(S.Track_Width > 0, "Average Track Width must be greater than 0"))
        Put_Input(Text53, S.Ballast_Y, chassis::Ballast_Y_For(S.Track_Width, S.Percent_Weight_Right), Fmt_Dec3);
}

// ------------------------------------------------------------ centre of gravity

void Form6::Command2_Click() {
    CG_Mode = 1;
    Calc_CG();
}

void Form6::Command4_Click() {
    CG_Mode = 2;
    Calc_CG();
}

void Form6::Calc_CG() {
    Shared_Values& S = Shared;
    const Result_Step press(QStringLiteral("The centre of gravity of these figures is too large to show: change the "
                                           "weights, the Average WheelBase or the Average Track Width"));
    Set(S.Car_Weight, Text32);
    Set(S.Weight_Front, Text38);
    Set(S.Wheel_Base, Text42);
    Set(S.Height_Front_Wheel_Hub, Text43);
    Set(S.Height_Rear_Wheel, Text44);
    Set(S.Raised_Weight_Front, Text45);
    Set(S.Track_Width, Text50);
    Set(S.Weight_Right, Text41);
    Read_Unsprung();
    chassis::CG_Input in;
    in.Total = S.Car_Weight;
    in.Front = S.Weight_Front;
    in.Right = S.Weight_Right;
    in.Wheel_Base = S.Wheel_Base;
    in.Front_Hub = S.Height_Front_Wheel_Hub;
    in.Rear_Height = S.Height_Rear_Wheel;
    in.Raised_Front = S.Raised_Weight_Front;
    in.Track = S.Track_Width;
    in.Unsprung = Shared_Unsprung();
    in.Mode = CG_Mode;
    const chassis::CG_Result r = chassis::Calc_CG(in, S.Vertical_CG);
    const Corners& u = in.Unsprung;

    // Each part with what it needs; a part that cannot be formed leaves its boxes
    // empty (the vertical CG, an input of the weight transfer, keeps its text) and
    // the parts not built on it still run.
    const bool weighed = Need(in.Total > 0, "Total Vehicle Weight must be greater than 0");
    const bool long_ok =
        weighed && Need(in.Wheel_Base > 0, "Average WheelBase must be greater than 0") &&
        Need(Within(in.Front, 0, in.Total), "The Front Side Weight must lie from 0 to the Total Vehicle Weight");
    const bool horizontal = long_ok && Put(Text35[33], S.Horizontal_CG, r.Horizontal, Fmt_Dec3);
    if (!long_ok) Empty({Text35[33]});

    // The height: the lift of the rear wheels (for the second button the raised
    // hub less the front hub) against the wheelbase. A lift beyond the wheelbase
    // keeps the earlier height, shown again, and the angles use it.
    double vertical = std::nan("");
    const double lift = CG_Mode == 2 ? in.Rear_Height - in.Front_Hub : in.Rear_Height;
    if (long_ok && Need(lift > 0, CG_Mode == 2 ? "Height Rear Wheel off Ground must be greater than the Height Front "
                                                 "Wheel Hub"
                                               : "Height Rear Wheel off Ground must be greater than 0")) {
        if (r.Root_Failed) {
            Need(false, CG_Mode == 2 ? "Height Rear Wheel off Ground less the Height Front Wheel Hub must not be more "
                                       "than the Average WheelBase"
                                     : "Height Rear Wheel off Ground must not be more than the Average WheelBase");
            if (Put_Input(Text47, S.Vertical_CG, S.Vertical_CG, Fmt_Dec3)) vertical = S.Vertical_CG;
        } else {
            const Result_Step step(QStringLiteral("Vertical CG must be greater than 0: change the Weight Front Rear "
                                                  "Raised or the Height Front Wheel Hub"));
            if (Put_Input(Text47, S.Vertical_CG, r.Vertical, Fmt_Dec3)) vertical = r.Vertical;
        }
    }

    const bool lat_ok =
        weighed && Need(in.Track > 0, "Average Track Width must be greater than 0") &&
        Need(Within(in.Right, 0, in.Total), "The Right Side Weight must lie from 0 to the Total Vehicle Weight");
    const bool lateral = lat_ok && Put(Text35[35], S.Lateral_CG, r.Lateral, Fmt_Dec3);
    if (!lat_ok) Empty({Text35[35]});

    // The sprung mass: the total less the unsprung corners, its centre within the
    // wheelbase and the track.
    const bool sprung_ok =
        weighed && Need(None_Below_Zero(u), "Unsprung Corner Weights must not be less than 0") &&
        Need(in.Total - (u.LF + u.LR + u.RF + u.RR) > 0,
             "The Unsprung Corner Weights must add up to less than the Total Vehicle Weight");
    {
        Result_Step step(QStringLiteral("The Unsprung Corner Weights must not be more than the side weights they are "
                                        "part of"));
        const auto sprung_part = [&](bool ok, rt::TextBox* box, double v, double bound) {
            if (!ok) box->Set_Text(QString());
            else if (!Within(v, 0, bound)) {
                box->Set_Text(QString());
                step.Refuse();
            } else {
                Put(box, v, Fmt_Dec3);
            }
        };
        sprung_part(sprung_ok && long_ok, Text35[34], r.Sprung_Horizontal, in.Wheel_Base);
        sprung_part(sprung_ok && lat_ok, Text35[36], r.Sprung_Lateral, in.Track);
    }

    // The roll-over angles of the whole car.
    const bool high = std::isfinite(vertical) && vertical > 0;
    if (high && horizontal) {
        Put(Text35[37], r.Front_Angle, Fmt_Dec3);
        Put(Text35[38], r.Rear_Angle, Fmt_Dec3);
    } else {
        Empty({Text35[37], Text35[38]});
    }
    if (high && lateral) {
        Put(Text35[39], r.Left_Angle, Fmt_Dec3);
        Put(Text35[40], r.Right_Angle, Fmt_Dec3);
    } else {
        Empty({Text35[39], Text35[40]});
    }
}

// ------------------------------------------------------------ weight transfer

void Form6::Command10_Click() {
    Shared_Values& S = Shared;
    const Result_Step press(QStringLiteral("The weight transfer of these figures is too large to show: change the "
                                           "accelerations, the weights or the heights"));
    Set(S.Long_Acel_Gs, Text54);
    Set(S.Vertical_CG, Text47);
    Set(S.Wheel_Base, Text42);
    Set(S.Car_Weight, Text32);
    Set(S.Weight_Front, Text38);
    Read_Unsprung();
    Set(S.Skid_Pad_Gs, Text49);
    Set(S.Track_Width, Text50);
    Set(S.Percent_Weight_Rear, Text28);
    Set(S.Front_Roll_Center_Height, Text75);
    Set(S.Rear_Roll_Center_Height, Text76);
    Set(S.Horizontal_CG, Text35[33]);

    chassis::Transfer_Input in;
    in.Long_Gs = S.Long_Acel_Gs;
    in.Lateral_Gs = S.Skid_Pad_Gs;
    in.Vertical_CG = S.Vertical_CG;
    in.Wheel_Base = S.Wheel_Base;
    in.Track = S.Track_Width;
    in.Front_Roll_Center = S.Front_Roll_Center_Height;
    in.Rear_Roll_Center = S.Rear_Roll_Center_Height;
    in.Total = S.Car_Weight;
    in.Front = S.Weight_Front;
    in.Rear = S.Weight_Rear;
    in.Percent_Rear = S.Percent_Weight_Rear;
    in.Weight = Shared_Weights();
    in.Unsprung = Shared_Unsprung();
    in.Wheel_Rate = {Read(Text122), Read(Text123), Read(Text124), Read(Text125)};
    in.Front_Roll_Stiffness = S.Front_Roll_Stiffness;
    in.Rear_Roll_Stiffness = S.Rear_Roll_Stiffness;
    in.Front_Track = S.Front_Track_Width;
    in.Rear_Track = S.Rear_Track_Width;
    const chassis::Transfer_Result r = chassis::Calc_Transfer(in);
    const Corners& u = in.Unsprung;
    const double sprung = in.Total - (u.LF + u.LR + u.RF + u.RR);
    const double sprung_front = in.Front - (u.LF + u.RF);

    // Each part with what it needs; a part that cannot be formed leaves its boxes
    // empty and the parts not built on it still run.
    const bool weighed = Need(in.Total > 0, "Total Vehicle Weight must be greater than 0") &&
                         Need(in.Vertical_CG > 0, "Vertical CG must be greater than 0");

    // Longitudinal part: the load moves to the rear when accelerating. A wheel
    // lifted by it carries no load, which the figures cannot show.
    const bool long_ok =
        weighed && Need(in.Wheel_Base > 0, "Average WheelBase must be greater than 0") &&
        Need(Within(in.Front, 0, in.Total), "The Front Side Weight must lie from 0 to the Total Vehicle Weight");
    const bool sprung_ok =
        long_ok && Need(None_Below_Zero(u), "Unsprung Corner Weights must not be less than 0") &&
        Need(sprung > 0, "The Unsprung Corner Weights must add up to less than the Total Vehicle Weight") &&
        Need(Within(sprung_front, 0, sprung),
             "The Unsprung Corner Weights must not be more than the front and rear weights they are part of");
    {
        const Result_Step step(QStringLiteral("Longitudinal Accel G's lifts the front or the rear wheels off the "
                                              "ground: the Vertical Load on Front and on Rear must not be less "
                                              "than 0"));
        if (long_ok) {
            Put(Text35[43], S.Long_Weight_Transfer, r.Long_Transfer, Fmt_Dec2);
            Put(Text35[41], r.Front_Load, Fmt_Dec2);
            Put(Text35[42], r.Front_Percent, Fmt_Dec2);
            Put(Text35[47], r.Rear_Load, Fmt_Dec2);
            Put(Text35[48], r.Rear_Percent, Fmt_Dec2);
        } else {
            Empty({Text35[43], Text35[41], Text35[42], Text35[47], Text35[48]});
        }
        if (sprung_ok) {
            Put(Text35[46], Sprung_Long_Transfer, r.Sprung_Long_Transfer, Fmt_Dec2);
            Put(Text35[44], r.Sprung_Front_Load, Fmt_Dec2);
            Put(Text35[45], r.Sprung_Front_Percent, Fmt_Dec2);
            Put(Text35[49], r.Sprung_Rear_Load, Fmt_Dec2);
            Put(Text35[50], r.Sprung_Rear_Percent, Fmt_Dec2);
        } else {
            Empty({Text35[46], Text35[44], Text35[45], Text35[49], Text35[50]});
        }
    }
    const bool pitched = sprung_ok && chassis::Finite(r.Sprung_Long_Transfer);

    // Lateral part: the roll moment about the roll axis, shared out by roll
    // stiffness over the track widths of the spring page.
    Put(Text35[51], S.Roll_Axis_Height, r.Roll_Axis_Height, Fmt_Dec2);
    if (weighed) Put(Text35[52], S.Roll_Axis_To_CG, r.Roll_Axis_To_CG, Fmt_Dec2);
    else Empty({Text35[52]});
    if (weighed && Need(in.Track > 0, "Average Track Width must be greater than 0"))
        Put(Text35[55], S.Weight_Transfer, r.Weight_Transfer, Fmt_Dec2);
    else Empty({Text35[55]});
    const bool moment = weighed && Put(Text35[53], S.Roll_Moment, r.Roll_Moment, Fmt_Dec2);
    if (!weighed) Empty({Text35[53]});
    const bool stiff = moment && Need(in.Front_Roll_Stiffness + in.Rear_Roll_Stiffness > 0,
                                      "Roll Stiffness must be greater than 0: press Calculate on the Spring Rate / "
                                      "Frequency page first");
    const bool rolled = stiff && Put(Text35[54], S.Roll_Angle, r.Roll_Angle, Fmt_Dec2);
    if (!stiff) Empty({Text35[54]});
    const bool tracks = Need(in.Front_Track > 0 && in.Rear_Track > 0,
                             "Wheel Track Width must be greater than 0: press Calculate on the Spring Rate / Frequency "
                             "page with it first");
    const bool rolling = stiff && tracks && Put(Text35[56], r.Front_Rolling, Fmt_Dec2) &&
                         Put(Text35[57], r.Rear_Rolling, Fmt_Dec2);
    const bool non_rolling = weighed && tracks && Put(Text35[58], r.Front_Non_Rolling, Fmt_Dec2) &&
                             Put(Text35[59], r.Rear_Non_Rolling, Fmt_Dec2);
    if (!rolling) Empty({Text35[56], Text35[57]});
    if (!non_rolling) Empty({Text35[58], Text35[59]});
    const bool lateral = rolling && non_rolling && Put(Text35[4], r.Front_Total, Fmt_Dec2) &&
                         Put(Text35[5], r.Rear_Total, Fmt_Dec2);
    if (!lateral) Empty({Text35[4], Text35[5]});
    if (lateral && Need(r.Front_Total + r.Rear_Total != 0,
                        "There is no lateral weight transfer to share: Skid Pad G's Lateral Accel must not be 0")) {
        Put(Text35[6], r.Front_Share, Fmt_Dec2);
        Put(Text35[7], r.Rear_Share, Fmt_Dec2);
    } else {
        Empty({Text35[6], Text35[7]});
    }

    // The load on each wheel: the corner weights of the last corner calculation
    // moved by both transfers. A wheel lifted carries no load.
    {
        const Result_Step step(QStringLiteral("The accelerations lift a wheel off the ground: the Corner Weights from "
                                              "Lateral + Longitudinal Acceleration must not be less than 0; change "
                                              "the Skid Pad G's Lateral Accel or the Longitudinal Accel G's"));
        rt::TextBox* const load[4] = {Text35[8], Text35[9], Text35[10], Text35[11]};
        const double v[4] = {r.Wheel_Load.LF, r.Wheel_Load.RF, r.Wheel_Load.LR, r.Wheel_Load.RR};
        for (size_t i = 0; i < 4; ++i) {
            if (lateral && pitched) Put(load[i], v[i], Fmt_Dec2);
            else load[i]->Set_Text(QString());
        }
    }
    // How far each wheel moves against the body: pitch over its wheel rate, roll
    // over the track.
    rt::TextBox* const travel[4] = {Text35[0], Text35[1], Text35[2], Text35[3]};
    const double k[4] = {in.Wheel_Rate.LF, in.Wheel_Rate.RF, in.Wheel_Rate.LR, in.Wheel_Rate.RR};
    const double t[4] = {r.Wheel_Travel.LF, r.Wheel_Travel.RF, r.Wheel_Travel.LR, r.Wheel_Travel.RR};
    // The wheel rates are the spring page's: a rate left empty is worked out
    // there, never taken as 0.
    const bool rated = !(pitched && rolled && tracks) ||
                       Need(None_Empty({Text122, Text123, Text124, Text125}),
                            "Spring Wheel Rates hold no figure: press Calculate on the Spring Rate / Frequency page "
                            "first");
    for (size_t i = 0; i < 4; ++i) {
        if (pitched && rolled && tracks && rated && Need(k[i] > 0, "Spring Wheel Rates must be greater than 0"))
            Put(travel[i], t[i], Fmt_Dec2);
        else travel[i]->Set_Text(QString());
    }
}

// ------------------------------------------------------------ springs

void Form6::Command24_Click() {
    Shared_Values& S = Shared;
    const Result_Step press(QStringLiteral("The spring page's figures are too large to show: change the Spring Rates, "
                                           "the Spring Mov't, the Sway Bar Rates or the Wheel Track Width"));
    chassis::Spring_Input in;
    in.Sprung_Weight = {Read(Text1), Read(Text3), Read(Text2), Read(Text4)};
    Set(S.Left_Front_Spring_Rate, Text83);
    Set(S.Right_Front_Spring_Rate, Text84);
    Set(S.Left_Rear_Spring_Rate, Text85);
    Set(S.Right_Rear_Spring_Rate, Text86);
    Set(S.Left_Front_Spring_Move, Text95);
    Set(S.Right_Front_Spring_Move, Text96);
    Set(S.Left_Rear_Spring_Move, Text97);
    Set(S.Right_Rear_Spring_Move, Text98);
    Set(S.Front_Sway_Bar_Rate, Text111);
    Set(S.Rear_Sway_Bar_Rate, Text112);
    Set(S.Left_Front_Sway_Bar_Move, Text103);
    Set(S.Right_Front_Sway_Bar_Move, Text104);
    Set(S.Left_Rear_Sway_Bar_Move, Text105);
    Set(S.Right_Rear_Sway_Bar_Move, Text106);
    Set(S.Front_Track_Width, Text113);
    Set(S.Rear_Track_Width, Text114);
    in.Weight = Shared_Weights();
    in.Unsprung = Shared_Unsprung();
    in.Spring_Rate = {S.Left_Front_Spring_Rate, S.Right_Front_Spring_Rate, S.Left_Rear_Spring_Rate,
                      S.Right_Rear_Spring_Rate};
    in.Spring_Move = {S.Left_Front_Spring_Move, S.Right_Front_Spring_Move, S.Left_Rear_Spring_Move,
                      S.Right_Rear_Spring_Move};
    in.Bar_Move = {S.Left_Front_Sway_Bar_Move, S.Right_Front_Sway_Bar_Move, S.Left_Rear_Sway_Bar_Move,
                   S.Right_Rear_Sway_Bar_Move};
    in.Front_Bar_Rate = S.Front_Sway_Bar_Rate;
    in.Rear_Bar_Rate = S.Rear_Sway_Bar_Rate;
    in.Front_Track = S.Front_Track_Width;
    in.Rear_Track = S.Rear_Track_Width;
    const chassis::Spring_Result r = chassis::Calc_Springs(in);

    using Corner_Of = double Corners::*;
    const Corner_Of corner[4] = {&Corners::LF, &Corners::RF, &Corners::LR, &Corners::RR};
    rt::TextBox* const wheel_rate[4] = {Text122, Text123, Text124, Text125};
    rt::TextBox* const cpm[4] = {Text116, Text117, Text118, Text119};
    const double bar_rate[4] = {in.Front_Bar_Rate, in.Front_Bar_Rate, in.Rear_Bar_Rate, in.Rear_Bar_Rate};
    // Each corner with what it needs: a spring that moves with the wheel for its
    // wheel rate, the sprung weight on it for its frequency, a bar (or none) for
    // the bar's wheel rate. The wheel rates and frequencies are read by the other
    // buttons: one that cannot be formed keeps its box's text.
    bool sprung[4] = {}, barred[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        const Corner_Of c = corner[i];
        sprung[i] = Need(in.Spring_Rate.*c > 0, "Spring Rates must be greater than 0") &&
                    Need(in.Spring_Move.*c > 0, "Spring Mov't @ 1\" Wheel Mov't must be greater than 0") &&
                    Put_Input(wheel_rate[i], r.Wheel_Rate.*c, Fmt_Dec3);
        // A corner that weighs nothing yet (the corner page not worked) has no
        // deflection to show.
        if (sprung[i] &&
            Need(in.Weight.*c > 0, "The Sprung Corner - Weights must be greater than 0: press Weight, Percent or "
                                   "Weight on the Corner Weights and Percentages page first") &&
            Need(in.Weight.*c - in.Unsprung.*c >= 0,
                 "The Unsprung Corner Weight of each corner must not be more than its Corner - Weight"))
            Put(Text35[60 + i], r.Deflection.*c, Fmt_Dec3);
        else Text35[60 + i]->Set_Text(QString());
        if (sprung[i] && Need(in.Sprung_Weight.*c > 0,
                              "The Sprung Corner - Weights must be greater than 0: press Weight, Percent or Weight "
                              "on the Corner Weights and Percentages page first") &&
            Put_Input(cpm[i], r.CPM.*c, Fmt_Dec3))
            Put(Text35[20 + i], r.Hz.*c, Fmt_Dec3);
        else Text35[20 + i]->Set_Text(QString());
        barred[i] = Need(bar_rate[i] >= 0, "Sway Bar Rates must not be less than 0") &&
                    Need(in.Bar_Move.*c >= 0, "Sway Bar Mov't @ 1\" Wheel Mov't must not be less than 0") &&
                    Put(Text35[24 + i], r.Bar_Wheel_Rate.*c, Fmt_Dec3);
        if (!barred[i]) Text35[24 + i]->Set_Text(QString());
    }
    // The roll stiffness of each axle, from its springs and bar over its track.
    const bool front = sprung[0] && sprung[1] && barred[0] && barred[1] &&
                       Need(in.Front_Track > 0, "Wheel Track Width must be greater than 0") &&
                       Put(Text35[28], S.Front_Roll_Stiffness, r.Front_Stiffness, Fmt_Dec3);
    if (!front) Text35[28]->Set_Text(QString());
    const bool rear = sprung[2] && sprung[3] && barred[2] && barred[3] &&
                      Need(in.Rear_Track > 0, "Wheel Track Width must be greater than 0") &&
                      Put(Text35[29], S.Rear_Roll_Stiffness, r.Rear_Stiffness, Fmt_Dec3);
    if (!rear) Text35[29]->Set_Text(QString());
    if (front && rear && Put(Text35[30], r.Total_Stiffness, Fmt_Dec3)) {
        Put(Text35[31], r.Front_Percent, Fmt_Dec3);
        Put(Text35[32], r.Rear_Percent, Fmt_Dec3);
    } else {
        Empty({Text35[30], Text35[31], Text35[32]});
    }
}

void Form6::Command25_Click() {
    const Result_Step press(QStringLiteral("The Spring Wheel Rates of these figures are too large to show: change the "
                                           "Suspension Frequency CPM"));
    // The frequencies are worked out by "Calculate" (or typed): one left empty
    // says so, and gives no wheel rate.
    if (!Need(None_Empty({Text116, Text117, Text118, Text119}),
              "Suspension Frequency CPM holds no figure: press Calculate first, or type it"))
        return;
    const double ws[4] = {Read(Text1), Read(Text3), Read(Text2), Read(Text4)};
    rt::TextBox* const cpm[4] = {Text116, Text117, Text118, Text119};
    rt::TextBox* const rate[4] = {Text122, Text123, Text124, Text125};
    for (size_t i = 0; i < 4; ++i) {
        double f = 0;
        if (!Set(f, cpm[i])) continue;  // a frequency that is no number leaves its wheel rate as it was
        // The wheel rates are read by the other buttons: one that cannot be formed keeps its box's text.
        if (Need(ws[i] > 0, "The Sprung Corner - Weights must be greater than 0: press Weight, Percent or Weight "
                            "on the Corner Weights and Percentages page first") &&
            Need(f > 0, "Suspension Frequency CPM must be greater than 0"))
            Put_Input(rate[i], chassis::Wheel_Rate_From_CPM(f, ws[i]), Fmt_Dec3);
    }
}

void Form6::Command26_Click() {
    Shared_Values& S = Shared;
    const Result_Step press(QStringLiteral("The Spring Rates of these figures are too large to show: change the "
                                           "Spring Wheel Rates or the Spring Mov't"));
    // The wheel rates are worked out by "Calculate" or "Calc Wheel Rate" (or
    // typed): one left empty says so, and the springs stay as they are.
    if (!Need(None_Empty({Text122, Text123, Text124, Text125}),
              "Spring Wheel Rates hold no figure: press Calculate or Calc Wheel Rate first, or type them"))
        return;
    const double k[4] = {Read(Text122), Read(Text123), Read(Text124), Read(Text125)};
    Set(S.Left_Front_Spring_Move, Text95);
    Set(S.Right_Front_Spring_Move, Text96);
    Set(S.Left_Rear_Spring_Move, Text97);
    Set(S.Right_Rear_Spring_Move, Text98);
    const double move[4] = {S.Left_Front_Spring_Move, S.Right_Front_Spring_Move, S.Left_Rear_Spring_Move,
                            S.Right_Rear_Spring_Move};
    double* const rate[4] = {&S.Left_Front_Spring_Rate, &S.Right_Front_Spring_Rate, &S.Left_Rear_Spring_Rate,
                             &S.Right_Rear_Spring_Rate};
    rt::TextBox* const box[4] = {Text83, Text84, Text85, Text86};
    // The spring rates are read by Calculate: one that cannot be formed keeps its box's text and value.
    for (size_t i = 0; i < 4; ++i)
        if (Need(k[i] > 0, "Spring Wheel Rates must be greater than 0") &&
            Need(move[i] > 0, "Spring Mov't @ 1\" Wheel Mov't must be greater than 0"))
            Put_Input(box[i], *rate[i], chassis::Spring_Rate_From_Wheel_Rate(k[i], move[i]), Fmt_Dec3);
}

void Form6::Command27_Click() {
    Shared_Values& S = Shared;
    const Result_Step press(QStringLiteral("Angle must lie between 0 and 180: the spring must move with the wheel"));
    const double length1 = Read(Text36), length2 = Read(Text46);
    // The front spring movements are read by the other buttons: a ratio that
    // cannot be formed keeps their boxes' text and values.
    if (!Need(length1 > 0, "Length 1 must be greater than 0") || !Need(length2 > 0, "Length 2 must be greater than 0"))
        return;
    const double ratio = chassis::Motion_Ratio(length1, length2, Read(Text48));
    if (Put_Input(Text95, S.Left_Front_Spring_Move, ratio, Fmt_Dec3))
        Put_Input(Text96, S.Right_Front_Spring_Move, ratio, Fmt_Dec3);
}

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form6_Start_Figures({
    {&Shared.Weight_Left_Front, 850.0},  // Text18
    {&Shared.Weight_Left_Rear, 850.0},  // Text19
    {&Shared.Weight_Right_Front, 850.0},  // Text20
    {&Shared.Weight_Right_Rear, 850.0},  // Text21
    {&Shared.Percent_Weight_Left_Front, 25.0},  // Text22
    {&Shared.Percent_Weight_Left_Rear, 25.0},  // Text23
    {&Shared.Percent_Weight_Right_Front, 25.0},  // Text24
    {&Shared.Percent_Weight_Right_Rear, 25.0},  // Text25
    {&Shared.Percent_Weight_Front, 50.0},  // Text26
    {&Shared.Percent_Weight_Left, 50.0},  // Text27
    {&Shared.Percent_Weight_Rear, 50.0},  // Text28
    {&Shared.Percent_Weight_Right, 50.0},  // Text29
    {&Shared.Percent_Cross_Weight, 50.0},  // Text31
    {&Shared.Unsprung_Weight_Right_Rear, 85.0},  // Text37
    {&Shared.Weight_Front, 1700.0},  // Text38
    {&Shared.Weight_Right, 1700.0},  // Text41
    {&Shared.Wheel_Base, 112.0},  // Text42
    {&Shared.Height_Front_Wheel_Hub, 13.0},  // Text43
    {&Shared.Height_Rear_Wheel, 14.0},  // Text44
    {&Shared.Raised_Weight_Front, 1800.0},  // Text45
    {&Shared.Vertical_CG, 63.5},  // Text47
    {&Shared.Track_Width, 62.5},  // Text50
    {&Shared.Ballast, 110.0},  // Text51
    {&Shared.Ballast_X, 56.0},  // Text52
    {&Shared.Ballast_Y, 31.25},  // Text53
    {&Shared.Long_Acel_Gs, 1.2},  // Text54
    {&Shared.Unsprung_Weight_Right_Front, 85.0},  // Text58
    {&Shared.Unsprung_Weight_Left_Rear, 85.0},  // Text59
    {&Shared.Unsprung_Weight_Left_Front, 85.0},  // Text60
    {&Shared.Front_Roll_Center_Height, 6.0},  // Text75
    {&Shared.Rear_Roll_Center_Height, 12.0},  // Text76
    {&Shared.Left_Front_Spring_Rate, 800.0},  // Text83
    {&Shared.Right_Front_Spring_Rate, 800.0},  // Text84
    {&Shared.Left_Rear_Spring_Rate, 600.0},  // Text85
    {&Shared.Right_Rear_Spring_Rate, 600.0},  // Text86
    {&Shared.Left_Front_Spring_Move, 0.8},  // Text95
    {&Shared.Right_Front_Spring_Move, 0.8},  // Text96
    {&Shared.Left_Rear_Spring_Move, 0.6},  // Text97
    {&Shared.Right_Rear_Spring_Move, 0.6},  // Text98
    {&Shared.Left_Front_Sway_Bar_Move, 0.75},  // Text103
    {&Shared.Right_Front_Sway_Bar_Move, 0.75},  // Text104
    {&Shared.Left_Rear_Sway_Bar_Move, 0.55},  // Text105
    {&Shared.Right_Rear_Sway_Bar_Move, 0.55},  // Text106
    {&Shared.Front_Sway_Bar_Rate, 175.0},  // Text111
    {&Shared.Rear_Sway_Bar_Rate, 125.0},  // Text112
    {&Shared.Front_Track_Width, 175.0},  // Text113
    {&Shared.Rear_Track_Width, 175.0},  // Text114
});
}  // namespace

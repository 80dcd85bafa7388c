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
#include "common/unit_switch.h"
#include "runtime/dialogs.h"

using chassis::Corners;
using rt::Set;

namespace {

using F = Key_Filter;
using C = Box_Colour;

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
};
Cell In(rt::TextBox* Form6::*m, const char* name, const char* text, Key_Filter f = F::Decimal) {
    return {m, name, f, text, C::Input, -1};
}
Cell Out(rt::TextBox* Form6::*m, const char* name, const char* text = "") { return {m, name, F::None, text, C::Result, -1}; }
Cell Arr(int element) { return {nullptr, "Text35", F::None, "", C::Result, element}; }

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

// A result written with its pattern, or an empty box when it could not be formed.
void Put(rt::TextBox* box, double v, QString (*fmt)(double)) { Show_Result(box, chassis::Finite(v), v, fmt); }
// A result written into a box that other buttons read as an input: a figure that
// could not be formed leaves the box with the text it had.
void Put_Input(rt::TextBox* box, double v, QString (*fmt)(double)) {
    Show_Input_Result(box, chassis::Finite(v), v, fmt);
}
// A shared value that takes a result only when the result could be formed.
void Store(double& target, double v) {
    if (chassis::Finite(v)) target = v;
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
        g.row(Corner_Names[0], {In(&W::Text18, "Text18", "850.0"), Out(&W::Text1, "Text1")});
        g.row(Corner_Names[1], {In(&W::Text20, "Text20", "850.0"), Out(&W::Text3, "Text3")});
        g.row(Corner_Names[2], {In(&W::Text19, "Text19", "850.0"), Out(&W::Text2, "Text2")});
        g.row(Corner_Names[3], {In(&W::Text21, "Text21", "850.0"), Out(&W::Text4, "Text4")});
        g.row("Total Vehicle Weight", {In(&W::Text32, "Text32", "3400.0")});
        g.row("SprungVehicle Weight", {Cell{}, Out(&W::Text17, "Text17")});
    }
    {
        Group g(*this, p1, "Corner  -  Percent of Weights", {"Total", "Sprung"});
        g.row(Corner_Names[0], {In(&W::Text22, "Text22", "25.0"), Out(&W::Text5, "Text5")});
        g.row(Corner_Names[1], {In(&W::Text24, "Text24", "25.0"), Out(&W::Text7, "Text7")});
        g.row(Corner_Names[2], {In(&W::Text23, "Text23", "25.0"), Out(&W::Text6, "Text6")});
        g.row(Corner_Names[3], {In(&W::Text25, "Text25", "25.0"), Out(&W::Text8, "Text8")});
    }
    p1 = Column_At(page1, 1);
    {
        Group g(*this, p1, "Cross", {"Total", "Sprung"});
        g.row("RF-LR lbs", {Out(&W::Text30, "Text30"), Out(&W::Text33, "Text33")});
        g.row("Percent", {In(&W::Text31, "Text31", "50.0"), Out(&W::Text34, "Text34")});
    }
    {
        Group g(*this, p1, "Side Weights", {"Total", "Sprung"});
        g.row("Front", {In(&W::Text38, "Text38", "1700.0"), Out(&W::Text11, "Text11")});
        g.row("Rear", {Out(&W::Text40, "Text40"), Out(&W::Text12, "Text12")});
        g.row("Left", {Out(&W::Text39, "Text39"), Out(&W::Text9, "Text9")});
        g.row("Right", {In(&W::Text41, "Text41", "1700.0"), Out(&W::Text10, "Text10")});
    }
    {
        Group g(*this, p1, "Percent of Side Weights", {"Total", "Sprung"});
        g.row("Front", {Out(&W::Text26, "Text26", "50.0"), Out(&W::Text14, "Text14")});
        g.row("Rear", {In(&W::Text28, "Text28", "50.0", F::Signed_Decimal), Out(&W::Text16, "Text16")});
        g.row("Left", {In(&W::Text27, "Text27", "50.0"), Out(&W::Text13, "Text13")});
        g.row("Right", {In(&W::Text29, "Text29", "50.0", F::Signed_Decimal), Out(&W::Text15, "Text15")});
    }
    p1 = Column_At(page1, 2);
    {
        Group g(*this, p1, "Unsprung Corner Weights");
        g.row(Corner_Names[0], {In(&W::Text60, "Text60", "85.0")});
        g.row(Corner_Names[1], {In(&W::Text58, "Text58", "85.0")});
        g.row(Corner_Names[2], {In(&W::Text59, "Text59", "85.0")});
        g.row(Corner_Names[3], {In(&W::Text37, "Text37", "85.0")});
        g.row("Left Rear Wedge", {Out(&W::Text61, "Text61")});
    }
    {
        Group g(*this, p1, "Ballast");
        g.wrap_long_captions();
        g.row("Ballast lbs", {In(&W::Text51, "Text51", "110 ")});
        g.row("Ballast X Pos from Rear end", {In(&W::Text52, "Text52", "56.0", F::Signed_Decimal)});
        g.row("Ballast Y Pos from Right", {In(&W::Text53, "Text53", "31.25", F::Signed_Decimal)});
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
        g.row(Corner_Names[0], {In(&W::Text83, "Text83", "800"), In(&W::Text95, "Text95", "0.8"),
                                In(&W::Text122, "Text122", "102"), In(&W::Text116, "Text116", "102"), Arr(20),
                                Arr(60), In(&W::Text103, "Text103", "0.75"), Arr(24)});
        g.row(Corner_Names[1], {In(&W::Text84, "Text84", "800"), In(&W::Text96, "Text96", "0.8"),
                                In(&W::Text123, "Text123", "102"), In(&W::Text117, "Text117", "102"), Arr(21),
                                Arr(61), In(&W::Text104, "Text104", "0.75"), Arr(25)});
        g.row(Corner_Names[2], {In(&W::Text85, "Text85", "600"), In(&W::Text97, "Text97", "0.6"),
                                In(&W::Text124, "Text124", "102"), In(&W::Text118, "Text118", "90"), Arr(22),
                                Arr(62), In(&W::Text105, "Text105", "0.55"), Arr(26)});
        g.row(Corner_Names[3], {In(&W::Text86, "Text86", "600"), In(&W::Text98, "Text98", "0.6"),
                                In(&W::Text125, "Text125", "102"), In(&W::Text119, "Text119", "90"), Arr(23),
                                Arr(63), In(&W::Text106, "Text106", "0.55"), Arr(27)});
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
        g.row("Front", {In(&W::Text111, "Text111", "175"), In(&W::Text113, "Text113", "175")});
        g.row("Rear", {In(&W::Text112, "Text112", "125"), In(&W::Text114, "Text114", "175")});
    }
    p2 = Column_At(row2, 1);
    {
        Group g(*this, p2, "Roll Stiffness");
        g.row("Front", {Arr(28)});
        g.row("Rear", {Arr(29)});
        g.row("Total", {Arr(30)});
        g.row("% Front", {Arr(31)});
        g.row("% Rear", {Arr(32)});
    }
    p2 = Column_At(row2, 2);
    {
        Group g(*this, p2, "Motion Ratio");
        g.row("Angle", {In(&W::Text48, "Text48", "63.5")});
        g.row("Length 1", {In(&W::Text36, "Text36", "12.5")});
        g.row("Length 2", {In(&W::Text46, "Text46", "14.0")});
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
        g.row("Average WheelBase", {In(&W::Text42, "Text42", "112.0")});
        g.row("Height Rear Wheel off Ground", {In(&W::Text44, "Text44", "14.0")});
        g.row("Average Track Width", {In(&W::Text50, "Text50", "62.5")});
        g.row("Weight Front Rear Raised", {In(&W::Text45, "Text45", "1800.0")});
        g.row("Height Front Wheel Hub", {In(&W::Text43, "Text43", "13.0")});
        g.row("Longitudinal Accel G's", {In(&W::Text54, "Text54", "1.2", F::Signed_Decimal)});
        g.row("Skid Pad G's Lateral Accel", {In(&W::Text49, "Text49", "1.2", F::Signed_Decimal)});
        g.row("Front Roll Center Height", {In(&W::Text75, "Text75", "6.0", F::Signed_Decimal)});
        g.row("Rear Roll Center Height", {In(&W::Text76, "Text76", "12.0", F::Signed_Decimal)});
    }
    {
        Group g(*this, p3, QString(), {"Total", "Sprung"});
        g.wrap_long_captions();
        g.row("Longitudinal CG from Front", {Arr(33), Arr(34)});
        g.row("Lateral CG from Right", {Arr(35), Arr(36)});
        g.row("Vertical CG", {In(&W::Text47, "Text47", "63.5")});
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
        g.row("Front", {Arr(37)});
        g.row("Rear", {Arr(38)});
        g.row("Left/Driver", {Arr(39)});
        g.row("Right/ Passenger", {Arr(40)});
    }
    {
        Group g(*this, p3, QString(), {"Total", "Sprung"});
        g.wrap_long_captions();
        g.row("Vertical Load on Front (Dynamic)", {Arr(41), Arr(44)});
        g.row("% Weight on Front (Dynamic)", {Arr(42), Arr(45)});
        g.row("Vertical Load on Rear (Dynamic)", {Arr(47), Arr(49)});
        g.row("% Weight on Rear (Dynamic)", {Arr(48), Arr(50)});
        g.row("Front/Rear Weight Trans", {Arr(43), Arr(46)});
    }
    {
        Group g(*this, p3, QString(),
                {"Wheel travel from Lateral + Longitudinal Acceleration",
                 "Corner Weights from Lateral + Longitudinal  Acceleration"});
        for (int i = 0; i < 4; ++i) g.row(Corner_Names[i], {Arr(i), Arr(8 + i)});
    }
    Command10 = p3.button("Command10", "Weight T&ransfer Lateral / Longitudinal",
                          "Calculate Cornering/Lateral Weight Transfer using Lateral acceleration (+ left - Right) in "
                          "G's, Longitudinal acceleration (+ Acceleration - Braking) in G's.",
                          [this] { Command10_Click(); });
    p3 = Column_At(page3, 2);
    {
        Group g(*this, p3, QString());
        g.wrap_long_captions();
        g.row("Cornering/Lat Weight Trans", {Arr(55)});
        g.row("Front Rolling Weight Trans", {Arr(56)});
        g.row("Rear Rolling Weight Trans", {Arr(57)});
        g.row("Front NonRolling Weight Trans", {Arr(58)});
        g.row("Rear NonRolling Weight Trans", {Arr(59)});
        g.row("Total Front Weight Trans", {Arr(4)});
        g.row("Total Rear Weight Trans", {Arr(5)});
        g.row("% Front Weight Trans", {Arr(6)});
        g.row("% Rear Weight Trans", {Arr(7)});
        g.row("Roll Axis Height @ CG", {Arr(51)});
        g.row("Roll Axis to CG Height", {Arr(52)});
        g.row("Roll Moment", {Arr(53)});
        g.row("Roll Angle", {Arr(54)});
    }
    Frame4->hide();
    Short_Figures = false;

    // The three pages lie over each other in one place of one size, the size of
    // the largest: a page switch neither resizes the window nor moves a control.
    for (rt::Frame* page : {Frame1, Frame11, Frame4}) {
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
void Store_Weights(const Corners& w) {
    Store(Shared.Weight_Left_Front, w.LF);
    Store(Shared.Weight_Right_Front, w.RF);
    Store(Shared.Weight_Left_Rear, w.LR);
    Store(Shared.Weight_Right_Rear, w.RR);
}
void Store_Percents(const Corners& p) {
    Store(Shared.Percent_Weight_Left_Front, p.LF);
    Store(Shared.Percent_Weight_Right_Front, p.RF);
    Store(Shared.Percent_Weight_Left_Rear, p.LR);
    Store(Shared.Percent_Weight_Right_Rear, p.RR);
}
}  // namespace

void Form6::Command6_Click() {
    Shared_Values& S = Shared;
    Set(S.Percent_Weight_Left_Front, Text22);
    Set(S.Percent_Weight_Right_Front, Text24);
    Set(S.Percent_Weight_Left_Rear, Text23);
    Set(S.Percent_Weight_Right_Rear, Text25);
    if (!chassis::Percent_Total_Ok(Shared_Percents())) {
        rt::MsgBox(QStringLiteral("The percent of weight on each corner does not total 100%."), rt::vbInformation,
                   S.App_Title);
        return;
    }
    Set(S.Car_Weight, Text32);
    const Corners w = chassis::Weights_From_Percents(Shared_Percents(), S.Car_Weight);
    Store_Weights(w);
    Put_Input(Text18, w.LF, Fmt_Dec2);
    Put_Input(Text20, w.RF, Fmt_Dec2);
    Put_Input(Text19, w.LR, Fmt_Dec2);
    Put_Input(Text21, w.RR, Fmt_Dec2);
    Calc_Totals(Shared_Percents());
    Calc_Sprung();
}

void Form6::Command7_Click() {
    Shared_Values& S = Shared;
    Set(S.Weight_Left_Front, Text18);
    Set(S.Weight_Right_Front, Text20);
    Set(S.Weight_Left_Rear, Text19);
    Set(S.Weight_Right_Rear, Text21);
    // A total beyond every figure is no weight: the total keeps its value and box,
    // and the percentages built on it cannot be formed.
    const double total = chassis::Total_Of(Shared_Weights());
    Store(S.Car_Weight, total);
    Put_Input(Text32, total, Fmt_Dec2);
    const Corners p = chassis::Percents_From_Weights(Shared_Weights(),
                                                     chassis::Finite(total) ? total : std::nan(""));
    Store_Percents(p);
    Put_Input(Text22, p.LF, Fmt_Dec3);
    Put_Input(Text24, p.RF, Fmt_Dec3);
    Put_Input(Text23, p.LR, Fmt_Dec3);
    Put_Input(Text25, p.RR, Fmt_Dec3);
    // With a zero total the percentages cannot be formed: the figures built on them stay empty.
    Calc_Totals(p);
    Calc_Sprung();
}

void Form6::Command9_Click() {
    Shared_Values& S = Shared;
    Set(S.Car_Weight, Text32);
    Set(S.Percent_Weight_Left, Text27);
    Set(S.Percent_Weight_Rear, Text28);
    Set(S.Percent_Cross_Weight, Text31);
    const Corners w =
        chassis::Weights_From_Sides(S.Car_Weight, S.Percent_Weight_Left, S.Percent_Weight_Rear, S.Percent_Cross_Weight);
    // The four corners come from the sides together: when one of them is no finite
    // number (a percentage too large to weigh) the step fails as a whole, and no
    // total is worked out of the weights held from before.
    if (!chassis::Finite(w.LF) || !chassis::Finite(w.RF) || !chassis::Finite(w.LR) || !chassis::Finite(w.RR)) return;
    // The front and right percentages (100 less the rear and the left) are those
    // the totals below store from the corner percentages. With no total weight
    // no corner percentage can be formed: the front and right percentages then
    // keep their values, their boxes empty with the other figures built on them,
    // rather than a figure their boxes do not show.
    Store_Weights(w);
    Put_Input(Text18, w.LF, Fmt_Dec2);
    Put_Input(Text20, w.RF, Fmt_Dec2);
    Put_Input(Text19, w.LR, Fmt_Dec2);
    Put_Input(Text21, w.RR, Fmt_Dec2);
    const Corners p = chassis::Percents_From_Weights(w, S.Car_Weight);
    Store_Percents(p);
    Put_Input(Text22, p.LF, Fmt_Dec3);
    Put_Input(Text24, p.RF, Fmt_Dec3);
    Put_Input(Text23, p.LR, Fmt_Dec3);
    Put_Input(Text25, p.RR, Fmt_Dec3);
    Calc_Totals(p);
    Calc_Sprung();
}

void Form6::Calc_Totals(const Corners& percent) {
    Shared_Values& S = Shared;
    const chassis::Totals t = chassis::Calc_Totals(Shared_Weights(), percent);
    Store(S.Cross_Weight, t.Cross_Weight);
    Put(Text30, t.Cross_Weight, Fmt_Dec2);
    Store(S.Percent_Cross_Weight, t.Percent_Cross_Weight);
    Put_Input(Text31, t.Percent_Cross_Weight, Fmt_Dec3);
    Store(S.Percent_Weight_Front, t.Percent_Front);
    Put(Text26, t.Percent_Front, Fmt_Dec3);
    Store(S.Percent_Weight_Rear, t.Percent_Rear);
    Put_Input(Text28, t.Percent_Rear, Fmt_Dec3);
    Store(S.Percent_Weight_Left, t.Percent_Left);
    Put_Input(Text27, t.Percent_Left, Fmt_Dec3);
    Store(S.Percent_Weight_Right, t.Percent_Right);
    Put_Input(Text29, t.Percent_Right, Fmt_Dec3);
    Store(S.Weight_Front, t.Front);
    Put_Input(Text38, t.Front, Fmt_Dec2);
    Store(S.Weight_Rear, t.Rear);
    Put(Text40, t.Rear, Fmt_Dec2);
    Store(S.Weight_Left, t.Left);
    Put(Text39, t.Left, Fmt_Dec2);
    Store(S.Weight_Right, t.Right);
    Put_Input(Text41, t.Right, Fmt_Dec2);
    Put(Text61, t.Left_Rear_Wedge, Fmt_Dec2);
}

void Form6::Calc_Sprung() {
    Shared_Values& S = Shared;
    // An unsprung box that holds no number ends the sprung figures here: they keep their text.
    if (!Set(S.Unsprung_Weight_Left_Front, Text60) || !Set(S.Unsprung_Weight_Left_Rear, Text59) ||
        !Set(S.Unsprung_Weight_Right_Front, Text58) || !Set(S.Unsprung_Weight_Right_Rear, Text37))
        return;
    const chassis::Sprung s = chassis::Calc_Sprung(S.Car_Weight, Shared_Weights(), Shared_Unsprung());
    Put(Text17, s.Weight, Fmt_Dec2);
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
    Set(S.Car_Weight, Text32);
    Set(S.Wheel_Base, Text42);
    Set(S.Track_Width, Text50);
    Set(S.Ballast, Text51);
    Set(S.Ballast_X, Text52);
    Set(S.Ballast_Y, Text53);
    S.Report_Text = chassis::Ballast_Report(S.Ballast, S.Ballast_X, S.Ballast_Y, S.Wheel_Base, S.Track_Width);
    Place_Report_Box();
    Show_Report_Box(Text68);
}

void Form6::Command12_Click() {
    Shared_Values& S = Shared;
    Set(S.Wheel_Base, Text42);
    Set(S.Track_Width, Text50);
    Set(S.Percent_Weight_Rear, Text28);
    Set(S.Percent_Weight_Right, Text29);
    // A place beyond every figure is not taken: the box and its value stay.
    const double x = chassis::Ballast_X_For(S.Wheel_Base, S.Percent_Weight_Rear);
    const double y = chassis::Ballast_Y_For(S.Track_Width, S.Percent_Weight_Right);
    Store(S.Ballast_X, x);
    Store(S.Ballast_Y, y);
    Put_Input(Text52, x, Fmt_Dec3);
    Put_Input(Text53, y, Fmt_Dec3);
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
    Store(S.Horizontal_CG, r.Horizontal);
    Put(Text35[33], r.Horizontal, Fmt_Dec3);
    // A lift beyond the wheelbase keeps the earlier height, shown again.
    Store(S.Vertical_CG, r.Vertical);
    Put_Input(Text47, r.Vertical, Fmt_Dec3);
    Store(S.Lateral_CG, r.Lateral);
    Put(Text35[35], r.Lateral, Fmt_Dec3);
    Put(Text35[34], r.Sprung_Horizontal, Fmt_Dec3);
    Put(Text35[36], r.Sprung_Lateral, Fmt_Dec3);
    Put(Text35[37], r.Front_Angle, Fmt_Dec3);
    Put(Text35[38], r.Rear_Angle, Fmt_Dec3);
    Put(Text35[39], r.Left_Angle, Fmt_Dec3);
    Put(Text35[40], r.Right_Angle, Fmt_Dec3);
}

// ------------------------------------------------------------ weight transfer

void Form6::Command10_Click() {
    Shared_Values& S = Shared;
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

    // Longitudinal part.
    Store(S.Long_Weight_Transfer, r.Long_Transfer);
    Put(Text35[43], r.Long_Transfer, Fmt_Dec2);
    Put(Text35[41], r.Front_Load, Fmt_Dec2);
    Put(Text35[42], r.Front_Percent, Fmt_Dec2);
    Put(Text35[47], r.Rear_Load, Fmt_Dec2);
    Put(Text35[48], r.Rear_Percent, Fmt_Dec2);
    Store(Sprung_Long_Transfer, r.Sprung_Long_Transfer);
    Put(Text35[46], r.Sprung_Long_Transfer, Fmt_Dec2);
    Put(Text35[44], r.Sprung_Front_Load, Fmt_Dec2);
    Put(Text35[45], r.Sprung_Front_Percent, Fmt_Dec2);
    Put(Text35[49], r.Sprung_Rear_Load, Fmt_Dec2);
    Put(Text35[50], r.Sprung_Rear_Percent, Fmt_Dec2);

    // Lateral part.
    Store(S.Roll_Axis_Height, r.Roll_Axis_Height);
    Put(Text35[51], r.Roll_Axis_Height, Fmt_Dec2);
    Store(S.Roll_Axis_To_CG, r.Roll_Axis_To_CG);
    Put(Text35[52], r.Roll_Axis_To_CG, Fmt_Dec2);
    Store(S.Weight_Transfer, r.Weight_Transfer);
    Put(Text35[55], r.Weight_Transfer, Fmt_Dec2);
    Store(S.Roll_Moment, r.Roll_Moment);
    Put(Text35[53], r.Roll_Moment, Fmt_Dec2);
    Store(S.Roll_Angle, r.Roll_Angle);
    Put(Text35[54], r.Roll_Angle, Fmt_Dec2);
    Put(Text35[56], r.Front_Rolling, Fmt_Dec2);
    Put(Text35[57], r.Rear_Rolling, Fmt_Dec2);
    Put(Text35[58], r.Front_Non_Rolling, Fmt_Dec2);
    Put(Text35[59], r.Rear_Non_Rolling, Fmt_Dec2);
    Put(Text35[4], r.Front_Total, Fmt_Dec2);
    Put(Text35[5], r.Rear_Total, Fmt_Dec2);
    Put(Text35[6], r.Front_Share, Fmt_Dec2);
    Put(Text35[7], r.Rear_Share, Fmt_Dec2);
    Put(Text35[8], r.Wheel_Load.LF, Fmt_Dec2);
    Put(Text35[9], r.Wheel_Load.RF, Fmt_Dec2);
    Put(Text35[10], r.Wheel_Load.LR, Fmt_Dec2);
    Put(Text35[11], r.Wheel_Load.RR, Fmt_Dec2);
    Put(Text35[0], r.Wheel_Travel.LF, Fmt_Dec2);
    Put(Text35[1], r.Wheel_Travel.RF, Fmt_Dec2);
    Put(Text35[2], r.Wheel_Travel.LR, Fmt_Dec2);
    Put(Text35[3], r.Wheel_Travel.RR, Fmt_Dec2);
}

// ------------------------------------------------------------ springs

void Form6::Command24_Click() {
    Shared_Values& S = Shared;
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
    Put_Input(Text122, r.Wheel_Rate.LF, Fmt_Dec3);
    Put_Input(Text123, r.Wheel_Rate.RF, Fmt_Dec3);
    Put_Input(Text124, r.Wheel_Rate.LR, Fmt_Dec3);
    Put_Input(Text125, r.Wheel_Rate.RR, Fmt_Dec3);
    const Corners* per_corner[] = {&r.Deflection, &r.Hz, &r.Bar_Wheel_Rate};
    const int first[] = {60, 20, 24};
    for (int i = 0; i < 3; ++i) {
        const Corners& c = *per_corner[i];
        Put(Text35[size_t(first[i])], c.LF, Fmt_Dec3);
        Put(Text35[size_t(first[i] + 1)], c.RF, Fmt_Dec3);
        Put(Text35[size_t(first[i] + 2)], c.LR, Fmt_Dec3);
        Put(Text35[size_t(first[i] + 3)], c.RR, Fmt_Dec3);
    }
    Put_Input(Text116, r.CPM.LF, Fmt_Dec3);
    Put_Input(Text117, r.CPM.RF, Fmt_Dec3);
    Put_Input(Text118, r.CPM.LR, Fmt_Dec3);
    Put_Input(Text119, r.CPM.RR, Fmt_Dec3);
    Store(S.Front_Roll_Stiffness, r.Front_Stiffness);
    Store(S.Rear_Roll_Stiffness, r.Rear_Stiffness);
    Put(Text35[28], r.Front_Stiffness, Fmt_Dec3);
    Put(Text35[29], r.Rear_Stiffness, Fmt_Dec3);
    Put(Text35[30], r.Total_Stiffness, Fmt_Dec3);
    Put(Text35[31], r.Front_Percent, Fmt_Dec3);
    Put(Text35[32], r.Rear_Percent, Fmt_Dec3);
}

void Form6::Command25_Click() {
    const double ws[4] = {Read(Text1), Read(Text3), Read(Text2), Read(Text4)};
    rt::TextBox* const cpm[4] = {Text116, Text117, Text118, Text119};
    rt::TextBox* const rate[4] = {Text122, Text123, Text124, Text125};
    for (int i = 0; i < 4; ++i) {
        double f = 0;
        if (!Set(f, cpm[i])) continue;  // a frequency that is no number leaves its wheel rate as it was
        Put_Input(rate[i], chassis::Wheel_Rate_From_CPM(f, ws[i]), Fmt_Dec3);
    }
}

void Form6::Command26_Click() {
    Shared_Values& S = Shared;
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
    for (int i = 0; i < 4; ++i) {
        const double v = chassis::Spring_Rate_From_Wheel_Rate(k[i], move[i]);
        Store(*rate[i], v);
        Put_Input(box[i], v, Fmt_Dec3);
    }
}

void Form6::Command27_Click() {
    Shared_Values& S = Shared;
    const double ratio = chassis::Motion_Ratio(Read(Text36), Read(Text46), Read(Text48));
    Store(S.Left_Front_Spring_Move, ratio);
    Store(S.Right_Front_Spring_Move, ratio);
    Put_Input(Text95, ratio, Fmt_Dec3);
    Put_Input(Text96, ratio, Fmt_Dec3);
}

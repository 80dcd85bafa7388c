// The gear / tire / speed window: its build, the reading procedures, the metric
// switch, Quit and the report box.
#include "vehicle/gear_window.h"

#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QPlainTextEdit>
#include <QSizePolicy>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "common/box_table.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/start_figures.h"
#include "common/unit_switch.h"
#include "vehicle/gearing.h"
#include "vehicle/ratio_boxes.h"

using rt::Set;

namespace {

using F = Key_Filter;
using C = Box_Colour;

// The boxes of the main frame, in the order of their table.
const Box_Design<Form5> Box_Designs[] = {
    {&Form5::Text1, "Text1", "MPH", F::Decimal, "42.50", C::Input, -1, Result_Domain::Above_Zero},
    {&Form5::Text17, "Text17", "RPM", F::Digits, "6500", C::Input, -1, Result_Domain::Above_Zero},
    {&Form5::Text19, "Text19", "Peak Torque RPM", F::Digits, "5900", C::Input},
    {&Form5::Text20, "Text20", "Horsepower", F::Decimal, "1295", C::Input},
    {&Form5::Text21, "Text21", "Tire Diameter", F::Decimal, "28.4", C::Input, -1, Result_Domain::Above_Zero},
    {&Form5::Text28, "Text28", "Tire Width", F::Decimal, "195.0", C::Input},
    {&Form5::Text73, "Text73", "Tire Radius", F::Decimal, "14.2", C::Optional},
    {&Form5::Text34, "Text34", "New Rear Gear Ratio", F::Decimal, "4.56", C::Optional, -1, Result_Domain::Above_Zero},
    {&Form5::Text74, "Text74", "Effective Rear Ratio", F::None, "3.96", C::Result, -1, Result_Domain::Above_Zero},
    {&Form5::Text40, "Text40", "Speedometer Error", F::None, "101.5", C::Result, -1, Result_Domain::Any},
    {&Form5::Text42, "Text42", "Start Time", F::Decimal, "23.0", C::Optional},
    {&Form5::Text35, "Text35", "New Tire Diameter", F::Decimal, "29.75", C::Optional, -1, Result_Domain::Above_Zero},
    {&Form5::Text36, "Text36", "Wheel Diameter", F::Decimal, "16.0", C::Optional},
    {&Form5::Text37, "Text37", "Aspect Ratio", F::Decimal, "75.0", C::Optional},
    {&Form5::Text39, "Text39", "New RPM", F::None, "6666", C::Result, -1, Result_Domain::Above_Zero},
    {&Form5::Text43, "Text43", "End Time", F::Decimal, "30.0", C::Optional},
    {&Form5::Text31, "Text31", "Track Size", F::Decimal, "1.366", C::Input, -1, Result_Domain::Above_Zero},
    {&Form5::Text32, "Text32", "Track / Lap Time", F::Decimal, "29.56", C::Input, -1, Result_Domain::Above_Zero},
    {&Form5::Text41, "Text41", "% Converter Slippage", F::None, "11.34", C::Result, -1, Result_Domain::Any},
    {&Form5::Text75, "Text75", "Trans Drop %", F::Decimal, "81.25", C::Optional, -1, Result_Domain::Above_Zero},
    {&Form5::Text44, "Text44", "Every X Seconds", F::Decimal, "0.025", C::Optional},
    {&Form5::Text33, "Text33", "Skid Pad G's Lateral Acell", F::None, "3.25000", C::Result, -1,
     Result_Domain::Above_Zero},
    {&Form5::Text38, "Text38", "Turn Radius", F::Decimal, "100.0", C::Optional},
};
constexpr int Boxes_Per_Column = 12;

// The formats of the boxes bound to values: the figure each box's own button
// writes, in US and in metric units. The inputs no button writes show the figure
// of the main menu's command or of the parameter file, and in metric units the
// converted figure of the "Metric" switch.
const Box_Formats gear_window_box_formats(typeid(Form5), {
    {"Text1", Fmt_F5},             // "Lap Speed", "Spedomtr Chk"
    {"Text17", Fmt_P2},            // "RPM", "Gear RPM"
    {"Text18", Fmt_F5},            // "Gear Ratio" (both)
    {"Text19", Fmt_F0},
    {"Text20", Fmt_Max8, Fmt_F5},
    {"Text21", Fmt_F5},            // "Tire Diam"
    {"Text33", Fmt_F5},            // the four g buttons
    {"Text2", Fmt_F5},             // the first-gear estimates and the ratio series
    {"Text62", Fmt_F5},            // Read_Primary_Drive, which the drive buttons run
    {"Text73", Fmt_Value, Fmt_F5},
    {"Text60", Fmt_F0},
    {"Text61", Fmt_F0},
    {"Text29", Fmt_F0},
    {"Text30", Fmt_F0},
    {"Text34", Fmt_F5},            // "Gear Tire"
    {"Text35", Fmt_F5},            // "New Tire Diam"
    {"Text28", Fmt_Value},
    {"Text36", Fmt_Value, Fmt_F5},
    {"Text37", Fmt_Value},
    {"Text31", Fmt_F5},            // "Track Size"
    {"Text32", Fmt_F5},            // "Lap Time"
    {"Text38", Fmt_Value, Fmt_F5},
    {"Text42", Fmt_Value},
    {"Text43", Fmt_Value},
    {"Text44", Fmt_Value},
});

// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form5_button_results(typeid(Form5), {
    {"Command10", "Text1"},
    {"Command11", "Text32"},
    {"Command12", "Text31"},
    {"Command13", "Text33"},
    {"Command14", "Text1"},
    {"Command16", "Text21"},
    {"Command17", "Text35"},
    {"Command18", "Text33"},
    {"Command19", "Text33"},
    {"Command2", "Text17"},
    {"Command20", "Text33"},
    {"Command21", "Text41"},
    {"Command23", "Text74"},
    {"Command24", "Text2()"},
    {"Command26", "Text2()"},
    {"Command3", "Text2()"},
    {"Command30", "Text2()"},
    {"Command4", "Text2()"},
    {"Command6", "Text18"},
    {"Command7", "Text18"},
    {"Command8", "Text17 Text39"},
    {"Command9", "Text34 Text40"},
    {"Command27", "Text11() Text12() Text13 Text14"},
});

// The result labels: the overall ratio of each gear, its speed at the RPM and
// the shift column. No key of the file carries them: a read that gives the
// window's inputs other figures leaves them empty until their buttons are
// pressed again.
const Worked_Out_Figures form5_worked_out(typeid(Form5), "Label2()");

const Box_Design<Form5> Final_Drive_Boxes[] = {
    {&Form5::Text30, "Text30", "Pinion Gear", F::Digits, "10", C::Optional},
    {&Form5::Text29, "Text29", "Ring Gear", F::Digits, "41", C::Optional},
    {&Form5::Text18, "Text18", "Rear Gear Ratio", F::Decimal, "4.10", C::Input, -1, Result_Domain::Above_Zero},
};
const Box_Design<Form5> Primary_Drive_Boxes[] = {
    {&Form5::Text60, "Text60", "Front Sprocket", F::Digits, "12", C::Optional},
    {&Form5::Text61, "Text61", "Rear Sprocket", F::Digits, "24", C::Optional},
    {&Form5::Text62, "Text62", "Primary Gear Ratio", F::None, "2.00", C::Result, -1, Result_Domain::Above_Zero},
};
const Box_Design<Form5> Input_Tooth_Boxes[] = {
    {&Form5::Text13, "Text13", "Input Cluster Gear Tooth Count", F::Digits, "10", C::Optional, -1,
     Result_Domain::Zero_Or_Above},
    {&Form5::Text14, "Text14", "Input Shaft Gear Tooth Count", F::Digits, "10", C::Optional, -1,
     Result_Domain::Zero_Or_Above},
};

const char* const Shift_Rows[9] = {"1 - 2", "2 - 3", "3 - 4", "4 - 5", "5 - 6", "6 - 7", "7 - 8", "8 - 9", "9 - 10"};
const char* const Gear_Rows[10] = {"1st Gear", "2nd Gear", "3rd Gear", "4th Gear", "5th Gear",
                                   "6th Gear", "7th Gear", "8th Gear", "9th Gear", "10th Gear"};
const char* const Design_Ratios[10] = {"3.25", "2.25", "1.25", "1.00", "0.87", "0.0", "0.0", "0.0", "0.0", "0.0"};
const char* const Design_Overall[10] = {"14.7", "12.6", "10.5", "8.4", "6.3", "4.2", "2.1", "1.5", "1.2", "1.0"};
const char* const Design_Cluster[10] = {"14", "15", "17", "19", "21", "10", "25", "27", "0", "0"};
const char* const Design_Output[10] = {"34", "31", "29", "27", "25", "10", "21", "19", "0", "0"};

const QColor Light_Green(192, 255, 192), Light_Yellow(255, 255, 192), Light_Red(255, 192, 192),
    Light_Cyan(192, 255, 255);

void Paint(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The road speed of the speed box (mph or km/h) and the turn radius (feet or
// metres): the kinds of the unit table.
using units::Road_Speed;
const units::Kind& Radius = units::Feet;

}  // namespace

Form5::Form5() : rt::Form("Form5", "Gear / Tire / Speed Information Calculator") {
    Screenshot_Name = QStringLiteral("Gear");
    Build();
    Attach_Units();
}

void Form5::Build() {
    // The left half (the frames and the button rows) and the right-hand button
    // column each flow in a grid of their own, so neither stretches the other's rows.
    auto* left_half = new QWidget(this->body().host());
    rt::Grid_Builder body(left_half, new QGridLayout(left_half));
    body.grid()->setContentsMargins(0, 0, 0, 0);
    auto* right_half = new QWidget(this->body().host());
    rt::Grid_Builder column(right_half, new QGridLayout(right_half));
    column.grid()->setContentsMargins(0, 0, 0, 0);
    this->body().grid()->addWidget(left_half, 0, 0, Qt::AlignTop);
    this->body().grid()->addWidget(right_half, 0, 1, Qt::AlignTop);

    // ---- left: the main frame (and the tooth-count frame over it), two button rows
    rt::Grid_Builder details = body.frame("Frame1", "Rear / Tire Details", &Frame1);
    const int frame_row = body.grid()->rowCount() - 1;
    // Four columns, each its own grid: boxes, boxes and the final drive, the shift
    // and speed columns, the gear ratios with their overall ratios and the primary drive.
    int columns_made = 0;
    auto next_column = [&] {
        auto* w = new QWidget(Frame1);
        auto* g = new QGridLayout(w);
        g->setContentsMargins(0, 0, 0, 0);
        g->setVerticalSpacing(2);
        details.grid()->addWidget(w, 0, columns_made++, Qt::AlignTop);
        return rt::Grid_Builder(w, g);
    };
    rt::Grid_Builder boxes = next_column();
    int in_column = 0;
    for (const Box_Design<Form5>& d : Box_Designs) {
        if (in_column == Boxes_Per_Column) {
            boxes = next_column();
            in_column = 0;
        }
        Build_Box(*this, boxes, d)->setMinimumWidth(80);
        ++in_column;
    }
    rt::Grid_Builder final_drive = boxes.frame("Frame7", "Final Drive", &Frame7);
    for (const Box_Design<Form5>& d : Final_Drive_Boxes) Build_Box(*this, final_drive, d);

    // Result-label columns: a caption and a light red result on each row.
    auto result_rows = [&](rt::Grid_Builder& g, const QString& caption_array, const char* const* captions, int count,
                           int first_element, const char* const* design) {
        for (int i = 0; i < count; ++i) {
            auto* caption = new rt::Label(caption_array, QString::fromLatin1(captions[i]), g.host());
            rt::Set_Index(caption, i + 1);
            auto* result = new rt::Label(QStringLiteral("Label2"), QString::fromLatin1(design[i]), g.host());
            rt::Set_Index(result, first_element + i);
            result->setMinimumWidth(80);
            Paint(result, Light_Red);
            g.grid()->addWidget(caption, i, 0);
            g.grid()->addWidget(result, i, 1);
            Label2[size_t(first_element + i)] = result;
        }
    };
    rt::Grid_Builder results = next_column();
    rt::Grid_Builder shift = results.frame("Frame4", "Shift - RPM - After", &Frame4);
    const char* shift_design[9];
    for (const char*& s : shift_design) s = "5777";
    result_rows(shift, QStringLiteral("Label3"), Shift_Rows, 9, 50, shift_design);
    rt::Grid_Builder speed = results.frame("Frame3", "MPH in Gear", &Frame3);
    const char* speed_design[10] = {"13.25", "23.25", "33.25", "43.25", "53.25",
                                    "63.25", "73.25", "83.25", "93.25", "103.25"};
    result_rows(speed, QStringLiteral("Label4"), Gear_Rows, 10, 30, speed_design);

    rt::Grid_Builder ratios = next_column();
    rt::Grid_Builder trans = ratios.frame("Frame2", "Trans Ratio", &Frame2);
    for (int i = 0; i < 10; ++i) {
        rt::TextBox* b = trans.box(QStringLiteral("Text2"), QString::fromLatin1(Design_Ratios[i]));
        rt::Set_Index(b, i);
        Wire_Input(b, F::Decimal);
        Apply_Box_Colour(b, C::Optional);
        // A gear not fitted has the ratio 0; the first gear is always fitted.
        Declare_Domain(b, i == 0 ? Result_Domain::Above_Zero : Result_Domain::Zero_Or_Above,
                       QStringLiteral("Trans Ratio"));
        Text2[size_t(i)] = b;
    }
    rt::Grid_Builder overall = ratios.frame("Frame5", "Overall Ratio", &Frame5);
    for (int i = 0; i < 10; ++i) {
        rt::Label* l = overall.label(QStringLiteral("Label2"), QString::fromLatin1(Design_Overall[i]));
        rt::Set_Index(l, 13 + i);
        Paint(l, Light_Red);
        Label2[size_t(13 + i)] = l;
    }
    rt::Grid_Builder primary = ratios.frame("Frame6", "Primary Drive", &Frame6);
    for (const Box_Design<Form5>& d : Primary_Drive_Boxes) Build_Box(*this, primary, d)->setMinimumWidth(70);
    Paint(Frame2, Light_Yellow);
    for (rt::Frame* f : {Frame3, Frame4, Frame5}) Paint(f, Light_Red);
    Paint(Frame6, Light_Cyan);

    // The tooth-count frame lies exactly over the main frame, hidden until
    // "Trans Ratios T C" shows it.
    Frame8 = new rt::Frame(QStringLiteral("Frame8"), QStringLiteral("Trans Gear Ratios from Tooth Counts"), body.host());
    rt::Grid_Builder inputs(Frame8, new QGridLayout(Frame8));
    body.grid()->addWidget(Frame8, frame_row, 0, 1, 2);
    Frame8->setAutoFillBackground(true);
    auto* columns = new QWidget(Frame8);
    auto* teeth_grid = new QGridLayout(columns);
    teeth_grid->setContentsMargins(0, 0, 0, 0);
    auto* cluster_caption = new rt::Label(QStringLiteral("Label1"), QStringLiteral("Cluster Gear Tooth Count"), columns);
    auto* output_caption =
        new rt::Label(QStringLiteral("Label1"), QStringLiteral("Output Shaft Gear Tooth Count"), columns);
    rt::Set_Index(cluster_caption, 48);
    rt::Set_Index(output_caption, 49);
    for (rt::Label* l : {cluster_caption, output_caption}) l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    teeth_grid->addWidget(cluster_caption, 0, 0);
    teeth_grid->addWidget(output_caption, 0, 1);
    for (int i = 0; i < 10; ++i) {
        auto* a = new rt::TextBox(QStringLiteral("Text11"), columns, QString::fromLatin1(Design_Cluster[i]));
        auto* b = new rt::TextBox(QStringLiteral("Text12"), columns, QString::fromLatin1(Design_Output[i]));
        for (rt::TextBox* t : {a, b}) {
            rt::Set_Index(t, i);
            Wire_Input(t, F::Digits);
            Apply_Box_Colour(t, C::Optional);
            // "Clear Fields" writes 0: a gear of no teeth is a gear not fitted.
            Declare_Domain(t, Result_Domain::Zero_Or_Above, QStringLiteral("Tooth Count"));
        }
        teeth_grid->addWidget(a, 1 + i, 0);
        teeth_grid->addWidget(b, 1 + i, 1);
        Text11[size_t(i)] = a;
        Text12[size_t(i)] = b;
    }
    inputs.place(columns);
    for (const Box_Design<Form5>& d : Input_Tooth_Boxes) Build_Box(*this, inputs, d);
    const QString tooth_help = QStringLiteral(
        "Calculate Trans Gear Ratios using the user supplied Input Shaft, Cluster Gears, and Output Shaft Gears "
        "Tooth Counts).");
    Command26 = inputs.button("Command26", "Calculate", tooth_help, [this] { Command26_Click(); });
    Command27 = inputs.button("Command27", "Clear Fields", QString(), [this] { Command27_Click(); });
    Command28 = inputs.button("Command28", "Done", QString(), [this] { Command28_Click(); });
    // The panel covers the main frame wholly; the height it has beyond its rows is
    // shared evenly among them (the tooth rows count one each), so no empty band
    // opens below the buttons.
    for (int r = 0; r < teeth_grid->rowCount(); ++r) teeth_grid->setRowStretch(r, 1);
    for (int r = 0; r < inputs.grid()->rowCount(); ++r)
        inputs.grid()->setRowStretch(r, inputs.grid()->itemAtPosition(r, 0)->widget() == columns ? teeth_grid->rowCount() : 1);
    Frame8->hide();
    Declare_Part(Frame8);  // laid over the main frame when shown

    // The two button rows below the frame.
    auto button_row = [&](std::initializer_list<std::tuple<rt::CommandButton**, const char*, const char*, const char*,
                                                           void (Form5::*)()>>
                              buttons,
                          rt::CheckBox** check) {
        auto* row = new QWidget(body.host());
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        for (const auto& [member, name, caption, description, handler] : buttons) {
            auto* b = new rt::CommandButton(QString::fromLatin1(name), QString::fromLatin1(caption), row);
            b->Description = QString::fromLatin1(description);
            b->Click = [this, handler = handler] { (this->*handler)(); };
            h->addWidget(b);
            *member = b;
        }
        if (check) {
            *check = new rt::CheckBox(QStringLiteral("Check1"), QStringLiteral("Metric"), row);
            h->addWidget(*check);
        }
        h->addStretch(1);
        body.place(row);
    };
    button_row(
        {
            {&Command18, "Command18", "&Lateral Acc G's",
             "Calculate Cornering G's (Lateral Acceleration) from Turn Radius in feet and MPH.", &Form5::Command18_Click},
            {&Command22, "Command22", "La&p Spd Chart",
             "Calculate Lap Speed (MPH) Chart over Measured Distance (Track Size) in Miles and Start/End/Every Time in "
             "seconds.",
             &Form5::Command22_Click},
            {&Command11, "Command11", "L&ap Time",
             "Calculate Lap Time in second from Measured Distance (Track Size) in miles and Lap Speed (MPH).",
             &Form5::Command11_Click},
            {&Command12, "Command12", "Track Si&ze",
             "Calculate Measured Distance (Track Size) in miles from Lap time in seconds and Lap Speed (MPH).",
             &Form5::Command12_Click},
            {&Command13, "Command13", "&Skip Pad G's",
             "Calculate Skip Pad G's (Lateral Acceleration) from Turn Radius in feet and Lap Time in seconds.",
             &Form5::Command13_Click},
            {&Command19, "Command19", "Avg Rate Acc",
             "Calculate Average Rate of Acceleration from Rest to x Feet using Track Size, Track / Lap Time showing "
             "results in Skip Pad G's.",
             &Form5::Command19_Click},
        },
        &Check1);
    button_row(
        {
            {&Command20, "Command20", "Avg (De)Accel",
             "Calculate Average Rate of (DE)Acceleration from Rest to x MPH using Track / Lap Time and MPH, showing "
             "results in Skip Pad G's. Can also Calculate Rate for change in MPH, enter (High MPH - Low MPH) Value in "
             "MPH.",
             &Form5::Command20_Click},
            {&Command21, "Command21", "Converter Slip",
             "Calculate Percent of Converter Slippage from RPM, Rear Gear Ratio, Tire Diameter, MPH and Trans Gear 10 "
             "if other than 0.",
             &Form5::Command21_Click},
            {&Command14, "Command14", "Spedomtr Chk",
             "Speedometer Check maintain constant 60 MPH and enter time to travel one mile in Track /Lap Time in "
             "seconds. MPH will show True MPH.",
             &Form5::Command14_Click},
            {&Command23, "Command23", "Effective R Ratio",
             "Calculate Effective Rear Ratio Using Tire Radius, Rear Gear Ratio, and Trans 1st Gear Ratio.",
             &Form5::Command23_Click},
            {&Command24, "Command24", "Trans G Drop %",
             "Calculate Trans Gear Ratios Using Trans Drop %, and Trans 1st Gear Ratio.", &Form5::Command24_Click},
            {&Command25, "Command25", "Trans G Spread",
             "Calculate Trans Drop % Needed Using Trans 1st Gear Ratio (low gear), Trans 9th Gear Ratio (high gear), "
             "and Trans 10th Gear Ratio (number of gears).",
             &Form5::Command25_Click},
            {&Command30, "Command30", "Trans G Up %",
             "Calculate Trans Gear Ratios Using Trans Drop %, and Trans 10th Gear Ratio.", &Form5::Command30_Click},
        },
        nullptr);
    Check1->Click = [this] { units::Metric_Box_Click(*this); };

    Label7 = body.label("Label7");
    QFont bold = Label7->font();
    bold.setBold(true);
    Label7->setFont(bold);
    Paint(Label7, Light_Yellow);
    Label7->hide();
    Set_Help_Line(Label7);

    // ---- right: the button column, "Primary Drive", Quit and the logo
    Command1 = column.button("Command1", "&Speed (MPH)",
                           "Calculate Speed (MPH) from RPM, Rear Gear Ratio, Trans Gear Ratio(s), and Tire Diameter",
                           [this] { Command1_Click(); });
    Command2 = column.button("Command2", "&RPM",
                           QStringLiteral("Calculate RPM from MPH, Rear Gear Ratio, and Tire Diameter") + Shared.CR_LF +
                               QStringLiteral("3.11.1 Added Calculate RPM for each Trans Gear Ratio"),
                           [this] { Command2_Click(); });
    Command3 = column.button("Command3", "&First Gear M", "Estimate Trans First Gear Ratio Needed -- Manual",
                           [this] { Command3_Click(); });
    Command4 = column.button("Command4", "F&irst Gear Aut", "Estimate Trans First Gear Ratio Needed -- Automatic",
                           [this] { Command4_Click(); });
    Command15 = column.button("Command15", "Shi&ft RPM ",
                            "Calculate Trans Gear Change (Shift) using Peak Torque RPM, and Trans Gear Ratios. Note: If "
                            "the engine has a flat torque curve, use the RPM at which the curve starts to dip.",
                            [this] { Command15_Click(); });
    Command5 = column.button("Command5", "R&PM After",
                           "Calculate RPM after Trans Gear Change (Shift) and percent of original RPM using RPM, and "
                           "Trans Gear Ratios",
                           [this] { Command5_Click(); });
    Command6 = column.button("Command6", "&Gear Ratio",
                           "Calculate Rear Gear Ratio needed using MPH, RPM, Tire Diameter, and Trans Gear Ratio 1.",
                           [this] { Command6_Click(); });
    Command7 = column.button("Command7", "G&ear Ratio",
                           "Calculate Rear Gear Ratio from tooth count of Ring (Motorcycle Front Sprocket) and Pinion "
                           "Gears (Motorcycle Rear Sprocket).",
                           [this] { Command7_Click(); });
    Command8 = column.button("Command8", "Gear RP&M",
                           "Calculate Rear Gear Ratio change on RPM using Rear Gear Ratio, New Rear Gear Ratio, MPH, "
                           "and Tire Diameter. Output is RPM will be for Rear Gear Ratio and New RPM will be for New "
                           "Rear Gear Ratio.",
                           [this] { Command8_Click(); });
    Command9 = column.button("Command9", "Gear &Tire",
                           "Calculate Rear Gear Ratio needed after Tire Size Change using Tire Diameter, New Tire "
                           "Diameter, and Gear Ratio. Also speedometer error if not Rear Ratio change.",
                           [this] { Command9_Click(); });
    Command16 = column.button("Command16", "Tire &Diam",
                            "Calculate Tire's nominal Diameter using Wheel Size, Tire width, and Aspect Ratio.",
                            [this] { Command16_Click(); });
    Command17 = column.button("Command17", "New Tire Di&am",
                            "Calculate New Tire's nominal Diameter using Wheel Size, Tire width, and Aspect Ratio.",
                            [this] { Command17_Click(); });
    Command10 = column.button("Command10", "&Lap Speed",
                            "Calculate Lap Speed (MPH) over Measured Distance (Track Size) in Miles and Track / Lap "
                            "Time in seconds.",
                            [this] { Command10_Click(); });
    Command29 = column.button("Command29", "Trans Ratios T C", tooth_help, [this] { Command29_Click(); });
    Check2 = column.check("Check2", "Primary Drive");
    Paint(Check2, Light_Cyan);
    subend = column.button("subend", "&Quit", QString(), [this] { subend_Click(); });
    Image1 = column.image("Image1");
    column.grid()->setRowStretch(column.grid()->rowCount(), 1);

    Hide_Help_Over(this);
    Hide_Help_Over(Frame1);
    Hide_Help_Over(Frame8);

    Apply_Tab_Order(*this, Box_Designs);

    // The report box: the lap-speed chart, shown over the whole window.
    Text58 = new rt::TextArea("Text58", this);
    Text58->setLineWrapMode(QPlainTextEdit::NoWrap);
    Wire_Report_Box(Text58, {.Form_Name = QStringLiteral("Form5"),
                             .Print_Text_Key = false,
                             .Empty_Report = false,
                             .Back_Color = Light_Cyan});
}

void Form5::Form_Load() {
    Standard_Load(Image1);
    Place_Report_Box();
}

void Form5::Place_Report_Box() {
    if (!Text58) return;
    // 50 twips from the top, covering the window's controls.
    const QWidget* s = Surface();
    Text58->setGeometry(0, 3, s->width(), std::max(0, s->height() - 3));
    Text58->raise();
}

void Form5::Surface_Resized() { Place_Report_Box(); }

// ------------------------------------------------------------ metric switch

void Form5::Attach_Units() {
    units::Window_Units u;
    u.metric_box = Check1;
    // Speed and power are converted as values (the power box shows the converted
    // shared value); tire sizes by Metric_Factor, track size and turn radius in
    // their own units, every converted box with the same five decimals. Times,
    // ratios, engine speeds and tire width stay. The track size is a track in
    // miles for the lap buttons and a distance in feet for "Avg Rate Acc": it
    // converts as the last of them read it.
    u.boxes = {
        {Text1, &Road_Speed, &Shared.MPH, Fmt_F5},
        {Text20, &units::Power, &Shared.Horse_Power, Fmt_F5},
        {Text21, &units::Length, nullptr, Fmt_F5},
        {Text73, &units::Length, nullptr, Fmt_F5},
        {Text35, &units::Length, nullptr, Fmt_F5},
        {Text36, &units::Length, nullptr, Fmt_F5},
        {Text31, &units::Track, &Shared.Track_Size, Fmt_F5},  // as the button that read it last
        {Text38, &Radius, nullptr, Fmt_F5},
    };
    u.read_boxes = [this] { Set(Shared.MPH, Text1); };
    u.convert_more = [this](const units::Change& c) { Convert_Units(c); };
    units::Attach(*this, std::move(u));
}

void Form5::Convert_Units(const units::Change& c) {
    // The speed in each gear: a caption that holds no number is left as it is.
    for (int i = 30; i <= 39; ++i) {
        rt::Label* l = Label2[size_t(i)];
        double v = 0;
        if (Set(v, [&] { return Num(l->Caption()); }) && units::Convert(v, Road_Speed, c.to_metric))
            l->Set_Caption(Fmt_F5(v));
    }
    Frame3->Set_Caption(c.to_metric ? QStringLiteral("KPH in Gear") : QStringLiteral("MPH in Gear"));
}

// ------------------------------------------------------------ reading procedures

bool Form5::Read_Primary_Drive() {
    if (Check2->Value() != 1) return true;
    Set(Shared.Front_Sprocket, Text60);
    Set(Shared.Rear_Sprocket, Text61);
    Result_Step step(QStringLiteral("Front Sprocket and Rear Sprocket must be greater than 0"));
    if (Set_Result(Text62, Shared.Primary_Drive, [] { return rt::Div(Shared.Rear_Sprocket, Shared.Front_Sprocket); },
                   Fmt_F5))
        return true;
    return step.Refuse();
}

double Form5::Ratio(int k) const { return Shared.Trans_Ratios[size_t(k - 1)].To_Double(); }

bool Form5::Read_Gear_Ratios() {
    const bool primary = Read_Primary_Drive();
    Set(Shared.Rear_Gear_Ratio, Text18);
    Overall_Rear_Ratio =
        Check2->Value() == 1 ? Shared.Rear_Gear_Ratio * Shared.Primary_Drive : Shared.Rear_Gear_Ratio;
    for (int k = 1; k <= 10; ++k) {
        // A typed ratio is kept as the box's number text; every use converts it.
        Read_Ratio_Box(Shared.Trans_Ratios[size_t(k - 1)], Text2[size_t(k - 1)]);
        // No primary ratio, no overall ratio.
        QString overall;
        if (primary) rt::Try([&] { overall = Fmt_F5(rt::Finite(Overall_Rear_Ratio * Ratio(k))); });
        Label2[size_t(12 + k)]->Set_Caption(overall);
    }
    return primary;
}

double Form5::Read_Horse_Power() {
    Set(Shared.Horse_Power, Text20);
    return units::US_Value(Shared.Horse_Power);
}

double Form5::Read_Speed() {
    Set(Shared.MPH, Text1);
    return units::US_Value(Shared.MPH);
}

// ------------------------------------------------------------ quit

void Form5::subend_Click() { Quit(); }

namespace {
// The figures the window shows at opening for the shared values of its boxes:
// the program holds them from the start (common/start_figures.h).
const Start_Figures Form5_Start_Figures({
    {&Shared.Tire_Width, 195.0},  // Text28
    {&Shared.Ring_Gear, 41.0},  // Text29
    {&Shared.Pinion_Gear, 10.0},  // Text30
    {&Shared.Track_Size, 1.366},  // Text31
    {&Shared.Track_Time, 29.56},  // Text32
    {&Shared.New_Rear_Gear_Ratio, 4.56},  // Text34
    {&Shared.New_Tire_Diameter, 29.75},  // Text35
    {&Shared.Wheel_Diameter, 16.0},  // Text36
    {&Shared.Aspect_Ratio, 75.0},  // Text37
    {&Shared.Turn_Radius, 100.0},  // Text38
    {&Shared.Start_Seconds, 23.0},  // Text42
    {&Shared.End_Seconds, 30.0},  // Text43
    {&Shared.Every_X_Seconds, 0.025},  // Text44
    {&Shared.Front_Sprocket, 12.0},  // Text60
    {&Shared.Rear_Sprocket, 24.0},  // Text61
});
}  // namespace

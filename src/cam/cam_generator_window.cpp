// The cam-lift generator window: its build, loading, Quit, the step list, the
// Metric and Asymmetrical boxes, the tappet buttons, Clear Duration and the
// table tools. The generating buttons are in cam_generator_buttons.cpp.
#include "common/box_table.h"
#include "cam/cam_generator_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <Qt>
#include <array>
#include <utility>

#include "common/input_box.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "common/unit_switch.h"

namespace {

// Kept as text because Combo1_Click reads the number back from the chosen entry: each entry must
// stay something Num can read.
const char* const Steps[] = {"500.0", "200.0", "100.0", "50.00", "10.00", "5.000", "2.000", "1.000", "0.500",
                             "0.200", "0.100", "0.050", "0.025", "0.020", "0.010", "0.005", "0.001"};

// One description shared by all six ramp options.
const char* const Option1_Description =
    "Lets the User Select which type of Constant Lash Ramp he wants to Generate.";

// The figures a column of the table can show (the table tools sort, clear and
// work out its cells): a lift and a duration are never below 0; the opening and
// closing positions are crank angles of either sign.
template <size_t N>
void Make_Column(std::array<rt::TextBox*, N>& column, const char* name, QWidget* host, QGridLayout* grid, int col,
                 Key_Filter filter, const cam::Lift_Table& design, std::array<QString, N> cam::Lift_Table::*texts,
                 Result_Domain domain, const char* caption) {
    // Makes one column of the table from top to bottom. N follows from the array, so the 25-cell
    // and 24-cell columns share this code, and texts names the field of the design table that
    // fills it. Cell i goes to grid row i + 2, since rows 0 and 1 hold the notes and headings:
    // cell 0 is in row 2 and cell 24 in row 26.
    for (size_t i = 0; i < N; ++i) {
        auto* b = new rt::TextBox(QString::fromLatin1(name), host);
        // All cells of a column have the same name, so the index is what tells them apart.
        rt::Set_Index(b, int(i));
        b->setFixedWidth(64);
        b->setAlignment(Qt::AlignCenter);
        b->Set_Text((design.*texts)[i]);
        Wire_Input(b, filter, Leave_Check::Blank_Num);
        Declare_Domain(b, domain, QString::fromLatin1(caption));
        grid->addWidget(b, int(i) + 2, col);
        column[i] = b;
    }
}

}  // namespace

namespace {
// The boxes each button writes: a refused press empties those it did not
// write, and a read that set the window's inputs empties them.
const Button_Results_Table form33_button_results(typeid(Form33), {
    {"Command24", "Text5"},
    {"Command9", "Text1"},
    {"Command1", "Text59()"},
    {"Command2", "Text59()"},
    {"Command3", "Text59()"},
    {"Command4", "Text59()"},
    {"Command5", "Text59()"},
    {"Command6", "Text59()"},
    {"Command7", "Text59()"},
    {"Command10", "Text59()"},
    {"Command11", "Text59()"},
    {"Command12", "Text59()"},
    {"Command13", "Text59()"},
    {"Command14", "Text59()"},
    {"Command15", "Text21 Text59()"},
    {"Command16", "Text59()"},
    {"Command17", "Text59()"},
    {"Command18", "Text59()"},
    {"Command19", "Text59()"},
    {"Command20", "Text59()"},
    {"Command21", "Text59()"},
    {"Command8", "Text58() Text59() Text60() Text61() Text62() Text63()"},
    {"Command23", "Text58() Text59() Text60() Text61() Text62() Text63()"},
    {"Command25", "Text58() Text59() Text60() Text61() Text62() Text63()"},
    {"Command26", "Text58() Text59() Text60() Text61() Text62() Text63()"},
});
}  // namespace

// Only builds the controls. The step list and the starting step are set in Form_Load.
Form33::Form33() : rt::Form("Form33", "Cam Lift File Generator") {
    Screenshot_Name = QStringLiteral("Gen_Cam_File");
    Build();
}

// Lays the window out as one row: the table on the left and three columns of inputs and buttons
// beside it. The order of the steps counts in places: the shape buttons must exist before two of
// them are looked up by name, and the unit switch is attached last, when all the boxes it converts
// have been made.
void Form33::Build() {
    rt::Grid_Builder& body = this->body();
    // Widgets here are made with a parent, and Qt deletes children with their parent, so nothing
    // in this method deletes them.
    auto* row = new QWidget(body.host());
    auto* row_layout = new QHBoxLayout(row);
    row_layout->setContentsMargins(0, 0, 0, 0);
    row_layout->setSpacing(2);

    // The lift/duration table.
    auto* table = new QWidget(row);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(1);
    // Adds a centred caption to the table's grid at row r and column c, over span columns. It
    // returns the label so that a caller can adjust it, as the wrapped note below does.
    auto label = [&](const char* text, int r, int c, int span = 1) {
        auto* l = new rt::Label(QStringLiteral("Label2"), QString::fromLatin1(text), table);
        grid->addWidget(l, r, c, 1, span, Qt::AlignCenter);
        return l;
    };
    // The note wraps over the lift and duration columns, clear of "Cam Report ".
    label("MUST HAVE .000 Duration and Max Lift - Other Inputs are Ignored", 0, 0, 5)->setWordWrap(true);
    label("Lift", 1, 1);
    label("Duration", 1, 2);
    label("Open", 1, 3);
    label("Close", 1, 4);
    label("Cam Report ", 0, 5, 2);
    label("Open", 1, 5);
    label("Close", 1, 6);
    // The row's long caption wraps over the rows below it rather than widening
    // the whole caption column.
    {
        auto* l = new rt::Label(QStringLiteral("Label2"), QStringLiteral("USER MUST Supply .000 Duration --->"), table);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // The width is measured from the end of the caption, in the label's own font, so the words
        // before it must wrap onto lines above. The label spans grid rows 2 to 4, the first three
        // rows of cells, to have room for them.
        l->setFixedWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("Duration --->")) + 2);
        grid->addWidget(l, 2, 0, 3, 1, Qt::AlignTop);
    }
    // Grid row 26 holds cell 24, the last lift. Columns 4 to 6 have only 24 cells and so are free
    // in this row for the note.
    label("<- Max Lift MUST HAVE", 26, 4, 3);
    const cam::Lift_Table design = cam::Default_Lift_Table();
    using D = Result_Domain;
    // Lift and Open have 25 cells, the other four columns 24. Each loop over the table, here and
    // in Table, Show_Table and Command8_Click, relies on these two lengths.
    Make_Column(Text58, "Text58", table, grid, 1, Key_Filter::Decimal, design, &cam::Lift_Table::Lift,
                D::Zero_Or_Above, "Lift");
    Make_Column(Text59, "Text59", table, grid, 2, Key_Filter::Decimal, design, &cam::Lift_Table::Duration,
                D::Zero_Or_Above, "Duration");
    Make_Column(Text60, "Text60", table, grid, 3, Key_Filter::Decimal, design, &cam::Lift_Table::Open, D::Any, "Open");
    Make_Column(Text61, "Text61", table, grid, 4, Key_Filter::Decimal, design, &cam::Lift_Table::Close, D::Any,
                "Close");
    // The two report columns accept a sign, because a cam report's events can fall on either side
    // of the reference point: an intake opening is + before top dead centre and - after it.
    Make_Column(Text62, "Text62", table, grid, 5, Key_Filter::Signed_Decimal, design, &cam::Lift_Table::Report_Open,
                D::Any, "Cam Report Open");
    Make_Column(Text63, "Text63", table, grid, 6, Key_Filter::Signed_Decimal, design, &cam::Lift_Table::Report_Close,
                D::Any, "Cam Report Close");
    // The user cannot type the first row's lift and opening, but the program still writes them:
    // Show_Table and Command8_Click go through these boxes too.
    Text58[0]->setEnabled(false);
    Text60[0]->setEnabled(false);
    // Tab runs along a row, then to the next row.
    QWidget* previous = nullptr;
    // Row 24 has only a lift and an opening. The r < 24 tests keep the shorter columns from being
    // indexed past their end and put a null in their place, which the loop skips. The last row
    // therefore tabs from Text58[24] straight to Text60[24].
    for (size_t r = 0; r < 25; ++r)
        for (QWidget* b : {static_cast<QWidget*>(Text58[r]), r < 24 ? static_cast<QWidget*>(Text59[r]) : nullptr,
                           static_cast<QWidget*>(Text60[r]), r < 24 ? static_cast<QWidget*>(Text61[r]) : nullptr,
                           r < 24 ? static_cast<QWidget*>(Text62[r]) : nullptr,
                           r < 24 ? static_cast<QWidget*>(Text63[r]) : nullptr}) {
            if (!b) continue;
            if (previous) QWidget::setTabOrder(previous, b);
            // Each call links just two boxes, so the box before must be remembered across rows for
            // the chain to run on from one row to the next.
            previous = b;
        }
    row_layout->addWidget(table);

    // Inputs, options and buttons: three columns of their own.
    auto* side = new QWidget(row);
    auto* side_layout = new QHBoxLayout(side);
    side_layout->setContentsMargins(0, 0, 0, 0);
    side_layout->setSpacing(2);
    // Each call adds another column to the right of those before and gives back a builder for it.
    // The stretch on row 40 takes up the spare height, so the rows above it stay together at the
    // top.
    auto column = [&] {
        auto* w = new QWidget(side);
        auto* grid = new QGridLayout(w);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setRowStretch(40, 1);
        side_layout->addWidget(w, 0, Qt::AlignTop);
        return rt::Grid_Builder(w, grid);
    };
    rt::Grid_Builder g = column();
    Text5 = g.box("Label1", "Tappet / Bucket Diameter", "Text5", ".842");
    Text1 = g.box("Label1", "Max Velocity", "Text1", ".007");
    Text20 = g.box("Label1", ".000 Duration --->", "Text20", "370");
    Text21 = g.box("Label1", "M E Ratio", "Text21", ".005");
    Wire_Input(Text5, Key_Filter::Decimal);
    Wire_Input(Text1, Key_Filter::Decimal);
    Wire_Input(Text20, Key_Filter::Decimal);
    Wire_Input(Text21, Key_Filter::Signed_Decimal);
    // The tappet buttons work out a diameter and a velocity (above 0); the
    // asymmetrical runs write back the closing duration (a span above 0) and the
    // modified-ellipse ratio (of either sign).
    Declare_Domain(Text5, Result_Domain::Above_Zero, QStringLiteral("Tappet / Bucket Diameter"));
    Declare_Domain(Text1, Result_Domain::Above_Zero, QStringLiteral("Max Velocity"));
    Declare_Domain(Text20, Result_Domain::Above_Zero, QStringLiteral(".000 Duration"));
    Declare_Domain(Text21, Result_Domain::Any, QStringLiteral("M E Ratio"));
    for (rt::TextBox* b : {Text5, Text1, Text20, Text21}) b->setFixedWidth(72);
    // Matches an unticked "Asymmetrical" box. From then on Check2_Click keeps the two in step.
    Text20->setEnabled(false);
    g.label("Label3", "Every x Degrees");
    Combo1 = g.combo("Combo1");
    Combo1->Click = [this] { Combo1_Click(); };
    Check1 = g.check("Check1", "Metric", [this] { Check1_Click(); });
    Check2 = g.check("Check2", "Asymmetrical", [this] { Check2_Click(); });
    Check3 = g.check("Check3", "Output S96 File");
    {
        rt::Grid_Builder f = g.frame("Frame1", QString(), &Frame1);
        const char* const captions[] = {"V-1", "A-2", "J-3", "S-4", "C-5", "P-6"};
        // The position of an option is its meaning: Ramp_Type_Setup takes index + 1 as the ramp's
        // order and the caption as its type. Changing the order of the captions changes what is
        // generated.
        for (size_t i = 0; i < Option1.size(); ++i) {
            Option1[i] = f.option("Option1", QString::fromLatin1(captions[i]));
            rt::Set_Index(Option1[i], int(i));
            Option1[i]->Description = QString::fromLatin1(Option1_Description);
            // Breaks after the third option: "V-1", "A-2" and "J-3" stand in the first column, the
            // other three in the second.
            if (i == 2) f.next_column();
        }
        // Ramp_Type_Setup changes nothing when no option is set, so one is set from the start.
        Option1[0]->Set_Value(true);
    }
    {
        rt::Grid_Builder f = g.frame("Frame2", "Data Generation Method", &Frame2);
        // Method() reads these by index: 0 is Poly, 1 is Spline and anything else is Spline_I. The
        // captions must keep that order.
        const char* const captions[] = {"Poly", "Spline", "Spline I"};
        for (size_t i = 0; i < Option2.size(); ++i) {
            Option2[i] = f.option("Option2", QString::fromLatin1(captions[i]));
            rt::Set_Index(Option2[i], int(i));
        }
    }
    Command9 = g.button("Command9", "Calculate Max Velocity",
                        "Using Tappet / Bucket Diameter calculate the Maximium Velocity before the cam lobe will run "
                        "over the edge of the Tappet / Bucket.",
                        [this] { Command9_Click(); });
    Command24 = g.button("Command24", "Calculate Min Diameter",
                         "Using Maximium Velocity calculate the Minimum Tappet / Bucket Diameter before the cam lobe "
                         "will run over the edge of the Tappet / Bucket.",
                         [this] { Command24_Click(); });
    Command8 = g.button("Command8", "Clear Duration",
                        "This will Clear / Set to Zero the Duration, Open and Close Degree Fields.",
                        [this] { Command8_Click(); });
    Command23 = g.button("Command23", "Sort by Lift -->",
                         "Let's you sort the Lift number in Ascending order (Duration for each Lift is also moved).",
                         [this] { Command23_Click(); });
    Command25 = g.button("Command25", "Sort by Duration",
                         "Let's you sort the Duration number in Ascending order (Lift for each Duration is also "
                         "moved). This is of use when Generating Curve Data.",
                         [this] { Command25_Click(); });
    Command26 = g.button(
        "Command26", "Calculate from Cam Report",
        "Using Open and Close for each Lift from a Cam Report. Calculate Needed Open and Close Duration." + Shared.CR_LF +
            "  Intake      Open  BTDC +   ATDC -   |   Close  ABDC +   BBDC - " + Shared.CR_LF +
            "  Exhaust   Open  BBDC +   ABDC -   |   Close  ATDC +   BTDC - ",
        [this] { Command26_Click(); });

    // From here g builds the second column. The first column's controls are not affected, as their
    // handlers hold the window and not the builder.
    g = column();
    Generate = g.button("Generate", "Generate Lift Data",
                        "Generate a Lift Data File using User supplied Duration for different Lift points. Note this "
                        "will only Generate a Symmetrical Profile.",
                        [this] { Generate_Click(); });
    Generate_OC = g.button("Generate_OC", "Gen Lift Data O C",
                           "Generate a Lift Data File using User Supplied Open and Close degrees for different Lift "
                           "points. Note this can be used to Generate an Asymmetrical Profile.",
                           [this] { Generate_OC_Click(); });
    Gen_Curv = g.button("Gen_Curv", "Generate Curve Data",
                        "Generate Curve Data. Unlike Generating Cam Data this does not Sequence Check the Lift Data "
                        "Col. Minimum Number of Data Point 3.",
                        [this] { Gen_Curv_Click(); });
    Gen_Curv2 = g.button("Gen_Curv2", "Generate Curve Data 2",
                         "Generate Curve Data Outputing both Inputs. Unlike Generating Cam Data this does not Sequence "
                         "Check the Lift Data Col. Minimum Number of Data Point 3.",
                         [this] { Gen_Curv2_Click(); });
    Command14 = g.button("Command14", "Constant Lash Ramp",
                         "Generate a Constant Lash Ramp based on the style / radio buttom clicked and using .000 Lift "
                         "Duration for the Lash Length / Duration, and Max Lift Value for the Lash height / Lift.",
                         [this] { Command14_Click(); });
    Command21 = g.button("Command21", "Constant Lash Ramp User Rate",
                         "Generate a Constant Velocity, Acceleration, Jerk, or Snap Lash Ramp using .000 Lift Duration "
                         "for the Lash Length / Duration, and Max Lift Value for the Max Rate and User Selected Option.",
                         [this] { Command21_Click(); });
    Command22 = g.button("Command22", "Constant Lash Ramp User Rate",
                         "Generate a Constant Velocity, Acceleration, Jerk, or Snap Lash Ramp using .000 Lift Duration "
                         "for the Acceleration Rate, and Max Lift Value for Max Lifter Raise and User Selected Option.",
                         [this] { Command22_Click(); });
    // Keeps the place under the last ramp button, because g moves on to the third column in the
    // loop below. The picture and the Quit button are added at this place afterwards.
    rt::Grid_Builder ramps_end = g;
    // The built-in profiles show no description.
    for (size_t i = 0; i < cam::Lift_Shapes.size(); ++i) {
        // The click handler captures this reference, which refers to the entry in cam::Lift_Shapes
        // itself and not to a loop variable. The handler therefore needs that table to stay in
        // place for as long as the window can be clicked.
        const cam::Lift_Shape& shape = cam::Lift_Shapes[i];
        // Starts the third column just once, before the first shape button.
        if (i == 0) g = column();
        Shape_Buttons[i] = g.button(QString::fromLatin1(shape.Control), QString::fromLatin1(shape.Caption), QString(),
                                    [this, &shape] { Shape_Click(shape); });
    }
    // These two buttons are made by the loop above under the names in cam::Lift_Shapes, so they
    // can only be fetched after it. Check2_Click needs Command11 in order to enable and disable
    // it.
    Command1 = rt::Control<rt::CommandButton>(this, QStringLiteral("Command1"));
    Command11 = rt::Control<rt::CommandButton>(this, QStringLiteral("Command11"));
    Image1 = ramps_end.image("Image1");
    subend = ramps_end.button("subend", "&Quit", QString(), [this] { subend_Click(); });
    row_layout->addWidget(side);
    body.place(row);

    Label7 = body.label("Label7");
    Set_Help_Line(Label7);
    Label7->hide();
    Hide_Help_Over(this);
    Hide_Help_Over(table);
    Hide_Help_Over(side);
    // Goes with Form_Unload, which refuses to unload while the program is still running.
    Title_Bar_Rule = Close_Rule::Hide;

    // The table's lifts and the tappet boxes are lengths of the window's own.
    units::Window_Units u;
    // Ties the switch to the "Metric" box, whose click handler only calls units::Metric_Box_Click.
    u.metric_box = Check1;
    // Only the lift column is converted: the durations and positions in the other columns are
    // degrees and read the same in both systems.
    for (rt::TextBox* b : Text58) u.boxes.push_back({b, &units::Length, nullptr, Fmt_Value});
    u.boxes.push_back({Text5, &units::Length, nullptr, Fmt_Value});
    // The velocity keeps six decimals (its own buttons write it so): .007173 comes back.
    u.boxes.push_back({Text1, &units::Length, nullptr, Fmt_Max8});
    // (A row nobody changed comes back exactly as it was: the switch keeps its text.)
    units::Attach(*this, std::move(u));
}

void Form33::Form_Load() {
    Standard_Load(Image1);
    Combo1->Clear();
    for (const char* s : Steps) Combo1->AddItem(QString::fromLatin1(s));
    // No entry is selected at first, and the step of 1.0 set below holds until the user picks one.
    Combo1->Set_ListIndex(-1);
    Shared.Gen_Every_X_Degrees = 1.0;
    // The same step with the sign turned. Combo1_Click sets the two together, and code that
    // changes one must change the other.
    Reverse_Step = -1.0;
}

void Form33::Combo1_Click() {
    // With nothing selected there is no step to read, so the present one is kept.
    if (Combo1->ListIndex() < 0) return;
    // Reverse_Step follows only when the entry was read: "0.500" gives 0.5 and -0.5, while a
    // failed read leaves both as they were.
    if (Set(Shared.Gen_Every_X_Degrees, [this] { return Num(Combo1->Text()); }))
        Reverse_Step = -Shared.Gen_Every_X_Degrees;
}

void Form33::Check1_Click() { units::Metric_Box_Click(*this); }

void Form33::Check2_Click() {
    const bool asymmetrical = Check2->Value() == 1;
    // These four buttons can be pressed only for a symmetrical profile. The closing duration in
    // Text20 goes the other way and can be typed only for an asymmetrical one.
    for (rt::CommandButton* b : {Generate, Command11, Command14, Command21}) b->setEnabled(!asymmetrical);
    Text20->setEnabled(asymmetrical);
}

// The tappet limits work in inches: a metric box is read in millimetres. Each
// box is read by the other button: a figure it cannot show (a tappet too small
// for any velocity) leaves it as it was and says what to change; a box that
// holds no number gives nothing.
void Form33::Command9_Click() {
    // Made before anything is read, so that the message is ready for Refuse(). The return for a
    // box without a number does not call it.
    Result_Step step(QStringLiteral("Tappet / Bucket Diameter must be greater than 0.02 inch (0.508 mm)"));
    double D = 0;
    if (!Set(D, [this] { return Num(Text5->Text()); })) return;
    double V = 0;
    const bool ok = Set(V, [&] {
        // The formula takes and gives inches, so a metric figure is converted on the way in and
        // the answer on the way out: 21.3868 mm is read as .842 inch, and a velocity of .007 is
        // shown as .1778. The velocity is a lift per degree, so the same 25.4 applies to it.
        const double inches = Shared.Metric_Flag != 0 ? D / 25.4 : D;
        const double v = rt::Finite(cam::Tappet_Max_Velocity(inches));
        return Shared.Metric_Flag != 0 ? 25.4 * v : v;
    });
    // Show_Input_Result covers both a calculation that failed and a figure the box cannot show.
    // Either one gives the message.
    if (!Show_Input_Result(Text1, ok, V, Fmt_Max8)) step.Refuse();
}

void Form33::Command24_Click() {
    Result_Step step(QStringLiteral("Max Velocity must be greater than 0"));
    double V = 0;
    if (!Set(V, [this] { return Num(Text1->Text()); })) return;
    // Written as a negated test so that a value that is not a number is refused as well as 0 and
    // negative ones.
    if (!(V > 0)) {
        step.Refuse();
        return;
    }
    double D = 0;
    const bool ok = Set(D, [&] {
        // Here the velocity is the input and the diameter the answer, with the same conversion
        // both ways as in Command9_Click.
        const double inches = Shared.Metric_Flag != 0 ? V / 25.4 : V;
        const double d = rt::Finite(cam::Tappet_Min_Diameter(inches));
        return Shared.Metric_Flag != 0 ? 25.4 * d : d;
    });
    if (!Show_Input_Result(Text5, ok, D, Fmt_Value)) step.Refuse();
}

// Writes "0" into every column but the lifts, which stay. The opening column has one cell more
// than the rest, so its row 24 is written by itself at the end.
void Form33::Command8_Click() {
    for (size_t i = 0; i < 24; ++i)
        for (auto* column : {&Text59, &Text61, &Text62, &Text63}) (*column)[i]->Set_Text(QStringLiteral("0"));
    for (size_t i = 0; i < 24; ++i) Text60[i]->Set_Text(QStringLiteral("0"));
    Text60[24]->Set_Text(QStringLiteral("0"));
}

void Form33::Command23_Click() {
    // The three table tools work in the same way: take a copy of the boxes as text, change the
    // copy, then show it. The boxes are not touched until the whole copy is ready.
    cam::Lift_Table t = Table();
    cam::Sort_By_Lift(t);
    Show_Table(t);
}

void Form33::Command25_Click() {
    cam::Lift_Table t = Table();
    cam::Sort_By_Duration(t);
    Show_Table(t);
}

void Form33::Command26_Click() {
    cam::Lift_Table t = Table();
    // Every row's events are worked out from the first row's opening: with no
    // figure there, none is (a row given its events is never worked from 0).
    if (cam::Cam_Report_Base_Missing(t)) {
        // Returns before anything is worked out, so the table stays exactly as the user left it.
        Refuse_Step(QStringLiteral("Enter a number in the first row's Cam Report Open box: every row is worked out "
                                   "from it"));
        return;
    }
    // kept is true when some row had its closing before its opening and so kept its old duration.
    // The table is shown first either way, so the rows that could be worked out are in the boxes
    // when the message comes.
    const bool kept = cam::Calculate_From_Cam_Report(t);
    Show_Table(t);
    if (kept) Refuse_Step(QStringLiteral("Cam Report Close must come after Cam Report Open: a row's Duration must not be "
                                         "less than 0, and it keeps its figure"));
}

// Gives the boxes' texts as they stand, unchecked and in the unit the window shows. The last lift,
// the maximum, is at index 24, where only Lift and Open have a cell, hence the two loops.
cam::Lift_Table Form33::Table() const {
    cam::Lift_Table t;
    for (size_t i = 0; i < 25; ++i) {
        t.Lift[i] = Text58[i]->Text();
        t.Open[i] = Text60[i]->Text();
    }
    for (size_t i = 0; i < 24; ++i) {
        t.Duration[i] = Text59[i]->Text();
        t.Close[i] = Text61[i]->Text();
        t.Report_Open[i] = Text62[i]->Text();
        t.Report_Close[i] = Text63[i]->Text();
    }
    return t;
}

void Form33::Show_Table(const cam::Lift_Table& t) {
    auto show = [](rt::TextBox* b, const QString& s) {
        // A box that already shows the text is not written again, so showing the table after a
        // sort or a calculation touches only the cells that changed.
        if (b->Text() != s) b->Set_Text(s);
    };
    for (size_t i = 0; i < 25; ++i) {
        show(Text58[i], t.Lift[i]);
        show(Text60[i], t.Open[i]);
    }
    for (size_t i = 0; i < 24; ++i) {
        show(Text59[i], t.Duration[i]);
        show(Text61[i], t.Close[i]);
        show(Text62[i], t.Report_Open[i]);
        show(Text63[i], t.Report_Close[i]);
    }
}

void Form33::subend_Click() { Quit(); }

void Form33::Form_Unload(int& Cancel) {
    // A close while the program runs is cancelled, so the window and its inputs are kept. Once
    // Program_Exiting is set the unload goes through. Both ways end in the same Quit as the
    // button.
    if (Shared.Program_Exiting == 0) Cancel = 1;
    subend_Click();
}

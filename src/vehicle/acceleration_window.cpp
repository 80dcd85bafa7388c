#include "vehicle/acceleration_window.h"

#include <QFont>
#include <QResizeEvent>

#include "common/input_box.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"

namespace {

// A result box: written by the calculations only.
void Result_Box(rt::TextBox* box) {
    box->Set_Locked(true);
    box->setFocusPolicy(Qt::NoFocus);
}

// The background colour of a box (or, with Window, of a label).
void Set_Background(QWidget* w, const QColor& c, QPalette::ColorRole role = QPalette::Base) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// A screen laid over the window, hidden until its button shows it.
rt::Frame* Overlay_Frame(QWidget* host, const char* name, const char* caption, QGridLayout** grid_out) {
    auto* f = new rt::Frame(name, caption, host);
    auto* grid = new QGridLayout(f);
    grid->setVerticalSpacing(2);
    *grid_out = grid;
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}

}  // namespace

Form13::Form13() : rt::Form("Form13", "Acceleration / Top Speed Calculator / Road HP / Dyno Report and Calculation") {
    Screenshot_Name = QStringLiteral("Acceleration");

    // ---- main panel: four columns of label and box
    auto panel = body().frame("Frame1", QString(), &Frame1);
    auto in = [&](rt::TextBox*& box, const char* name, const char* caption, const char* text, Key_Filter filter) {
        box = panel.box(QStringLiteral("Label_") + name, caption, name, text);
        Wire_Input(box, filter);
    };
    auto out = [&](rt::TextBox*& box, const char* name, const char* caption, const char* text) {
        box = panel.box(QStringLiteral("Label_") + name, caption, name, text);
        Result_Box(box);
    };
    in(Text1, "Text1", "MPH", "42.5", Key_Filter::Decimal);
    in(Text21, "Text21", "Tire Diameter", "28.0", Key_Filter::Decimal);
    in(Text49, "Text49", "Tire Rolling Radius", "13.75", Key_Filter::Decimal);
    in(Text64, "Text64", "Coefficient of Drag (CD)", "0.34", Key_Filter::Decimal);
    in(Text47, "Text47", "% Drive Train Power Loss", "12.5", Key_Filter::Decimal);
    out(Text50, "Text50", "G Force from Acceleration", "1.234");
    in(Text28, "Text28", "% Rear End Power Loss", "6.5", Key_Filter::Decimal);
    in(Text41, "Text41", "% Converter Slippage", "11.34", Key_Filter::Decimal);
    in(Text29, "Text29", "Rollout Distance inches", "11.75", Key_Filter::Decimal);
    out(Text81, "Text81", "Top Speed Track HP", "436.4");
    out(Text82, "Text82", "SAE Corrected HP", "436.4");
    in(Text10, "Text10", "Width", "74.5", Key_Filter::Decimal);
    in(Text11, "Text11", "Height", "55.75", Key_Filter::Decimal);
    panel.next_column();
    in(Text18, "Text18", "Rear Gear Ratio", "4.1", Key_Filter::Decimal);
    in(Text12, "Text12", "Trans Gear", "1", Key_Filter::Digits);
    Text12->MaxLength = 1;
    in(Text66, "Text66", "Tire Rolling Resistance", "0.015", Key_Filter::Decimal);
    out(Text63, "Text63", "Aerodynamic HP Loss", "777.77");
    in(Text69, "Text69", "Launch RPM", "5200", Key_Filter::Digits);
    in(Text51, "Text51", "Vehicle Weight plus driver", "2350", Key_Filter::Decimal);
    in(Text67, "Text67", "Dyno Correct Factor", "1.00", Key_Filter::Decimal);
    in(Text45, "Text45", "Torque", "555.0", Key_Filter::Decimal);
    in(Text30, "Text30", "Converter Stall Speed", "2350", Key_Filter::Digits);
    in(Text31, "Text31", "Torque Multiplier", "1.6", Key_Filter::Decimal);
    in(Text37, "Text37", "Wind Speed", "0", Key_Filter::Decimal);
    in(Text42, "Text42", "Coefficient of Mu", "5.0", Key_Filter::Decimal);
    in(Text72, "Text72", "Shift Torque Up + or Down - \"xxxx\" RPM", "2350", Key_Filter::Signed_Digits);
    panel.next_column();
    in(Text62, "Text62", "Primary Gear Ratio", "2.00", Key_Filter::Decimal);
    out(Text48, "Text48", "Wheel Thrust / Force", "2874.34");
    out(Text68, "Text68", "Roll Resistance HP Loss", "27.77");
    out(Text46, "Text46", "Wheel Drive Torque", "2874.12");
    in(Text65, "Text65", "Frontal Area Sq.Ft.", "19.4", Key_Filter::Decimal);
    in(Text38, "Text38", "Wind Direction", "0", Key_Filter::Decimal);
    in(Text70, "Text70", "ROad HP RPM Rate per Sec. If other than 0 used in place of Parameter File Times", "0",
       Key_Filter::Decimal);
    panel.next_column();
    in(Text79, "Text79", "Throttle S RPM", "4000", Key_Filter::Digits);
    in(Text80, "Text80", "Throttle S Time", "0.3", Key_Filter::Decimal);
    in(Text77, "Text77", "CVT RPM", "9500", Key_Filter::Digits);
    in(Text78, "Text78", "CVT Power Loss", "20.0", Key_Filter::Decimal);
    in(Text73, "Text73", "Track - BP or Air Density", "29.92126", Key_Filter::Decimal);
    // Converter boxes wait for "Automatic Trans".
    Text41->setEnabled(false);
    Text30->setEnabled(false);
    Text31->setEnabled(false);
    for (rt::TextBox* b : Frame1->findChildren<rt::TextBox*>()) {
        b->setAlignment(Qt::AlignCenter);
        Set_Background(b, b->Locked() ? QColor(255, 192, 192) : QColor(255, 255, 192));
    }
    Set_Background(Text65, QColor(192, 255, 192));

    // ---- button rows (the switches of the screens and the window's own check boxes)
    Check4 = body().check("Check4", "Hood Scoop");
    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });
    Check7 = body().check("Check7", "Show RPS Rate");
    Check6 = body().check("Check6", "Throttle Stop");
    Command15 = body().button("Command15", "Graph Accel / Dyno / Report", QString(), [this] { Command15_Click(); });
    Command21 = body().button("Command21", "Trans/Shift RPM", QString(), [this] { Command21_Click(); });
    Check1 = body().check("Check1", "Automatic Trans");
    Check2 = body().check("Check2", "Primary Drive");
    Image1 = body().image("Image1");

    // ---- graph and dyno sheet screen
    QGridLayout* g8 = nullptr;
    Frame8 = Overlay_Frame(this, "Frame8", "Graphing and Dyno Sheet / Text Report", &g8);
    rt::Grid_Builder graph(Frame8, g8);
    Text40 = graph.box("Label_Text40", "Smooth HP Graph", "Text40", "N");
    Text40->MaxLength = 2;
    Text7 = graph.box("Label_Text7", "Graph X High Value", "Text7", "10");
    Text39 = graph.box("Label_Text39", "Graph Y High Value", "Text39", "10");
    Text3 = graph.box("Label_Text3", "Graph Y Low Value", "Text3", "0");
    Check9 = graph.check("Check9", "Compact Text Report");
    Check10 = graph.check("Check10", "Torque NM");
    Check8 = graph.check("Check8", "Coast G's");
    graph.next_column();
    Text83 = graph.box("Label_Text83", "Dyno Baro Pressure", "Text83", "29.92");
    Text84 = graph.box("Label_Text84", "Dyno Vapor Pressure", "Text84", "0.45");
    Text85 = graph.box("Label_Text85", "Dyno Temperature", "Text85", "95.5");
    Command16 = graph.button("Command16", "Done", QString(), [this] { Command16_Click(); });
    for (rt::TextBox* b : {Text7, Text39, Text3, Text83, Text84, Text85}) Wire_Input(b, Key_Filter::Decimal);

    // ---- transmission screen: six columns side by side
    QGridLayout* g10 = nullptr;
    Frame10 = Overlay_Frame(this, "Frame10", "Shift-RPM / Shift Time / Trans Ratio / Tire Growth / Power Loss", &g10);
    rt::Grid_Builder trans(Frame10, g10);
    Command22 = trans.button("Command22", "Quit", QString(), [this] { Command22_Click(); });
    auto column = [&](const char* frame_name, const char* caption) {
        trans.next_column();
        return trans.frame(frame_name, caption);
    };
    auto shifts = column("Frame4", "Shift - RPM");
    for (int i = 0; i < 17; ++i) {
        Text22[i] = shifts.box(QStringLiteral("Label22"), QStringLiteral("%1 -%2").arg(i + 1).arg(i + 2, 2), "Text22",
                               "10000");
        rt::Set_Index(Text22[i], i);
        Wire_Input(Text22[i], Key_Filter::Digits);
    }
    auto times = column("Frame5", "Shift Time");
    for (int i = 0; i < 17; ++i) {
        Text52[i] = times.box("Text52", "0.05");
        rt::Set_Index(Text52[i], i);
        Wire_Input(Text52[i], Key_Filter::Decimal);
    }
    const char* gears[18] = {"1st",  "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",  "8th",  "9th",
                             "10th", "11th", "12th", "13th", "14th", "15th", "16th", "17th", "18th"};
    const char* ratios[5] = {"3.25", "2.25", "1.25", "1.00", "0.87"};
    auto ratio_column = column("Frame2", "Trans Ratio");
    for (int i = 0; i < 18; ++i) {
        Text2[i] = ratio_column.box(QStringLiteral("Label16"), gears[i], "Text2", i < 5 ? ratios[i] : "0.0");
        rt::Set_Index(Text2[i], i);
        Wire_Input(Text2[i], Key_Filter::Decimal);
    }
    auto growth = column("Frame3", "Tire Growth");
    for (int i = 0; i < 18; ++i) {
        Text32[i] = growth.box("Text32", "0.0");
        rt::Set_Index(Text32[i], i);
        Wire_Input(Text32[i], Key_Filter::Decimal);
    }
    auto loss = column("Frame6", "Power Loss");
    for (int i = 0; i < 18; ++i) {
        Text13[i] = loss.box("Text13", "6.0");
        rt::Set_Index(Text13[i], i);
        Wire_Input(Text13[i], Key_Filter::Decimal);
    }

    // ---- help box and report box
    Label7 = new rt::Label("Label7", QString(), this);
    Label7->setWordWrap(true);
    Label7->setAutoFillBackground(true);
    Set_Background(Label7, QColor(255, 255, 0), QPalette::Window);
    root()->addWidget(Label7);
    Label7->hide();
    Help_Box = Label7;

    Text58 = new rt::TextArea("Text58", this);
    Text58->setFont(QFont(QStringLiteral("Courier New"), 12));
    Set_Background(Text58, QColor(192, 255, 255));
    Wire_Report_Box(Text58, {.Form_Name = QStringLiteral("Form13"),
                             .Font_Size = [this] { return int16_t(Check9->Value() == 1 ? 10 : 9); }});
    Text58->hide();
}

void Form13::Form_Load() {
    Standard_Load(Image1);
    Place_Report_Box();
    Hood_Scoop_Divisor = 9266.1264;
    Dyno_Graph_Note = QStringLiteral(
        " on Y-Axis, RPM on X-Axis, and uses Graph X High Value / Graph Y High Value / Graph Y Low Value.");
}

void Form13::Place_Report_Box() {
    // The report box covers the window from 50 twips down; the screens cover the panel.
    const int top = 3;
    Text58->setGeometry(0, top, width(), std::max(0, height() - top));
    Frame10->setGeometry(0, 0, width(), height());
    Frame8->setGeometry(0, 0, width() / 2, height());
    Frame10->raise();
    Frame8->raise();
    Text58->raise();
}

void Form13::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    Place_Report_Box();
}

// ------------------------------------------------------------------ gear train

void Form13::Get_Primary() {
    if (Check2->Value() == 1) Set(Shared.Primary_Drive, Text62);
}

void Form13::Get_TRAN() {
    Get_Primary();
    Set(Shared.Rear_Gear_Ratio, Text18);
    // The elements keep the number text; their users convert them.
    auto take = [](Variant_Value& element, const rt::TextBox* box) {
        rt::Try([&] { element = Num_Text(box->Text()); });
    };
    for (int i = 0; i <= 17; ++i) {
        take(Shared.Trans_Ratios[i], Text2[i]);
        take(Shared.Tire_Growth[i], Text32[i]);
        take(Shared.Power_Loss[i], Text13[i]);
        if (i < 17) {
            take(Shared.Shift_RPM[i], Text22[i]);
            take(Shared.Shift_Time[i], Text52[i]);
        }
    }
}

// ------------------------------------------------------------------ screens and report

void Form13::subend_Click() { Hide(); }
void Form13::Command15_Click() { Frame8->setVisible(true); }
void Form13::Command16_Click() { Frame8->setVisible(false); }
void Form13::Command21_Click() { Frame10->setVisible(true); }
void Form13::Command22_Click() { Frame10->setVisible(false); }

void Form13::Show_Report() {
    unsetCursor();
    Show_Report_Box(Text58);
}

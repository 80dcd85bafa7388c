// The displacement window's five crank-angle tables: the buttons read the boxes,
// run the table (engine/piston_motion.h) and show it in the report box; while a
// graph button runs them (Graph_Mode) they plot the rows of the selected kind.
#include <QApplication>
#include <QPointF>
#include <QStringLiteral>
#include <Qt>

#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "engine/displacement_window.h"
#include "grapher/plotting.h"
#include "common/show_result.h"
#include "runtime/dialogs.h"

#include <utility>

using rt::Set;

int Form1::Graph_Kind() const {
    for (rt::OptionButton* o : Option1)
        if (o && o->Value()) return o->Index;
    return -1;
}

piston::Table_Input Form1::Crank_Table_Input() {
    auto& S = Shared;
    Read_Inputs();
    Set(S.Every_X_Degrees, Text39);
    Set(S.Start_Degrees, Text40);
    Set(S.End_Degrees, Text41);
    Set(S.Volumetric_Efficiency, Text21);
    Set(S.Piston_Weight, Text30);
    Set(S.Rod_Weight, Text31);
    if (Check2->Value() == 1) Set(S.Small_End_Rod_Weight, Text14);
    piston::Table_Input in;
    in.Bore = S.Bore;
    in.Stroke = S.Stroke;
    in.Rod_Length = S.Rod_Length;
    in.Wrist_Pin_Offset = S.Wrist_Pin_Offset;
    in.RPM = S.RPM;
    in.Number_of_Cylinders = S.Number_of_Cylinders;
    in.Metric = S.Metric_Flag == 1;
    in.Every_X_Degrees = S.Every_X_Degrees;
    in.Start_Degrees = S.Start_Degrees;
    in.End_Degrees = S.End_Degrees;
    in.Three_Decimals = Check3->Value() == 1;
    in.Port_Diameter = S.Port_Diameter;
    in.Volumetric_Efficiency = S.Volumetric_Efficiency;
    in.Piston_Weight = S.Piston_Weight;
    in.Rod_Weight = S.Rod_Weight;
    in.Small_End_Rod_Weight = S.Small_End_Rod_Weight;
    in.Use_Small_End = Check2->Value() == 1;
    in.Graph_Mode = Graph_Mode != 0;
    in.Graph_Kind = Graph_Kind();
    in.Absolute_Acceleration = Check4->Value() == 1;
    in.Clearance_Volume_CC = Clearance_Volume_CC;
    in.Scale_Size_2 = S.Scale_Size_2;
    in.Piston_Graph_Type = S.Piston_Graph_Type;
    in.Report_Header = S.Report_Header;
    in.Report_Trailer = S.Report_Trailer;
    return in;
}


bool Form1::Table_Inputs_Are_Figures() {
    const std::pair<rt::TextBox*, const char*> read[] = {
        {Text1, "Bore"},          {Text2, "Number Of Cylinders"},   {Text3, "Stroke"},
        {Text4, "Rod Length"},    {Text5, "Engine RPM"},            {Text32, "Wrist Pin Offset"},
        {Text39, "X Degrees"},    {Text40, "Start Degrees"},        {Text41, "End Degrees"},
        {Text20, "Port Diameter"}, {Text21, "Volumetric Efficiency"}, {Text30, "Piston Weight"},
        {Text31, "Rod Weight"},   {Text14, "Rod Small End Weight"},
    };
    for (const auto& [box, caption] : read) {
        if (!Beyond_Every_Figure(box->Text())) continue;
        const QString what = QString::fromLatin1(caption);
        return Refuse_Step(Too_Large_Change(what));
    }
    return true;
}

void Form1::Run_Crank_Table(piston::Table_Output (*Table)(const piston::Table_Input&)) {
    if (!Table_Inputs_Are_Figures()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const piston::Table_Input in = Crank_Table_Input();
    const piston::Table_Output out = Table(in);
    QApplication::restoreOverrideCursor();
    // Forces beyond every figure in some rows leave their fields blank: the
    // weights, or the crank's speed, are said once after the report shows.
    QString beyond;
    if (out.Blank_Rows > 0 && !out.No_Bottom) {
        const auto& S = Shared;
        piston::Table_Input light = in;
        light.Piston_Weight = light.Rod_Weight = light.Small_End_Rod_Weight = 1;
        const bool weights = Table(light).Blank_Rows == 0;
        const QString what = S.Piston_Weight >= S.Rod_Weight ? QStringLiteral("Piston Weight") : QStringLiteral("Rod Weight");
        beyond = weights ? what + QStringLiteral(" is too large for the Crankpin Forces: enter a smaller ") + what
                         : QStringLiteral("The Crankpin Forces are beyond every figure: lower the RPM, the Stroke, the "
                                          "Piston Weight or the Rod Weight.");
    }
    if (out.Too_Many_Lines && Graph_Mode == 0) rt::MsgBox(Shared.Msg_Too_Many_Lines, rt::vbExclamation);
    Finish_Table(in, out, Table == &piston::Crankpin_Force_Table, true, beyond);
}

piston::Table_Output Form1::Run_Table_Range(piston::Table_Output (*Table)(const piston::Table_Input&), double Step,
                                            double Start, double End, bool Plot) {
    piston::Table_Input in = Crank_Table_Input();
    in.Graph_Mode = true;
    in.Every_X_Degrees = Step;
    in.Start_Degrees = Start;
    in.End_Degrees = End;
    const piston::Table_Output out = Table(in);
    Finish_Table(in, out, Table == &piston::Crankpin_Force_Table, Plot, QString());
    return out;
}

void Form1::Finish_Table(const piston::Table_Input& in, const piston::Table_Output& out, bool Is_Force_Table,
                         bool Plot, const QString& Beyond) {
    // A crank the rod cannot turn gives no table: the press is refused with the
    // reason, as the piston travel and the graphs are, and the report and the
    // last table stay.
    if (out.No_Bottom) {
        if (Graph_Mode == 0)
            Refuse_Step(QStringLiteral("Rod Length must be greater than half the Stroke plus the Wrist Pin Offset"),
                        Shared.App_Title);
        return;
    }
    if (!out.Range_Error) {
        Last_Table = out;
        if (Is_Force_Table) Shared.Small_End_Rod_Weight = out.Small_End_Rod_Weight;
    }
    Shared.Report_Text = out.Text;
    if (Graph_Mode == 0) {
        Show_Report_Box(Text38, out.Text);
        // Forces beyond every figure leave their fields blank: say which inputs to lower.
        if (!Beyond.isEmpty()) Refuse_Step(Beyond);
        return;
    }
    if (!Plot) return;
    // Graph mode: one point per row in the curve's colour; the hidden kind 100
    // starts its curve with a dot.
    const auto& S = Shared;
    bool first = in.Graph_Kind == 100;
    for (const QPointF& p : out.Points) {
        rt::Try([&] {
            if (first) Plot_Point(p.x(), p.y(), S.Plot_Red, S.Plot_Green, S.Plot_Blue);
            else Plot_Line_To(p.x(), p.y(), S.Plot_Red, S.Plot_Green, S.Plot_Blue);
        });
        first = false;
    }
}

void Form1::Command17_Click() { Run_Crank_Table(&piston::Crankpin_Force_Table); }
void Form1::Command18_Click() { Run_Crank_Table(&piston::Crankpin_Load_Table); }
void Form1::Command19_Click() { Run_Crank_Table(&piston::Degree_Wheel_Table); }
void Form1::Command20_Click() { Run_Crank_Table(&piston::Velocity_Table); }
void Form1::Command21_Click() { Run_Crank_Table(&piston::Travel_Table); }

// The generating buttons of the cam-lift generator: the table profiles, curve
// data, the built-in shapes and the lash ramps, each ending in Write_WorkString.
#include <QStringList>
#include <optional>

#include "cam/cam_generator_window.h"
#include "cam/lift_file_write.h"
#include "common/shared_values.h"
#include "common/show_result.h"
#include "grapher/grapher_busy.h"
#include "runtime/dialogs.h"

// The duration and the ratio go over as the boxes' text, not as numbers, so reading them is left
// to the generator.
cam::Profile_Inputs Form33::Inputs() const {
    cam::Profile_Inputs in;
    in.Asymmetrical = Check2->Value() == 1;
    in.Asymmetrical_Duration = Text20->Text();
    in.Ratio = Text21->Text();
    in.Step = Shared.Gen_Every_X_Degrees;
    return in;
}

cam::Fit_Method Form33::Method() const {
    if (Option2[0]->Value()) return cam::Fit_Method::Poly;
    if (Option2[1]->Value()) return cam::Fit_Method::Spline;
    // Also the answer when none of the three options is set.
    return cam::Fit_Method::Spline_I;
}

// Every generating button ends here. The order matters: refusals are settled first, then the boxes
// are written, the notices shown and the run's figures stored, and the file is written last.
void Form33::Finish(const cam::Gen_Run& Run) {
    // One press says one message: the notices of the run (each row it passed
    // over, each figure it set), one line each, under the refusal it ended at.
    QStringList lines;
    for (const cam::Gen_Message& m : Run.Messages)
        if (!m.Refusal) lines << m.Text;
    // A refused run commits nothing: no box text, no profile, no file. The
    // writer's own refusals (an S96 file it cannot write) are said before it.
    std::optional<QString> refusal;
    QString title;
    // The writer is asked only when the run itself was not refused and wants a file, so one press
    // gives at most one refusal.
    if (const cam::Gen_Message* m = Run.Refusal()) {
        refusal = m->Text;
        title = m->Title;
    } else if (Run.Write) {
        refusal = cam::Write_Refusal(Run.Work_String, Check3->Value() == 1, Shared.Gen_Every_X_Degrees);
        title = QStringLiteral("Cam File Generator");
    }
    if (refusal) {
        lines.prepend(*refusal);
        Refuse_Step(lines.join(Shared.CR_LF), title);
        return;
    }
    if (Run.Duration_Box) Text59[0]->Set_Text(*Run.Duration_Box);
    if (Run.Asymmetrical_Box) Text20->Set_Text(*Run.Asymmetrical_Box);
    if (Run.Ratio_Box) Text21->Set_Text(*Run.Ratio_Box);
    if (!lines.isEmpty()) {
        // front() is valid here because lines holds only texts taken from Run.Messages. The first
        // message's style and title serve for all the lines.
        const cam::Gen_Message& first = Run.Messages.front();
        rt::MsgBox(lines.join(Shared.CR_LF), first.Style, first.Title);
    }
    Work_String = Run.Work_String;
    // A run without a title leaves the lobe figures of the run before in place.
    if (!Run.Title.isEmpty()) {
        Max_Lift = Run.Lobe.Max_Lift;
        Zero_Lift_Duration = Run.Lobe.Zero_Lift_Duration;
        Open_Half_Duration = Run.Lobe.Open_Half_Duration;
        Close_Half_Duration = Run.Lobe.Close_Half_Duration;
    }
    // Stored even when the run writes no file, which is why it stands before the return.
    Gen_Lift = Run.Values;
    if (!Run.Write) return;
    Busy_Pointer busy(*this);
    Write_WorkString(Work_String, Check3->Value() == 1, Shared.Gen_Every_X_Degrees);
}

void Form33::Generate_Click() {
    Finish(cam::Generate_Lift_Data(Table(), Method(), Shared.Gen_Every_X_Degrees));
}

void Form33::Generate_OC_Click() {
    Finish(cam::Generate_Lift_Data_OC(Table(), Method(), Shared.Gen_Every_X_Degrees));
}

void Form33::Gen_Curv_Click() {
    Curve_Output_Both = 0;
    Do_Gen_Curv();
}

void Form33::Gen_Curv2_Click() {
    Curve_Output_Both = 1;
    Do_Gen_Curv();
}

void Form33::Do_Gen_Curv() {
    Finish(cam::Generate_Curve_Data(Table(), Method(), Shared.Gen_Every_X_Degrees, Curve_Output_Both == 1));
}

void Form33::Shape_Click(const cam::Lift_Shape& Shape) {
    cam::Lift_Table t = Table();
    // A working copy of the boxes: nothing puts it back into the window, so only what Finish
    // writes from the run is seen there.
    const cam::Gen_Run run = cam::Generate_Shape(Shape, t, Inputs());
    Shared.Report_Text = run.Title;
    Finish(run);
}

void Form33::Ramp_Type_Setup() {
    for (size_t i = 0; i < Option1.size(); ++i)
        if (Option1[i]->Value()) {
            // Options count from 0 and orders from 1: the third option, "J-3", has i = 2 and gives
            // order 3.
            Ramp_Order = double(i) + 1;
            Ramp_Type = Option1[i]->text();
            return;
        }
}

void Form33::Command14_Click() {
    Ramp_Type_Setup();
    cam::Lift_Table t = Table();
    const cam::Gen_Run run = cam::Constant_Lash_Ramp({Ramp_Order, Ramp_Type}, t, Inputs());
    Shared.Report_Text = run.Title;
    Finish(run);
}

void Form33::Command21_Click() {
    Ramp_Type_Setup();
    cam::Lift_Table t = Table();
    const cam::Gen_Run run = cam::User_Rate_Lash_Ramp({Ramp_Order, Ramp_Type}, false, t, Inputs());
    // Lowered only after the run has used it: "J-3" runs with 3 and leaves 2. The next press sets
    // it afresh from the options, so the lowering does not add up.
    Ramp_Order = Ramp_Order - 1;
    Shared.Report_Text = run.Title;
    Finish(run);
}

void Form33::Command22_Click() {
    Ramp_Type_Setup();
    cam::Lift_Table t = Table();
    // Differs from Command21_Click only in the true passed here, which selects the button's other
    // reading of the duration and lift boxes.
    const cam::Gen_Run run = cam::User_Rate_Lash_Ramp({Ramp_Order, Ramp_Type}, true, t, Inputs());
    Ramp_Order = Ramp_Order - 1;
    Shared.Report_Text = run.Title;
    Finish(run);
}

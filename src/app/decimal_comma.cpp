// Decimal-comma conversion of the calculator windows' boxes at start-up, and
// Clear All. The conversion reaches a window that is not loaded yet when it
// loads; Clear All creates (hidden) a window that does not exist yet. Each box
// is changed on its own with errors ignored: a box that refuses keeps its text.
#include "app/decimal_comma.h"

#include <QString>
#include <QStringLiteral>
#include <cstddef>

#include "airflow/air_fuel_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/box_binding.h"
#include "common/shared_values.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "runtime/dialogs.h"
#include "runtime/vb.h"
#include "tools/equivalence_window.h"
#include "tools/unit_conversion_window.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"
#include "vehicle/springs_window.h"

namespace {

QString With_Comma(const QString& text) {
    const int p = int(text.indexOf(Shared.Period));
    if (p < 0) return text;
    return text.left(p) + Shared.Comma + text.mid(p + 1);
}


// A window that is not loaded is converted right after it loads, after the
// values kept for it until then: start-up creates no window for it.
template <class F>
void Convert() {
    rt::When_Loaded<F>([](F& f) { rt::Try([&f] { Set_Decimal_Comma_Form(f); }); });
}

template <class F>
void Clear() {
    rt::Try([] { Clear_Form_Boxes(rt::the<F>()); });
}

}  // namespace

void Set_Decimal_Comma_Form(rt::Form& Frm) {
    // A conversion of texts shows the figures anew: it sets no value.
    const binding::Quiet_Scope quiet;
    for (rt::TextBox* b : rt::All_Of<rt::TextBox>(Frm))
        rt::Try([b] { b->Set_Text(With_Comma(b->Text())); });
    for (rt::TextArea* b : rt::All_Of<rt::TextArea>(Frm))
        rt::Try([b] {
            const QString t = b->Text();
            const QString c = With_Comma(t);
            if (c != t) b->Set_Text(c);
        });
}

void Clear_Form_Boxes(rt::Form& Frm) {
    for (rt::TextBox* b : rt::All_Of<rt::TextBox>(Frm)) rt::Try([b] { b->Set_Text(QString()); });
    for (rt::TextArea* b : rt::All_Of<rt::TextArea>(Frm))
        rt::Try([b] {
            if (!b->Text().isEmpty()) b->Set_Text(QString());
        });
    // A list-only combo box takes no text of its own: it is skipped.
    for (rt::ComboBox* c : rt::All_Of<rt::ComboBox>(Frm))
        if (c->isEditable()) rt::Try([c] { c->Set_Text(QString()); });
}

void Main::Set_Decimal_Comma_All() {
    rt::Busy_Pointer busy(*this);
    Convert<Form4>();
    Convert<Form2>();
    Convert<Form8>();
    Convert<Form12>();
    Convert<Form1>();
    Convert<Form1CR>();
    Convert<Form5>();
    Convert<Form9>();
    Convert<Form7>();
    Convert<Form13>();
    Convert<Form14>();
    Convert<Form33>();
    Convert<Form6>();
    Convert<Form3>();
    Convert<Form11>();
    Convert<Form17>();
    Convert<Form16>();
    Convert<Form18>();
}

void Clear_Click() {
    if (rt::MsgBox(QStringLiteral("This Function will Clear All Data Fields on All Forms! Make Sure you have "
                                  "Saved your data."),
                   rt::vbOKCancel, Shared.App_Title) == rt::vbCancel)
        return;
    Main& m = rt::the<Main>();
    m.Data_Cleared = 1;
    {
        rt::Busy_Pointer busy(m);
        Clear<Form8>();
        Clear<Form4>();
        Clear<Form2>();
        Clear<Form12>();
        Clear<Form1>();
        Clear<Form1CR>();
        Clear<Form10>();
        Clear<Form5>();
        Clear<Form9>();
        Clear<Form7>();
        Clear<Form13>();
        Clear<Form14>();
        Clear<Form33>();
        Clear<Form6>();
        Clear<Form3>();
        Clear<Form11>();
        rt::Try([] {
            Form11& f = rt::the<Form11>();
            for (rt::Label* l : {f.Label82, f.Label85, f.Label86, f.Label87, f.Label88, f.Label89, f.Label90, f.Label91,
                                 f.Label92, f.Label93, f.Label94, f.Label95, f.Label97})
                if (l) l->Set_Caption(QString());
        });
        Clear<Form17>();
        Clear<Form16>();
        Clear<Form18>();
        // Every result label of the gear window: the overall ratios, the speeds
        // in gear and the shift column.
        rt::Try([] {
            for (rt::Label* l : rt::the<Form5>().Label2)
                if (l) l->Set_Caption(QString());
        });
    }
    rt::MsgBox(QStringLiteral("FORM DATA CLEARED -- You can now Print Blank Forms -- After Printing Blank Forms, "
                              "Please EXIT and Reload TORVELW"),
               rt::vbExclamation, Shared.App_Title);
}

TORVEL_MENU_COMMAND(Clear, Clear_Click);

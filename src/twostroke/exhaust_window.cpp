#include "twostroke/exhaust_window.h"

#include "common/input_box.h"

Form11::Form11() : rt::Form("Form11", "Two Stroke Exhaust") {
    Screenshot_Name = QStringLiteral("2_S_Exhaust");
    auto details = body().frame("Frame2", "Engine Details - Metric");
    Text5 = details.box("Label1", "RPM", "Text5", "11000");
    Text2 = details.box("Label1", "Duration ", "Text2", "125.5");
    Text36 = details.box("Label1", "Number of Cylinders", "Text36", "1");
    Wire_Input(Text5, Key_Filter::Digits);
    Wire_Input(Text2, Key_Filter::Decimal);
    Wire_Input(Text36, Key_Filter::Digits);

    body().next_column();
    auto results = body().frame("Frame4", "Section Length");
    struct Row {
        const char* caption;
        const char* name;
        rt::Label** label;
    } rows[] = {
        {"L1", "Label85", &Label85}, {"L2", "Label86", &Label86}, {"L3", "Label87", &Label87},
        {"L4", "Label88", &Label88}, {"L5", "Label89", &Label89}, {"L6", "Label90", &Label90},
        {"L7", "Label91", &Label91}, {"LT", "Label82", &Label82}, {"D1", "Label92", &Label92},
        {"D2", "Label93", &Label93}, {"D3", "Label94", &Label94}, {"D4", "Label95", &Label95},
        {"D5", "Label97", &Label97},
    };
    for (const Row& r : rows) {
        results.label("Label1", r.caption);
        *r.label = results.label(r.name, "0.0");
    }
    subend = body().button("subend", "&Quit", QString(), [this] { subend_Click(); });
}

void Form11::Form_Load() { Centre(); }

void Form11::subend_Click() { Hide(); }

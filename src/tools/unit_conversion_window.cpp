// The unit conversion window: its build, the conversion, Quit and closing.
#include "tools/unit_conversion_window.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLatin1Char>
#include <QLayout>
#include <QLayoutItem>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSizePolicy>
#include <QStyle>
#include <QString>
#include <QStringLiteral>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/input_box.h"
#include "common/number_text.h"
#include "common/report_box.h"
#include "common/shared_values.h"
#include "runtime/files.h"
#include "tools/unit_conversion.h"

namespace {

// The design's places of the units, in twips: they give each control its
// column (by its left edge) and its row within the column (by its top edge).
// Sizes come from the controls' fonts and texts.
constexpr int Second_Column = 2280, Third_Column = 4440;

int Column_Of(int left) { return left < Second_Column ? 0 : left < Third_Column ? 1 : 2; }
int Column_Left(int column) { return column == 0 ? 120 : column == 1 ? Second_Column : Third_Column; }

int Px(int twips) { return int(twips / rt::Twips_Per_Pixel() + 0.5); }

// The unit options: index, caption, left, top, width (height 375). Two captions
// begin with a double quote used as the inch sign.
struct Unit_Option {
    int index;
    const char* caption;
    int left, top, width;
};
const Unit_Option Unit_Options[] = {
    {1, "PSI", 120, 240, 1935},
    {2, "\" Mercury", 120, 720, 1935},
    {4, "\" Water", 120, 1200, 1935},
    {3, "kPa", 120, 1680, 795},
    {43, "mm Water", 900, 1680, 1185},
    {5, "cm of Mercury", 120, 2160, 1935},
    {6, "kg/cm^2", 120, 2640, 1935},
    {33, "millibars", 120, 3120, 975},
    {45, "Bars", 1140, 3120, 915},
    {7, "Inches of Vacuum", 120, 3720, 1935},
    {8, "Absolute PSI", 120, 4200, 1935},
    {9, "MilliMeters (MM)", 120, 4920, 1935},
    {10, "Microns", 120, 5400, 915},
    {47, "CM", 1080, 5400, 975},
    {40, "Meters", 120, 5880, 855},
    {26, "Kilometers", 960, 5880, 1140},
    {46, "Mils", 120, 6360, 915},
    {11, "Inches", 1080, 6360, 975},
    {39, "Feet", 120, 6840, 915},
    {25, "Miles", 1080, 6840, 975},
    {27, "Knots", 120, 7320, 1935},
    {12, "Cubic CentiMeters (cc)", 2280, 240, 1935},
    {13, "Cubic Inches", 2280, 720, 1935},
    {14, "Fluid Ounces", 2280, 1200, 1935},
    {18, "lb", 2280, 1920, 855},
    {21, "Ounces", 3180, 1920, 1035},
    {19, "N (Newton)", 2280, 2400, 1305},
    {20, "kg", 3645, 2400, 675},
    {22, "Grams", 2280, 2880, 795},
    {44, "MilliGrams", 3120, 2880, 1095},
    {57, "ft/s^2", 2280, 3600, 975},
    {58, "M/s^2", 3240, 3600, 975},
    {63, "in/s^2", 2280, 4080, 975},
    {59, "cm/s^2", 3240, 4080, 1065},
    {60, "mm/s^2", 3240, 4560, 1065},
    {23, "Fahrenheit", 2280, 5280, 1200},
    {24, "Celsius", 3465, 5280, 975},
    {41, "Rankine", 2280, 5760, 990},
    {42, "Kelvin", 3300, 5760, 915},
    {53, "kg/m^3", 2280, 6480, 975},
    {54, "g/cm^3", 3240, 6480, 975},
    {55, "lb/ft^3", 2280, 6960, 975},
    {56, "lb/in^3", 3240, 6960, 975},
    {15, "ft-lb", 4440, 240, 975},
    {62, "in-lb", 5400, 240, 1035},
    {16, "N-m", 4440, 720, 975},
    {17, "m-kg", 5400, 720, 1035},
    {28, "BTU", 4440, 1440, 975},
    {32, "ft-lb", 5460, 1440, 915},
    {29, "kW-hr", 4440, 1920, 1035},
    {31, "Joules", 5460, 1920, 915},
    {30, "Calorie", 4440, 2400, 975},
    {61, "HP-hr", 5460, 2400, 975},
    {34, "CFM", 4440, 3120, 975},
    {35, "ci/min", 5460, 3120, 915},
    {36, "LPM", 4440, 3600, 975},
    {37, "cc/min", 5460, 3600, 915},
    {0, "M^3/s", 4440, 4080, 975},
    {38, "Gram/s", 5460, 4080, 915},
    {48, "Sq Ft", 4440, 4800, 975},
    {49, "Sq In", 5460, 4800, 915},
    {50, "Sq CM", 4440, 5280, 975},
    {51, "Sq mm", 5460, 5280, 915},
    {52, "Sq M", 4440, 5760, 975},
};

// The group headings: Label1 index, caption, left, top, width (height 255).
constexpr int Heading_Height = 255;
struct Heading {
    int index;
    const char* caption;
    int left, top, width;
};
const Heading Headings[] = {
    {1, "Pressure", 120, 0, 1095},     {2, "Length", 120, 4620, 855},     {3, "Volume", 2280, 0, 915},
    {4, "Weight", 2280, 1620, 855},    {12, "Acceleration", 2280, 3300, 1455},
    {5, "Temperature", 2280, 4980, 1455}, {11, "Density", 2280, 6180, 975}, {6, "Force", 4440, 0, 735},
    {7, "Energy", 4440, 1140, 855},    {8, "Gas Flow", 4440, 2820, 1095}, {10, "Area", 4440, 4500, 795},
};

// The separator lines: x1, x2, y.
struct Line {
    int x1, x2, y;
};
const Line Lines[9] = {
    {660, 2040, 3600}, {1020, 2040, 4740}, {3120, 4200, 1740}, {3720, 4200, 3420}, {5280, 6360, 1260},
    {3180, 4200, 6300}, {3720, 4200, 5100}, {5580, 6420, 2940}, {5100, 6420, 4620},
};

void Paint_Base(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

}  // namespace

Form9::Form9() : rt::Form("Form9", "Unit Conversion") {
    Screenshot_Name = QStringLiteral("UnitConversion");
    Build();
}

void Form9::Build() {
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(9);
    QFont big(QStringLiteral("Tahoma"));
    big.setPointSizeF(14.25);
    big.setBold(true);
    QFont heading_font(QStringLiteral("MS Sans Serif"));
    heading_font.setPointSizeF(9.75);
    heading_font.setBold(true);

    // Left: the three columns of units, the logo and Quit below them. Right: the
    // value box under its heading, Convert, and the listing below them.
    QWidget* host = body().host();
    auto* whole = new QWidget(host);
    auto* sides = new QHBoxLayout(whole);
    sides->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    auto* columns = new QHBoxLayout;
    columns->setSpacing(Px(150));
    left->addLayout(columns);
    left->addStretch(1);
    auto* bottom = new QHBoxLayout;
    left->addLayout(bottom);
    sides->addLayout(left);
    auto* right = new QVBoxLayout;
    sides->addLayout(right, 1);
    body().place(whole);

    // Each column is a stack of rows, by their tops in the design: a heading with
    // its separator line beside it, a row of unit options, a line of its own.
    struct Row {
        int top;
        QLayout* layout;
    };
    std::vector<Row> rows[3];
    auto row_at = [&](int column, int top) -> QHBoxLayout* {
        for (const Row& r : rows[column])
            if (r.top == top) return static_cast<QHBoxLayout*>(r.layout);
        auto* h = new QHBoxLayout;
        h->setSpacing(Px(60));
        rows[column].push_back({top, h});
        return h;
    };
    auto line = [&](int i) {
        auto* l = new QFrame(whole);
        l->setObjectName(QStringLiteral("Line1"));
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Plain);
        Line1[size_t(i)] = l;
        return l;
    };
    for (const Heading& h : Headings) {
        auto* l = new rt::Label(QStringLiteral("Label1"), QString::fromLatin1(h.caption), whole);
        rt::Set_Index(l, h.index);
        l->setFont(heading_font);
        Label1[size_t(h.index)] = l;
        QHBoxLayout* r = row_at(Column_Of(h.left), h.top);
        r->addWidget(l);
        // The separator whose height falls on the heading's row stands beside it.
        int beside = -1;
        for (int i = 0; i < 9; ++i)
            if (Column_Of(Lines[i].x1) == Column_Of(h.left) && Lines[i].y >= h.top && Lines[i].y < h.top + Heading_Height)
                beside = i;
        if (beside >= 0) r->addWidget(line(beside), 1, Qt::AlignVCenter);
        else r->addStretch(1);
    }
    for (int i = 0; i < 9; ++i) {
        if (Line1[size_t(i)]) continue;
        // A line of its own, indented as in the design.
        const int column = Column_Of(Lines[i].x1);
        QHBoxLayout* r = row_at(column, Lines[i].y);
        r->addSpacing(Px(Lines[i].x1 - Column_Left(column)));
        r->addWidget(line(i), 1, Qt::AlignVCenter);
    }
    std::vector<const Unit_Option*> by_left;
    for (const Unit_Option& o : Unit_Options) by_left.push_back(&o);
    std::stable_sort(by_left.begin(), by_left.end(), [](auto* a, auto* b) { return a->left < b->left; });
    for (const Unit_Option* o : by_left) {
        auto* b = new rt::OptionButton(QStringLiteral("Option1"), QString::fromLatin1(o->caption), whole);
        rt::Set_Index(b, o->index);
        b->setFont(tahoma);
        row_at(Column_Of(o->left), o->top)->addWidget(b);
        Option1[size_t(o->index)] = b;
    }
    for (auto& column_rows : rows) {
        std::stable_sort(column_rows.begin(), column_rows.end(), [](const Row& a, const Row& b) { return a.top < b.top; });
        auto* stack = new QVBoxLayout;
        stack->setSpacing(2);
        for (size_t i = 0; i < column_rows.size(); ++i) {
            auto* r = static_cast<QHBoxLayout*>(column_rows[i].layout);
            if (r->count() > 0 && qobject_cast<QRadioButton*>(r->itemAt(r->count() - 1)->widget())) r->addStretch(1);
            // A little room above each group.
            if (i > 0 && qobject_cast<QLabel*>(r->itemAt(0)->widget())) stack->addSpacing(Px(120));
            stack->addLayout(r);
        }
        stack->addStretch(1);
        columns->addLayout(stack);
    }

    Image1 = new rt::Image(QStringLiteral("Image1"), whole);  // the logo at its own size
    bottom->addWidget(Image1, 0, Qt::AlignBottom);
    bottom->addStretch(1);
    subend = new rt::CommandButton(QStringLiteral("subend"), QStringLiteral("&Quit"), whole);
    subend->Click = [this] { subend_Click(); };
    bottom->addWidget(subend, 0, Qt::AlignBottom);

    Label1[0] = new rt::Label(QStringLiteral("Label1"), QStringLiteral("Input Value"), whole);
    rt::Set_Index(Label1[0], 0);
    Label1[0]->setFont(big);
    right->addWidget(Label1[0], 0, Qt::AlignHCenter);

    Text1 = new rt::TextBox(QStringLiteral("Text1"), whole, QStringLiteral("6.53478"));
    Text1->setFont(big);
    Paint_Base(Text1, QColor(255, 255, 192));
    // As wide as the listing, and never too narrow for a long figure.
    Text1->setMinimumWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("-1234.5678901")) + 12);
    Text1->setSizePolicy(QSizePolicy::Ignored, Text1->sizePolicy().verticalPolicy());
    right->addWidget(Text1);

    // Convert stands at the right, above the listing (which covers nothing).
    Command1 = new rt::CommandButton(QStringLiteral("Command1"), QStringLiteral("&Convert Value"), whole);
    Command1->Click = [this] { Command1_Click(); };
    right->addWidget(Command1, 0, Qt::AlignRight);

    Text2 = new rt::TextArea(QStringLiteral("Text2"), whole);
    Report_Box_Look(Text2, 12, QColor(192, 255, 255));
    const QFont fixed = Text2->font();
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2->setTabChangesFocus(true);  // Tab moves on; the listing never takes a tab character
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Room for the longest line of any listing, beside the vertical scroll bar,
    // and a screen of lines.
    const QFontMetrics fm(fixed);
    const int around = 2 * (Text2->frameWidth() + int(std::ceil(Text2->document()->documentMargin()))) +
                      Text2->cursorWidth() + 2 +
                      Text2->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Text2);
    Text2->setMinimumSize(fm.horizontalAdvance(units::Longest_Line()) + around, fm.lineSpacing() * 16 + 24);
    right->addWidget(Text2, 1);

    // The value box: Enter converts; the other keys pass the signed-decimal filter.
    Text1->MouseDown = [] { Shared.Mouse_Down = 1; };
    Text1->MouseUp = [] { Shared.Mouse_Down = 0; };
    Text1->GotFocus = [this] { Select_All(Text1); };
    Text1->KeyPress = [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); };
    // A paste goes through the same filter, and is no change of the parameters either.
    Text1->Paste_Filter = [](const QString& kept, const QString& pasted) {
        const int16_t modified = Shared.Data_Modified;
        const QString taken = Filter_Pasted(Key_Filter::Signed_Decimal, kept, pasted);
        Shared.Data_Modified = modified;
        return taken;
    };

    // Tab order: the PSI option first, then Quit, Convert, the value box and the
    // result box. The window opens with the cursor in the value box, its first box.
    const std::vector<QWidget*> tab = {Option1[1], subend, Command1, Text1, Text2};
    for (size_t i = 1; i < tab.size(); ++i) setTabOrder(tab[i - 1], tab[i]);
}

void Form9::Form_Load() {
    Standard_Load(Image1);
}

int Form9::Selected_Unit() const {
    for (size_t i = 0; i < Option1.size(); ++i)
        if (Option1[i] && Option1[i]->Value()) return int(i);
    return -1;
}

void Form9::Show_Result() { Text2->Set_Text(Shared.Report_Text); }

// The value in the selected unit, listed in every unit of its quantity. A value
// that is not a number leaves the result box empty.
void Form9::Command1_Click() {
    double value = 0;
    const bool read = Set(value, Text1);
    Text2->Set_Text(QString());
    Shared.Report_Text.clear();
    const int unit = Selected_Unit();
    if (!read || unit < 0) return;
    const units::Listing listing = units::Convert(unit, value);
    Shared.Report_Text = listing.Text;
    if (listing.Complete) Show_Result();
}

// Typing a value to convert is no change of the parameters: whatever the filter
// does, Data_Modified keeps its state.
void Form9::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) {
        Command1_Click();
        return;
    }
    const int16_t modified = Shared.Data_Modified;
    Key_Signed_Decimal(rt::Text_Kept(Text1), KeyAscii);
    Shared.Data_Modified = modified;
}

void Form9::subend_Click() { Hide(); }

void Form9::Form_Unload(int& Cancel) {
    (void)Cancel;
    subend_Click();
}

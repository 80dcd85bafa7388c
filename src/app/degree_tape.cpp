#include "app/degree_tape.h"

#include <QSizeF>
#include <QString>
#include <QStringLiteral>
#include <algorithm>
#include <functional>
#include <vector>

#include "common/input_box.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "common/number_text.h"
#include "common/print_job.h"
#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/printer.h"

Degree_Tape_Layout Degree_Tape_For(double D) {
    constexpr double Pi = 3.14159265358979;
    Degree_Tape_Layout t;
    if (D <= 10) {
        t.Small_Step = Pi * D / 180 * 1440;  // the arc of 2 degrees
        t.Label_Step = 5 * t.Small_Step;
    } else {
        t.Small_Step = Pi * D / 360 * 1440;  // the arc of 1 degree
        t.Label_Step = 10 * t.Small_Step;
    }
    if (D < 4) t = {t.Small_Step, t.Label_Step, 13, 36, 18, 90};
    else if (D <= 6.7) t = {t.Small_Step, t.Label_Step, 16, 39, 18, 90};
    else if (D <= 10) t = {t.Small_Step, t.Label_Step, 19, 42, 12, 60};
    else t = {t.Small_Step, t.Label_Step, 20, 44, 11, 110};
    return t;
}

int Degree_Tape_Number_Size(const Degree_Tape_Layout& t, const std::function<double(int)>& Room) {
    int size = std::max(1, t.Number_Size);
    while (size > 1 && !(Room(size) <= t.Label_Step)) --size;
    return size;
}

namespace {
// Small ticks from one 10-degree mark to the next: 5 (2 degrees each) or 10.
int Ticks_Per_Label(const Degree_Tape_Layout& t) {
    return t.Label_Count > 0 ? std::max(1, t.Tick_Count / t.Label_Count) : 1;
}
}  // namespace

double Degree_Tape_Mark_X(const Degree_Tape_Layout& t, int First, int k) {
    const int per_label = Ticks_Per_Label(t);
    if (k % per_label == 0 && First % per_label == 0) return (k / per_label - First / per_label) * t.Label_Step;
    return (k - First) * t.Small_Step;
}

std::vector<Degree_Tape_Row> Degree_Tape_Rows(const Degree_Tape_Layout& t, double Width,
                                              const std::function<double(int)>& Mark_Width) {
    std::vector<Degree_Tape_Row> rows;
    const int last = std::max(0, t.Tick_Count);
    const int per_label = Ticks_Per_Label(t);
    int first = 0;
    while (true) {
        // The marks from `first` on that lie inside the width, and the last
        // 10-degree mark among them.
        int fits = first, label_fits = -1;
        for (int k = first; k <= last; ++k) {
            if (Degree_Tape_Mark_X(t, first, k) + Mark_Width(k) > Width) break;
            fits = k;
            if (k % per_label == 0 && k > first) label_fits = k;
        }
        if (fits == last) {
            rows.push_back({first, last});
            return rows;
        }
        // A row ends on its last 10-degree mark where it can; the next row starts
        // with that mark and its number again, so the rows join mark on mark.
        const int end = label_fits > first ? label_fits : fits;
        rows.push_back({first, end});
        first = end > first ? end : first + 1;
    }
}

namespace {

// The lines of the first row of the tape, from the top of the printable area.
constexpr double Caption_Y = 1550;
constexpr double Upper_Numbers_Y = 2125;
constexpr double Upper_Long_Y = 2500;
constexpr double Upper_Short_Y = 2950;
constexpr double Lower_Short_Y = 3700;
constexpr double Lower_Long_Y = 4200;
constexpr double Lower_Numbers_Y = 5100;
// The room left between one row of the tape and the next.
constexpr double Row_Gap = 360;

}  // namespace

void Print_Degree_Tape() {
    rt::Printer_Device& P = rt::Printer();
    P.Set_Orientation(rt::Orientation_Landscape);
    const double D = Shared.Balancer_Diameter;
    const Degree_Tape_Layout t = Degree_Tape_For(D);
    const int per_label = Ticks_Per_Label(t);

    auto font = [&](const char* name, int size) {
        P.FontName = QString::fromLatin1(name);
        P.FontSize = size;
        P.FontBold = false;
    };
    // Each mark is placed from its index, so rounding does not add up along the tape.
    auto print_at = [&](double x, double y, const QString& text) {
        P.CurrentX = x;
        P.CurrentY = y;
        P.Print(text);
    };

    Run_Print_Job([&] {
        // The tape is true to scale and is never shrunk: what does not fit the
        // printable width goes on the next row, and on the next sheet when the
        // sheet is full, with its numbers.
        const QSizeF page = P.Page_Size();
        // The numbers at a size at which each stands clear of the next.
        std::vector<double> number_width(size_t(std::max(0, t.Label_Count) + 1));
        auto measure_numbers = [&](int size) {
            font("Tahoma", size);
            double widest = 0;
            for (size_t i = 0; i < number_width.size(); ++i) {
                number_width[i] = P.TextWidth(QString::number(10 * int(i)));
                widest = std::max(widest, number_width[i]);
            }
            return widest + P.TextWidth(QStringLiteral(" "));
        };
        const int number_size = Degree_Tape_Number_Size(t, measure_numbers);
        measure_numbers(number_size);
        const double number_height = P.TextHeight();
        font("Courier", t.Tick_Size);
        const double tick_width = P.TextWidth(QStringLiteral("|"));
        const double tick_height = P.TextHeight();
        auto mark_width = [&](int k) {
            if (k % per_label != 0 || size_t(k / per_label) >= number_width.size()) return tick_width;
            return std::max(tick_width, number_width[size_t(k / per_label)]);
        };
        const std::vector<Degree_Tape_Row> rows = Degree_Tape_Rows(t, page.width(), mark_width);
        const double row_bottom = std::max(Lower_Numbers_Y + number_height, Lower_Long_Y + tick_height);
        const double pitch = row_bottom - Upper_Numbers_Y + Row_Gap;

        font("Tahoma", t.Number_Size);
        print_at(2000, Caption_Y, QStringLiteral("Balancer Diameter = ") + Fmt_Value(D));
        int on_sheet = 0;
        for (const Degree_Tape_Row& row : rows) {
            if (on_sheet > 0 && row_bottom + on_sheet * pitch > page.height()) {
                P.New_Page();
                on_sheet = 0;
            }
            // Each mark is placed from its index in the row, so a row that starts
            // on a 10-degree mark has it exactly at the left edge.
            const double dy = on_sheet * pitch;
            const int first_label = (row.First + per_label - 1) / per_label;
            const int last_label = std::min(t.Label_Count, row.Last / per_label);
            auto labels = [&](double y, const std::function<QString(int)>& text) {
                for (int i = first_label; i <= last_label; ++i)
                    print_at(Degree_Tape_Mark_X(t, row.First, i * per_label), y + dy, text(i));
            };
            auto ticks = [&](double y) {
                for (int k = row.First; k <= row.Last; ++k)
                    print_at(Degree_Tape_Mark_X(t, row.First, k), y + dy, QStringLiteral("|"));
            };
            const auto number = [](int i) { return QString::number(10 * i); };
            const auto bar = [](int) { return QStringLiteral("|"); };
            font("Tahoma", number_size);
            labels(Upper_Numbers_Y, number);
            font("Courier", t.Tick_Size);
            labels(Upper_Long_Y, bar);
            ticks(Upper_Short_Y);
            ticks(Lower_Short_Y);
            labels(Lower_Long_Y, bar);
            font("Tahoma", number_size);
            labels(Lower_Numbers_Y, number);
            ++on_sheet;
        }
    });
    // Run_Print_Job has ended the document and put the printer back in portrait.
}

namespace {

// The panel "Print Timing Tape", hidden until its menu command shows it.
void Build_Timing_Tape_Panel(Main& M) {
    rt::Frame* frame = nullptr;
    auto panel = M.body().frame(QStringLiteral("Frame13"), QStringLiteral("Print Timing Tape"), &frame);
    rt::Label* label = nullptr;
    auto* box = panel.box(QStringLiteral("Label44"), QStringLiteral("Balancer Diameter"), QStringLiteral("Text18"),
                          QStringLiteral("6.75"), &label);
    rt::Set_Index(label, 11);
    Wire_Panel_Input(box, Key_Filter::Decimal);
    panel.button(QStringLiteral("Command13"), QStringLiteral("E N T E R"),
                 QStringLiteral("Print a Timing Tape for this Balancer Diameter"), [] { Command13_Click(); });
    frame->hide();
}

}  // namespace

void Timing_Tape_Click() {
    if (auto* f = rt::Control<rt::Frame>(&rt::the<Main>(), QStringLiteral("Frame13"))) f->show();
}

void Command13_Click() {
    Main& M = rt::the<Main>();
    auto* box = rt::Control<rt::TextBox>(&M, QStringLiteral("Text18"));
    // A box that holds no number, or a diameter of 0, prints nothing: the panel
    // stays for a diameter.
    double diameter = 0;
    if (!box || !Set(diameter, box) || !(diameter > 0)) {
        rt::MsgBox(Shared.Msg_Not_Zero, rt::vbExclamation);
        return;
    }
    Shared.Balancer_Diameter = diameter;
    if (auto* f = rt::Control<rt::Frame>(&M, QStringLiteral("Frame13"))) f->hide();
    Print_Degree_Tape();
}

TORVEL_MAIN_PANEL(Frame13, Build_Timing_Tape_Panel);
TORVEL_MENU_COMMAND(Timing_Tape, Timing_Tape_Click);

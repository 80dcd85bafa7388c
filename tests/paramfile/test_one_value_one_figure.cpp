// One value, one figure. A box and the shared value it shows are held together,
// whatever a user does and in whatever order: a value set anywhere shows at once
// in every loaded window that shows it, a window created again after a close from
// its title bar shows what the program holds, a figure a button shows is the
// figure the file carries, and a save and a read give back every figure the
// windows showed.
//
// A seeded walk over what a user does (each seed one test, named by its seed and
// the folder the program starts in, so a failure repeats), and the faults found
// one by one as the rows of a table.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/decimal_comma.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "cam/camshaft_window.h"
#include "common/box_binding.h"
#include "common/number_text.h"
#include "common/unit_switch.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "grapher/grapher_window.h"
#include "paramfile/key_registry.h"
#include "paramfile/param_file.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "test_support.h"
#include "tools/weather_window.h"
#include "twostroke/exhaust_window.h"
#include "twostroke/port_timing_window.h"
#include "vehicle/acceleration_window.h"
#include "vehicle/chassis_window.h"
#include "vehicle/et_window.h"
#include "vehicle/gear_window.h"
#include "vehicle/springs_window.h"

namespace {
namespace test_one_value_one_figure {

// ------------------------------------------------------------ the windows

struct Window_Row {
    const char* command;  // the main menu's command that opens it
    rt::Form& (*window)();
    bool (*loaded)();
};

template <class F>
rt::Form& Window() {
    return rt::the<F>();
}
template <class F>
bool Loaded() {
    return rt::Is_Loaded<F>();
}

const Window_Row Windows[] = {
    {"CubicInch", &Window<Form1>, &Loaded<Form1>},       {"CompRatio", &Window<Form1CR>, &Loaded<Form1CR>},
    {"ET_MPH", &Window<Form3>, &Loaded<Form3>},          {"CAM_INFO", &Window<Form2>, &Loaded<Form2>},
    {"CompGauge", &Window<Form12>, &Loaded<Form12>},     {"Blowers", &Window<Form14>, &Loaded<Form14>},
    {"AIRFUEL", &Window<Form4>, &Loaded<Form4>},         {"SRKEXH", &Window<Form11>, &Loaded<Form11>},
    {"GEAR", &Window<Form5>, &Loaded<Form5>},            {"ACCELERATION", &Window<Form13>, &Loaded<Form13>},
    {"CHASSIS", &Window<Form6>, &Loaded<Form6>},         {"SPRINGS", &Window<Form16>, &Loaded<Form16>},
    {"WEATHER", &Window<Form7>, &Loaded<Form7>},         {"GRAPHER", &Window<Form8>, &Loaded<Form8>},
    {"SRKVAL", &Window<Form18>, &Loaded<Form18>},        {"Nitrous", &Window<Form17>, &Loaded<Form17>},
};


std::optional<double> Figure(const QString& text) {
    double v = 0;
    if (text.trimmed().isEmpty() || !rt::Try([&] { v = Num(text); }) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// ------------------------------------------------------------ the program as a user drives it

// The default parameter file the build writes beside the program.
QString Shipped_Default_File() { return QCoreApplication::applicationDirPath() + QStringLiteral("/zxqvwu00.prm"); }

// The blower window's "Compressor Inlet CFM" needs a density ratio above 0 (the
// window opens with 0.0): typed as a user types it, so that the press that reads
// the engine size is no refusal.
void Give_A_Density_Ratio(Form14& f) {
    f.Text16->selectAll();
    QTest::keyClicks(f.Text16, QStringLiteral("1.2"));
}

class One_Value : public Program_As_User {
public:
    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // Whether the program starts beside the shipped default file, as a user
    // starts it (else in an empty folder).
    bool beside_default_file = false;
    // A start of the program as a user starts it: from its folder, which holds the
    // shipped default file when the walk starts beside it.
    void Start_As_User() {
        if (beside_default_file && !QFile::exists(Path(QStringLiteral("zxqvwu00.prm")))) {
            ASSERT_TRUE(QFile::copy(Shipped_Default_File(), Path(QStringLiteral("zxqvwu00.prm"))));
        }
        Start();
    }
    static QStringList Lines_Of(const QString& path) { return rt::Read_Lines(path).value_or(QStringList()); }
    // A box typed into as a user types: its text selected and the figure keyed in.
    static void Type(rt::TextBox* box, const QString& text) {
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // File > Write (Save) into a file of the folder.
    void Write(const QString& name) {
        ASSERT_TRUE(File_Write(Path(name)));
        // WALK_KEY="Horse Power" shows the lines of a key in every file the walk writes.
        if (qEnvironmentVariableIsSet("WALK_KEY")) {
            QFile f(Path(name));
            if (f.open(QIODevice::ReadOnly))
                for (const QByteArray& l : f.readAll().split('\n'))
                    if (l.contains(qgetenv("WALK_KEY"))) qDebug("%s: %s", qPrintable(name), l.constData());
        }
    }
    // File > Read (Open) of a file of the folder, not saving the data before.
    void Read(const QString& name) { ASSERT_TRUE(File_Read(Path(name))); }
    void Write_Lines(const QString& name, const QStringList& lines) {
        ASSERT_FALSE(rt::Write_Lines_Whole(Path(name), lines).has_value());
    }
    // The box shows the figure the file carries for the key: the file's figure,
    // shown to the box's digits, is the box's.
    static void Expect_File_Carries(const rt::TextBox* box, const QString& key) {
        const QString line = Saved(key);
        const auto shown = Figure(box->Text()), saved = Figure(line);
        ASSERT_TRUE(shown && saved) << Box_Name(box).toStdString() << " \"" << box->Text().toStdString() << "\", "
                                    << key.toStdString() << " = " << line.toStdString();
        EXPECT_TRUE(units::Shows_To_Its_Digits(box->Text(), *shown, *saved))
            << Box_Name(box).toStdString() << " shows " << box->Text().toStdString() << ", the file says "
            << key.toStdString() << " = " << line.toStdString();
    }

    // The window's button of the caption ("&Engine Size" is "Engine Size").
    static rt::CommandButton* Button(rt::Form& f, const char* caption) {
        for (rt::CommandButton* b : f.findChildren<rt::CommandButton*>())
            if (QString(b->Caption()).remove('&') == QLatin1String(caption)) return b;
        ADD_FAILURE() << "no button " << caption << " in " << f.Name().toStdString();
        return nullptr;
    }
    using Program_As_User::Press;
    static void Press(rt::Form& f, const char* caption) { Press(Button(f, caption)); }
    // A click of the mouse on a window's own Metric box.
    // A click on a window's own Metric box, where its tick is: the program's
    // units switch (a click that switched nothing would test nothing).
    static void Click(rt::CheckBox* box) {
        rt::Script().Start();
        const int16_t flag = Shared.Metric_Flag;
        Click_Tick(box);
        EXPECT_NE(Shared.Metric_Flag, flag) << "the click on " << box->objectName().toStdString() << " switched nothing";
        rt::Flush_Unloaded();
        rt::Script().Start();
    }
    // A close from the window's title bar.
    static void Close(rt::Form& f) {
        rt::Script().Start();
        f.close();
        rt::Flush_Unloaded();
        rt::Script().Start();
    }
    // The text the box that shows the key's figure in the window shows; the file
    // carries that figure.
    static void Expect_Shown_And_Saved(rt::TextBox* box, const QString& key) {
        ASSERT_NE(box, nullptr);
        Expect_File_Carries(box, key);
    }

    // What every bound box of the loaded windows the user has seen (on screen now or
    // before; not those File > Write only created to reach their boxes) that shows a
    // value set shows now.
    std::map<QString, QString> Shown(const std::vector<std::pair<QPointer<rt::TextBox>, QString>>& typed = {}) {
        std::map<QString, QString> out;
        for (const binding::Bound_Box& b : binding::Bound_Boxes()) {
            rt::TextBox* box = binding::Loaded_Box(b);
            // Every bound box that shows a figure: of a value held, or its window's
            // own figure of a value nothing set (the file carries that figure too).
            if (!box || !b.Value || !Figure(box->Text()) || box->Edited()) continue;
            const QWidget* window = box->window();
            if (!window->isVisible() && !window->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
            if (std::any_of(typed.begin(), typed.end(), [box](const auto& t) { return t.first == box; })) continue;
            out[Box_Name(box)] = box->Text();
        }
        return out;
    }
    // File > Write; in metric, the way back to US units and a save there (the two
    // files differ only in "Metric Mode") and the switch to metric again (the file
    // as it was); then a new program started as a user starts it, File > Read and
    // the windows open again: every box shows the figure it showed, and the file
    // written again is the file read. The lines of what does not hold; the new
    // program goes on.
    QStringList Save_And_Read(const QString& name, const std::vector<std::pair<QPointer<rt::TextBox>, QString>>& typed = {}) {
        const std::map<QString, QString> before = Shown(typed);
        // The windows the user has had on screen (not those File > Write only
        // created to reach their boxes).
        std::vector<const Window_Row*> open;
        for (const Window_Row& w : Windows)
            if (w.loaded() && (w.window().isVisible() || w.window().testAttribute(Qt::WA_WState_ExplicitShowHide)))
                open.push_back(&w);
        QStringList problems;
        Write(name);
        const QStringList saved = Lines_Of(Path(name));
        if (Shared.Metric_Flag == 1) {
            Main_Menu("Metric");
            Write(name + QStringLiteral(".us"));
            const QStringList us = Lines_Of(Path(name + QStringLiteral(".us")));
            for (int i = 0; i < std::max(saved.size(), us.size()); ++i)
                if (saved.value(i) != us.value(i) && !saved.value(i).startsWith(QLatin1String("Metric Mode = ")))
                    problems << QStringLiteral("saved in metric \"") + saved.value(i) + QStringLiteral("\", in US \"") +
                                    us.value(i) + '"';
            Main_Menu("Metric");
            const QStringList again = pf::Build_Parameter_File().Lines;
            for (int i = 0; i < std::max(saved.size(), again.size()); ++i)
                if (saved.value(i) != again.value(i))
                    problems << QStringLiteral("saved \"") + saved.value(i) + QStringLiteral("\", after US and back \"") +
                                    again.value(i) + '"';
        }
        Start_As_User();
        Read(name);
        for (const Window_Row* w : open) Menu(w->command);
        for (const binding::Bound_Box& b : binding::Bound_Boxes()) {
            rt::TextBox* box = binding::Loaded_Box(b);
            if (!box) continue;
            const auto it = before.find(Box_Name(box));
            if (it != before.end() && it->second != box->Text())
                problems << it->first + QStringLiteral(" showed \"") + it->second + QStringLiteral("\", read back \"") +
                                box->Text() + '"';
        }
        for (const QString& d : File_Differences(saved, pf::Build_Parameter_File().Lines))
            problems << QStringLiteral("read and saved again: ") + d;
        problems.removeDuplicates();
        return problems;
    }

    // How a file read and written again differs from the file read. A read fills
    // every gap of 200 RPM or more in the torque table with rows (the table keeps
    // its rows and gains others); all else is the same, line for line.
    static QStringList File_Differences(QStringList saved, QStringList again) {
        QStringList out;
        const auto torque = [](const QString& l) { return l.startsWith(QLatin1String("Acceleration = ")); };
        if (saved.filter(QRegularExpression(QStringLiteral("^Acceleration = "))).size() !=
            again.filter(QRegularExpression(QStringLiteral("^Acceleration = "))).size()) {
            for (const QString& l : saved)
                if (torque(l) && !again.contains(l)) out << QStringLiteral("torque row \"") + l + QStringLiteral("\" lost");
            saved.removeIf(torque);
            again.removeIf(torque);
        }
        for (int i = 0; i < std::max(saved.size(), again.size()); ++i)
            if (saved.value(i) != again.value(i))
                out << QStringLiteral("\"") + saved.value(i) + QStringLiteral("\" became \"") + again.value(i) + '"';
        return out;
    }
    QStringList Lost_By_A_Save_And_A_Read(const std::vector<std::pair<QPointer<rt::TextBox>, QString>>& typed = {}) {
        return Save_And_Read(QStringLiteral("end.prm"), typed);
    }

    // Every bound box of every loaded window that shows a figure shows the value
    // the program holds in its window's format, to the letter: but boxes the walk
    // typed into that show what was typed (the user's edit), and boxes of values
    // the program holds none for (they show their window's own figure).
    QStringList Out_Of_Step(std::vector<std::pair<QPointer<rt::TextBox>, QString>>* typed = nullptr) {
        QStringList out;
        for (const binding::Bound_Box& b : binding::Bound_Boxes()) {
            rt::TextBox* box = binding::Loaded_Box(b);
            if (!box || !b.Value || !binding::Holds_A_Value(b)) continue;
            if (!Figure(box->Text())) continue;
            QString text;
            if (!rt::Try([&] { text = binding::Text_Of_Value(b); })) continue;
            const bool in_step = box->text() == text;
            if (typed) {
                auto it = std::find_if(typed->begin(), typed->end(), [box](const auto& t) { return t.first == box; });
                if (it != typed->end()) {
                    if (in_step || !box->Edited()) typed->erase(it);  // the program's again: checked from now on
                    else continue;
                }
            }
            if (!in_step && !box->Edited())
                out << Box_Name(box) + QStringLiteral(" shows \"") + box->Text() + QStringLiteral("\", holds ") + text;
        }
        out.removeDuplicates();
        return out;
    }
};

// ------------------------------------------------------------ the walk

// The windows a user sees.
std::vector<rt::Form*> Shown_Windows() {
    std::vector<rt::Form*> out;
    for (rt::Form* f : rt::Loaded_Forms())
        if (f->isVisible() && f->objectName() != QLatin1String("Main")) out.push_back(f);
    return out;
}

// The buttons of a window a user can press (its Quit aside).
std::vector<rt::CommandButton*> Buttons_Of(rt::Form& f) {
    std::vector<rt::CommandButton*> out;
    for (rt::CommandButton* b : f.findChildren<rt::CommandButton*>())
        if (b->isVisible() && b->isEnabled() && b->objectName() != QLatin1String("subend")) out.push_back(b);
    return out;
}

// The bound boxes of a window a user can type into, with their binding.
std::vector<std::pair<rt::TextBox*, const binding::Bound_Box*>> Typable_Boxes(const rt::Form& f) {
    std::vector<std::pair<rt::TextBox*, const binding::Bound_Box*>> out;
    for (const binding::Bound_Box& b : binding::Bound_Boxes()) {
        rt::TextBox* box = binding::Loaded_Box(b);
        if (box && Form_Of(box) == &f && box->isVisible() && box->isEnabled() && !box->isReadOnly())
            out.emplace_back(box, &b);
    }
    return out;
}

// A walk: a seed and the folder the program starts in.
using Walk = std::tuple<unsigned, bool>;

class One_Value_Walk : public One_Value, public ::testing::WithParamInterface<Walk> {
protected:
    std::mt19937 rng;
    QStringList steps;
    std::vector<std::pair<QPointer<rt::TextBox>, QString>> typed;
    // Each figure typed, as the user typed it: the units the program was in and
    // the figure, for the typed side of the walk's check.
    struct Typed_Figure {
        QPointer<rt::TextBox> box;
        QString text;
        int16_t flag;
        double figure;
    };
    std::vector<Typed_Figure> typed_figures;
    QStringList problems;
    int files = 0;
    QString last_file;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    // A walk of the seed, from the default file or an empty folder.
    void Walk_From(unsigned seed, bool beside);
    template <class T>
    T& Pick(std::vector<T>& v) {
        return v[size_t(Pick(int(v.size())))];
    }

    // A figure typed into the box: near the value it shows (or 1 to 10), the
    // value held cut to fewer digits than the box shows ("3" of 3.25, "327" of
    // 326.7256), or the window's own text of the box: a typed figure that reads
    // like the program's showing is the user's all the same.
    void Type_Near(rt::TextBox* box, const binding::Bound_Box* b) {
        double v = 0;
        rt::Try([&] { v = binding::Value_In_Box_Units(*b); });
        const bool whole = b->Format == &Fmt_F0;
        QString text;
        switch (Pick(3)) {
        case 0:
            if (std::isfinite(v) && std::fabs(v) >= 1 && std::fabs(v) < 1e6 && v != std::trunc(v))
                text = QString::number(std::trunc(v), 'f', 0);
            break;
        case 1:
            text = binding::Design_Text(box);
            if (!Figure(text)) text.clear();
            break;
        default: break;
        }
        if (text.isEmpty()) {
            const double u = std::uniform_real_distribution<double>(0.8, 1.2)(rng);
            const double figure = std::fabs(v) > 1e-6 && std::isfinite(v) ? std::fabs(v) * u : 1 + 9 * (u - 0.8);
            text = QString::number(figure, 'f', whole ? 0 : 3);
        }
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        Type(box, text);
        typed.emplace_back(box, box->Text());
        // What the user typed last is what the box holds of the user's.
        std::erase_if(typed_figures, [box](const Typed_Figure& t) { return t.box == box; });
        double figure = 0;
        if (rt::Set(figure, [&] { return Num(box->Text()); }))
            typed_figures.push_back({box, box->Text(), Shared.Metric_Flag, figure});
    }
    // The typed side of the walk's check: a figure typed that no button used shows
    // as typed in the units it was typed in, and converted once by its kind in the
    // other units; it stays the user's (a button that used it makes it the
    // program's figure, which the other side checks).
    QStringList Typed_Out_Of_Step() {
        QStringList out;
        for (auto it = typed_figures.begin(); it != typed_figures.end();) {
            rt::TextBox* box = it->box.data();
            if (!box || !box->Edited()) {
                it = typed_figures.erase(it);
                continue;
            }
            if (Shared.Metric_Flag == it->flag) {
                if (box->Text() != it->text)
                    out << Box_Name(box) + QStringLiteral(" typed \"") + it->text + QStringLiteral("\" shows \"") +
                               box->Text() + '"';
            } else if (const units::Kind* kind = Kind_Of_Box(box)) {
                const double want = it->flag == 0 ? kind->to_metric(it->figure) : kind->to_us(it->figure);
                double shown = 0;
                if (!rt::Set(shown, [&] { return Num(box->Text()); }) ||
                    std::fabs(shown - want) > 1e-4 * std::max(1.0, std::fabs(want)))
                    out << Box_Name(box) + QStringLiteral(" typed \"") + it->text + QStringLiteral("\" shows \"") +
                               box->Text() + QStringLiteral("\" in the other units, not ") + QString::number(want, 'g', 8);
            }
            ++it;
        }
        return out;
    }
    // The kind of unit a window converts the box by, or nullptr.
    static const units::Kind* Kind_Of_Box(const rt::TextBox* box) {
        const rt::Form* f = Form_Of(box);
        const units::Window_Units* u = f ? units::Units_Of(*f) : nullptr;
        if (!u) return nullptr;
        for (const units::Box& b : u->boxes)
            if (b.box == box) return b.kind;
        return nullptr;
    }
    // Closes a window from its title bar, or quits it.
    void Close_Or_Quit(rt::Form* f, bool quit) {
        rt::Script().Start();
        if (quit) {
            if (auto* b = f->findChild<rt::CommandButton*>(QStringLiteral("subend"))) b->Press();
            else f->Quit();
        } else {
            f->close();
        }
        rt::Flush_Unloaded();
        rt::Script().Start();
    }

    void Step() {
        const int kind = std::discrete_distribution<int>({30, 8, 10, 40, 15, 30, 8, 8, 4, 2, 8, 8})(rng);
        std::vector<rt::Form*> shown = Shown_Windows();
        switch (kind) {
        case 0: {  // open a window by its menu command
            const Window_Row& w = Windows[size_t(Pick(int(std::size(Windows))))];
            steps << QStringLiteral("open ") + w.command;
            Menu(w.command);
            return;
        }
        case 1:  // Quit
        case 2: {  // close from the title bar
            if (shown.empty()) return;
            rt::Form* f = Pick(shown);
            steps << (kind == 1 ? QStringLiteral("quit ") : QStringLiteral("close ")) + f->Name();
            Close_Or_Quit(f, kind == 1);
            return;
        }
        case 3: {  // type a figure into a box and press one of the window's buttons
            if (shown.empty()) return;
            rt::Form* f = Pick(shown);
            auto boxes = Typable_Boxes(*f);
            auto buttons = Buttons_Of(*f);
            if (boxes.empty() || buttons.empty()) return;
            const auto picked = Pick(boxes);
            rt::CommandButton* press = Pick(buttons);
            Type_Near(picked.first, picked.second);
            steps << QStringLiteral("type ") + picked.first->Text() + QStringLiteral(" into ") + Box_Name(picked.first) +
                         QStringLiteral(", press ") + f->Name() + '.' + press->objectName();
            Press(press);
            return;
        }
        case 4: {  // type a figure into a box and press buttons until one reads it
            if (shown.empty()) return;
            rt::Form* f = Pick(shown);
            auto boxes = Typable_Boxes(*f);
            auto buttons = Buttons_Of(*f);
            if (boxes.empty() || buttons.empty()) return;
            const auto picked = Pick(boxes);
            Type_Near(picked.first, picked.second);
            QString step = QStringLiteral("type ") + picked.first->Text() + QStringLiteral(" into ") + Box_Name(picked.first) +
                           QStringLiteral(", press");
            std::shuffle(buttons.begin(), buttons.end(), rng);
            // The buttons are pressed until one takes the box's text.
            std::set<const rt::TextBox*> taken;
            const Texts_Taken watch(taken);
            for (size_t i = 0; i < buttons.size() && i < 4 && !taken.count(picked.first); ++i) {
                QPointer<rt::CommandButton> b = buttons[i];
                if (!b || !b->isVisible() || !b->isEnabled()) continue;
                step += ' ' + f->Name() + '.' + b->objectName();
                Press(b);
            }
            steps << step;
            return;
        }
        case 5: {  // another window's button
            if (shown.empty()) return;
            rt::Form* f = Pick(shown);
            auto buttons = Buttons_Of(*f);
            if (buttons.empty()) return;
            rt::CommandButton* press = Pick(buttons);
            steps << QStringLiteral("press ") + f->Name() + '.' + press->objectName();
            Press(press);
            return;
        }
        case 6: {  // a window's own Metric box
            std::vector<rt::CheckBox*> boxes;
            for (rt::Form* f : shown)
                if (const units::Window_Units* u = units::Units_Of(*f))
                    if (u->metric_box && u->metric_box->isVisible() && u->metric_box->isEnabled())
                        boxes.push_back(u->metric_box);
            if (boxes.empty()) return;
            rt::CheckBox* m = Pick(boxes);
            steps << QStringLiteral("click ") + Form_Of(m)->Name() + QStringLiteral(".Metric");
            Click(m);
            return;
        }
        case 7:
            steps << QStringLiteral("menu Metric");
            Main_Menu("Metric");
            return;
        case 8: {  // a window closed from its title bar while the program is in metric
            if (shown.empty()) return;
            rt::Form* f = Pick(shown);
            if (Shared.Metric_Flag == 0) {
                steps << QStringLiteral("menu Metric");
                Main_Menu("Metric");
            }
            steps << QStringLiteral("close ") + f->Name() + QStringLiteral(" in metric");
            Close_Or_Quit(f, false);
            return;
        }
        case 9:
            steps << QStringLiteral("Clear All");
            rt::Script().Start();
            rt::Script().Answer(rt::vbOK);
            Run_Menu_Command(QStringLiteral("Clear"));
            rt::Flush_Unloaded();
            rt::Script().Start();
            return;
        case 10:
            if (last_file.isEmpty()) return;
            steps << QStringLiteral("File > Read ") + last_file;
            Read(last_file);
            return;
        default: {
            // File > Write (in metric also the way back to US), and the file read
            // into a new program, which goes on.
            last_file = QStringLiteral("walk%1.prm").arg(++files);
            steps << QStringLiteral("File > Write ") + last_file + (Shared.Metric_Flag == 1 ? QStringLiteral(" in metric") : QString()) +
                         QStringLiteral(", a new program reads it");
            for (const QString& p : Save_And_Read(last_file, typed)) problems << steps.last() + QStringLiteral(": ") + p;
            typed.clear();
            typed_figures.clear();
            return;
        }
        }
    }
};

TEST_P(One_Value_Walk, EveryBoxShowsTheValueHeldAndASaveAndAReadGiveItBack) {
    const auto [seed, beside] = GetParam();
    Walk_From(seed, beside);
}

// The same walks on a system that writes a decimal comma.
class One_Value_Walk_Comma : public One_Value_Walk {};

TEST_P(One_Value_Walk_Comma, EveryBoxShowsTheValueHeldAndASaveAndAReadGiveItBack) {
    const auto [seed, beside] = GetParam();
    Use_Decimal_Comma(true);
    Walk_From(seed, beside);
}

void One_Value_Walk::Walk_From(unsigned seed, bool beside) {
    rng.seed(seed);
    beside_default_file = beside;
    Start_As_User();
    const int length = 40;
    for (int i = 0; i < length; ++i) {
        Step();
        if (HasFatalFailure()) return;
        // WALK_BOX=Form2.Text24 traces one box through a failing seed's steps.
        if (qEnvironmentVariableIsSet("WALK_BOX"))
            for (const binding::Bound_Box& b : binding::Bound_Boxes())
                if (rt::TextBox* box = binding::Loaded_Box(b); box && Box_Name(box) == qEnvironmentVariable("WALK_BOX"))
                    qDebug("%s | %s text=%s value=%.12g metric=%d", qPrintable(steps.value(steps.size() - 1)), qPrintable(Box_Name(box)),
                           qPrintable(box->Text()), binding::Value_In_Box_Units(b), Shared.Metric_Flag);
        QStringList out = Out_Of_Step(&typed);
        out << Typed_Out_Of_Step();
        if (!out.isEmpty() || !problems.isEmpty()) {
            FAIL() << "seed " << seed << (beside ? " beside the default file" : "") << ", step " << i + 1 << ":\n  "
                   << steps.join("\n  ").toStdString() << "\nout of step:\n  " << out.join("\n  ").toStdString()
                   << "\nafter a save and a read:\n  " << problems.join("\n  ").toStdString();
        }
    }
    const QStringList lost = Lost_By_A_Save_And_A_Read(typed);
    EXPECT_TRUE(lost.isEmpty()) << "seed " << seed << (beside ? " beside the default file" : "") << ":\n  "
                                << steps.join("\n  ").toStdString() << "\nafter a save and a read:\n  "
                                << lost.join("\n  ").toStdString();
}

std::string Walk_Name(const ::testing::TestParamInfo<Walk>& info) {
    return "Seed" + std::to_string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "BesideTheDefaultFile" : "InAnEmptyFolder");
}

// A run of consecutive seeds from each start, none left out, walks of 40 steps
// each: seconds, not minutes. A failure names its seed and start. Under the
// sanitizers, which look for faults of memory and arithmetic the walks all reach
// by the same readers, writers and switches, the first third of the run.
// WALK_SEEDS=101-2100 walks another run of seeds (a search for faults by hand).
unsigned Walk_Seed_Bound(bool last, unsigned usual_end) {
    const QStringList range = qEnvironmentVariable("WALK_SEEDS").split('-');
    if (range.size() == 2) return range[last ? 1 : 0].toUInt() + (last ? 1 : 0);
    return last ? usual_end : 101u;
}
INSTANTIATE_TEST_SUITE_P(Seeds, One_Value_Walk,
                         ::testing::Combine(::testing::Range(Walk_Seed_Bound(false, 0), Walk_Seed_Bound(true, Under_Sanitizers ? 111u : 131u)), ::testing::Bool()),
                         Walk_Name);
// Seeds whose walks found faults since mended, kept so that each stays mended.
// The faults were of the program's figures, which the plain run checks; under the
// sanitizers the usual run's walks reach the same code.
#if !TORVEL_TESTS_UNDER_SANITIZERS
INSTANTIATE_TEST_SUITE_P(Found, One_Value_Walk,
                         ::testing::Combine(::testing::Values(159u, 170u, 192u, 214u, 252u, 265u, 278u, 295u, 363u, 465u, 526u, 556u, 674u,
                                                              692u, 753u, 1013u, 1181u, 1268u, 1433u, 1469u, 1546u, 1856u, 2870u, 3040u, 3687u, 4587u, 6182u),
                                            ::testing::Values(false)),
                         Walk_Name);
#endif
// On a system that writes a decimal comma, a run of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, One_Value_Walk_Comma,
                         ::testing::Combine(::testing::Range(Walk_Seed_Bound(false, 0), Walk_Seed_Bound(true, Under_Sanitizers ? 104u : 111u)),
                                            ::testing::Bool()),
                         Walk_Name);
// And one that found a fault only beside the default file.
INSTANTIATE_TEST_SUITE_P(FoundBeside, One_Value_Walk, ::testing::Combine(::testing::Values(1784u), ::testing::Values(true)), Walk_Name);

// A drag run (the acceleration window's "Acceleration") saved by File > Write and
// read back into a fresh program, whose windows are not open yet, runs again to
// the same ET, in the ET window's ET box and in the run's report, with the weather
// window's dyno correction that the run uses. The torque table is the program's
// own start-up table, saved and read back as it was: its 11 rows, 500 RPM apart,
// with no rows filled between them.
TEST_F(One_Value, ADragRunSavedAndReadIntoAFreshProgramRunsToTheSameEt) {
    Start();
    Write(QStringLiteral("table.prm"));
    Start();
    Read(QStringLiteral("table.prm"));
    ASSERT_EQ(Shared.Accel_Count, 11);
    EXPECT_EQ(Shared.Accel_RPM[10], 10000);
    // The run, and the ET it gives: in the ET window's ET box and the run's report.
    const auto run = [this]() -> std::pair<QString, QString> {
        Menu("ACCELERATION");
        Press(rt::the<Form13>(), "Acceleration");
        QString line;
        for (const QString& l : Shared.Report_Text.split(QStringLiteral("\r\n")))
            if (l.startsWith(QLatin1String("1/4 Mile ET  = "))) line = l;
        Menu("ET_MPH");
        return {rt::the<Form3>().Text1->Text(), line};
    };
    Menu("ACCELERATION");
    Menu("WEATHER");
    Press(rt::the<Form7>(), "VP DP DC");
    ASSERT_NE(Shared.Dyno_Correction, 1.0);
    const auto [et, report] = run();
    ASSERT_TRUE(Figure(et).has_value()) << et.toStdString();
    EXPECT_GT(*Figure(et), 0);
    EXPECT_FALSE(report.isEmpty());
    Write(QStringLiteral("drag.prm"));
    Start();
    ASSERT_FALSE(rt::Is_Loaded<Form13>());
    ASSERT_FALSE(rt::Is_Loaded<Form3>());
    Read(QStringLiteral("drag.prm"));
    const auto [et_again, report_again] = run();
    EXPECT_EQ(et_again, et);
    EXPECT_EQ(report_again, report);
}

// ------------------------------------------------------------ the faults found, one by one

struct Repro_Row {
    const char* name;
    // The user's steps, and what must hold after them.
    void (*run)(One_Value& p);
};

std::ostream& operator<<(std::ostream& os, const Repro_Row& r) { return os << r.name; }

// The box of the window that shows the value.
template <class F>
rt::TextBox* Box(rt::TextBox* F::*member) {
    return rt::the<F>().*member;
}

// The weather window's "VP DP DC" shows its correction in the open acceleration
// window, and the file carries the figure shown.
void Weather_Correction_Reaches_Acceleration(One_Value& p) {
    p.Menu("ACCELERATION");
    p.Menu("WEATHER");
    p.Press(rt::the<Form7>(), "VP DP DC");
    EXPECT_NE(Shared.Dyno_Correction, 1.0);
    EXPECT_EQ(rt::the<Form13>().Text67->Text(), Fmt_Value(Shared.Dyno_Correction));
    p.Expect_Shown_And_Saved(rt::the<Form13>().Text67, QStringLiteral("Dyno Correction"));
}

const Repro_Row Repros[] = {
    {"AnotherWindowsButtonShowsInTheAccelerationWindow",
     [](One_Value& p) {
         Weather_Correction_Reaches_Acceleration(p);
     }},
    {"AWindowClosedByItsTitleBarAfterAReadShowsTheFile",
     [](One_Value& p) {
         QStringList lines = pf::Build_Parameter_File().Lines;
         for (QString& l : lines) {
             if (l.startsWith(QLatin1String("Intake Valve Size = "))) l = QStringLiteral("Intake Valve Size = 2.1614");
             if (l.startsWith(QLatin1String("Bore Increase = "))) l = QStringLiteral("Bore Increase = 0.0642");
             if (l.startsWith(QLatin1String("Piston Weight = "))) l = QStringLiteral("Piston Weight = 642.2675");
         }
         p.Write_Lines(QStringLiteral("read.prm"), lines);
         p.Read(QStringLiteral("read.prm"));
         p.Menu("AIRFUEL");
         p.Menu("CubicInch");
         EXPECT_EQ(rt::the<Form4>().Text42->Text(), "2.1614");
         p.Close(rt::the<Form4>());
         p.Close(rt::the<Form1>());
         p.Menu("AIRFUEL");
         p.Menu("CubicInch");
         EXPECT_EQ(rt::the<Form4>().Text42->Text(), "2.1614");
         EXPECT_EQ(p.Saved(QStringLiteral("Intake Valve Size")), "2.1614");
         EXPECT_EQ(p.Saved(QStringLiteral("Bore Increase")), "0.0642");
         EXPECT_EQ(p.Saved(QStringLiteral("Piston Weight")), "642.2675");
         EXPECT_EQ(rt::the<Form1>().Text26->Text(), "0.0642");
         EXPECT_EQ(rt::the<Form1>().Text30->Text(), "642.2675");
     }},
    {"OneButtonInTheWindowsOwnMetricKeepsTheRatios",
     [](One_Value& p) {
         p.Menu("CubicInch");
         Form1& f = rt::the<Form1>();
         p.Click(f.Check1);
         p.Press(f, "Engine Size");
         p.Click(f.Check1);
         EXPECT_NE(p.Saved(QStringLiteral("Rod Stroke Ratio")), "0.0");
         p.Expect_Shown_And_Saved(f.Text12, QStringLiteral("Rod Stroke Ratio"));
         EXPECT_TRUE(p.Out_Of_Step().isEmpty()) << p.Out_Of_Step().join(" | ").toStdString();
     }},
    {"BearingSpeedInTheWindowsOwnMetricKeepsTheJournal",
     [](One_Value& p) {
         p.Menu("CubicInch");
         Form1& f = rt::the<Form1>();
         p.Click(f.Check1);
         p.Press(f, "Bearing Speed");
         p.Click(f.Check1);
         EXPECT_NE(p.Saved(QStringLiteral("Journal Diameter")), "0.0");
         p.Expect_Shown_And_Saved(f.Text33, QStringLiteral("Journal Diameter"));
         EXPECT_TRUE(p.Out_Of_Step().isEmpty()) << p.Out_Of_Step().join(" | ").toStdString();
     }},
    {"CrankDegreesInTheWindowsOwnMetricKeepsThePistonTravel",
     [](One_Value& p) {
         p.Menu("CubicInch");
         Form1& f = rt::the<Form1>();
         p.Click(f.Check1);
         p.Press(f, "Crank Degrees");
         p.Click(f.Check1);
         EXPECT_NE(p.Saved(QStringLiteral("Piston Travel")), "0.0");
         p.Expect_Shown_And_Saved(f.Text48, QStringLiteral("Piston Travel"));
         EXPECT_TRUE(p.Out_Of_Step().isEmpty()) << p.Out_Of_Step().join(" | ").toStdString();
     }},
    {"AResultOfTheEtWindowIsSavedAsShown",
     [](One_Value& p) {
         p.Menu("ET_MPH");
         p.Press(rt::the<Form3>(), "a MPH HP 33");
         EXPECT_NE(p.Saved(QStringLiteral("Horse Power Increase")), "0.0");
         EXPECT_TRUE(p.Out_Of_Step().isEmpty()) << p.Out_Of_Step().join(" | ").toStdString();
         const QStringList lost = p.Lost_By_A_Save_And_A_Read();
         EXPECT_TRUE(lost.isEmpty()) << lost.join(" | ").toStdString();
     }},
    {"TheBlowersPressureRatioIsSavedAsShown",
     [](One_Value& p) {
         p.Menu("Blowers");
         p.Press(rt::the<Form14>(), "Pressure Ratio");
         p.Expect_Shown_And_Saved(rt::the<Form14>().Text20, QStringLiteral("Pressure Ratio"));
     }},
    {"TheCompressionGaugeIsSavedAsShown",
     [](One_Value& p) {
         p.Menu("CompGauge");
         p.Press(rt::the<Form12>(), "Compress Gauge");
         p.Expect_Shown_And_Saved(rt::the<Form12>().Text35, QStringLiteral("Compression Gauge"));
     }},
    {"ResultsOfTheCamshaftAndCompressionRatioWindowsComeBack",
     [](One_Value& p) {
         p.Menu("CAM_INFO");
         p.Press(rt::the<Form2>(), "Adv / Ret Timing");
         p.Menu("CompRatio");
         rt::the<Form1CR>().Text17->selectAll();
         QTest::keyClicks(rt::the<Form1CR>().Text17, QStringLiteral("13.5"));
         p.Press(rt::the<Form1CR>().Command11);
         EXPECT_TRUE(p.Out_Of_Step().isEmpty()) << p.Out_Of_Step().join(" | ").toStdString();
         const QStringList lost = p.Lost_By_A_Save_And_A_Read();
         EXPECT_TRUE(lost.isEmpty()) << lost.join(" | ").toStdString();
     }},
    {"TheAirFuelDynoReportAndTheGaugesRatioComeBack",
     [](One_Value& p) {
         p.Menu("AIRFUEL");
         p.Press(rt::the<Form4>().Command123);
         p.Menu("CompGauge");
         p.Press(rt::the<Form12>(), "Compress Gauge");
         EXPECT_TRUE(p.Out_Of_Step().isEmpty()) << p.Out_Of_Step().join(" | ").toStdString();
         const QStringList lost = p.Lost_By_A_Save_And_A_Read();
         EXPECT_TRUE(lost.isEmpty()) << lost.join(" | ").toStdString();
     }},
    {"AFreshSaveCarriesTheDeckClearanceTheWindowsShow",
     [](One_Value& p) {
         const QString saved = p.Saved(QStringLiteral("Deck Clearance"));
         p.Menu("CompRatio");
         p.Expect_Shown_And_Saved(rt::the<Form1CR>().Text10, QStringLiteral("Deck Clearance"));
         EXPECT_EQ(p.Saved(QStringLiteral("Deck Clearance")), saved);
     }},
    {"OneValveLiftWritesOneFigure",
     [](One_Value& p) {
         EXPECT_EQ(p.Saved(QStringLiteral("Valve LIft")), p.Saved(QStringLiteral("Mach Valve Lift")));
         QStringList lines = pf::Build_Parameter_File().Lines;
         for (QString& l : lines) {
             if (l.startsWith(QLatin1String("Valve LIft = "))) l = QStringLiteral("Valve LIft = 0.642");
             if (l.startsWith(QLatin1String("Mach Valve Lift = "))) l = QStringLiteral("Mach Valve Lift = 0.9502");
         }
         p.Write_Lines(QStringLiteral("lift.prm"), lines);
         p.Read(QStringLiteral("lift.prm"));
         p.Menu("CAM_INFO");
         p.Menu("AIRFUEL");
         // One value, each box in its own format: the camshaft window's "0.0####",
         // the Mach panel's five decimals.
         EXPECT_EQ(rt::the<Form2>().Text13->Text(), "0.9502");
         EXPECT_EQ(rt::the<Form4>().Text55->Text(), "0.95020");
         EXPECT_TRUE(p.Out_Of_Step().isEmpty()) << p.Out_Of_Step().join(" | ").toStdString();
         EXPECT_EQ(p.Saved(QStringLiteral("Valve LIft")), p.Saved(QStringLiteral("Mach Valve Lift")));
     }},
    {"AReadingAButtonWritesBackUnchangedIsNoNewInput",
     [](One_Value& p) {
         p.Menu("CompGauge");
         Form12& f = rt::the<Form12>();
         const QString reading = f.Text35->Text();
         p.Main_Menu("Metric");
         p.Press(f, "Intake Close PSI");
         p.Main_Menu("Metric");
         EXPECT_EQ(f.Text35->Text(), reading);
         p.Expect_Shown_And_Saved(f.Text35, QStringLiteral("Compression Gauge"));
     }},
    // A box of a window created again in US shows the value cut to its width;
    // the switch to metric gives the value its figure back exactly, and the box
    // shows that figure, not its own text converted and cut again.
    {"AFigureTheSwitchGivesBackShowsInAWindowCreatedSince",
     [](One_Value& p) {
         p.Main_Menu("Metric");
         p.Menu("Blowers");
         Form14& f = rt::the<Form14>();
         f.Text18->selectAll();
         QTest::keyClicks(f.Text18, QStringLiteral("387.2319"));
         Give_A_Density_Ratio(f);
         p.Press(f.Command18);
         p.Main_Menu("Metric");
         p.Close(f);
         p.Menu("Blowers");
         EXPECT_EQ(rt::the<Form14>().Text18->Text(), "23.63034");
         p.Main_Menu("Metric");
         EXPECT_EQ(Shared.Cubic_Inches, 387.2319);
         EXPECT_EQ(rt::the<Form14>().Text18->Text(), "387.2319");
         EXPECT_TRUE(p.Out_Of_Step().isEmpty()) << p.Out_Of_Step().join(" | ").toStdString();
     }},
    // A read in metric of the figure the program showed in US: the file's figure
    // is new input, converted once; the switch gives back no figure from before.
    {"AReadInMetricHoldsTheFilesFigure",
     [](One_Value& p) {
         p.Main_Menu("Metric");
         p.Menu("CubicInch");
         p.Menu("Blowers");
         Form14& f = rt::the<Form14>();
         f.Text18->selectAll();
         QTest::keyClicks(f.Text18, QStringLiteral("387.2319"));
         Give_A_Density_Ratio(f);
         p.Press(f.Command18);
         p.Write(QStringLiteral("metric.prm"));
         // 387.2319 cc in cubic inches, every digit.
         const QString saved = p.Saved(QStringLiteral("Cubic Inches"));
         EXPECT_EQ(Num(saved), units::Volume.to_us(387.2319)) << saved.toStdString();
         p.Read(QStringLiteral("metric.prm"));
         EXPECT_EQ(Shared.Metric_Flag, 1);
         EXPECT_EQ(Shared.Cubic_Inches, units::Volume.to_metric(Num(saved)));
         EXPECT_EQ(f.Text18->Text(), "387.2319");
         EXPECT_TRUE(p.Out_Of_Step().isEmpty()) << p.Out_Of_Step().join(" | ").toStdString();
     }},
    // A value a button sets anew is not given back by the switch because a box of
    // eight characters in a hidden window cuts the new figure to the text the last
    // switch wrote there; a button that reads that box takes every digit of the
    // value it shows.
    {"AValueSetSinceTheLastSwitchIsNotGivenBackByABoxThatCutsIt",
     [](One_Value& p) {
         p.Menu("ET_MPH");
         Form3& et = rt::the<Form3>();
         et.Text16->selectAll();
         QTest::keyClicks(et.Text16, QStringLiteral("2"));
         p.Press(et.Command10);  // the power from the MPH: 1295.00282455
         const double from_mph = Shared.Horse_Power;
         p.Menu("WEATHER");
         Form7& weather = rt::the<Form7>();
         EXPECT_EQ(weather.Text15->Text(), "1295.002");
         p.Press(weather.Command12);  // reads its box: the power every digit
         EXPECT_EQ(Shared.Horse_Power, from_mph);
         p.Main_Menu("Metric");
         p.Press(et.Command1);  // reads the switch's "965.6828" back, unchanged
         p.Press(weather.subend);  // its Quit sets the program back to US units
         EXPECT_EQ(Shared.Metric_Flag, 0);
         EXPECT_EQ(Shared.Horse_Power, from_mph);
         EXPECT_EQ(weather.Text15->Text(), "1295.002");
         p.Press(et.Command9);  // sets the power anew from the ET
         ASSERT_NE(Shared.Horse_Power, from_mph);
         const double us = Shared.Horse_Power;
         p.Main_Menu("Metric");
         EXPECT_EQ(Shared.Horse_Power, units::Power.to_metric(us));
         EXPECT_EQ(et.Text5->Text(), Fmt_Value(Shared.Horse_Power));
         EXPECT_TRUE(p.Out_Of_Step().isEmpty()) << p.Out_Of_Step().join(" | ").toStdString();
     }},
    // A figure a File > Read gives is new input to the switch, also where a button
    // read the same figure from a text the switch had written before: the switch
    // converts it rather than give back its figure from before the read.
    {"AFigureAReadGivesIsNewInputToTheSwitch",
     [](One_Value& p) {
         p.Menu("CAM_INFO");
         Form2& f = rt::the<Form2>();
         f.Text24->selectAll();
         QTest::keyClicks(f.Text24, QStringLiteral("0.029"));
         p.Click(f.Check1);
         p.Click(f.Check1);
         EXPECT_EQ(f.Text24->Text(), "0.029");
         p.Press(f, "Graph First");
         EXPECT_EQ(Shared.Exhaust_Lash, 0.029);
         p.Write(QStringLiteral("lash.prm"));
         p.Read(QStringLiteral("lash.prm"));
         p.Main_Menu("Metric");
         EXPECT_EQ(Shared.Exhaust_Lash, units::Length.to_metric(0.029));
         EXPECT_EQ(f.Text24->Text(), "0.7366");
         EXPECT_TRUE(p.Out_Of_Step().isEmpty()) << p.Out_Of_Step().join(" | ").toStdString();
     }},
    // One value shown cut by a box of eight characters ("387.2318" for 387.23186)
    // and rounded by another ("387.2319"): the file carries the value, whatever
    // box shows it and whichever window is open, and a read gives every box the
    // figure it showed.
    {"AFigureShownCutAndRoundedComesBackInEveryBox",
     [](One_Value& p) {
         p.Menu("CubicInch");
         p.Menu("Blowers");
         Form14& f = rt::the<Form14>();
         f.Text18->selectAll();
         QTest::keyClicks(f.Text18, QStringLiteral("387.23186"));
         Give_A_Density_Ratio(f);
         p.Press(f.Command18);
         EXPECT_EQ(rt::the<Form1>().Text6->Text(), "387.2318");
         // The figure typed and used shows in its box's format, the value every digit.
         EXPECT_EQ(f.Text18->Text(), "387.2318");
         EXPECT_EQ(p.Saved(QStringLiteral("Cubic Inches")).toStdString(), "387.23186");
         f.close();
         rt::Flush_Unloaded();
         EXPECT_EQ(p.Saved(QStringLiteral("Cubic Inches")).toStdString(), "387.23186");
         p.Menu("ET_MPH");
         EXPECT_EQ(rt::the<Form3>().Text15->Text(), "387.2319");
         const QStringList lost = p.Lost_By_A_Save_And_A_Read();
         EXPECT_TRUE(lost.isEmpty()) << lost.join(" | ").toStdString();
         EXPECT_EQ(Shared.Cubic_Inches, 387.23186);
     }},
    // Figures typed in metric come back every digit: 86 mm is saved as its inches,
    // every digit, and a new program shows 86 again; a metric save is the US save.
    {"MetricFiguresComeBackEveryDigit",
     [](One_Value& p) {
         p.Main_Menu("Metric");
         p.Menu("CubicInch");
         Form1& f = rt::the<Form1>();
         p.Type(f.Text1, QStringLiteral("86"));
         p.Type(f.Text3, QStringLiteral("86"));
         p.Press(f, "Engine Size");
         EXPECT_EQ(Num(p.Saved(QStringLiteral("Bore"))), units::Length.to_us(86));
         EXPECT_EQ(Num(p.Saved(QStringLiteral("Stroke"))), units::Length.to_us(86));
         const QStringList lost = p.Lost_By_A_Save_And_A_Read();
         EXPECT_TRUE(lost.isEmpty()) << lost.join(" | ").toStdString();
         EXPECT_EQ(Num(rt::the<Form1>().Text1->Text()), 86);
         EXPECT_EQ(Num(rt::the<Form1>().Text3->Text()), 86);
     }},
    // A fresh save read into a new program and saved again is the same file: the
    // squish clearance keeps its six decimals, the ratio its eight.
    {"AFileWrittenReadAndWrittenAgainIsTheSameFile",
     [](One_Value& p) {
         p.Menu("SRKVAL");
         p.Press(rt::the<Form18>(), "Squish Area");
         p.Menu("CompRatio");
         p.Press(rt::the<Form1CR>().Command10);
         const QString squish = p.Saved(QStringLiteral("Squish Clearance"));
         EXPECT_EQ(squish, "0.047244");
         const QStringList lost = p.Lost_By_A_Save_And_A_Read();
         EXPECT_TRUE(lost.isEmpty()) << lost.join(" | ").toStdString();
         EXPECT_EQ(p.Saved(QStringLiteral("Squish Clearance")), squish);
     }},
    // A result shown with more digits than the file's usual five comes back with
    // every one of them.
    {"AResultOfManyDigitsComesBackWhole",
     [](One_Value& p) {
         p.Menu("CompGauge");
         p.Press(rt::the<Form12>(), "Offset Needed");
         p.Menu("CubicInch");
         p.Press(rt::the<Form1>(), "Bore Stroke");
         const QStringList lost = p.Lost_By_A_Save_And_A_Read();
         EXPECT_TRUE(lost.isEmpty()) << lost.join(" | ").toStdString();
     }},
    // A result computed in metric, saved in metric, survives the way back to US.
    {"AResultComputedInMetricSurvivesASaveAndTheWayBack",
     [](One_Value& p) {
         p.Menu("CubicInch");
         p.Main_Menu("Metric");
         Form1& f = rt::the<Form1>();
         p.Type(f.Text28, QStringLiteral("4.446"));
         p.Press(f, "HP Increase");
         const double kw = Shared.Horse_Power_Increase;
         ASSERT_NE(kw, 0);
         p.Write(QStringLiteral("metric.prm"));
         p.Main_Menu("Metric");
         EXPECT_EQ(Shared.Horse_Power_Increase, units::Power.to_us(kw));
         EXPECT_EQ(f.Text28->Text(), Fmt_Value(Shared.Horse_Power_Increase));
         EXPECT_EQ(Num(p.Saved(QStringLiteral("Horse Power Increase"))), Shared.Horse_Power_Increase);
         EXPECT_TRUE(p.Out_Of_Step().isEmpty()) << p.Out_Of_Step().join(" | ").toStdString();
     }},
    // After a read of a fresh save ("Dyno Correction = 1.0"), the weather window's
    // correction reaches the open acceleration window.
    {"TheDynoCorrectionReachesTheAccelerationWindowAfterARead",
     [](One_Value& p) {
         p.Write(QStringLiteral("fresh.prm"));
         p.Start_As_User();
         p.Read(QStringLiteral("fresh.prm"));
         EXPECT_EQ(Shared.Dyno_Correction, 1.0);
         Weather_Correction_Reaches_Acceleration(p);
     }},
    // Started beside the default file, the ET window opened in metric shows on the
    // way back the engine size the program holds, not its design "327".
    {"BesideTheDefaultFileTheEtWindowShowsTheValuesHeld",
     [](One_Value& p) {
         p.beside_default_file = true;
         p.Start_As_User();
         ASSERT_EQ(Shared.Cubic_Inches, 326.72564);
         p.Main_Menu("Metric");
         p.Menu("ET_MPH");
         p.Main_Menu("Metric");
         EXPECT_EQ(Shared.Cubic_Inches, 326.72564);
         EXPECT_EQ(rt::the<Form3>().Text15->Text(), Fmt_Value(326.72564));
         EXPECT_EQ(p.Saved(QStringLiteral("Cubic Inches")), "326.72564");
     }},
    // A gear's tire growth, power loss and shift time carry every digit too.
    {"AGearsFiguresCarryEveryDigit",
     [](One_Value& p) {
         Shared.Tire_Growth[0] = 0.1234567;
         Shared.Power_Loss[1] = 6.0000001;
         EXPECT_EQ(p.Saved(QStringLiteral("Tire Growth 1")), "0.1234567");
         EXPECT_EQ(p.Saved(QStringLiteral("Power Loss 2")), "6.0000001");
         p.Write(QStringLiteral("gears.prm"));
         p.Start_As_User();
         p.Read(QStringLiteral("gears.prm"));
         EXPECT_EQ(Shared.Tire_Growth[0].To_Double(), 0.1234567);
         EXPECT_EQ(Shared.Power_Loss[1].To_Double(), 6.0000001);
     }},
    // The ET window's BMEP box shows the BMEP a read gives and the one another
    // window's button sets, and its buttons read that figure, not "0.0".
    {"TheEtWindowsBmepBoxShowsTheValueHeld",
     [](One_Value& p) {
         p.Menu("ET_MPH");
         Form3& et = rt::the<Form3>();
         QStringList lines = pf::Build_Parameter_File().Lines;
         for (QString& l : lines)
             if (l.startsWith(QLatin1String("BMEP = "))) l = QStringLiteral("BMEP = 161.4308");
         p.Write_Lines(QStringLiteral("bmep.prm"), lines);
         p.Read(QStringLiteral("bmep.prm"));
         EXPECT_EQ(Shared.BMEP, 161.4308);
         EXPECT_EQ(et.Text14->Text(), "161.4308");
         p.Press(et, "ET");
         EXPECT_EQ(Shared.BMEP, 161.4308);
         p.Menu("SRKVAL");
         p.Press(rt::the<Form18>(), "TA's from HP");
         EXPECT_NE(Shared.BMEP, 161.4308);
         EXPECT_EQ(et.Text14->Text(), Fmt_Value(Shared.BMEP));
     }},
    // A figure typed over an earlier button's result and used by a button is the
    // figure the file keeps.
    {"ATypedFigureAButtonUsedIsTheFigureSaved",
     [](One_Value& p) {
         p.Menu("ET_MPH");
         Form3& f = rt::the<Form3>();
         p.Press(f, "ET");
         p.Type(f.Text1, QStringLiteral("11.62"));
         p.Press(f, "60 Foot Time");
         EXPECT_EQ(p.Saved(QStringLiteral("ET")), "11.62");
         const QStringList lost = p.Lost_By_A_Save_And_A_Read();
         EXPECT_TRUE(lost.isEmpty()) << lost.join(" | ").toStdString();
     }},
    // The same for a gear's power loss that a run had taken from its box before.
    {"ATypedGearLossAButtonUsedIsTheFigureSaved",
     [](One_Value& p) {
         p.Menu("ACCELERATION");
         Form13& f = rt::the<Form13>();
         p.Press(f.Command23);  // "&Wheel Torque" takes every gear's loss
         const QString before = p.Saved(QStringLiteral("Power Loss 1"));
         p.Press(f.Command21);  // the transmission screen with the gears' boxes
         p.Type(f.Text13[0], QStringLiteral("4.0"));
         p.Press(f.Command22);  // its Quit
         p.Press(f.Command17);  // "Top Speed HP" reads the first gear's loss from its box
         EXPECT_NE(before, "4.0");
         EXPECT_EQ(p.Saved(QStringLiteral("Power Loss 1")), "4.0");
         const QStringList lost = p.Lost_By_A_Save_And_A_Read();
         EXPECT_TRUE(lost.isEmpty()) << lost.join(" | ").toStdString();
     }},
};

class One_Value_Repro : public One_Value, public ::testing::WithParamInterface<Repro_Row> {};

TEST_P(One_Value_Repro, TheFileCarriesWhatTheBoxesShow) {
    Start();
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(Faults, One_Value_Repro, ::testing::ValuesIn(Repros),
                         [](const ::testing::TestParamInfo<Repro_Row>& info) { return std::string(info.param.name); });


// ------------------------------------------------------------ a press in either unit system

// A window's button pressed in metric, the file saved there and the way back to
// US units, gives the file the same press in US units gives: every value alike
// (to the last few bits a conversion there and back may leave), none dropped.
struct Press_Row {
    const char* name;
    const char* command;
    rt::Form& (*window)();
    const char* button;
};

std::ostream& operator<<(std::ostream& os, const Press_Row& r) { return os << r.name; }

// The lines of two files that differ: a text, or a figure apart by more than a
// conversion there and back leaves. "Metric Mode" aside.
QStringList Lines_Apart(const QStringList& us, const QStringList& metric) {
    QStringList out;
    for (int i = 0; i < std::max(us.size(), metric.size()); ++i) {
        const QString a = us.value(i), b = metric.value(i);
        if (a == b || a.startsWith(QLatin1String("Metric Mode = "))) continue;
        const auto x = Figure(a.section(QStringLiteral(" = "), 1)), y = Figure(b.section(QStringLiteral(" = "), 1));
        if (a.section(QStringLiteral(" = "), 0, 0) == b.section(QStringLiteral(" = "), 0, 0) && x && y &&
            std::fabs(*x - *y) <= 1e-12 * std::max(std::fabs(*x), std::fabs(*y)))
            continue;
        out << QStringLiteral("US \"") + a + QStringLiteral("\", metric \"") + b + '"';
    }
    return out;
}

class One_Value_Press : public One_Value, public ::testing::WithParamInterface<Press_Row> {
protected:
    QStringList Pressed(bool metric) {
        const Press_Row& r = GetParam();
        Start_As_User();
        if (metric) Main_Menu("Metric");
        Menu(r.command);
        Press(r.window(), r.button);
        if (metric) {
            Write(QStringLiteral("metric.prm"));
            Main_Menu("Metric");
        }
        return pf::Build_Parameter_File().Lines;
    }
};

TEST_P(One_Value_Press, GivesTheSameValuesInBothUnitSystems) {
    const QStringList us = Pressed(false);
    const QStringList metric = Pressed(true);
    const QStringList apart = Lines_Apart(us, metric);
    EXPECT_TRUE(apart.isEmpty()) << apart.join("\n").toStdString();
}

const Press_Row Press_Rows[] = {
    {"DisplacementHpIncrease", "CubicInch", &Window<Form1>, "HP Increase"},
    {"EtMphHp33", "ET_MPH", &Window<Form3>, "a MPH HP 33"},
    {"WeatherChangeTemp", "WEATHER", &Window<Form7>, "Change Temp"},
    {"WeatherChangeHumidity", "WEATHER", &Window<Form7>, "Change Humidity"},
    {"WeatherChangeBarometer", "WEATHER", &Window<Form7>, "Change Barometer"},
    {"WeatherChangeAltitude", "WEATHER", &Window<Form7>, "Change Altitude"},
    {"ExhaustTwoStage", "SRKEXH", &Window<Form11>, "2 Stage"},
    {"ExhaustThreeStage", "SRKEXH", &Window<Form11>, "3 Stage"},
    {"ExhaustSingle", "SRKEXH", &Window<Form11>, "Single"},
    {"ExhaustOne", "SRKEXH", &Window<Form11>, "One"},
    {"PortTimingBmep", "SRKVAL", &Window<Form18>, "BMEP"},
    {"PortTimingTasFromHp", "SRKVAL", &Window<Form18>, "TA's from HP"},
};

INSTANTIATE_TEST_SUITE_P(EachButton, One_Value_Press, ::testing::ValuesIn(Press_Rows),
                         [](const ::testing::TestParamInfo<Press_Row>& info) { return std::string(info.param.name); });

}  // namespace test_one_value_one_figure
}  // namespace

// Every report of the program stays readable whatever is typed: no line's figures
// run together (each field keeps a blank before it, by the one field rule of
// common/report_text.h), no box, label, list, message, report or saved line says
// "inf", "Infinity" or "nan", and a save after the press writes every line. A
// sweep presses every button of every window with the extreme inputs 0,
// 0.000000001, a number of 309 digits and 999999999 in all its boxes; a table
// presses the buttons whose reports ran together or showed Infinity with the one
// box that did it; and a few tests show what a failed step leaves (the boxes it
// empties and the inputs it keeps).
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "airflow/air_fuel_window.h"
#include "app/menu_commands.h"
#include "cam/cam_generator_window.h"
#include "cam/camshaft_window.h"
#include "common/report_text.h"
#include "engine/compression_gauge_window.h"
#include "engine/compression_ratio_window.h"
#include "engine/displacement_window.h"
#include "paramfile/param_file.h"
#include "poweradders/blower_window.h"
#include "poweradders/nitrous_window.h"
#include "test_support.h"
#include "window_presses.h"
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
namespace reports_readable {

using window_presses::Window;

// The largest number a box takes: 1 and 308 zeros, 309 digits. Twice it, or its
// square, is beyond every figure.
QString Digits_309() { return QStringLiteral("1") + QString(308, QLatin1Char('0')); }

// "inf", "Infinity" or "nan" as a word of a text.
bool Says_No_Number(const QString& t) {
    static const QRegularExpression word(QStringLiteral("\\b(inf|infinity|nan)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(t).hasMatch();
}

using window_presses::Figures_Touch;

// The report texts a press left: the report buffer and the window's report boxes.
QStringList Report_Texts(rt::Form& form) {
    QStringList texts{Shared.Report_Text};
    for (rt::TextArea* a : rt::All_Of<rt::TextArea>(form)) texts << a->Text();
    return texts;
}

QStringList Shared_Not_Finite();

// What a press left that cannot be read, each fault with the step that made it.
void Check_Press(rt::Form& form, const QString& step, std::set<QString>& faults) {
    for (const QString& text : Report_Texts(form)) {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            // The version number ("Version: 4.10.3") is no figure.
            static const QRegularExpression version(QStringLiteral("Version: \\d+\\.\\d+\\.\\d+"));
            if (version.match(line).hasMatch()) continue;
            if (Says_No_Number(line)) faults.insert(step + "report line \"" + line.trimmed().left(140) + '"');
            if (Figures_Touch(line)) faults.insert(step + "figures touch \"" + line.trimmed().left(140) + '"');
        }
    }
    for (rt::TextBox* b : rt::All_Of<rt::TextBox>(form))
        if (Says_No_Number(b->Text())) faults.insert(step + "box " + b->objectName() + " \"" + b->Text() + '"');
    for (rt::Label* l : rt::All_Of<rt::Label>(form))
        if (Says_No_Number(l->Caption())) faults.insert(step + "label " + l->objectName() + " \"" + l->Caption() + '"');
    for (rt::ListBox* l : rt::All_Of<rt::ListBox>(form))
        for (int i = 0; i < l->ListCount(); ++i)
            if (Says_No_Number(l->List(i))) faults.insert(step + "list " + l->objectName() + " \"" + l->List(i) + '"');
    for (const QString& m : rt::Script().Messages())
        if (Says_No_Number(m)) faults.insert(step + "message \"" + m + '"');
    for (const QString& name : Shared_Not_Finite()) faults.insert(step + "shared value " + name + " is no finite number");
}

// ------------------------------------------------------------ the shared values

// A shared value that is no finite number, by name: what a save would write as
// "inf" or "nan" (the writer blanks them) and what every later button would read.
template <class T>
void Add_Not_Finite(QStringList& out, const char* name, const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) out << QString::fromLatin1(name);
    } else if constexpr (requires { value.size(); value[0] + 0.0; }) {
        if constexpr (std::is_floating_point_v<std::decay_t<decltype(value[0])>>)
            for (size_t i = 0; i < value.size(); ++i)
                if (!std::isfinite(value[i])) out << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
    }
}

QStringList Shared_Not_Finite() {
    QStringList out;
#define X(name) Add_Not_Finite(out, #name, Shared.name);
#include "shared_fields.inc"
#undef X
    return out;
}

// The lines of the parameter file written now.
QStringList Saved_Lines(const QString& path) {
    const std::optional<QString> fault = pf::Write_Parameter_File(path);
    EXPECT_FALSE(fault.has_value()) << fault.value_or(QString()).toStdString();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

// What a File > Write now would leave that cannot be read: a write refused, or a
// line (not a comment) that says "inf" or "nan". The lines are built as the write
// builds them (the file itself is written by the tests of the failed steps below).
void Check_Save(const QString& step, std::set<QString>& faults) {
    const pf::Write_Result r = pf::Build_Parameter_File();
    if (!r.Ok) faults.insert(step + "save refused at \"" + r.Failed_Key + '"');
    for (const QString& line : r.Lines)
        if (!line.startsWith(QLatin1Char(';')) && Says_No_Number(line)) faults.insert(step + "saved line \"" + line + '"');
}

QString Fault_List(const std::set<QString>& faults) {
    return QString::number(qsizetype(faults.size())) + " faults:\n" + QStringList(faults.begin(), faults.end()).join('\n');
}

// ------------------------------------------------------------ the sweep

struct Window_Case {
    const char* command;  // the main menu's command that opens it
    rt::Form& (*window)();
    // The presses, space-separated; empty: every button of the window, each alone.
    // A press is a button's name ("Command36": every button of that name, each
    // alone) or buttons pressed one after the other ("Command71(1)>Command53": the
    // element of a control array, then the button that writes its report).
    const char* only = "";
};

const Window_Case Windows[] = {
    {"CubicInch", &Window<Form1>}, {"CompRatio", &Window<Form1CR>}, {"ET_MPH", &Window<Form3>},
    {"CAM_INFO", &Window<Form2>},  {"CompGauge", &Window<Form12>},  {"Blowers", &Window<Form14>},
    {"SRKEXH", &Window<Form11>},   {"GEAR", &Window<Form5>},        {"CHASSIS", &Window<Form6>},
    {"SPRINGS", &Window<Form16>},  {"WEATHER", &Window<Form7>},     {"SRKVAL", &Window<Form18>},
    {"UNIT", &Window<Form9>},      {"EQUIV", &Window<Form10>},      {"Nitrous", &Window<Form17>},
    {"Cam_Gen", &Window<Form33>},   {"ACCELERATION", &Window<Form13>},
    // The air/fuel window: its report buttons, the analysis reports by each of the
    // buttons that choose one (a press of its 120 buttons takes some eight seconds
    // a value: on demand, below).
    {"AIRFUEL", &Window<Form4>,
     "Command36 Command38 Command42 Command123 Command51 Command95 Command52 Command57 Command71(0)>Command53 "
     "Command71(1)>Command53 Command111(0)>Command53 Command111(1)>Command53 Command111(2)>Command53"},
};
// Run on demand (--gtest_also_run_disabled_tests): every button of the air/fuel window.
const Window_Case Long_Windows[] = {
    {"AIRFUEL", &Window<Form4>},
};

struct Extreme {
    const char* name;
    QString (*text)();
    // Whether each press is followed by the lines a save would write: the values
    // whose text or double is beyond the plain digits and the figures (the first
    // build of the file opens every window, a quarter of a second).
    bool save = false;
};
const Extreme Extremes[] = {
    {"Zero", [] { return QStringLiteral("0"); }},
    {"Tiny", [] { return QStringLiteral("0.000000001"); }, true},
    {"Digits309", &Digits_309, true},
    {"Huge", [] { return QStringLiteral("999999999"); }},
};

struct Sweep_Case {
    Window_Case window;
    Extreme value;
};

std::vector<Sweep_Case> Sweep_Cases(const Window_Case* first, const Window_Case* last) {
    std::vector<Sweep_Case> out;
    for (const Window_Case* w = first; w != last; ++w)
        for (const Extreme& v : Extremes) out.push_back({*w, v});
    return out;
}

void PrintTo(const Sweep_Case& c, std::ostream* os) { *os << c.window.command << ' ' << c.value.name; }

class Every_Report : public window_presses::Window_Presses, public ::testing::WithParamInterface<Sweep_Case> {
protected:
    // Before a press: the design texts, no report left from the press before.
    void Clean() {
        Restore();
        Shared.Report_Text.clear();
        for (rt::TextArea* a : rt::All_Of<rt::TextArea>(*form)) a->setPlainText(QString());
    }

    // The presses of the case: each a list of buttons pressed one after the other.
    std::vector<std::vector<rt::CommandButton*>> Presses(const char* only) {
        std::vector<std::vector<rt::CommandButton*>> out;
        const QStringList tokens = QString::fromLatin1(only).split(' ', Qt::SkipEmptyParts);
        if (tokens.isEmpty())
            for (rt::CommandButton* b : buttons) out.push_back({b});
        for (const QString& token : tokens) {
            const QStringList names = token.split('>');
            if (names.size() == 1) {
                for (rt::CommandButton* b : buttons)
                    if (b->objectName() == token) out.push_back({b});
                continue;
            }
            std::vector<rt::CommandButton*> run;
            for (const QString& name : names) {
                auto found = std::find_if(buttons.begin(), buttons.end(), [&](rt::CommandButton* b) { return Name(b) == name; });
                if (found != buttons.end()) run.push_back(*found);
                else ADD_FAILURE() << "no button " << name.toStdString();
            }
            out.push_back(run);
        }
        return out;
    }
};

TEST_P(Every_Report, NoFiguresTouchAndNothingSaysInfinity) {
    const Sweep_Case c = GetParam();
    Open(c.window.command, c.window.window);
    ASSERT_NE(form, nullptr);
    const std::vector<std::vector<rt::CommandButton*>> presses = Presses(c.window.only);
    const QString value = c.value.text();
    std::set<QString> faults;
    for (const std::vector<rt::CommandButton*>& run : presses) {
        Clean();
        for (rt::TextBox* box : inputs) box->Set_Text(value);
        QString step;
        for (rt::CommandButton* b : run) {
            Press(b);
            step += Name(b) + " \"" + b->text() + "\" ";
        }
        Check_Press(*form, step + ": ", faults);
        if (c.value.save) Check_Save(step + ": ", faults);
    }
    EXPECT_GE(presses.size(), size_t(QString::fromLatin1(c.window.only).count(' ') + 1));
    EXPECT_TRUE(faults.empty()) << Fault_List(faults).toStdString();
}

std::string Sweep_Name(const ::testing::TestParamInfo<Sweep_Case>& i) {
    return std::string(i.param.window.command) + "_" + i.param.value.name;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Every_Report,
                         ::testing::ValuesIn(Sweep_Cases(std::begin(Windows), std::end(Windows))), Sweep_Name);
INSTANTIATE_TEST_SUITE_P(DISABLED_Long, Every_Report,
                         ::testing::ValuesIn(Sweep_Cases(std::begin(Long_Windows), std::end(Long_Windows))), Sweep_Name);

// ------------------------------------------------------------ the presses that showed it

// A box of the window and the text typed into it ("309": the number of 309 digits).
struct Typed {
    const char* box = nullptr;
    int index = -1;
    const char* text = "";
};

struct Press_Case {
    const char* what;
    const char* command;
    rt::Form& (*window)();
    std::array<Typed, 4> typed;
    const char* button;
    int button_index = -1;
};

void PrintTo(const Press_Case& c, std::ostream* os) { *os << c.what; }

const Press_Case Presses[] = {
    // Figures that ran together.
    {"DynoReportAtAFOfAHundredth", "AIRFUEL", &Window<Form4>,
     {{{"Text30", -1, "0.01"}, {"Text11", -1, "100"}, {"Text1", -1, "10000"}, {"Text10", -1, ".001"}}}, "Command123"},
    {"AccelerationChartHugeTire", "ACCELERATION", &Window<Form13>, {{{"Text21", -1, "999999999"}}}, "Command25"},
    {"CVTChartNoDrag", "ACCELERATION", &Window<Form13>, {{{"Text64", -1, "0"}}}, "Command13"},
    {"RoadHPHugeBox", "ACCELERATION", &Window<Form13>, {{{"Text51", -1, "999999999"}}}, "Command26"},
    {"CRGasketChartHugeBox", "CompRatio", &Window<Form1CR>, {{{"Text10", -1, "99999"}}}, "Command19"},
    {"BlowerMapHugeBox", "Blowers", &Window<Form14>, {{{"Text12", -1, "999999999"}}}, "Command3"},
    {"GenDigitalHPTinyBox", "ET_MPH", &Window<Form3>, {{{"Text11", -1, "0.000000001"}}}, "Command19"},
    {"LapChartHugeTrack", "GEAR", &Window<Form5>, {{{"Text31", -1, "999999999"}}}, "Command22"},
    {"PistonTravelHugeStroke", "CubicInch", &Window<Form1>, {{{"Text3", -1, "999999999"}, {"Text4", -1, "999999999"}}},
     "Command21"},
    {"PortTimeAreaLiftOfZero", "AIRFUEL", &Window<Form4>, {{{"Text58", 10, "0"}}}, "Command52"},
    {"PortTimeAreaHugeLift", "AIRFUEL", &Window<Form4>, {{{"Text58", 1, "999999999"}}}, "Command52"},
    // Infinity shown.
    {"CrankpinForceRodWeight309", "CubicInch", &Window<Form1>, {{{"Text31", -1, "309"}}}, "Command17"},
    {"CrankpinForceRPM309", "CubicInch", &Window<Form1>, {{{"Text5", -1, "309"}}}, "Command17"},
    {"JetReportRod309", "WEATHER", &Window<Form7>, {{{"Text21", -1, "309"}}}, "Command12"},
    {"CamReportOpening309", "Cam_Gen", &Window<Form33>, {{{"Text62", 0, "309"}}}, "Command26"},
    {"DynoReportVE309", "AIRFUEL", &Window<Form4>, {{{"Text11", -1, "309"}}}, "Command123"},
    {"DynoReportBSFC309", "AIRFUEL", &Window<Form4>, {{{"Text10", -1, "309"}}}, "Command123"},
};

class Press_Shows : public window_presses::Window_Presses, public ::testing::WithParamInterface<Press_Case> {
protected:
    template <class W>
    W* Find(const char* name, int index) {
        return index < 0 ? rt::Control<W>(form, QString::fromLatin1(name))
                         : rt::Control_Element<W>(form, QString::fromLatin1(name), index);
    }
    // Types the case's texts and presses its button.
    void Run(const Press_Case& c) {
        Open(c.command, c.window);
        ASSERT_NE(form, nullptr);
        for (const Typed& t : c.typed) {
            if (!t.box) continue;
            rt::TextBox* box = Find<rt::TextBox>(t.box, t.index);
            ASSERT_NE(box, nullptr) << t.box;
            box->Set_Text(QLatin1String(t.text) == QLatin1String("309") ? Digits_309() : QString::fromLatin1(t.text));
        }
        rt::CommandButton* b = Find<rt::CommandButton>(c.button, c.button_index);
        ASSERT_NE(b, nullptr) << c.button;
        Press(b);
    }
};

TEST_P(Press_Shows, ReadableFiguresOnly) {
    const Press_Case c = GetParam();
    Run(c);
    std::set<QString> faults;
    Check_Press(*form, QString(), faults);
    Check_Save(QString(), faults);
    EXPECT_TRUE(faults.empty()) << Fault_List(faults).toStdString();
    // The report the case is about was written.
    bool report = false;
    for (const QString& t : Report_Texts(*form)) report = report || t.count(QLatin1Char('\n')) > 2;
    // The cam report writes the table's boxes; every other button of the table a report.
    if (QLatin1String(c.button) != QLatin1String("Command26") || QLatin1String(c.command) != QLatin1String("Cam_Gen")) {
        EXPECT_TRUE(report) << "no report";
    }
}

std::string Press_Name(const ::testing::TestParamInfo<Press_Case>& i) { return i.param.what; }

INSTANTIATE_TEST_SUITE_P(EachReport, Press_Shows, ::testing::ValuesIn(Presses), Press_Name);

// ------------------------------------------------------------ what a failed step leaves

class Failed_Step : public window_presses::Window_Presses {
protected:
    template <class F>
    F& Open_Window(const char* command) {
        Open(command, &Window<F>);
        return rt::the<F>();
    }
    // Nothing of the window says "inf" or "nan", no figures touch.
    void Expect_Readable(const QString& step) {
        std::set<QString> faults;
        Check_Press(*form, step, faults);
        EXPECT_TRUE(faults.empty()) << Fault_List(faults).toStdString();
    }
    // The value of the saved line "Key = value"; no saved line says "inf" or "nan".
    QString Saved_Value(const QString& key) {
        QString value = QStringLiteral("(no line)");
        for (const QString& line : Saved_Lines(dir.filePath(QStringLiteral("step.prm")))) {
            EXPECT_FALSE(!line.startsWith(QLatin1Char(';')) && Says_No_Number(line)) << line.toStdString();
            if (line.startsWith(key + QStringLiteral(" = "))) value = line.mid(key.size() + 3).trimmed();
        }
        return value;
    }
};

TEST_F(Failed_Step, SplitTimesBeyondEveryFigureLeaveTheHorsepowerBoxesEmpty) {
    Form3& w = Open_Window<Form3>("ET_MPH");
    w.Text2->Set_Text(Digits_309());
    w.Command4->Press();
    Expect_Readable(QStringLiteral("weight of 309 digits: "));
    for (size_t run = 0; run < 3; ++run) {
        EXPECT_EQ(w.Peak_HP[run]->Text(), "") << run;
        EXPECT_EQ(w.Average_HP[run]->Text(), "") << run;
    }
    // The press is refused as a whole: not even the segment times, which need
    // no weight, stand beside its message.
    EXPECT_EQ(w.Text7[0]->Text(), "");
    w.Text2->Set_Text(QStringLiteral("2350"));
    w.Command4->Press();
    EXPECT_EQ(w.Peak_HP[0]->Text(), "130.99");
    EXPECT_EQ(w.Average_HP[0]->Text(), "98.91");
}

TEST_F(Failed_Step, ARollingRadiusBeyondEveryFigureKeepsTheTireDiameter) {
    Form13& w = Open_Window<Form13>("ACCELERATION");
    for (rt::CommandButton* run : {w.Command25, w.Command13}) {
        Restore();
        w.Text21->Set_Text(QStringLiteral("24.0"));
        w.Text49->Set_Text(Digits_309());
        run->Press();
        rt::Flush_Unloaded();
        Expect_Readable(run->objectName() + QStringLiteral(" with a rolling radius of 309 digits: "));
        EXPECT_EQ(w.Text21->Text(), "24.0") << run->objectName().toStdString();
        EXPECT_EQ(Shared.Tire_Diameter, 24.0) << run->objectName().toStdString();
        // The window's message says why the diameter was looked at.
        EXPECT_TRUE(rt::Script().Messages().join('\n').contains("Tire Rolling Radius is Greater Than Half"));
        EXPECT_EQ(Saved_Value(QStringLiteral("Tire Diameter")).toDouble(), 24.0) << run->objectName().toStdString();
    }
}

TEST_F(Failed_Step, CamReportEventsBeyondEveryFigureKeepTheirCells) {
    Form33& w = Open_Window<Form33>("Cam_Gen");
    w.Command26->Press();  // the default cam report
    EXPECT_EQ(w.Text59[1]->Text(), "286.8");
    EXPECT_EQ(w.Text60[24]->Text(), "157.85");
    // Row 1 opens 10^308 before top centre and closes 10^308 after bottom centre:
    // its duration is beyond every figure, and that cell keeps its text; the
    // other cells take their figures, and row 9 still gives the mid-point.
    w.Text62[1]->Set_Text(Digits_309());
    w.Text63[1]->Set_Text(Digits_309());
    w.Command26->Press();
    Expect_Readable(QStringLiteral("events of 309 digits: "));
    EXPECT_EQ(w.Text59[1]->Text(), "286.8");
    EXPECT_EQ(w.Text60[24]->Text(), "157.85");
    EXPECT_EQ(w.Text59[0]->Text(), "323.0");
    for (size_t i = 0; i < 24; ++i) {
        EXPECT_FALSE(w.Text60[i]->Text().isEmpty()) << i;
        EXPECT_FALSE(w.Text61[i]->Text().isEmpty()) << i;
        EXPECT_FALSE(Says_No_Number(w.Text59[i]->Text() + ' ' + w.Text60[i]->Text() + ' ' + w.Text61[i]->Text())) << i;
    }
}

TEST_F(Failed_Step, TopSpeedHPBeyondEveryFigureIsEmpty) {
    Form13& w = Open_Window<Form13>("ACCELERATION");
    w.Command17->Press();
    EXPECT_FALSE(w.Text82->Text().isEmpty());
    w.Text67->Set_Text(Digits_309());
    w.Command17->Press();
    Expect_Readable(QStringLiteral("dyno correction of 309 digits: "));
    // Refused as a whole: not even the track horsepower, which needs no
    // correction, stands beside its message.
    EXPECT_EQ(w.Text81->Text(), "");
    EXPECT_EQ(w.Text82->Text(), "");
}

// ------------------------------------------------------------ a valve of size 0

class Valve_Of_Size_Zero : public window_presses::Window_Presses {
protected:
    Form4& Open_Bench() {
        Open("AIRFUEL", &Window<Form4>);
        return rt::the<Form4>();
    }
    static QStringList Lines() { return Shared.Report_Text.split(QStringLiteral("\r\n")); }
    static QString Line_With(const QString& start) {
        for (const QString& l : Lines())
            if (l.startsWith(start)) return l;
        return QStringLiteral("(no line)");
    }
};

TEST_F(Valve_Of_Size_Zero, TextReportHasNoThroatNoSeatAndNoNegativeFigure) {
    Form4& w = Open_Bench();
    // Emptied at the window's opening (the program holds no size until a button
    // reads the box), then 0.
    for (const char* size : {"", "0"}) {
        Restore();
        w.Text42->Set_Text(QString::fromLatin1(size));
        w.Command51->Press();
        const QString what = QStringLiteral("Intake Valve Size \"%1\": ").arg(size);
        std::set<QString> faults;
        Check_Press(w, what, faults);
        EXPECT_TRUE(faults.empty()) << Fault_List(faults).toStdString();
        // A valve of 0 (the size held when the box holds none) has no throat area
        // and no seat.
        const QString throat = Line_With(QStringLiteral("Throat CSA ("));
        const QString seat = Line_With(QStringLiteral("Intake Seat Minor Diameter = "));
        EXPECT_EQ(w.Intake_Valve_Dia, 0) << what.toStdString();
        EXPECT_TRUE(throat.contains(QStringLiteral(") Intake =  sq in"))) << what.toStdString() << throat.toStdString();
        EXPECT_TRUE(seat.startsWith(QStringLiteral("Intake Seat Minor Diameter =  "))) << seat.toStdString();
        EXPECT_FALSE(throat.contains(QStringLiteral("Intake = -"))) << throat.toStdString();
        // The rows of the intake's first block: lift, flow and the velocities and
        // coefficients from them; none is negative.
        bool in_intake = false;
        int rows = 0;
        for (const QString& l : Lines()) {
            if (l.startsWith(QStringLiteral("     Intake        ------ Curtain"))) in_intake = true;
            else if (l.startsWith(QStringLiteral("Avg")) || l.startsWith(QStringLiteral("     Exhaust"))) in_intake = false;
            else if (in_intake && !l.startsWith(QStringLiteral(" Lift")) && !l.trimmed().isEmpty()) {
                ++rows;
                EXPECT_FALSE(l.contains(QLatin1Char('-'))) << what.toStdString() << l.toStdString();
            }
        }
        EXPECT_GT(rows, 0) << what.toStdString();
    }
}

TEST_F(Valve_Of_Size_Zero, TextReport2HasNoThroatAndNoNegativeVelocity) {
    Form4& w = Open_Bench();
    w.Text42->Set_Text(QStringLiteral("0"));
    w.Command95->Press();
    std::set<QString> faults;
    Check_Press(w, QString(), faults);
    EXPECT_TRUE(faults.empty()) << Fault_List(faults).toStdString();
    EXPECT_TRUE(Line_With(QStringLiteral("Throat CSA (")).endsWith(QStringLiteral(") Intake =  sq in")))
        << Line_With(QStringLiteral("Throat CSA (")).toStdString();
    int rows = 0;
    for (const QString& l : Lines()) {
        bool whole = false;
        const int rpm = l.left(6).trimmed().toInt(&whole);
        if (!whole || rpm < 1000) continue;
        ++rows;
        EXPECT_FALSE(l.contains(QLatin1Char('-'))) << l.toStdString();
    }
    EXPECT_EQ(rows, 35);
    // The valve back at 2.02: its throat and figures again.
    w.Text42->Set_Text(QStringLiteral("2.02"));
    w.Command95->Press();
    EXPECT_TRUE(Line_With(QStringLiteral("Throat CSA (")).contains(QStringLiteral("Intake = 2.")))
        << Line_With(QStringLiteral("Throat CSA (")).toStdString();
}

}  // namespace reports_readable
}  // namespace

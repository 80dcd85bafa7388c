// Keys of the graph options (";   User Selected Graph Options") and of the main
// window's switches at the end of the GUI options. The reader hands most values to
// the same handlers that the options panel's buttons run, so a read changes the
// graphs at once. These keys belong to the reader's second error group.
#include <QLatin1String>
#include <QString>
#include <QStringLiteral>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "grapher/graph_options.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "paramfile/key_builders.h"
#include "runtime/dialogs.h"

namespace pf {

// The options panel lives on the main window, which stands from start-up to exit.
// Without it there are no options to read or write: loading it here would run the
// start-up again and reset every value read so far.
Main& Main_Window() {
    Main* m = rt::Find_Loaded<Main>();
    if (!m) rt::Raise(rt::Err_Invalid_Call);
    return *m;
}

namespace {


Graph_Options& Panel() {
    Main_Window();
    Graph_Options* o = Find_Graph_Options();
    if (!o) rt::Raise(rt::Err_Invalid_Call);
    return *o;
}

rt::PictureBox& Plot() { return *rt::the<Form8>().Picture1; }

int16_t Number16(const Read_Line& l) { return rt::CInt(l.Number()); }
int32_t Number32(const Read_Line& l) { return rt::CLng(l.Number()); }

// A colour arrives as the decimal text of its packed value, through Color_Pick;
// a text that is no colour Long leaves Color_Pick as it was.
int32_t Colour_Of(const Read_Line& l) { return rt::CLng(rt::CDbl(l.Value_From(2))); }
int32_t Colour_Pick(const Read_Line& l) {
    const int32_t c = Colour_Of(l);
    Shared.Color_Pick = l.Value_From(2);
    return c;
}

// The checks of the check pass: each raises where its key's read would, and sets nothing.
using Line_Check = void (*)(const Read_Line&);
void Check_Panel(const Read_Line&) { Panel(); }
void Check_16(const Read_Line& l) {
    Panel();
    Number16(l);
}
void Check_32(const Read_Line& l) {
    Panel();
    Number32(l);
}
void Check_Number(const Read_Line& l) {
    Panel();
    l.Number();
}
void Check_Colour(const Read_Line& l) {
    Panel();
    Colour_Of(l);
}

Key Make(const QString& name, Kind kind, Writer w, Reader r, int value_start = 1) {
    Key k;
    k.Name = name;
    k.What = kind;
    k.Value_Start = value_start;
    k.Write = std::move(w);
    k.Read = std::move(r.Read);
    k.Check = std::move(r.Check);
    return k;
}

Key Yes_No(const QString& name, bool (*is_on)(), void (*set)(bool yes), Kind kind = Kind::Switch) {
    return Make(
        name, kind, [is_on](Line_Writer& w, const Key& k) { w.Write_Switch(k.Name, is_on()); },
        Reader([set](Read_Line& l) { set(l.Yes()); }, [](Read_Line& l) { Check_Panel(l); }), 2);
}

Key Whole(const QString& name, double (*get)(), void (*set)(const Read_Line&), Line_Check check,
          Kind kind = Kind::Whole) {
    return Make(
        name, kind, [get](Line_Writer& w, const Key& k) { w.WriteITZZ(k.Name, get()); },
        Reader([set](Read_Line& l) { set(l); }, [check](Read_Line& l) { check(l); }));
}

// An option group of the panel or of the main window: the selected element's number.
template <size_t N>
Key Group(const QString& name, std::array<rt::OptionButton*, N>& (*group)(), int (*element)(const Read_Line&)) {
    // The element the line selects; raises when the group has no such element.
    auto button = [group, element](const Read_Line& l) {
        const int e = element(l);
        auto& g = group();
        if (e < 0 || e >= int(N) || !g[size_t(e)]) rt::Raise(rt::Err_Subscript);
        return g[size_t(e)];
    };
    Key k = Make(
        name, Kind::Option,
        [group](Line_Writer& w, const Key& key) {
            auto& g = group();
            for (size_t i = 0; i < N; ++i)
                if (g[i] && g[i]->Value()) {
                    w.WriteITZZ(key.Name, double(i));
                    return;
                }
        },
        Reader([button](Read_Line& l) { button(l)->Set_Value(true); }, [button](Read_Line& l) { button(l); }));
    k.Option_Count = int(N);
    return k;
}

int Element_Number(const Read_Line& l) { return Number16(l); }

// "caption top": "yes" selects the top, "no" the bottom, a number its element.
int Caption_Top_Element(const Read_Line& l) {
    if (l.Yes()) return 0;
    if (l.Value_From(2).startsWith(QStringLiteral("no"))) return 2;
    return Number16(l);
}

// A box of the panel set from a whole number, then its "E N T E R" button.
void Custom_Size(rt::TextBox* Graph_Options::*box, bool only_when_changed, void (*enter)(Graph_Options&),
                 const Read_Line& l) {
    Graph_Options& o = Panel();
    const double n = l.Number();
    if (only_when_changed) {
        double now = 0;
        if (rt::Try([&] { now = Num((o.*box)->Text()); }) && now == n) return;
    }
    (o.*box)->Set_Text(Fmt_F0(n));
    enter(o);
}

// The figure a read gives a custom size or count box for a line's number: the box
// takes it as a whole number (Custom_Size) and its "E N T E R" corrects it.
std::optional<double> Box_Takes(double n) {
    double v = 0;
    if (!rt::Try([&] { v = Num(Fmt_F0(n)); })) return std::nullopt;
    return v;
}
// What the file says of the size and count boxes: the figures a read of it gives
// them, whatever they hold now (a width of 0, typed and not entered, reads back as
// 4 and is written as 4). A read of those figures changes none of them.
Graph_Size_Figures Size_Written() {
    return Corrected_Graph_Size(Box_Takes(Box_Number(Panel().Text6)), Box_Takes(Box_Number(Panel().Text7)));
}
// The grid counts the graph takes: what its "E N T E R" took (a count typed and
// not entered is none of the program's).
double Count_Written(int16_t Shared_Values::*count) { return Clamp_Grid_Count(Shared.*count); }

// "E N T E R" of the custom graph size: the size is taken at once, and the
// grapher takes that size when it loads.
void Enter_Graph_Size(Graph_Options& o) {
    o.Take_Custom_Size();
    const double w = o.Custom_Graph_W() * 100, h = o.Custom_Graph_H();
    Set_Control([] { rt::Reach<Form8>(); }, [w, h] { Panel().Size_Grapher(w, h); }, true);
}
void Enter_Grid_Count(Graph_Options& o) { o.Command3_Click(); }

const Section_Registrar graph_options_section(Place::Graph_Options, [] {
    return std::vector<Key>{
        Yes_No(
            "Graph Heads", [] { return Shared.Graph_Heads == 1; },
            [](bool yes) {
                Graph_Options& o = Panel();
                Shared.Graph_Heads = yes ? 1 : 0;
                o.Graph_Head->Set_Caption(yes ? QStringLiteral("Graph Heads -- Is ON")
                                              : QStringLiteral("Graph Heads -- Is OFF"));
            }),
        // The file keeps only the switch: a logo switched on is asked for again.
        Yes_No(
            "Graph Logo", [] { return Shared.Logo_Loaded == 1; },
            [](bool yes) {
                Graph_Options& o = Panel();
                if (yes) {
                    Shared.Logo_Loaded = 0;
                    rt::MsgBox(QStringLiteral("The Next Prompt is so that you can Select your Logo"), rt::vbInformation,
                               Shared.App_Title);
                } else {
                    Shared.Logo_Loaded = 1;
                }
                o.Graph_Logo_Click();
            },
            Kind::Other),
        Yes_No(
            "Move Grid Lines", [] { return Panel().Move_Grid_Lines == 1; },
            [](bool yes) {
                Graph_Options& o = Panel();
                o.Move_Grid_Lines = yes ? 0 : 1;
                o.Graph_Move_Grid_Click();  // flips it and shows or hides the lines
            }),
        Yes_No(
            "Graph Line Color", [] { return Shared.Select_Line_Colors == 1; },
            [](bool yes) {
                Graph_Options& o = Panel();
                Shared.Select_Line_Colors = yes ? 0 : 1;
                o.Graph_Line_Color_Click();
            }),
        Whole(
            "Grid Switch", [] { return double(Shared.Grid_Switch); },
            [](const Read_Line& l) { Shared.Grid_Switch = Number16(l); }, &Check_16),
        Yes_No(
            "Large Lines", [] { return Panel().Check1->Value() == 1; },
            [](bool yes) { Panel().Check1->Set_Value(yes ? 1 : 0); }),
        Group<3>(
            "Caption Top", []() -> std::array<rt::OptionButton*, 3>& { return Panel().Option1; }, &Caption_Top_Element),
        Group<3>(
            "Caption Side", []() -> std::array<rt::OptionButton*, 3>& { return Panel().Option2; }, &Element_Number),
        Group<8>(
            "Graph Font Size", []() -> std::array<rt::OptionButton*, 8>& { return Panel().Option3; }, &Element_Number),
        Group<3>(
            "Company Name Location", []() -> std::array<rt::OptionButton*, 3>& { return Main_Window().Option4; },
            &Element_Number),
        Yes_No(
            "Semi Grid Cross Lines", [] { return Panel().Check3->Value() == 1; },
            [](bool yes) { Panel().Check3->Set_Value(yes ? 1 : 0); }),
        Yes_No(
            "Semi Grid Box Lines", [] { return Panel().Check4->Value() == 1; },
            [](bool yes) { Panel().Check4->Set_Value(yes ? 1 : 0); }),
        Whole(
            "Grid Color", [] { return double(Shared.Grid_RGB); },
            [](const Read_Line& l) { Shared.Grid_RGB = Number32(l); }, &Check_32),
        Whole(
            "Solid Switch", [] { return double(Shared.Solid_Switch); },
            [](const Read_Line& l) { Shared.Solid_Switch = Number16(l); }, &Check_16),
        Whole(
            "Graph Line Width", [] { return double(Plot().DrawWidth); },
            [](const Read_Line& l) {
                const int16_t n = Number16(l);
                Set_Control([] { rt::Reach<Form8>(); }, [n] { Plot().DrawWidth = n; });
                Panel().Text8->Set_Text(QString::number(n));
            },
            &Check_16),
        Whole(
            "Graph Font Color", [] { return double(rt::Pack_Color(Plot().ForeColor)); },
            [](const Read_Line& l) {
                const int32_t c = Colour_Pick(l);
                Set_Control([] { rt::Reach<Form8>(); }, [c] { Plot().ForeColor = rt::Unpack_RGB(c); });
            },
            &Check_Colour),
        Whole(
            "Graph BackGround Color", [] { return double(rt::Pack_Color(Plot().BackColor)); },
            [](const Read_Line& l) {
                const int32_t c = Colour_Pick(l);
                Set_Control([] { rt::Reach<Form8>(); }, [c] {
                    rt::PictureBox& pic = Plot();
                    if (c == rt::Pack_Color(pic.BackColor)) return;  // a new background clears the graph
                    pic.BackColor = rt::Unpack_RGB(c);
                    pic.Cls();
                });
            },
            &Check_Colour),
        Comment_Line(QStringLiteral(";   The following 2 parameters must be in THIS Order")),
        Whole(
            "Custom Graph Width", [] { return Size_Written().Width; },
            [](const Read_Line& l) { Custom_Size(&Graph_Options::Text6, true, &Enter_Graph_Size, l); },
            &Check_Number, Kind::Other),
        Whole(
            "Custom Graph Height", [] { return Size_Written().Height; },
            [](const Read_Line& l) { Custom_Size(&Graph_Options::Text7, true, &Enter_Graph_Size, l); },
            &Check_Number, Kind::Other),
        Whole(
            "Custom Grid Line Count x", [] { return Count_Written(&Shared_Values::Grid_Lines_X); },
            [](const Read_Line& l) { Custom_Size(&Graph_Options::Text3, false, &Enter_Grid_Count, l); },
            &Check_Number, Kind::Other),
        Whole(
            "Custom Grid Line Count y", [] { return Count_Written(&Shared_Values::Grid_Lines_Y); },
            [](const Read_Line& l) { Custom_Size(&Graph_Options::Text2, false, &Enter_Grid_Count, l); },
            &Check_Number, Kind::Other),
        Whole(
            "Draw Line Color", [] { return double(Shared.Draw_Line_Color); },
            [](const Read_Line& l) { Shared.Draw_Line_Color = Number32(l); }, &Check_32),
        Whole(
            "Draw Line Width", [] { return double(Shared.Draw_Line_Width); },
            [](const Read_Line& l) {
                Shared.Draw_Line_Width = Number16(l);
                Panel().Text1->Set_Text(QString::number(Shared.Draw_Line_Width));
            },
            &Check_16),
        Yes_No(
            "Draw Switch", [] { return rt::the<Form8>().Check1->Value() == 1; },
            [](bool yes) {
                Set_Control([] { rt::Reach<Form8>(); }, [yes] { rt::the<Form8>().Check1->Set_Value(yes ? 1 : 0); },
                            true);
            }),
        // Accepted when read, never written; nothing else uses them.
        Make("Grid Color R", Kind::Other, {},
             Reader([](Read_Line& l) { Shared.Grid_Color_R = Number16(l); }, [](Read_Line& l) { Number16(l); })),
        Make("Grid Color G", Kind::Other, {},
             Reader([](Read_Line& l) { Shared.Grid_Color_G = Number16(l); }, [](Read_Line& l) { Number16(l); })),
        Make("Grid Color B", Kind::Other, {},
             Reader([](Read_Line& l) { Shared.Grid_Color_B = Number16(l); }, [](Read_Line& l) { Number16(l); })),
    };
});

// The main window's own switches close the GUI options: this is the place's main
// table, and the appearance keys of the windows register before it (a negative order).
const Section_Registrar gui_options_section(Place::GUI_Options, [] {
    return std::vector<Key>{
        Make(
            "Metric Mode", Kind::Other,
            [](Line_Writer& w, const Key& k) {
                w.Count(1);  // counted once more, with no line of its own
                // The program's unit switch; the values of the file are in US units whatever it says.
                w.Write_Line(k.Name, Shared.Metric_Flag == 1 ? QStringLiteral("ON") : QStringLiteral("OFF"));
            },
            // The reader switches the program after the whole file is in.
            [](Read_Line& l) { l.Context.Metric_Mode = l.Value_From(2).left(3) != QLatin1String("off"); },
            2),
        Make(
            "Print Heads", Kind::Other,
            [](Line_Writer& w, const Key& k) {
                w.Write_Line(k.Name, Shared.Print_Heads != 0 ? QStringLiteral("ON") : QStringLiteral("OFF"));
            },
            [](Read_Line& l) { Main_Window().Set_Print_Heads(l.Value_From(2).left(3) != QLatin1String("off")); },
            2),
    };
});

}  // namespace
}  // namespace pf

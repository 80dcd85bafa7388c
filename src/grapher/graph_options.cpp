/*
 * Builds the panel of graph options and turns its clicks into drawing settings. The constructor
 * lays out the controls and wires each button to a handler; the handlers write to Shared, to the
 * grapher's Form8 or to both, and Shared is where the drawing reads its settings. Number boxes are
 * corrected first and read afterwards, so a handler works on the figure the user sees. Colour
 * handlers clear Shared.Color_Pick, call Get_Color and treat an empty result as a cancel. A single
 * current panel is remembered, so other code can ask for it or for the state of the moveable
 * lines.
 */
#include "grapher/graph_options.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringLiteral>
#include <QVBoxLayout>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "common/input_box.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "grapher/grapher_window.h"
#include "grapher/picture_files.h"
#include "grapher/plotting.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/form.h"

namespace {

// The QPointer turns null by itself when the panel is destroyed along with its container, so
// Find_Graph_Options then returns nullptr and not a dangling pointer. A static inside the function
// is set up on first use, whatever the start-up order of other globals.
QPointer<Graph_Options>& Current() {
    static QPointer<Graph_Options> current;
    return current;
}

rt::PictureBox& Plot() { return *rt::the<Form8>().Picture1; }

// A check on a box's number as the handlers run it with errors ignored: a box that
// holds no number fails the check, so its correction is applied.
bool Needs_Correction(const rt::TextBox* box, const std::function<bool(double)>& wrong) {
    // Only the conversion and the test sit inside the try. The answer is true both for a number
    // that fails the rule and for text that makes Num throw, so callers need one branch for "0"
    // and for an empty box alike.
    try {
        return wrong(Num(box->Text()));
    } catch (const std::exception&) {
        return true;
    }
}

// The cast drops the fraction and keeps the text in plain digits: 64.0 gives "64" and 32.9 would
// give "32".
QString Whole(double v) { return QString::number(static_cast<long long>(v)); }

// A grapher that is not loaded yet shows its markers as the switch stands when
// it loads (Markers_Shown).
void Set_Markers_Visible(bool visible) {
    // Looks the grapher up without asking for it to be loaded, so switching the markers does not
    // depend on an open grapher.
    Form8* f = rt::Find_Loaded<Form8>();
    if (!f) return;
    for (auto* p : f->Picture3) p->setVisible(visible);
    for (auto* p : f->Picture5) p->setVisible(visible);
}

// Gives the position of the first checked button, or -1 when none is checked, which is the value
// of Caption_None. Null entries are skipped, so an array that is only partly filled can be passed.
int Checked_Index(const auto& options) {
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i] && options[i]->Value()) return int(i);
    return -1;
}

}  // namespace

// ------------------------------------------------------------ the colour choice

void Get_Color() {
    // Being static, the last colour chosen outlives the call and is shared by all the colour
    // buttons: the dialog opens on it whichever button was pressed, and on white the first time. A
    // cancel leaves it unchanged.
    static QColor last = Qt::white;
    if (std::optional<QColor> c = rt::Color_Dialog(last)) {
        last = *c;
        Shared.Color_Pick = QString::number(rt::Pack_Color(*c));
    } else {
        rt::MsgBox(QStringLiteral("No Color Selected"), rt::vbExclamation, Shared.App_Title);
    }
}

// ------------------------------------------------------------ the panel

Graph_Options* Build_Graph_Options(QWidget* container) {
    // The panel is a QObject child of the container, so the container owns it and callers must not
    // keep the pointer longer than that. A second call makes its new panel the current one.
    auto* o = new Graph_Options(container);
    Current() = o;
    return o;
}

Graph_Options* Find_Graph_Options() { return Current().data(); }

bool Markers_Shown() {
    const Graph_Options* o = Find_Graph_Options();
    // With no panel built the answer is false, so a grapher can ask at any time.
    return o && o->Move_Grid_Lines == 1;
}

// Returns a reference, so the handlers assign through it as well as read it. The store pointer is
// looked at on every call, so a host may set it after construction; from then on the panel's own
// value is no longer used.
double& Graph_Options::Custom_Graph_W() { return Graph_W_Store ? *Graph_W_Store : own_graph_w_; }

double& Graph_Options::Custom_Graph_H() { return Graph_H_Store ? *Graph_H_Store : own_graph_h_; }

Graph_Options::Graph_Options(QWidget* container) : QObject(container) {
    setObjectName("Graph_Options");
    auto* layout = container->layout();
    // A container that already has a layout keeps it and the panel is added to it; a widget can
    // hold only one layout.
    if (!layout) layout = new QVBoxLayout(container);

    Frame11 = new rt::Frame("Frame11", "Graphic Options", container);
    auto* columns = new QHBoxLayout(Frame11);
    columns->setContentsMargins(6, 6, 6, 6);
    // Three columns, each stacking its own controls from the top.
    auto column = [&](QWidget*& host) {
        host = new QWidget(Frame11);
        auto* g = new QGridLayout(host);
        g->setContentsMargins(0, 0, 0, 0);
        g->setVerticalSpacing(2);
        columns->addWidget(host, 0, Qt::AlignTop);
        return rt::Grid_Builder(host, g);
    };
    QWidget *first = nullptr, *second = nullptr, *third = nullptr;
    // The builder variable is reused for all three columns: each later assignment sends the
    // following frames and buttons to the next column, so the order of these blocks decides where
    // a control lands.
    rt::Grid_Builder panel = column(first);
    layout->addWidget(Frame11);
    Label77 = new rt::Label("Label77", QString(), container);
    Label77->setWordWrap(true);
    layout->addWidget(Label77);

    // ---- first column: grid style and colours
    auto style = panel.frame("Frame_Grid_Style", "Grid Style", &Frame_Grid_Style);
    NoGrid = style.button("NoGrid", "No Grid", QString(), [this] { NoGrid_Click(); });
    SolidGrid = style.button("SolidGrid", "Solid Line", QString(), [this] { SolidGrid_Click(); });
    DashGrid = style.button("DashGrid", "Dash Line", QString(), [this] { DashGrid_Click(); });
    SemiGrid = style.button("SemiGrid", "Semi Grid", QString(), [this] { SemiGrid_Click(); });
    Check1 = style.check("Check1", "Large Lines");
    Check3 = style.check("Check3", "Semi Grid Cross Lines");
    Check4 = style.check("Check4", "Semi Grid Box Lines");
    Grid_Color = panel.button("Grid_Color", "Select Grid Line Color", QString(), [this] { Grid_Color_Click(); });
    BGColor = panel.button("BGColor", "Select Graph BackGround Color", QString(), [this] { BGColor_Click(); });
    FontColor = panel.button("FontColor", "Select Graph Font Color", QString(), [this] { FontColor_Click(); });
    DrawLn = panel.button("DrawLn", "Select Draw Line Color", QString(), [this] { DrawLn_Click(); });
    Graph_Head = panel.button("Graph_Head", "Graph Heads -- Is OFF", QString(), [this] { Graph_Head_Click(); });
    Graph_Logo = panel.button("Graph_Logo", "Graph Logo -- Is OFF", QString(), [this] { Graph_Logo_Click(); });
    Graph_Move_Grid = panel.button("Graph_Move_Grid", "Moveable Grid Lines -- Is OFF", QString(),
                                   [this] { Graph_Move_Grid_Click(); });
    Graph_Line_Color = panel.button("Graph_Line_Color", "Select Graph Line Colors -- Is OFF", QString(),
                                    [this] { Graph_Line_Color_Click(); });

    // ---- second column: caption places, font size and widths
    panel = column(second);
    auto places = panel.frame("Frame6", QString(), &Frame6);
    auto x_places = places.frame("Frame_X_Caption", "X Caption", &Frame_X_Caption);
    const char* const x_names[3] = {"Top", "Center", "Bottom"};
    for (int i = 0; i < 3; ++i) {
        Option1[size_t(i)] = x_places.option("Option1", x_names[i]);
        // The index equals the position in the array, and that position is also the number that
        // Checked_Index stores in Shared, so names, indexes and the Caption_Place values must stay
        // in the same order.
        rt::Set_Index(Option1[size_t(i)], i);
    }
    auto y_places = places.frame("Frame_Y_Caption", "Y Caption", &Frame_Y_Caption);
    const char* const y_names[3] = {"Left", "Center", "Right"};
    for (int i = 0; i < 3; ++i) {
        Option2[size_t(i)] = y_places.option("Option2", y_names[i]);
        rt::Set_Index(Option2[size_t(i)], i);
    }
    // Bottom and Right are the starting places. They are checked before any signal is connected,
    // so the shared values get them from the first update inside keep_place.
    Option1[2]->setChecked(true);
    Option2[2]->setChecked(true);
    // The drawing reads the boxes' values from the shared values: keep them in step.
    auto keep_check = [](rt::CheckBox* box, int16_t Shared_Values::*value) {
        // The pointer to member lets one lambda serve three different shared fields. The value is
        // stored as 0 or 1, once on every change and once straight away, since connecting alone
        // would leave Shared without the box's starting state.
        connect(box, &QCheckBox::stateChanged, box, [box, value] { Shared.*value = int16_t(box->Value() != 0); });
        Shared.*value = int16_t(box->Value() != 0);
    };
    keep_check(Check1, &Shared_Values::Large_Lines);
    keep_check(Check3, &Shared_Values::Semi_Grid_Cross);
    keep_check(Check4, &Shared_Values::Semi_Grid_Box);
    auto keep_place = [this](auto& options, int16_t Shared_Values::*value) {
        // Reads the whole group again on each toggle instead of trusting the button that sent it.
        // One choice toggles two buttons, the old and the new, and the last call sees the settled
        // group.
        auto update = [&options, value] { Shared.*value = int16_t(Checked_Index(options)); };
        for (rt::OptionButton* b : options) connect(b, &QAbstractButton::toggled, this, update);
        update();
    };
    keep_place(Option1, &Shared_Values::X_Caption_Place);
    keep_place(Option2, &Shared_Values::Y_Caption_Place);

    auto font = panel.frame("Frame_Font_Size", "Font Size", &Frame_Font_Size);
    const char* const font_names[8] = {"100%", "75%", "50%", "25%", "8 Pt", "10 Pt", "12 Pt", "14 Pt"};
    for (int i = 0; i < 8; ++i) {
        Option3[size_t(i)] = font.option("Option3", font_names[i]);
        rt::Set_Index(Option3[size_t(i)], i);
    }
    Option3[0]->setChecked(true);

    auto width = panel.frame("Frame_Line_Width", "Line Width", &Frame_Line_Width);
    Text8 = width.box("Text8", "1");
    Command4 = width.button("Command4", "E N T E R", QString(), [this] { Command4_Click(); });
    auto draw_width = panel.frame("Frame_Draw_Line_W", "Draw Line W", &Frame_Draw_Line_W);
    Text1 = draw_width.box("Text1", "1");
    Command1 = draw_width.button("Command1", "E N T E R", QString(), [this] { Command1_Click(); });

    // ---- third column: custom graph size and grid line count
    panel = column(third);
    auto size = panel.frame("Frame_Custom_Size", "Custom Graph Size", &Frame_Custom_Size);
    Text6 = size.box("Label_Text6", "Width / 100", "Text6", "6");
    Text7 = size.box("Label_Text7", "Height / 100", "Text7", "6");
    Command5 = size.button("Command5", "E N T E R", QString(), [this] { Command5_Click(); });
    auto count = panel.frame("Frame_Grid_Count", "Custom Grid Line Count", &Frame_Grid_Count);
    Text3 = count.box("Label_Text3", "X Axis", "Text3", "10");
    Text2 = count.box("Label_Text2", "Y Axis", "Text2", "10");
    Command3 = count.button("Command3", "E N T E R", QString(), [this] { Command3_Click(); });
    Command2 = panel.button("Command2", "Done Graph Options", QString(), [this] { Command2_Click(); });

    // The ENTER handlers check the numbers again themselves, so text put into a box by code is
    // corrected too.
    for (rt::TextBox* b : {Text8, Text1, Text6, Text7, Text3, Text2})
        Wire_Input(b, Key_Filter::Digits, Leave_Check::Not_Zero);

    // ---- descriptions under the mouse
    auto fixed = [this](QWidget* w, const char* text) { Describe(w, [t = QString::fromLatin1(text)] { return t; }); };
    fixed(BGColor, "Select the Back Ground Color for the Graph");
    fixed(FontColor, "Select the Font Color for the Graph Captions");
    fixed(Command2, "Close the Graphic Options Selection Screen.");
    for (auto* w : Option1)
        fixed(w, "Lets User Select if the \"X\" Caption is Displayed at The Top, Center, or Bottom of the Graph.");
    for (auto* w : Option2)
        fixed(w, "Lets User Select if the \"Y\" Caption is Displayed at The Left, Center, or Right of the Graph.");
    for (auto* w : Option3)
        fixed(w, "The Operating System controls what the min Font Size can be set to. This lets the User Select 100% "
                 "75% or 50% of the Program calculated Font Size. This must be done before selecting Custom Graph "
                 "Size. This is helpful when using a large number of Grind Lines.");
    fixed(Grid_Color, "Lets the user select what color to use for the Grid Lines.");
    fixed(NoGrid, "No Grid Lines will be shown on the Graph");
    fixed(SolidGrid, "A Solid Grid Lines will be shown on the Graph");
    fixed(DashGrid, "A Dashed Grid Lines will be shown on the Graph");
    fixed(SemiGrid, "Produces a Grid around the Graph and a Grid in the Middle of the Graph");
    fixed(Check1, "When Checked this Produces a Grid Line Size based on the Graph Size");
    fixed(Check3, "When Checked this Produces a Grid line in the Middle of the Graph");
    fixed(Check4, "When Checked this Produces a Grid Line / Box around the Graph");
    fixed(DrawLn, "Lets the User select the color to be used when using the Draw a Line on the Graph feature is used.");
    fixed(Graph_Head, "When toggled 'ON' the X and Y Axis heads will be displayed on the Graph.");
    fixed(Graph_Logo, "When toggled 'ON' this will let the User Load/Import their Logo and position/Drag the Logo "
                      "anywhere on the Graph they want.");
    fixed(Graph_Move_Grid,
          "When toggled 'ON' this will Display the Moveable Grid Lines any Graph. Move the Mouse to any of the lines. "
          "When the Mouse Pointer changes shape, click the right Mouse Button to change that line's color or the left "
          "button to drag the line to where on the Graph you want it.");
    fixed(Graph_Line_Color, "When toggled 'ON' this will let the User select what color to use on the Graph whenever "
                            "the 'Graph Plus' buttom is used");
    // This text is put together each time it is shown, so it names the width in force at that
    // moment and whatever is typed in the box.
    Describe(Command4, [this] {
        return QStringLiteral("Click Enter Button to Confirm Changing the Graphed Line Width from ") +
               Fmt_F0(Plot().DrawWidth) + QStringLiteral(" to ") + Text8->Text();
    });
    Describe(Command1, [this] {
        return QStringLiteral("Click Enter Button to Confirm Changing the Draw Line Width from ") +
               Fmt_F0(Shared.Draw_Line_Width) + QStringLiteral(" to ") + Text1->Text();
    });
    // The two figures are kept in different units: the width already is in hundreds of pixels,
    // while the height is in pixels and is divided by 100 here. A stored height of 600 is shown as
    // 6, the scale of Text7.
    Describe(Command5, [this] {
        return QStringLiteral("Click Enter Button to Confirm Changing the Graph Size Width from ") +
               Fmt_F0(Custom_Graph_W()) + QStringLiteral(" to ") + Text6->Text() +
               QStringLiteral(" and the Height from ") + Fmt_F0(Custom_Graph_H() / 100) + QStringLiteral(" to ") +
               Text7->Text() + Shared.CR_LF +
               QStringLiteral("Valid Values 4 to 64 -- Max Size of Graph is Width times Height = 1600");
    });
    Describe(Command3, [this] {
        return QStringLiteral("Click Enter Button to Confirm Changing the X-Axis Grid Line Count from ") +
               Fmt_F0(Shared.Grid_Lines_X) + QStringLiteral(" to ") + Text3->Text() +
               QStringLiteral(" and the Y-Axis Grid Line Count from ") + Fmt_F0(Shared.Grid_Lines_Y) +
               QStringLiteral(" to ") + Text2->Text() + Shared.CR_LF + QStringLiteral("Valid Values 2 to 400");
    });
    // The frames get an empty description, so moving from a control onto the frame around it
    // clears the old text from Label77.
    for (rt::Frame* f : {Frame11, Frame_Custom_Size, Frame_Draw_Line_W, Frame_Grid_Style, Frame_Grid_Count, Frame6})
        Describe(f, [] { return QString(); });

    Frame11->hide();
    Label77->hide();
}

void Graph_Options::Describe(QWidget* control, std::function<QString()> text) {
    // Describing a control twice replaces its text. Mouse tracking is needed because a widget
    // otherwise gets move events only while a button is held down, and the event filter brings
    // those events to this object.
    descriptions_[control] = std::move(text);
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

void Graph_Options::Show_Description(QObject* control) {
    // Controls that were never described are ignored and the label keeps its text. The function is
    // called here, inside the guard, because building the text may read other objects.
    auto it = descriptions_.find(control);
    if (it != descriptions_.end()) rt::Guard([&] { Label77->Set_Caption(it->second()); });
}

bool Graph_Options::eventFilter(QObject* watched, QEvent* event) {
    // Reacting to moves as well as to entering refreshes a computed text while the mouse stays on
    // the control. The event is passed to the base class, which does not consume it, so the
    // control still handles it as usual.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) Show_Description(watched);
    return QObject::eventFilter(watched, event);
}

// ------------------------------------------------------------ panel

void Graph_Options::Graph_Click() {
    // The parent is the container given at construction. It has to be shown too, because
    // Command2_Click hides it and a child stays invisible inside a hidden parent.
    if (QWidget* c = qobject_cast<QWidget*>(parent())) c->show();
    Frame11->show();
    Label77->show();
}

void Graph_Options::Command2_Click() {
    Frame11->hide();
    Label77->hide();
    if (QWidget* c = qobject_cast<QWidget*>(parent())) c->hide();
}

// ------------------------------------------------------------ grid style

void Graph_Options::NoGrid_Click() {
    // Grid_Switch is 0 for no grid, 1 for the full grid and 2 for the semi grid. Solid_Switch
    // tells solid (1) from dashed (0) and is left alone here and in SemiGrid_Click, so the last
    // line style survives. Each style handler clears the plot as it changes the setting.
    Plot().Cls();
    Shared.Grid_Switch = 0;
}

void Graph_Options::SolidGrid_Click() {
    Plot().Cls();
    Shared.Grid_Switch = 1;
    Shared.Solid_Switch = 1;
}

void Graph_Options::DashGrid_Click() {
    Plot().Cls();
    Shared.Grid_Switch = 1;
    Shared.Solid_Switch = 0;
}

void Graph_Options::SemiGrid_Click() {
    Plot().Cls();
    Shared.Grid_Switch = 2;
}

// ------------------------------------------------------------ colours

void Graph_Options::Grid_Color_Click() {
    // Get_Color leaves Color_Pick alone on a cancel, so it must be emptied first; otherwise the
    // colour of an earlier choice would be taken as a new one.
    Shared.Color_Pick = QString();
    Get_Color();
    if (Shared.Color_Pick.isEmpty()) return;
    rt::Try([] { Shared.Grid_RGB = rt::CLng(rt::Val(Shared.Color_Pick)); });
    Plot().Cls();
    // Choosing a colour also switches to the full grid, even from no grid or the semi grid. After
    // a cancel this line is not reached and the grid style stays.
    Shared.Grid_Switch = 1;
}

void Graph_Options::BGColor_Click() {
    rt::PictureBox& pic = Plot();
    // The plot is cleared before the dialog opens, so a cancel keeps the old background colour but
    // still loses the drawing. The second Cls follows the change of BackColor.
    pic.Cls();
    Shared.Color_Pick = QString();
    Get_Color();
    if (Shared.Color_Pick.isEmpty()) return;
    rt::Try([&] {
        pic.BackColor = rt::Unpack_RGB(rt::CLng(rt::Val(Shared.Color_Pick)));
        pic.Cls();
    });
}

void Graph_Options::FontColor_Click() {
    rt::PictureBox& pic = Plot();
    pic.Cls();
    Shared.Color_Pick = QString();
    Get_Color();
    if (Shared.Color_Pick.isEmpty()) return;
    // Unlike the background handler, this one does not clear again after the change, since the
    // plot was already emptied before the dialog.
    rt::Try([&] { pic.ForeColor = rt::Unpack_RGB(rt::CLng(rt::Val(Shared.Color_Pick))); });
}

void Graph_Options::DrawLn_Click() {
    Shared.Color_Pick = QString();
    Get_Color();
    if (Shared.Color_Pick.isEmpty()) return;
    rt::Try([] { Shared.Draw_Line_Color = rt::CLng(rt::Val(Shared.Color_Pick)); });
}

// ------------------------------------------------------------ toggles

void Graph_Options::Graph_Head_Click() {
    // The flag and the caption change together, so the button shows the state. Any value other
    // than 1 counts as off, and the next click then sets 1.
    if (Shared.Graph_Heads == 1) {
        Shared.Graph_Heads = 0;
        Graph_Head->Set_Caption("Graph Heads -- Is OFF");
    } else {
        Shared.Graph_Heads = 1;
        Graph_Head->Set_Caption("Graph Heads -- Is ON");
    }
}

void Graph_Options::Graph_Line_Color_Click() {
    if (Shared.Select_Line_Colors == 1) {
        Shared.Select_Line_Colors = 0;
        Graph_Line_Color->Set_Caption("Select Graph Line Colors -- Is OFF");
    } else {
        Shared.Select_Line_Colors = 1;
        Graph_Line_Color->Set_Caption("Select Graph Line Colors -- Is ON");
    }
}

void Graph_Options::Graph_Move_Grid_Click() {
    if (Move_Grid_Lines == 1) {
        Move_Grid_Lines = 0;
        Graph_Move_Grid->Set_Caption("Moveable Grid Lines -- Is OFF");
        // Move_Grid_Lines is set before the markers are touched. If no grapher is loaded this call
        // does nothing, and the stored flag is what Markers_Shown reports later.
        Set_Markers_Visible(false);
    } else {
        Move_Grid_Lines = 1;
        Graph_Move_Grid->Set_Caption("Moveable Grid Lines -- Is ON");
        Set_Markers_Visible(true);
    }
}

void Graph_Options::Graph_Logo_Click() {
    // With a logo on, the click only removes it and returns before the file dialog; a new picture
    // therefore takes two clicks, one to switch off and one to choose.
    if (Shared.Logo_Loaded == 1) {
        // A grapher that is not loaded yet shows no logo when it loads.
        if (Form8* g = rt::Find_Loaded<Form8>()) g->Picture2->hide();
        Graph_Logo->Set_Caption("Graph Logo -- Is OFF");
        Shared.Logo_Loaded = 0;
        return;
    }
    const std::optional<QString> path = rt::Open_File_Dialog(
        QString(), QStringLiteral("Bit Map Image Files (*.bmp)|*.bmp|All Files (*.*)|*.*"), rt::App_Path());
    // Starts out holding no picture, so a cancelled dialog and a file that gave no image both end
    // in the same null check below. The reason in Refusal is added to the message only when there
    // is one.
    Picture_Read read;
    if (path) {
        Shared.File_Name = *path;
        read = Read_Picture_File(*path);
    }
    const QImage& logo = read.Picture;
    if (logo.isNull()) {
        const QString message = QStringLiteral("No Logo File has been Seleted");
        rt::MsgBox(read.Refusal.isEmpty() ? message : message + Shared.CR_LF + Shared.CR_LF + read.Refusal,
                   rt::vbExclamation, Shared.App_Title);
        return;
    }
    Form8& f = rt::the<Form8>();
    // The picture box takes the logo's own pixel size, so the image is not scaled. raise() puts it
    // above its sibling widgets.
    f.Picture2->Set_Size(logo.width(), logo.height());
    f.Picture2->Set_Background(logo);
    f.Picture2->show();
    f.Picture2->raise();
    Graph_Logo->Set_Caption("Graph Logo -- Is ON");
    // Set only after a picture has been read and shown. The early return above leaves the flag and
    // the caption off.
    Shared.Logo_Loaded = 1;
}

// ------------------------------------------------------------ widths

void Graph_Options::Command4_Click() {
    // The box is corrected before it is read: "0" or empty text becomes "1", and the next line
    // converts the corrected text. The conversion runs before the assignment, so if it throws, the
    // old width remains.
    if (Needs_Correction(Text8, [](double v) { return v < 1; })) Text8->Set_Text("1");
    rt::Try([this] { Plot().DrawWidth = rt::CInt(Num(Text8->Text())); });
}

void Graph_Options::Command1_Click() {
    if (Needs_Correction(Text1, [](double v) { return v < 1; })) Text1->Set_Text("1");
    rt::Try([this] { Shared.Draw_Line_Width = rt::CInt(Num(Text1->Text())); });
}

// ------------------------------------------------------------ custom graph size and grid count

std::optional<double> Graph_Options::Grapher_Font_Size(double Scale_Font, int font_option) {
    std::optional<double> size;
    // Up to a factor of 1 the size is 8 times the factor and the percentage options have no
    // effect: 0.5 gives 4. Above 1 they do: a factor of 2 gives 16 at 100% and 12 at 75%.
    if (Scale_Font <= 1) size = 8 * Scale_Font;
    if (Scale_Font > 1) {
        switch (font_option) {
        case 0: size = 8 * Scale_Font; break;
        case 1: size = 8 * Scale_Font * 0.75; break;
        case 2: size = 8 * Scale_Font * 0.5; break;
        case 3: size = 8 * Scale_Font * 0.25; break;
        default: size = 8; break;
        }
    }
    // The later tests override the earlier ones, so their order matters. A factor of exactly 1.5,
    // as from a 900 by 900 plot at 96 DPI, gives 13.5 for options 0 to 4, and options 5 to 7 then
    // replace any result with 10, 12 or 14.
    if (Scale_Font == 9.0 / 6.0) size = 9 * Scale_Font;
    if (font_option == 5) size = 10;
    if (font_option == 6) size = 12;
    if (font_option == 7) size = 14;
    return size;
}

Graph_Size_Figures Corrected_Graph_Size(std::optional<double> Width, std::optional<double> Height) {
    // Each check runs on the figure the one before left: a box without a number
    // fails its first check and takes its correction.
    Graph_Size_Figures f;
    // An absent number is tested before it is dereferenced. The width is settled completely first,
    // because the height is then fitted to it.
    f.Width = !Width || *Width < 4 ? 4 : *Width;
    if (f.Width > 64) f.Width = 64;
    f.Height = !Height || *Height < 4 ? 4 : *Height;
    // Example: 50 by 40 gives floor(1600 / 40) = 40, less than 50, so the height becomes
    // floor(1600 / 50) = 32. As the width is at most 64, the reduced height is at least 25 and
    // cannot fall below 4. A narrow width can leave it too large, which the next line handles: 4
    // by 500 gives 400 and then 64.
    if (std::floor(1600 / f.Height) < f.Width) f.Height = std::floor(1600 / f.Width);
    if (f.Height > 64) f.Height = 64;
    return f;
}

double Corrected_Grid_Count(std::optional<double> Count) {
    // No number and too large a number both give 400, while 0 and negative numbers give 2.
    // Everything between passes unchanged, fractions included.
    double n = !Count || *Count > 400 ? 400 : *Count;
    if (n <= 0) n = 2;
    return n;
}

namespace {
// A box's number as the handlers read it; nothing when it holds none.
std::optional<double> Box_Figure(const rt::TextBox* box) {
    try {
        return Num(box->Text());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
// A box corrected to the figure: its text changes only when its figure does.
void Correct_Box(rt::TextBox* box, std::optional<double> before, double after) {
    // Comparing figures and not text leaves the user's own spelling alone when the value is
    // acceptable. A box without a number is rewritten in every case.
    if (!before || *before != after) box->Set_Text(Whole(after));
}
}  // namespace

void Graph_Options::Correct_Graph_Size(rt::TextBox* Width, rt::TextBox* Height) {
    // Both boxes are read before either is written, since the height's limit depends on the width.
    // With 100 and 30 typed, the width becomes 64 and the height floor(1600 / 64) = 25.
    const std::optional<double> w = Box_Figure(Width), h = Box_Figure(Height);
    const Graph_Size_Figures f = Corrected_Graph_Size(w, h);
    Correct_Box(Width, w, f.Width);
    Correct_Box(Height, h, f.Height);
}

void Graph_Options::Command5_Click() {
    Take_Custom_Size();
    // The width is multiplied here because it is stored in hundreds; the height was already turned
    // into pixels by Take_Custom_Size. Boxes of 8 and 6 give a plot of 800 by 600.
    Size_Grapher(Custom_Graph_W() * 100, Custom_Graph_H());
}

void Graph_Options::Take_Custom_Size() {
    Correct_Graph_Size(Text6, Text7);
    Set(Custom_Graph_W(), Text6);
    // The height is multiplied by 100 on its way into the store, unlike the width above. A failing
    // conversion leaves the stored height as it was.
    rt::Try([this] { Custom_Graph_H() = rt::Finite(Num(Text7->Text()) * 100); });
}

void Graph_Options::Size_Grapher(double W, double H) {
    // Scales the factors back to 96 DPI: at 120 DPI it is 0.8. An unset or zero DPI gives 1, which
    // also avoids a division by zero.
    const double f = Shared.Screen_DPI > 0 ? 96.0 / Shared.Screen_DPI : 1.0;
    Form8& grapher = rt::the<Form8>();
    grapher.Picture1->Cls();
    // The scales compare the new size with the one still held in Shared, so they must be computed
    // before Graph_Width and Graph_Height are overwritten below. Going from 600 to 900 wide at 96
    // DPI gives 1.5; applying 900 again gives 1.
    rt::Set(Shared.Scale_X, [&] { return rt::Div(W, Shared.Graph_Width) * f; });
    rt::Set(Shared.Scale_Y, [&] { return rt::Div(H, Shared.Graph_Height) * f; });
    // The font factor is measured against a fixed 600 pixels and the shorter side, not against the
    // previous size, so repeated resizing does not add up: 1200 by 900 gives 1.5 at 96 DPI.
    rt::Set(Shared.Scale_Font, [&] { return std::min(W, H) / 600 * f; });
    Shared.Graph_Width = W;
    // Pixels count from 0, so the last column of a plot 800 wide is 799; the bottom row follows
    // the same rule.
    Shared.Plot_Right_Px = rt::CInt(W - 1);
    Shared.Graph_Height = H;
    Shared.Plot_Bottom_Px = rt::CInt(H - 1);
    // Fractions are rounded up so that the widget is never smaller than the size asked for. The
    // font size comes last, as it needs the Scale_Font set above.
    grapher.Resize_Plot(int(std::ceil(W)), int(std::ceil(H)),
                        Grapher_Font_Size(Shared.Scale_Font, Checked_Index(Option3)));
}

void Graph_Options::Command3_Click() {
    for (rt::TextBox* box : {Text3, Text2}) {
        // First pass: each box gets a count within range before anything is stored, so the reads
        // below find a number in it.
        const std::optional<double> n = Box_Figure(box);
        Correct_Box(box, n, Corrected_Grid_Count(n));
    }
    // Each axis has its own Try, so a failure on one does not keep the other from being stored.
    rt::Try([this] { Shared.Grid_Lines_X = Clamp_Grid_Count(Num(Text3->Text())); });
    rt::Try([this] { Shared.Grid_Lines_Y = Clamp_Grid_Count(Num(Text2->Text())); });
    // The box shows the count the graph takes (a count of 0.5 is one line).
    Correct_Box(Text3, Box_Figure(Text3), Shared.Grid_Lines_X);
    Correct_Box(Text2, Box_Figure(Text2), Shared.Grid_Lines_Y);
}

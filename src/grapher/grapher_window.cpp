/*
 * Builds the plot window and turns mouse events on it into free-hand lines, data read-outs and
 * dragged markers or logo. Form_Load derives the plot size from the picture and puts it in Shared,
 * where the axis limits also live; the mouse read-out and the two Mark methods use both to map
 * pixels to data, with Y running down from the high limit. For each drag, a press sets a flag,
 * moves act while it is set, and the release clears it. Resize_Plot scales the picture and what
 * sits on it, then places the window again.
 */
#include "grapher/grapher_window.h"

#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QStringLiteral>
#include <QVBoxLayout>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <typeinfo>
#include <utility>

#include "common/box_table.h"
#include "common/company_info.h"
#include "common/input_box.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "grapher/graph_options.h"
#include "grapher/grapher_shell.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"

namespace {

// The printed page header shows the user's logo: the picture of the logo box.
const bool Logo_Feeds_Page_Header = [] {
    // Only the hook is installed while the program's static objects are set up. The form is looked
    // up when the hook is called, and an empty image is returned if its logo box does not exist.
    Page_Header_Source().Logo = [] {
        Form8& graph = rt::the<Form8>();
        return graph.Picture2 ? graph.Picture2->Image() : QImage();
    };
    return true;
}();

// The formats of the boxes bound to values. No button writes them: they take the
// figure the window's opening fills them with. The window's boxes hold US units
// whatever the switch, so one format serves both unit systems.
const Box_Formats grapher_box_formats(typeid(Form8), {
    {"Text4", Fmt_Max8},  // horsepower
    {"Text5", Fmt_F0},    // RPM
    {"Text6", Fmt_F0},    // type curve
});

// Colours of the marker lines, as (red, green, blue).
constexpr int Horizontal_Colors[2][3] = {{192, 0, 0}, {192, 0, 192}};
// Start places are pixels inside the plot picture, paired by index with the colours and names. The
// vertical lines wait in two groups of three, at the left edge and near the right edge of the
// 617-pixel design picture.
constexpr int Horizontal_Start_Y[2] = {10, 5};
constexpr int Vertical_Colors[6][3] = {{0, 128, 0}, {0, 128, 128}, {0, 64, 64}, {64, 64, 64}, {128, 64, 64}, {64, 0, 64}};
constexpr int Vertical_Start_X[6] = {5, 10, 15, 594, 600, 606};
// These names are fixed captions: Recolour_Marker changes the line's colour and leaves its label
// as it is.
const char* const Vertical_Names[6] = {"Green Line", "Blue Line", "Dark Green", "Dark Gray", "Dark Brown", "Dark Red"};
const char* const Horizontal_Names[2] = {"Red Line", "Magenta"};

void Fill(rt::PictureBox* p, const QColor& c) {
    p->BackColor = c;
    p->Cls();
}

// The buttons come from Button without a parent. Here the row becomes their parent and the host
// becomes the row's, so Qt deletes them all together with the window.
QWidget* Button_Row(QWidget* host, std::initializer_list<rt::CommandButton*> buttons) {
    auto* row = new QWidget(host);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    for (auto* b : buttons) {
        b->setParent(row);
        h->addWidget(b);
    }
    return row;
}

// The button returned has no parent yet, so the caller must put it in a Button_Row, or nothing
// owns it.
rt::CommandButton* Button(const QString& name, const QString& caption, const QString& description,
                          rt::Event click = {}) {
    auto* b = new rt::CommandButton(name, caption);
    b->Description = description;
    b->Click = std::move(click);
    return b;
}

}  // namespace

Form8::Form8() : rt::Form("Form8", "Grapher") {
    setWindowFlag(Qt::FramelessWindowHint, true);
    Screenshot_Name = QStringLiteral("TorGraph");
    // The controls are made in the constructor, before Form_Load can run, which is why the
    // handlers and Resize_Plot use the control pointers without null checks.
    Build();
    // Its boxes hold US units whatever the program's switch.
    units::Keep_US_Units(*this);
}

void Form8::Build() {
    auto& body = this->body();

    // ---- the plot with its marker lines and logo, and the marker labels under it
    auto* left = new QWidget(body.host());
    auto* left_layout = new QVBoxLayout(left);
    left_layout->setContentsMargins(0, 0, 0, 0);
    left_layout->setSpacing(2);

    Picture1 = new rt::PictureBox("Picture1", Design_Plot_Px, Design_Plot_Px, left, QColor(0, 0, 0));
    Picture1->ForeColor = QColor(255, 192, 192);
    Picture1->Font.setPointSizeF(8);
    Picture1->setCursor(Qt::CrossCursor);
    // The graph is a stop of its own, before the buttons: a grapher whose type
    // curve boxes wait (a graph drawn by another window) opens on the graph, where
    // a stray Enter or Space does nothing, not on "Print Graph".
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->MouseDown = [this](int b, double x, double y) { Picture1_MouseDown(b, x, y); };
    Picture1->MouseMove = [this](int b, double x, double y) { Picture1_MouseMove(b, x, y); };
    Picture1->MouseUp = [this](int b, double x, double y) { Picture1_MouseUp(b, x, y); };

    // The hidden twin of the plot, for reloading a saved graph image: it takes the
    // size of the picture loaded into it, so it holds no image until then.
    Picture11 = new rt::PictureBox("Picture11", 1, 1, left);
    Picture11->hide();

    // The logo is a child of the plot picture, as the marker lines are, so its position counts
    // from the plot's top left corner and it is clipped at the plot's edges.
    Picture2 = new rt::PictureBox("Picture2", 1, 1, Picture1);
    Picture2->move(0, 493);
    Picture2->hide();
    Picture2->setCursor(Qt::SizeAllCursor);
    // The event position counts from the logo's own corner; adding the logo's place gives plot
    // pixels. With the logo at (100, 493), a press at (5, 7) inside it reaches the handler as
    // (105, 500). The marker lines below do the same.
    Picture2->MouseDown = [this](int b, double x, double y) { Picture2_MouseDown(b, x + Picture2->x(), y + Picture2->y()); };
    Picture2->MouseMove = [this](int b, double x, double y) { Picture2_MouseMove(b, x + Picture2->x(), y + Picture2->y()); };
    Picture2->MouseUp = [this](int b, double x, double y) { Picture2_MouseUp(b, x + Picture2->x(), y + Picture2->y()); };

    // A marker line is a picture of one colour across the whole plot, and no longer.
    for (int i = 0; i < 2; ++i) {
        auto* p = new rt::PictureBox("Picture3", Picture1->Scale_Width(), 1, Picture1,
                                     QColor(Horizontal_Colors[i][0], Horizontal_Colors[i][1], Horizontal_Colors[i][2]));
        p->move(0, Horizontal_Start_Y[i]);
        p->setCursor(Qt::SizeVerCursor);
        p->setVisible(Markers_Shown());
        // The index and the pointer are captured by value because both loop variables are gone
        // when the handler runs.
        p->MouseDown = [this, i, p](int b, double x, double y) { Picture3_MouseDown(i, b, x + p->x(), y + p->y()); };
        p->MouseMove = [this, i, p](int b, double x, double y) { Picture3_MouseMove(i, b, x + p->x(), y + p->y()); };
        p->MouseUp = [this, i, p](int b, double x, double y) { Picture3_MouseUp(i, b, x + p->x(), y + p->y()); };
        Picture3[i] = p;
    }
    for (int i = 0; i < 6; ++i) {
        // One pixel wide and as high as the picture: the vertical counterpart of the lines above,
        // dragged by X alone.
        auto* p = new rt::PictureBox("Picture5", 1, Picture1->Scale_Height(), Picture1,
                                     QColor(Vertical_Colors[i][0], Vertical_Colors[i][1], Vertical_Colors[i][2]));
        p->move(Vertical_Start_X[i], 0);
        p->setCursor(Qt::SizeHorCursor);
        p->setVisible(Markers_Shown());
        p->MouseDown = [this, i, p](int b, double x, double y) { Picture5_MouseDown(i, b, x + p->x(), y + p->y()); };
        p->MouseMove = [this, i, p](int b, double x, double y) { Picture5_MouseMove(i, b, x + p->x(), y + p->y()); };
        p->MouseUp = [this, i, p](int b, double x, double y) { Picture5_MouseUp(i, b, x + p->x(), y + p->y()); };
        Picture5[i] = p;
    }
    left_layout->addWidget(Picture1);

    auto* markers = new QWidget(left);
    auto* marker_grid = new QGridLayout(markers);
    marker_grid->setContentsMargins(0, 0, 0, 0);
    marker_grid->setVerticalSpacing(0);
    for (int i = 0; i < 6; ++i) {
        Label5[i] = new rt::Label("Label5", Vertical_Names[i], markers);
        // All six labels share one name, so the index is what tells them apart; it matches the
        // index of the marker line in Picture5.
        rt::Set_Index(Label5[i], i);
        Label20[i] = new rt::Label("Label20", QString(), markers);
        rt::Set_Index(Label20[i], i);
        marker_grid->addWidget(Label5[i], 0, i);
        marker_grid->addWidget(Label20[i], 1, i);
    }
    left_layout->addWidget(markers);

    Print_Picture_Image = Button("Print_Picture_Image", "Pr&int Graph", "Print the Graph centered on the page.",
                                 [this] { Print_Picture_Image_Click(); });
    left_layout->addWidget(Button_Row(left, {Print_Picture_Image}), 0, Qt::AlignRight);
    body.place(left, 1);
    body.next_column();

    // ---- the right-hand column: the type curves, picture files and graph files
    // above, the read-out of the mouse position below
    auto* right = new QWidget(body.host());
    auto* right_grid = new QGridLayout(right);
    right_grid->setContentsMargins(0, 0, 0, 0);
    right_grid->setVerticalSpacing(2);
    rt::Grid_Builder column(right, right_grid);
    auto inputs = column.frame("Frame2", QString(), &Frame2);
    Label4 = inputs.label("Label4", "<--- Horsepower");
    Text4 = inputs.box("Label10", "Horsepower", "Text4", "1300", &Label10);
    Text5 = inputs.box("Label11", "RPM", "Text5", "8800", &Label11);
    Text6 = inputs.box("Label1", "Type Curve", "Text6", "2", &Label1);
    Wire_Key_Filter(Text4, Key_Filter::Decimal);
    Wire_Key_Filter(Text5, Key_Filter::Digits);
    Wire_Key_Filter(Text6, Key_Filter::Digits);

    Command4 = Button("Command4", "-", "Zoom Out the Type Curve Graph.", [this] { Command4_Click(); });
    Command2 = Button("Command2", "&Graph", "Graph the Type Curve for the Horsepower and RPM entered (Type Curve 1 thru 8).",
                      [this] { Command2_Click(); });
    Command6 = Button("Command6", "+", "Zoom In the Type Curve Graph.", [this] { Command6_Click(); });
    inputs.place(Button_Row(inputs.host(), {Command4, Command2, Command6}));
    Command3 = Button("Command3", "&Save as BMP", "Save the Graph as a BMP picture file.", [this] { Command3_Click(); });
    Save_Form_JPG = Button("Save_Form_JPG", "PrtSC &JPG", "Save a Screen Shot of this window as a JPG file.",
                           [this] { Save_Form_JPG_Click(); });
    Save_Picture_Image = Button("Save_Picture_Image", "&P", "Save the Graph as a dated JPG file in the program folder.",
                                [this] { Save_Picture_Image_Click(); });
    inputs.place(Button_Row(inputs.host(), {Command3, Save_Form_JPG, Save_Picture_Image}));
    Command5 = Button("Command5", "R&ead BMP", "Read a BMP, GIF or JPG picture into the Graph.", [this] { Command5_Click(); });
    inputs.place(Button_Row(inputs.host(), {Command5}));
    Command7 = Button("Command7", "-", "Zoom Out the Graph of the Graph File read last.", [this] { Command7_Click(); });
    Read = Button("Read", "&Read PRM", "Read a Graph File and plot it.", [this] { Read_Click(); });
    Command8 = Button("Command8", "+", "Zoom In the Graph of the Graph File read last.", [this] { Command8_Click(); });
    inputs.place(Button_Row(inputs.host(), {Command7, Read, Command8}));
    Command1 = inputs.button("Command1", "&Quit", "Hide the Grapher.", [this] { Command1_Click(); });
    Check1 = inputs.check("Check1", "Draw");

    auto readout = column.frame("Frame1", QString(), &Frame1);
    Label2 = readout.label("Label2", "Mouse On Graph Pos");
    Label8 = readout.label("Label8", "Horsepower Torque");
    Label18 = readout.label("Label18");
    Label9 = readout.label("Label9", "RPM");
    Label19 = readout.label("Label19");
    for (int i = 0; i < 2; ++i) {
        Label7[i] = readout.label("Label7", Horizontal_Names[i]);
        rt::Set_Index(Label7[i], i);
        Label22[i] = readout.label("Label22");
        rt::Set_Index(Label22[i], i);
    }
    Image1 = readout.image("Image1");
    Label3 = readout.label("Label3", "<--- RPM");

    auto* help = new QLabel(right);
    help->setObjectName("Help_Box");
    help->setMinimumWidth(160);
    column.place(help);
    Set_Help_Line(help);
    // The empty row after the last one takes the spare height, which keeps the frames and the help
    // text together at the top.
    right_grid->setRowStretch(right_grid->rowCount(), 1);
    body.place(right, 1);
}

Form8::Plot_Size Form8::Plot_Size_For(int inner_width, int inner_height) {
    Plot_Size s{};
    // Integer division drops the units: the design picture of 617 gives 610. The least width of
    // 600 applies to Graph_Width alone, so an inner width of 455 gives Plot_Width_Px 450 but
    // Graph_Width 600.
    s.Plot_Height_Px = inner_height / 10 * 10;
    s.Plot_Width_Px = inner_width / 10 * 10;
    s.Graph_Width = s.Plot_Width_Px <= 600 ? 600 : s.Plot_Width_Px;
    s.Graph_Height = s.Plot_Height_Px;
    return s;
}

bool Form8::Centre_Vertically(int screen_height_px, int window_height_px) {
    // A 740-pixel window on a 768-pixel screen is centred, leaving 14 pixels above it; a 500-pixel
    // window on a 700-pixel screen is not, since the height must exceed 700.
    return screen_height_px > window_height_px && screen_height_px > 700;
}

void Form8::Place_On_Screen() {
    // The layout's size, bounded to the available screen (the body scrolls where
    // it needs more), then centred across it; centred from top to bottom only on
    // a screen taller than the window and than 700 pixels, else at its top.
    const QRect screen = rt::Available_Screen();
    // Activating the layout first makes the size hints below reflect a plot or font that has just
    // changed.
    if (QLayout* l = layout()) l->activate();
    // What the body asks for, also once it scrolls (the scroll area asks for less);
    // smaller too, after a smaller plot.
    QSize want = sizeHint();
    if (auto* scroll = findChild<QScrollArea*>(QStringLiteral("Body_Scroll")); scroll && scroll->widget())
        want = scroll->widget()->sizeHint();
    Set_Own_Size(want.boundedTo(screen.size()));
    Fit_To_Screen(false);
    const QSize outer = frameGeometry().size();
    const int top = Centre_Vertically(screen.height(), outer.height()) ? (screen.height() - outer.height()) / 2 : 0;
    // The lower bound of 0 keeps the left edge on the screen when the window is wider than it. A
    // 900-pixel window on a 1920-pixel screen starts 510 pixels in.
    move(screen.x() + std::max(0, (screen.width() - outer.width()) / 2), screen.y() + std::max(0, top));
}

void Form8::Form_Load() {
    // The size comes from the picture as it is now. For the design picture the plot is 610 by 610,
    // and the right and bottom values are 609, the last pixel counted from 0. The pixel values are
    // stored as 16-bit integers, so they must stay within 32767.
    const Plot_Size s = Plot_Size_For(Picture1->Scale_Width(), Picture1->Scale_Height());
    Shared.Plot_Height_Px = int16_t(s.Plot_Height_Px);
    Shared.Plot_Width_Px = int16_t(s.Plot_Width_Px);
    Shared.Graph_Width = s.Graph_Width;
    Shared.Plot_Right_Px = int16_t(s.Graph_Width - 1);
    Shared.Graph_Height = s.Graph_Height;
    Shared.Plot_Bottom_Px = int16_t(s.Graph_Height - 1);
    const Grapher_Shell& shell = Shell_Of_Grapher();
    // Either hook may be unset, so each is tested before the call: without a logo the picture is
    // empty, and without a main window the icon stays as it was.
    const QPixmap logo = shell.Logo ? shell.Logo() : QPixmap();
    // A logo wider than 160 pixels is scaled down with its proportions kept; a narrower one is
    // shown at its own size.
    Image1->Set_Picture(logo.width() > 160 ? logo.scaledToWidth(160, Qt::SmoothTransformation) : logo);
    if (QWidget* main = shell.Main_Window ? shell.Main_Window() : nullptr) setWindowIcon(main->windowIcon());
    Place_On_Screen();  // with the logo in place
}

// ------------------------------------------------------------ the plot

void Form8::Picture1_MouseDown(int, double X, double Y) {
    if (Check1->Value() == 0) return;
    const int saved = Picture1->DrawWidth;
    // A width of 0 or less in Shared still draws a line one pixel wide. The picture's own
    // DrawWidth is put back afterwards, because other drawing on the plot shares it.
    Picture1->DrawWidth = std::max<int>(1, Shared.Draw_Line_Width);
    // A line from the point to itself marks a dot where the stroke begins; Picture1_MouseMove then
    // draws on from the picture's current position.
    Picture1->Line(X, Y, X, Y, rt::Unpack_RGB(Shared.Draw_Line_Color));
    Picture1->DrawWidth = saved;
    Draw_Active = true;
}

void Form8::Picture1_MouseMove(int, double X, double Y) {
    // Both conditions are needed: the box must be ticked and the stroke must have begun on the
    // plot. While a stroke is drawn the method returns early, so the coordinate read-out stands
    // still.
    if (Check1->Value() != 0 && Draw_Active) {
        const int saved = Picture1->DrawWidth;
        Picture1->DrawWidth = std::max<int>(1, Shared.Draw_Line_Width);
        Picture1->Line(Picture1->CurrentX, Picture1->CurrentY, X, Y, rt::Unpack_RGB(Shared.Draw_Line_Color));
        Picture1->DrawWidth = saved;
        return;
    }
    // The height is a divisor here, so nothing is shown until Form_Load or another caller has set
    // it.
    if (Shared.Graph_Height > 0)
        rt::Try([&] {
            // Pixel 0 is the top of the plot and stands for the high limit, hence the subtraction.
            // With a height of 610 and limits 0 to 1300, Y 305 reads 650.
            Label18->Set_Caption(Fmt_Max8(
                rt::Finite(Shared.Graph_YHigh - (Y / Shared.Graph_Height) * (Shared.Graph_YHigh - Shared.Graph_YLow))));
        });
    if (Shared.Graph_Width > 0)
        rt::Try([&] {
            // X runs the same way as the data, so the low limit is added: with a width of 610 and
            // limits 1000 to 9000, X 61 reads 1800.
            Label19->Set_Caption(Fmt_Max8(
                rt::Finite((X / Shared.Graph_Width) * (Shared.Graph_XHigh - Shared.Graph_XLow) + Shared.Graph_XLow)));
        });
}

void Form8::Picture1_MouseUp(int, double, double) { Draw_Active = false; }

// ------------------------------------------------------------ the logo

void Form8::Picture2_MouseDown(int, double, double) { Logo_Moving = true; }

void Form8::Picture2_MouseMove(int, double X, double Y) {
    // The logo's top left corner goes to the pointer itself; the place inside the logo where it
    // was pressed is not kept.
    if (Logo_Moving) Picture2->move(int(std::lround(X)), int(std::lround(Y)));
}

void Form8::Picture2_MouseUp(int, double, double) { Logo_Moving = false; }

// ------------------------------------------------------------ marker lines

static void Recolour_Marker(rt::PictureBox* p, int Button) {
    // Button 2 is the right button; a press with another button only starts the drag.
    if (Button != 2) return;
    // Emptied before the colour is asked for, so that a pick left from earlier cannot be taken for
    // a new one. If the text is still empty afterwards, the marker keeps its colour.
    Shared.Color_Pick = QString();
    Get_Color();
    if (!Shared.Color_Pick.isEmpty())
        rt::Try([&] { Fill(p, rt::Unpack_RGB(int(rt::CLng(rt::Val(Shared.Color_Pick))))); });
}

void Form8::Picture3_MouseDown(int Index, int Button, double, double) {
    // One flag serves all eight marker lines. That is enough because Qt sends the moves and the
    // release to the widget that was pressed, so the index in those events names the line being
    // dragged.
    Marker_Moving = true;
    Recolour_Marker(Picture3.at(size_t(Index)), Button);
}

void Form8::Picture3_MouseMove(int Index, int, double, double Y) {
    if (Marker_Moving) Mark_Horizontal_Line(Index, Y);
}

void Form8::Picture3_MouseUp(int, int, double, double) { Marker_Moving = false; }

void Form8::Picture5_MouseDown(int Index, int Button, double, double) {
    Marker_Moving = true;
    Recolour_Marker(Picture5.at(size_t(Index)), Button);
}

void Form8::Picture5_MouseMove(int Index, int, double X, double) {
    if (Marker_Moving) Mark_Vertical_Line(Index, X);
}

void Form8::Picture5_MouseUp(int, int, double, double) { Marker_Moving = false; }

void Form8::Mark_Horizontal_Line(int Index, double Y) {
    // The value is worked out before anything moves; if that fails, as with a plot height of 0,
    // the line and its label stay as they were. With a height of 610 and limits 0 to 1300, Y 122
    // gives 1040.
    if (!rt::Set(Marker_Value, [&] {
            return Shared.Graph_YHigh - rt::Div(Y, Shared.Graph_Height) * (Shared.Graph_YHigh - Shared.Graph_YLow);
        }))
        return;
    // A drag past the plot's edge is ignored, so the line waits at its last accepted place. On the
    // same plot, Y -10 would give about 1321, above the high limit of 1300. The test expects the
    // low limit to be below the high one.
    if (Shared.Graph_YLow <= Marker_Value && Marker_Value <= Shared.Graph_YHigh) {
        auto* p = Picture3.at(size_t(Index));
        p->move(p->x(), int(std::lround(Y)));
        Label22.at(size_t(Index))->Set_Caption(Fmt_Max8(Marker_Value));
    }
}

void Form8::Mark_Vertical_Line(int Index, double X) {
    // The same steps as for a horizontal line, without the flip: with a width of 610 and limits
    // 1000 to 9000, X 305 gives 5000.
    if (!rt::Set(Marker_Value, [&] {
            return rt::Div(X, Shared.Graph_Width) * (Shared.Graph_XHigh - Shared.Graph_XLow) + Shared.Graph_XLow;
        }))
        return;
    if (Shared.Graph_XLow <= Marker_Value && Marker_Value <= Shared.Graph_XHigh) {
        auto* p = Picture5.at(size_t(Index));
        // Only X follows the mouse; the line keeps its Y so that it goes on spanning the plot from
        // the top.
        p->move(int(std::lround(X)), p->y());
        Label20.at(size_t(Index))->Set_Caption(Fmt_Max8(Marker_Value));
    }
}

// Hiding keeps the form and its controls alive, so the plot and the markers are still there when
// the window is shown again.
void Form8::Command1_Click() { Hide(); }

// ------------------------------------------------------------ custom graph size

void Form8::Resize_Plot(int W, int H, std::optional<double> font_size) {
    // The design plot picture of 617 pixels holds a plot of 610.
    const int pic_w = int(std::ceil(W * double(Design_Plot_Px) / 610));
    // Rounding up keeps the picture from being smaller than the plot it must hold: a plot of 610
    // gives 617, and one of 300 gives 304.
    const int pic_h = int(std::ceil(H * double(Design_Plot_Px) / 610));
    // Both factors must be taken before Set_Size below, while the picture still reports its old
    // size; afterwards they would come out as 1 and nothing on the plot would move.
    const double sx = double(pic_w) / Picture1->Scale_Width();
    const double sy = double(pic_h) / Picture1->Scale_Height();
    // Picture11 stays as it is: it takes the size of the picture loaded into it.
    Picture1->Set_Size(pic_w, pic_h);
    // The marker lines keep their places on the plot and run across the whole of it.
    for (auto* p : Picture3) {
        // For a plot of 800 by 800 the picture grows from 617 to 810, so a line at Y 10 moves to
        // 13. Only the length is set anew; the thickness is passed back unchanged.
        p->move(int(std::lround(p->x() * sx)), int(std::lround(p->y() * sy)));
        p->Set_Size(pic_w, p->Scale_Height());
    }
    for (auto* p : Picture5) {
        // With the same factor a line at X 594 moves to 780. The value labels are not rewritten
        // here.
        p->move(int(std::lround(p->x() * sx)), int(std::lround(p->y() * sy)));
        p->Set_Size(p->Scale_Width(), pic_h);
    }
    // The logo's place is scaled, but its size is not.
    Picture2->move(int(std::lround(Picture2->x() * sx)), int(std::lround(Picture2->y() * sy)));

    // No font size, or one of 0 or less, leaves the fonts alone.
    if (font_size && *font_size > 0) {
        // The search goes through children at every depth, so controls inside the frames and
        // button rows are reached too.
        for (QWidget* w : findChildren<QWidget*>()) {
            QFont f = w->font();
            f.setPointSizeF(*font_size);
            w->setFont(f);
        }
        // The plot's Font member, set to 8 points in Build, is separate from the widget font
        // changed in the loop, so it needs its own assignment.
        Picture1->Font.setPointSizeF(*font_size);
    }

    // The window takes the size of its new layout and is placed on the screen again.
    Place_On_Screen();
}

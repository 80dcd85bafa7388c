// The grapher's graph-command-file buttons: "&Read PRM" plots a file as a new graph
// or, when it starts with "overlay", over the graph shown; "-" and "+" read the
// file shown last again with the lower limits of the plot window moved.
#include <QImage>
#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

#include "common/file_size.h"
#include "common/reading_frame.h"
#include "common/number_text.h"
#include "common/shared_values.h"
#include "grapher/graph_command_file.h"
#include "grapher/graph_options.h"
#include "grapher/grapher_busy.h"
#include "grapher/grapher_window.h"
#include "grapher/plotting.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/vb.h"

namespace {

// What a read puts back when it stops on an error or the file sets a plot window
// of no span: the graph shown before it, as it was, with the settings of the
// plot that a file may change.
struct Graph_Snapshot {
    QImage Picture;
    double CurrentX, CurrentY;
    int DrawWidth, DrawStyle;
    double XLow, XHigh, YLow, YHigh, XScale, YScale;
    QString Title, Title2;
    QString Label3, Label4, Label8, Label9;
    int16_t Grid_Lines_X, Grid_Lines_Y;
    std::optional<QString> Grid_Box_X, Grid_Box_Y;  // the graph options' boxes, when loaded

    explicit Graph_Snapshot(Form8& f)
        : Picture(f.Picture1->Image()), CurrentX(f.Picture1->CurrentX), CurrentY(f.Picture1->CurrentY),
          DrawWidth(f.Picture1->DrawWidth), DrawStyle(f.Picture1->DrawStyle),
          XLow(Shared.Graph_XLow), XHigh(Shared.Graph_XHigh), YLow(Shared.Graph_YLow), YHigh(Shared.Graph_YHigh),
          XScale(Shared.Graph_XScale), YScale(Shared.Graph_YScale),
          Title(Shared.Graph_Title), Title2(Shared.Graph_Title2),
          Label3(f.Label3->Caption()), Label4(f.Label4->Caption()), Label8(f.Label8->Caption()),
          Label9(f.Label9->Caption()), Grid_Lines_X(Shared.Grid_Lines_X), Grid_Lines_Y(Shared.Grid_Lines_Y) {
        if (const Graph_Options* o = Find_Graph_Options()) {
            Grid_Box_X = o->Text3->Text();
            Grid_Box_Y = o->Text2->Text();
        }
    }

    void Restore(Form8& f) const {
        f.Picture1->Image_Ref() = Picture;
        f.Picture1->CurrentX = CurrentX;
        f.Picture1->CurrentY = CurrentY;
        f.Picture1->DrawWidth = DrawWidth;
        f.Picture1->DrawStyle = DrawStyle;
        f.Picture1->update();
        Shared.Graph_XLow = XLow;
        Shared.Graph_XHigh = XHigh;
        Shared.Graph_YLow = YLow;
        Shared.Graph_YHigh = YHigh;
        Shared.Graph_XScale = XScale;
        Shared.Graph_YScale = YScale;
        Shared.Graph_Title = Title;
        Shared.Graph_Title2 = Title2;
        f.Label3->Set_Caption(Label3);
        f.Label4->Set_Caption(Label4);
        f.Label8->Set_Caption(Label8);
        f.Label9->Set_Caption(Label9);
        Shared.Grid_Lines_X = Grid_Lines_X;
        Shared.Grid_Lines_Y = Grid_Lines_Y;
        if (Graph_Options* o = Find_Graph_Options()) {
            if (Grid_Box_X) o->Text3->Set_Text(*Grid_Box_X);
            if (Grid_Box_Y) o->Text2->Set_Text(*Grid_Box_Y);
        }
    }
};

// Whether the plot window's x axis can map a point (its scale non-zero and finite).
bool X_Scale_Usable() { return Shared.Graph_XScale != 0 && std::isfinite(Shared.Graph_XScale); }

void Set_Plot_Color(int r, int g, int b) {
    Shared.Plot_Red = int16_t(r);
    Shared.Plot_Green = int16_t(g);
    Shared.Plot_Blue = int16_t(b);
}

// The high limit of an axis as "xhigh = " and "yhigh = " set it: not above the
// low limit, it becomes twice the low limit. The message is said once a read
// (`said`).
void Set_High_Limit(double value, double low, double& high, const char* message, bool& said) {
    high = value;
    if (!(high > low)) {
        if (!said) rt::MsgBox(QString::fromLatin1(message), rt::vbExclamation, Shared.App_Title);
        said = true;
        high = 2 * low;
    }
}

void Show_Grid_Count(rt::TextBox* Graph_Options::*box, int16_t count) {
    if (Graph_Options* o = Find_Graph_Options()) (o->*box)->Set_Text(Fmt_F0(count));
}

// The count of lines a read shows.
void Count_Lines(Form8& f, int32_t count) {
    f.Graph_Records_Read = count;
    Shared.Records_Read = int16_t(std::min<int32_t>(count, std::numeric_limits<int16_t>::max()));
}

// A paragraph that says how many lines of a kind the file holds, when more than one.
QString More_Lines(const files::Skipped_Lines& lines, const char* what) {
    if (lines.Count() < 2) return QString();
    return Shared.CR_LF + Shared.CR_LF + Fmt_Thousands(lines.Count()) + QLatin1Char(' ') + QString::fromLatin1(what) +
           QStringLiteral(" -- the First: ") + files::Line_Text(*lines.First());
}

}  // namespace

Form8::Read_End Form8::Read_Graph_Command_File(rt::Text_Lines Lines) {
    // The whole file is checked before anything is drawn: a file that stops, or
    // whose invalid lines the user does not take, leaves the graph as it was.
    const Graph_File_Check check = Check_Graph_Command_File(Lines, Read_Mode);
    const bool counted = Read_Mode == Read_New_Graph || Read_Mode == Read_Overlay;
    if (check.Stop) {
        Count_Lines(*this, check.Lines);
        const QString line = QStringLiteral("Graph File Line %1").arg(check.Stop->Line);
        switch (check.Why) {
        case Graph_File_Check::Stop_Kind::Too_Many_Points:
            rt::MsgBox(line + QStringLiteral(": More than ") + Fmt_Thousands(Graph_File_Most_Points) +
                           QStringLiteral(" Points -- a Graph File is Read with at most ") +
                           Fmt_Thousands(Graph_File_Most_Points) + QStringLiteral(" -- the previous Graph is kept"),
                       rt::vbExclamation, Shared.App_Title);
            return Read_End::Refused;
        case Graph_File_Check::Stop_Kind::Bad_Line:
        case Graph_File_Check::Stop_Kind::None: break;
        }
        rt::MsgBox(QStringLiteral("Graph File Reading Stopped at Line %1 - ").arg(check.Stop->Line) +
                       files::Quoted(check.Stop->Text) + QStringLiteral(" - the previous Graph is kept"),
                   rt::vbExclamation, Shared.App_Title);
        if (counted) rt::MsgBox(Fmt_Thousands(check.Lines) + QStringLiteral(" Records Read"));
        return Read_End::Stopped;
    }
    if (check.Invalid.Any()) {
        // The lines no command takes are asked about once: OK plots the file
        // without them, Cancel keeps the graph shown. A file of nothing else is
        // not plotted.
        Count_Lines(*this, check.Lines);
        const QString first = QStringLiteral("Invalid Input Recorder - ") + files::Quoted(check.Invalid.First()->Text) +
                              More_Lines(check.Invalid, "Invalid Lines");
        if (!check.Usable) {
            rt::MsgBox(first + Shared.CR_LF + Shared.CR_LF + QStringLiteral("Nothing to Plot -- the previous Graph is kept"),
                       rt::vbExclamation, QStringLiteral("TORVEL - Error Message"));
            return Read_End::Cancelled;
        }
        if (rt::MsgBox(first, rt::vbOKCancel, QStringLiteral("TORVEL - Error Message")) == rt::vbCancel)
            return Read_End::Cancelled;
    }

    Fixed_Colors fixed;  // every line in the file's colour, and no colour asked for
    Overlay_Y_Scale = 1.0;
    Overlay_X_Scale = 1.0;
    Overlay_Y_Shift = 0.0;
    Overlay_X_Shift = 0.0;
    const Graph_Snapshot before(*this);
    rt::PictureBox& pic = *Picture1;

    Read_End end = Read_End::Finished;
    QString refusal;
    int32_t count = 0;
    // Each of these is said once a read, at its first line.
    bool colour_said = false, style_said = false, limit_said = false;
    // "yhigh = " makes the data point (0, 0) the current point. A file that sets its
    // y limits first, read where no x scale is set yet, has that point placed when
    // its "xhigh = " has set the x scale.
    bool origin_waits = false;
    QString line;
    while (Lines.Next(line)) {
        Shared.Report_Text = line;
        ++count;
        if (count == 1) {
            if (Is_Overlay_Line(line)) {
                Shared.Graph_File_Name.clear();
                Read_Mode = Read_Overlay;
                continue;
            }
            Clear_Plot_With_Grid();
        }
        // The check found the file within its bounds of points and lines.
        const Graph_Command c = Parse_Graph_Command(line, Read_Mode);
        const int R = Shared.Plot_Red, G = Shared.Plot_Green, B = Shared.Plot_Blue;
        auto x_of = [this](double x) { return (x + Overlay_X_Shift) * Overlay_X_Scale; };
        auto y_of = [this](double y) { return (y + Overlay_Y_Shift) * Overlay_Y_Scale; };
        try {
            switch (c.Op) {
            case Graph_Op::X: Scratch_X = c.V[0]; break;
            case Graph_Op::Y:
                Scratch_Y = c.V[0];
                Plot_Line_To(Scratch_X, Scratch_Y, R, G, B);
                break;
            case Graph_Op::XLow: Shared.Graph_XLow = c.V[0]; break;
            case Graph_Op::XHigh:
                Set_High_Limit(c.V[0], Shared.Graph_XLow, Shared.Graph_XHigh,
                               "xhigh is less than or equal to xlow, xhigh is set to xlow * 2", limit_said);
                if (!Graph_Span_Usable(Shared.Graph_XLow, Shared.Graph_XHigh, 0, 1)) {
                    refusal = No_Span_Message(QStringLiteral("Graph File Line %1").arg(count), Shared.Graph_XLow,
                                              Shared.Graph_XHigh);
                    break;
                }
                Shared.Graph_XScale = rt::Div(Shared.Graph_XHigh - Shared.Graph_XLow, Shared.Graph_Width);
                if (origin_waits) {
                    origin_waits = false;
                    Plot_Point(0, 0, R, G, B);
                }
                break;
            case Graph_Op::YLow: Shared.Graph_YLow = c.V[0]; break;
            case Graph_Op::YHigh:
                Set_High_Limit(c.V[0], Shared.Graph_YLow, Shared.Graph_YHigh,
                               "yhigh is less than or equal to ylow, yhigh is set to ylow * 2", limit_said);
                if (!Graph_Span_Usable(0, 1, Shared.Graph_YLow, Shared.Graph_YHigh)) {
                    refusal = No_Span_Message(QStringLiteral("Graph File Line %1").arg(count), 0, 1);
                    break;
                }
                Shared.Graph_YScale = rt::Div(Shared.Graph_YHigh - Shared.Graph_YLow, Shared.Graph_Height);
                if (X_Scale_Usable()) Plot_Point(0, 0, R, G, B);
                else origin_waits = true;
                break;
            case Graph_Op::X_Scale: Overlay_X_Scale = c.V[0]; break;
            case Graph_Op::Y_Scale: Overlay_Y_Scale = c.V[0]; break;
            case Graph_Op::X_Shift: Overlay_X_Shift = c.V[0]; break;
            case Graph_Op::Y_Shift: Overlay_Y_Shift = c.V[0]; break;
            case Graph_Op::Line_To:
                Scratch_X = c.V[0];
                Scratch_Y = c.V[1];
                Plot_Line_To(x_of(Scratch_X), y_of(Scratch_Y), R, G, B);
                break;
            case Graph_Op::Line:
                Scratch_Y = c.V[0];
                Scratch_X = c.V[1];
                Scratch_1 = c.V[2];
                Scratch_2 = c.V[3];
                Plot_Segment(pic, x_of(c.V[0]), y_of(c.V[1]), x_of(c.V[2]), y_of(c.V[3]), R, G, B);
                break;
            case Graph_Op::Circle:
                Scratch_Y = c.V[0];
                Scratch_X = c.V[1];
                Scratch_1 = c.V[2];
                Scratch_2 = c.V[3];
                Plot_Circle(c.V[0], c.V[1], c.V[2], R, G, B, c.V[3]);
                break;
            case Graph_Op::Reset: Plot_Point(0, 0, R, G, B); break;
            case Graph_Op::Color: Set_Plot_Color(c.Red, c.Green, c.Blue); break;
            case Graph_Op::Bad_Color:
                if (!colour_said)
                    rt::MsgBox(QStringLiteral("Bad Color Parameter check Manual for available colors --> ") +
                               files::Quoted(c.Text) + More_Lines(check.Bad_Colors, "Lines of Colors Not Known"));
                colour_said = true;
                break;
            case Graph_Op::Draw_Width:
                // The picture takes pen widths of 1 to 32767 pixels; any other
                // ends the read like every error in a line.
                if (c.Width < 1 || c.Width > 32767) rt::Raise(rt::Err_Invalid_Call);
                pic.DrawWidth = c.Width;
                break;
            case Graph_Op::Draw_Style: pic.DrawStyle = c.Style; break;
            case Graph_Op::Bad_Draw_Style:
                if (!style_said)
                    rt::MsgBox(QStringLiteral("Bad DrawStyle Parameter must be 1 to 4 --> ") + files::Quoted(c.Text) +
                               More_Lines(check.Bad_Styles, "Lines of Line Styles Not Known"));
                style_said = true;
                break;
            case Graph_Op::Title: Shared.Graph_Title = c.Text; break;
            case Graph_Op::Title2: Shared.Graph_Title2 = c.Text; break;
            case Graph_Op::X_Caption: Label3->Set_Caption(c.Text); break;
            case Graph_Op::X_Name: Label9->Set_Caption(c.Text); break;
            case Graph_Op::Y_Caption: Label4->Set_Caption(c.Text); break;
            case Graph_Op::Y_Name: Label8->Set_Caption(c.Text); break;
            case Graph_Op::Print_Caption:
                pic.CurrentX = 10;
                pic.CurrentY = Shared.Graph_Height * 0.03333 * c.Row;
                pic.Print(c.Text);
                break;
            case Graph_Op::Grid_Y:
            case Graph_Op::Grid_X:
                if (c.Op == Graph_Op::Grid_Y) {
                    Shared.Grid_Lines_Y = int16_t(c.Count);
                    Show_Grid_Count(&Graph_Options::Text2, Shared.Grid_Lines_Y);
                } else {
                    Shared.Grid_Lines_X = int16_t(c.Count);
                    Show_Grid_Count(&Graph_Options::Text3, Shared.Grid_Lines_X);
                }
                pic.Cls();
                Draw_Grid(pic);
                break;
            case Graph_Op::Comment:
            case Graph_Op::Ignored: break;
            case Graph_Op::Invalid: break;  // asked about before the file was plotted
            case Graph_Op::Bad_Number: rt::Raise(rt::Err_Type_Mismatch);
            }
        } catch (const std::exception&) {
            end = Read_End::Stopped;
        }
        if (!refusal.isEmpty()) end = Read_End::Refused;
        if (end != Read_End::Finished) break;
    }

    // The end of every read.
    Count_Lines(*this, count);
    if (end == Read_End::Refused) {
        before.Restore(*this);
        rt::MsgBox(refusal, rt::vbExclamation, Shared.App_Title);
    } else if (end == Read_End::Stopped) {
        // A file that stops on an error leaves the graph shown before it as it was.
        before.Restore(*this);
        rt::MsgBox(QStringLiteral("Graph File Reading Stopped at Line %1 - ").arg(count) +
                       files::Quoted(Shared.Report_Text) + QStringLiteral(" - the previous Graph is kept"),
                   rt::vbExclamation, Shared.App_Title);
        if (Read_Mode == Read_New_Graph || Read_Mode == Read_Overlay)
            rt::MsgBox(Fmt_Thousands(count) + QStringLiteral(" Records Read"));
    } else {
        if (Read_Mode == Read_New_Graph || Read_Mode == Read_Overlay)
            rt::MsgBox(Fmt_Thousands(count) + QStringLiteral(" Records Read"));
        if (Read_Mode == Read_New_Graph) rt::Try([&] { Draw_Axis_Labels(pic); });
    }
    Set_Plot_Color(0, 255, 0);
    return end;
}

void Form8::Read_Click() {
    Shared.Delimiter = QStringLiteral(",");
    Read_Mode = Read_New_Graph;
    Shared.Records_Read = 0;
    Busy_Pointer busy(*this);
    const std::optional<QString> path = rt::Open_File_Dialog(
        QString(), QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|Parameter Files (*.prm)|*.prm"),
        rt::App_Path(), QString(), 3);
    const QString previous = Shared.Graph_File_Name;
    std::optional<rt::Text_Lines> lines;
    if (path) {
        Shared.File_Name = *path;
        const files::Opened_File file = files::Open_File(*path, Graph_File_Most_Bytes, QStringLiteral("a Graph File"));
        if (!file.Read()) {
            // Too large, not opened or not read: the graph shown stays, and so
            // does its file (the next zoom reads that one).
            rt::MsgBox(QStringLiteral("Graph File has Not been Read") + Shared.CR_LF + Shared.CR_LF + file.Refusal(),
                       rt::vbExclamation, Shared.App_Title);
            return;
        }
        Shared.Graph_File_Name = Shared.File_Name;
        lines = file.Lines();
    }
    if (!lines) {
        rt::MsgBox(QStringLiteral("Parameter File has Not been Selected"), rt::vbExclamation, Shared.App_Title);
        return;
    }
    const Read_End end = Read_Graph_Command_File(std::move(*lines));
    if (end != Read_End::Finished) {
        // The graph shown before stays, and so does its zoom.
        Shared.Graph_File_Name = previous;
        return;
    }
    Base_YLow = Shared.Graph_YLow;
    Base_XLow = Shared.Graph_XLow;
}

namespace {

void Zoom_Graph_File(Form8& f, bool zoom_in) {
    Shared.Delimiter = QStringLiteral(",");
    f.Read_Mode = Read_Zoom;
    Shared.Records_Read = 0;
    Busy_Pointer busy(f);
    // No graph file (an overlay, a type curve, a picture): nothing to zoom. A file
    // that has since gone, or grown past its bound, is named with why.
    if (Shared.Graph_File_Name.isEmpty()) {
        f.No_Graph_To_Zoom();
        return;
    }
    const files::Opened_File file =
        files::Open_File(Shared.Graph_File_Name, Graph_File_Most_Bytes, QStringLiteral("a Graph File"));
    if (!file.Read()) {
        f.No_Graph_To_Zoom(file.Refusal());
        return;
    }
    std::optional<rt::Text_Lines> lines = file.Lines();
    const Graph_Snapshot before(f);
    if (!Zoom_Lower_Limits(f, zoom_in, QStringLiteral("The Zoom"))) return;
    // A file that stops, is refused or cancelled in the new window leaves the graph
    // as it was before the zoom.
    if (f.Read_Graph_Command_File(std::move(*lines)) != Form8::Read_End::Finished) {
        before.Restore(f);
        return;
    }
    rt::Try([&] { Draw_Axis_Labels(*f.Picture1); });
}

}  // namespace

void Form8::Command7_Click() { Zoom_Graph_File(*this, false); }

void Form8::Command8_Click() { Zoom_Graph_File(*this, true); }

// The main window: its controls, its panels and the start-up sequence.
#include "app/main_window.h"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QIcon>
#include <QPixmap>
#include <QMenuBar>
#include <QEvent>
#include <QSize>
#include <QMetaObject>
#include <QLayout>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QSizePolicy>
#include <QLabel>
#include <QSet>
#include <QShortcut>
#include <QKeySequence>
#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <QStringLiteral>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "app/about_window.h"
#include "app/menu_commands.h"
#include "common/shared_values.h"
#include "common/unit_switch.h"
#include "engine/compression_gauge_window.h"
#include "paramfile/param_file.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/keyboard.h"
#include "runtime/vb.h"
#include "tools/equivalence_window.h"
#include "vehicle/acceleration_window.h"

namespace {

struct Panel_Builder {
    Main_Panel_Builder build;
    Main_Panel_Time when = Main_Panel_Time::First_Need;
};
std::map<QString, Panel_Builder>& Panel_Builders() {
    static std::map<QString, Panel_Builder> m;
    return m;
}

// The names of the controls on the panels that wait for their menu item: a
// look-up of one of them builds those panels first.
const QSet<QString>& Waiting_Names() {
    static const QSet<QString> names = {
        "Combo3",   "Combo4",   "Combo5",   "Frame8",   "Combo6",       "Frame8_Fields", "Label44", "Text11",
        "Text12",   "Text13",   "Text15",   "Text16",   "Text17",       "Text19",        "Text20",  "Command6",
        "Command8", "Frame9",   "Text14",   "Command7", "Frame13",      "Text18",        "Command13", "Frame96",
        "Label96",  "Text94",   "Text95",   "Text96",   "Text97",       "Text98",        "Save_Co_Name",
        "Command95"};
    return names;
}

// The release date shown in the About window and at the end of every report.
const QString Release_Date = QStringLiteral("May 09, 2026");

// Twips to pixels on this screen.
int Px(int twips) { return int(twips / rt::Twips_Per_Pixel() + 0.5); }

// Moves a panel from the grid it was built on into the stack of the second
// column at `at` (-1: the end), as shown or hidden as it was.
// Hands the shows and hides of the panels of the second column to the window
// (the window's own filter is taken off a control once it has shown).
class Panel_Watch : public QObject {
public:
    explicit Panel_Watch(Main* m) : QObject(m), m_(m) { setObjectName(QStringLiteral("Panel_Watch")); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        m_->Stack_Panel_Event(watched, e);
        return false;
    }

private:
    Main* m_;
};

// Draws a one-line label's text shortened in the middle ("...") where the label
// is narrower than its text, so that a long file name in the status line shows
// its start and its end within the window's width; the label's text stays whole.
class Elided_Line : public QObject {
public:
    explicit Elided_Line(QLabel* l) : QObject(l) {
        QSizePolicy policy = l->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);  // its text never widens the window
        l->setSizePolicy(policy);
        l->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* l = static_cast<QLabel*>(watched);
        if (e->type() != QEvent::Paint) return false;
        const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->fontMetrics().horizontalAdvance(l->text()) <= r.width()) return false;  // the label draws it
        QPainter p(l);
        p.setPen(l->palette().color(l->foregroundRole()));
        p.drawText(r, int(l->alignment()), l->fontMetrics().elidedText(l->text(), Qt::ElideMiddle, r.width()));
        return true;
    }
};

QObject* Watch_Of(Main* m) {
    if (auto* w = m->findChild<QObject*>(QStringLiteral("Panel_Watch"), Qt::FindDirectChildrenOnly)) return w;
    auto* w = new Panel_Watch(m);
    m->installEventFilter(w);  // the window's size while no panel shows
    return w;
}

// Esc in a panel of the second column closes it as its own closing button does
// ("E X I T", "Exit", "Done", "Done Graph Options", "Cancel"), or, for a panel
// whose only button acts ("E N T E R"), closes it and does nothing else. As a
// click on that button, it first takes the focus from the box that has it: a
// box whose leave check refuses its figure keeps it, with its message, and the
// panel stays over it.
void Close_On_Escape(QWidget* panel) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), panel);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, panel, [panel] {
        if (!panel->isVisible()) return;
        rt::CommandButton* closing = nullptr;
        for (rt::CommandButton* b : panel->findChildren<rt::CommandButton*>()) {
            const QString caption = b->text().remove(QLatin1Char('&')).simplified();
            if (b->isVisible() && b->isEnabled() &&
                (caption == QLatin1String("E X I T") || caption == QLatin1String("Exit") ||
                 caption == QLatin1String("Done") || caption.startsWith(QLatin1String("Done ")) ||
                 caption == QLatin1String("Cancel"))) {
                closing = b;
                break;
            }
        }
        if (!rt::Focus_Moves_To(closing ? static_cast<QWidget*>(closing) : panel)) return;
        if (closing) closing->Press();
        else panel->hide();
    });
}

void Into_Stack(QGridLayout* built_on, QVBoxLayout* stack, int at, QWidget* panel, QObject* watcher) {
    const bool hidden = panel->isHidden();
    built_on->removeWidget(panel);
    stack->insertWidget(at, panel);
    panel->setHidden(hidden);
    panel->installEventFilter(watcher);  // shown and hidden: the window's size follows
    Close_On_Escape(panel);
}

}  // namespace

void Register_Main_Panel(const QString& name, Main_Panel_Builder build, Main_Panel_Time when) {
    Panel_Builders()[name] = {std::move(build), when};
}

// The panel watcher reaches into the window: it goes before the window's
// controls, whose hiding as they are destroyed it would otherwise hand on.
Main::~Main() { delete findChild<QObject*>(QStringLiteral("Panel_Watch"), Qt::FindDirectChildrenOnly); }

Main::Main() : rt::Form("Main", "TORVEL-Math-Formula-Calculator") {
    // From the picture itself: an icon made from a file name first looks for an
    // icon-engine plugin for it, which costs more than the small picture.
    setWindowIcon(QIcon(Logo_Picture()));
    Build_Menus();
    Build_Panels();
    // The "Metric" item shows the program's unit system whichever window switched it.
    units::Window_Units u;
    u.convert_more = [this](const units::Change& c) { Show_Metric_Mode(c.to_metric); };
    units::Attach(*this, std::move(u));
    // Enabled in the window's design: the animation starts with the event loop.
    // It ticks at the desktop timer's usual pace (about 64 a second), not faster:
    // at that pace the letters are seen to fall, about eight seconds in all.
    Timer2 = new rt::Timer("Timer2", this, Title_Tick_Ms);
    Timer2->Tick = [this] { Timer2_Timer(); };
    Timer2->Moves_Only = true;  // its ticks move the title's letters, nothing else
    Timer2->Set_Enabled(true);
}

// ------------------------------------------------------------------ panels

int Main::Top(const rt::Label* label) { return label->property("Top_Twips").toInt(); }

void Main::Set_Top(rt::Label* label, int twips) {
    label->setProperty("Top_Twips", twips);
    // The title area may have been enlarged for a larger screen (the screen
    // modes): the letters then fall in proportion to it.
    double k = 1;
    if (const QWidget* area = label->parentWidget()) {
        const int design = area->property("Design_Height").toInt();
        if (design > 0 && area->height() > 0) k = double(area->height()) / design;
    }
    label->move(label->x(), int(std::lround(Px(twips) * k)));
}

void Main::Build_Panels() {
    // The title area: the letters of the name fall from its top edge (twips as laid out).
    auto* title_area = new QWidget(this);
    title_area->setObjectName("Title_Area");
    title_area->setFixedSize(Px(5000), Px(5600));
    title_area->setProperty("Design_Height", Px(5600));
    title_area->setAutoFillBackground(true);
    QPalette pal = title_area->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 96));
    title_area->setPalette(pal);

    auto make_label = [&](const char* name, const QString& caption, int left, int top, double points,
                          const QColor& colour, bool visible) {
        auto* l = new rt::Label(name, caption, title_area);
        QFont f(QStringLiteral("Sans Serif"));
        f.setPointSizeF(points);
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
        // A hidden letter or name takes its size when the animation first shows
        // it: measuring it here would load its font before anything draws it.
        if (visible) l->adjustSize();
        l->move(Px(left), Px(top));
        l->setProperty("Top_Twips", top);
        l->setVisible(visible);
        return l;
    };
    const QColor light_yellow(255, 255, 192);
    Label1 = make_label("Label1", "T ", 840, 0, 24, light_yellow, true);
    Label2 = make_label("Label2", "O ", 1440, 0, 24, light_yellow, false);
    Label3 = make_label("Label3", "R ", 2040, 0, 24, light_yellow, false);
    Label4 = make_label("Label4", "V ", 2670, 0, 24, light_yellow, false);
    Label5 = make_label("Label5", "E ", 3120, 0, 24, light_yellow, false);
    Label6 = make_label("Label6", "L", 3720, 0, 24, light_yellow, false);
    Label21 = make_label("Label21", "Vidadarirav Overozud", 1400, 0, 13.5, QColor(255, 0, 0), false);
    Label22 = make_label("Label22", "Vidadarirav Overozud", 1415, 30, 13.5, light_yellow, false);
    body().place(title_area);

    Image2 = body().image("Image2");
    Label8 = body().label("Label8");
    new Elided_Line(Label8);

    // The place of the lists of the appearance settings (built with the waiting
    // panels). The three lie at one place; each shows when its menu item asks for it.
    auto* lists = new QWidget(this);
    lists->setObjectName("Appearance_Lists");
    lists_grid_ = new QGridLayout(lists);
    lists_grid_->setContentsMargins(0, 0, 0, 0);
    body().place(lists);

    body().next_column();

    // "Select Company Information Print Location"
    auto location = body().frame("Frame95", "Select Company Information Print Location", &Frame95);
    const char* sides[3] = {"Left", "Center", "Right"};
    for (int i = 0; i < 3; ++i) {
        Option4[i] = location.option("Option4", sides[i]);
        rt::Set_Index(Option4[i], i);
    }
    Exit_Sel_Co_Name = location.button("Exit_Sel_Co_Name", "Exit", QString(), [this] { Exit_Sel_Co_Name_Click(); });
    Frame95->hide();

    // The graph options of the grapher are built into this container.
    Graph_Options_Panel = new QWidget(this);
    Graph_Options_Panel->setObjectName("Graph_Options_Panel");
    auto* gl = new QVBoxLayout(Graph_Options_Panel);
    gl->setContentsMargins(0, 0, 0, 0);
    body().place(Graph_Options_Panel);
    Graph_Options_Panel->hide();

    for (auto& [name, p] : Panel_Builders())
        if (p.build && p.when == Main_Panel_Time::With_Window) p.build(*this);

    // The panels of the second column are shown one at a time: they share one
    // stack from the column's top, so a panel opens beside the title picture
    // rather than below the rows of the first column.
    QGridLayout* grid = body().grid();
    std::vector<QWidget*> panels;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        if (QWidget* w = grid->itemAt(i)->widget(); w && column >= 2) panels.push_back(w);
    }
    auto* stack = new QWidget(this);
    stack->setObjectName(QStringLiteral("Main_Panels"));
    auto* stack_layout = new QVBoxLayout(stack);
    stack_layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : panels) Into_Stack(grid, stack_layout, -1, w, Watch_Of(this));
    // A panel that shows takes the cursor to its first control, and gives it back
    // when it hides.
    for (QWidget* w : panels) Declare_Part(w);
    stack_layout->addStretch(1);
    grid->addWidget(stack, 0, 2, std::max(1, grid->rowCount()), 2);
    panel_stack_ = stack_layout;
}

void Main::Build_Waiting_Panels() {
    if (panels_built_) return;
    // Counted as built from here: the builders reach the panels' controls (the
    // tools panel its frame and list) through the accessors as they go.
    panels_built_ = true;

    // The appearance lists.
    const auto list = [this](const char* name, std::initializer_list<const char*> items, void (Main::*click)()) {
        auto* c = new rt::ComboBox(QString::fromLatin1(name), false, lists_grid_->parentWidget());
        lists_grid_->addWidget(c, 0, 0);
        c->hide();
        for (const char* item : items) c->AddItem(QString::fromLatin1(item));
        c->setCurrentIndex(-1);  // nothing picked yet
        c->Click = [this, click] { (this->*click)(); };
        return c;
    };
    combo3_ = list("Combo3", {"0 - Left", "1 - Right", "2 - Center (Default)"}, &Main::Combo3_Click);
    combo4_ = list("Combo4", {"0 - None", "1 - 3d Fixed (Default)"}, &Main::Combo4_Click);
    combo5_ = list("Combo5", {"0 - Flat", "1 - 3d Fixed (Default)"}, &Main::Combo5_Click);

    // The panels are built on a grid of their own by the builders the window once
    // ran at start, then take their places in the stack of the second column:
    // "Tools Options" after the company print location, the others after the
    // graph options, in the order of their names.
    auto* scratch = new QWidget(this);
    scratch->hide();
    auto* scratch_grid = new QGridLayout(scratch);
    const rt::Grid_Builder own_body = body();
    body() = rt::Grid_Builder(scratch, scratch_grid);
    // "Tools Options" of the file converters, with its colour list.
    auto tools = body().frame("Frame8", "Tools Options", &frame8_);
    combo6_ = tools.combo("Combo6", true);
    for (const char* s : {"white", "black", "green", "blue", "cyan", "red", "magenta", "yellow", "brown", "dark gray",
                          "dark green", "dark red", "light gray", "light green", "light yellow", "orange"})
        combo6_->AddItem(QString::fromLatin1(s));
    frame8_->hide();
    for (auto& [name, p] : Panel_Builders())
        if (p.build && p.when == Main_Panel_Time::First_Need) p.build(*this);
    body() = own_body;

    std::vector<QWidget*> panels;
    for (int i = 0; i < scratch_grid->count(); ++i)
        if (QWidget* w = scratch_grid->itemAt(i)->widget()) panels.push_back(w);
    int after_location = panel_stack_->indexOf(Frame95) + 1;
    int after_graph = panel_stack_->indexOf(Graph_Options_Panel) + 1;
    for (QWidget* w : panels) {
        if (w == frame8_) {
            Into_Stack(scratch_grid, panel_stack_, after_location++, w, Watch_Of(this));
            ++after_graph;
        } else {
            Into_Stack(scratch_grid, panel_stack_, after_graph++, w, Watch_Of(this));
        }
    }
    delete scratch;

    std::vector<QWidget*> parts = {combo3_, combo4_, combo5_};
    parts.insert(parts.end(), panels.begin(), panels.end());
    // Each takes the cursor when it shows, as the panels built with the window do.
    for (QWidget* w : parts) Declare_Part(w);
    Parts_Built(parts);
}

bool Main::Stack_Panel_Shown(const QObject* except) const {
    if (!panel_stack_) return false;
    for (int i = 0; i < panel_stack_->count(); ++i)
        if (QWidget* w = panel_stack_->itemAt(i)->widget(); w && w != except && !w->isHidden()) return true;
    return false;
}

void Main::Stack_Panel_Event(QObject* watched, QEvent* e) {
    // A panel of the second column widens the window while it shows (and may move
    // it to keep it on the screen); once none shows, the window takes back the
    // size and the place it had without them.
    if (watched == this) {
        if ((e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::Move) &&
            !Stack_Panel_Shown()) {
            size_before_panel_ = size();
            place_before_panel_ = pos();
        }
        return;
    }
    if (e->spontaneous() || e->type() != QEvent::Hide || !panel_stack_ ||
        panel_stack_->indexOf(static_cast<QWidget*>(watched)) < 0)
        return;
    if (size_before_panel_ && !Stack_Panel_Shown())
        QMetaObject::invokeMethod(this, [this] { Size_After_Panels(); }, Qt::QueuedConnection);
}

void Main::Size_After_Panels(int tries) {
    if (!size_before_panel_ || Stack_Panel_Shown()) return;
    const QSize before = *size_before_panel_;
    // The layouts take in the hidden panel one level at a time, each at its
    // own event: once the window's minimum allows the size it had, it goes back.
    if (QLayout* l = layout()) l->activate();
    if ((minimumWidth() > before.width() || minimumHeight() > before.height()) && tries > 0) {
        QMetaObject::invokeMethod(this, [this, tries] { Size_After_Panels(tries - 1); }, Qt::QueuedConnection);
        return;
    }
    const QSize back = before.expandedTo(minimumSize());
    const std::optional<QPoint> place = place_before_panel_;  // the resize notes the place it has now
    if (back != size()) resize(back);
    if (place && *place != pos()) move(*place);
}

template <class T>
T* Main::Waiting(T* Main::*control) {
    Build_Waiting_Panels();
    return this->*control;
}
rt::ComboBox* Main::Combo3() { return Waiting(&Main::combo3_); }
rt::ComboBox* Main::Combo4() { return Waiting(&Main::combo4_); }
rt::ComboBox* Main::Combo5() { return Waiting(&Main::combo5_); }
rt::Frame* Main::Frame8() { return Waiting(&Main::frame8_); }
rt::ComboBox* Main::Combo6() { return Waiting(&Main::combo6_); }

void Main::Build_Deferred() {
    // A look setting reaches the panels when they are built (Parts_Built).
    if (!Applying_Look()) Build_Waiting_Panels();
}

bool Main::Builds_Later(const QString& Name) const { return !panels_built_ && Waiting_Names().contains(Name); }

// ------------------------------------------------------------------ start-up

void Main::Form_Load() {
    Shared_Values& S = Shared;

    // 1
    S.Program_Exiting = 0;
    S.Data_Modified = 0;

    // 2: the option lists of the appearance panel and the colour list of the tools
    // panel are filled as they are built (Build_Waiting_Panels).

    // 3, 4
    Data_Cleared = 0;
    Centre();

    // 5: the logo of the About window (which creates it, hidden)
    Image2->Set_Picture(rt::the<Form15>().Image1->Picture());

    // 6: number text, and the locale's decimal separator
    S.Grid_Lines_Y = 10;
    S.Grid_Lines_X = 10;
    S.Decimal_Comma = 0;
    S.Minus_Sign = QStringLiteral("-");
    S.Period = QStringLiteral(".");
    S.Comma = QStringLiteral(",");
    S.App_Title = QStringLiteral("TORVEL-Math-Formula-Calculator");
    const QString local = QString(rt::Locale().Decimal);
    if (local == QStringLiteral(",")) {
        S.Decimal_Comma = 1;
        rt::MsgBox(QStringLiteral("Program Set for Decimal Point to be >>,<< [Comma] "), rt::vbInformation, S.App_Title);
    }

    // 7
    S.CR_LF = QStringLiteral("\r\n");
    S.Msg_Metric_Warning = QStringLiteral("This form does not have all the metric conversions working at this time.") +
                           S.CR_LF + QStringLiteral("Do not do any Calculations with the Metric Switch Checked!");
    S.Msg_Numbers_Only = QStringLiteral("NOTE: This field only accepts Numbers");

    // 8
    if (S.Decimal_Comma == 0) {
        S.Msg_One_Decimal = S.Msg_Numbers_Only + S.CR_LF + QStringLiteral("and one period (Decimal Point)!");
        S.Msg_One_Decimal_Minus = S.Msg_Numbers_Only + S.CR_LF + QStringLiteral("one period");
    } else {
        S.Msg_One_Decimal = S.Msg_Numbers_Only + S.CR_LF + QStringLiteral("and one comma (Decimal Point)!");
        S.Msg_One_Decimal_Minus = S.Msg_Numbers_Only + S.CR_LF + QStringLiteral("one comma");
        Set_Decimal_Comma_All();
    }
    S.Msg_One_Decimal_Minus += QStringLiteral(" (Decimal Point) and one Minus Sign!");

    // 9
    S.Msg_Output_Only = QStringLiteral("NOTE: This field is for Output Only!");
    S.Msg_Not_Blank = QStringLiteral("Note: This field can not be blank.");
    S.Msg_Not_Zero = QStringLiteral("Note: This field can not be blank and must have a value of other than zero.");
    S.Report_Header =
        QStringLiteral("Press the . key to Write Data to a Disk File Or , key to Print Data Or / key Modified") +
        S.CR_LF + S.CR_LF;
    S.Msg_Too_Many_Lines =
        QStringLiteral("You could be trying to Generate More Lines than can fit in the Text Box") + S.CR_LF + S.CR_LF +
        QStringLiteral("Note if you save the Data to a File or Print the Data to a Printer all of the Data should be There") +
        S.CR_LF;

    // 10: the equivalence charts, hidden, with the chart box in place
    rt::When_Loaded<Form10>([](Form10& f) { f.Place_Chart_Box(30, 7900); });

    // 11: version texts, the About window's version label, the report trailer
    S.Version_Text = QStringLiteral("Version: %1.%2.%3 -- ")
                         .arg(TORVEL_VERSION_MAJOR)
                         .arg(TORVEL_VERSION_MINOR)
                         .arg(TORVEL_VERSION_REVISION);
    S.Version_Line = QStringLiteral("TORVEL ") + S.Version_Text;
    Form15& about = rt::the<Form15>();
    about.Label1->Set_Caption(S.Version_Text);
    about.Label1->Set_Caption(about.Label1->Caption() + Release_Date);
    S.Report_Trailer = QStringLiteral("~") + S.CR_LF + S.Version_Line + S.CR_LF + S.CR_LF + about.Label1->Caption() +
                       S.CR_LF + rt::Space(14) + QStringLiteral("Please Press any key to exit this window.");
    S.Report_Text = QString(58, QChar('_'));

    // 12, 13
    S.Scale_X = 1.0;
    S.Scale_Y = 1.0;
    S.Scale_Font = 1.0;
    S.Screen_DPI = rt::Screen_DPI_Measured();

    // 14: screen modes chosen by marker files
    Get_Large_Screen_Size();
    Check_Large_Screen_File();
    Check_Full_Screen_File();

    // 15, 16
    rt::When_Loaded<Form12>([](Form12& f) { f.Base_Exponent = 1.0; });
    Convert_Mode = 0;

    // 17
    Set_Defaults();
}

void Main::Set_Defaults() {
    // 1: the constants of the title animation
    Title_Limit = 4400;
    Title_Step = 40;
    Title_Threshold = Title_Limit / 2;

    // 2: the defaults of the shared values and tables
    Set_Shared_Defaults();

    // 3: the parameter file's values for windows that are not loaded (the
    // acceleration window's among them) wait for those windows to load

    // 4 - 8: the default parameter file, when it can be opened; errors end the step quietly
    rt::Try([] {
        Shared.File_Name = rt::App_File(QStringLiteral("zxqvwu00.prm"));
        // Opened without waiting: a named pipe of that name is no default file.
        if (!rt::Opens_For_Reading(Shared.File_Name)) return;
        // A default file without road records keeps the default runs in use (the reader's rule).
        Read_Default_Parameter_File(Shared.File_Name);
    });
}

// ------------------------------------------------------------------ screen size and marker files

void Main::Get_Large_Screen_Size() {
    const int px = rt::Screen_Width_Px();
    const int py = rt::Screen_Height_Px();
    if (px >= 1020 && py >= 700) {
        Target_Width = 1000;
        Target_Height = 700;
        LrgScrRes->setEnabled(true);
        FullScrRes->setEnabled(true);
    }
    for (int i = 0; i <= 35; ++i) {
        if (rt::Screen_Width_Px() >= 1050 + 100 * i) {
            Target_Width = 1000 + 100 * i;
            LrgScrRes->setEnabled(true);
        }
    }
    for (int j = 0; j <= 23; ++j) {
        if (rt::Screen_Height_Px() >= 750 + 100 * j) {
            Target_Height = 700 + 100 * j;
            LrgScrRes->setEnabled(true);
        }
    }
}

void Main::Check_Large_Screen_File() {
    Shared.File_Name = rt::App_File(QStringLiteral("torvel.lrg"));
    if (!rt::Opens_For_Reading(Shared.File_Name)) return;
    Run_Menu_Command(QStringLiteral("LrgScrRes"));
}

void Main::Check_Full_Screen_File() {
    Shared.File_Name = rt::App_File(QStringLiteral("torvel.ful"));
    if (!rt::Opens_For_Reading(Shared.File_Name)) return;
    Run_Menu_Command(QStringLiteral("FullScrRes"));
}

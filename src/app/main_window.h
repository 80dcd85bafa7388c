// The main window: start-up, the menu bar that opens every other window, the
// title animation, the main-window toggles and the exit with its save question.
//
// Every menu item is a QAction whose object name is the item's name
// ("CubicInch", "Read", "AMC", ...). The items of the main window itself (Exit,
// the metric and company-header toggles, the header-location panel) are handled
// here; every other item runs the handler that its subsystem registered under
// the item's name (app/menu_commands.h).
#pragma once

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <cstdint>
#include <functional>

#include "runtime/form.h"

class Main : public rt::Form {
    Q_OBJECT
public:
    Main();
    ~Main() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // ---- members that other windows read (0 / False when the window is created)
    int16_t Data_Cleared = 0;   // 1 after a confirmed Clear All
    bool Metric_Mode = false;   // true while the program is metric: the menu reads "Metric Mode -- Is ON"
    bool Exit_Asked = false;    // the save question was asked in this closing
    static constexpr int Title_Tick_Ms = 15;  // title animation: timer interval, the desktop timer's tick
    int16_t Title_Limit = 0;    // title animation: resting Top of the letters (twips)
    int16_t Title_Step = 0;     // twips per tick
    int16_t Title_Threshold = 0;  // Top a letter must reach before the next one falls
    // The file tools of the "Tools" menu (app/file_tools_menu.cpp): the converter's
    // mode (6 graph file, 22 torque, 23 horsepower, 24 dyno sheet), the key and the
    // separator of its records, the fuel mode of the dyno sheet, what the cam-lift
    // copy does to each lift (1 to 4), and the lines of the last conversion.
    int16_t Convert_Mode = 0;
    QString Record_Prefix;
    QString Output_Separator;
    int16_t Fuel_Mode = 0;
    int16_t Lift_Change_Mode = 0;
    QStringList Converted_Records;
    // ---- screen modes (appearance/screen_scaling.cpp): every window but the
    // grapher enlarged once per run to the screen, by one set of factors (large
    // screen) or each calculator window towards the target size (full screen).
    // Target window size in pixels, 0 until the screen search finds one. The
    // custom graph size writes the graph width (hundreds of pixels) and height
    // here as well; a mode searches again when either is below 100.
    double Target_Width = 0;
    double Target_Height = 0;
    int16_t Screen_Scaled = 0;     // 1 once a scaling run has started: no mode runs again
    int16_t Full_Screen_Mode = 0;  // 0 large-screen mode, 1 full-screen mode
    void LrgScrRes_Click();
    void FullScrRes_Click();
    void ScrRes_Click();
    // Computes the factors and rescales the windows of both lists (hourglass meanwhile).
    void Scale_All_Windows();
    // Rescales one window by Scale_X, Scale_Y and Scale_Font and centres it.
    void Scale_Window(rt::Form& F);
    // Sets the factors from the window's own size against the target, then as Scale_Window.
    void Scale_Window_Full(rt::Form& F);

    // ---- menu items (the QAction of every item is also found by its object name)
    QAction* Item(const QString& name) const;
    QMenu* Submenu(const QString& name) const;
    // Runs a menu item as a click on it does.
    void Menu_Click(const QString& name);
    QAction* Metric = nullptr;
    QAction* Print_CI = nullptr;
    QAction* LrgScrRes = nullptr;
    QAction* FullScrRes = nullptr;

    // ---- controls
    rt::Timer* Timer2 = nullptr;  // drives the title animation
    rt::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
              *Label6 = nullptr, *Label21 = nullptr, *Label22 = nullptr;
    rt::Label* Label8 = nullptr;   // "Parameter File -- " and the path of the file last read or written
    rt::Image* Image2 = nullptr;   // the logo, copied from the About window at start-up
    // The appearance lists (hidden until their menu item shows one) and the
    // "Tools Options" panel of the converters with its colour list. These and the
    // other panels that wait for a menu item are built when first needed: through
    // these accessors, a look-up of one of their names, or code that goes over
    // every control of the window (Build_Deferred).
    rt::ComboBox* Combo3();
    rt::ComboBox* Combo4();
    rt::ComboBox* Combo5();
    rt::Frame* Frame8();
    rt::ComboBox* Combo6();
    void Build_Deferred() override;
    bool Builds_Later(const QString& Name) const override;
    bool Has_Unbuilt_Parts() const override { return !panels_built_; }
    // "Select Company Information Print Location"
    rt::Frame* Frame95 = nullptr;
    std::array<rt::OptionButton*, 3> Option4{};
    rt::CommandButton* Exit_Sel_Co_Name = nullptr;
    // The container that the graph options of the grapher are built into
    // (hidden until "&Graph / Draw Options" shows it).
    QWidget* Graph_Options_Panel = nullptr;

    // ---- the title animation's labels in twips (their Top as the animation moves them)
    static int Top(const rt::Label* label);
    static void Set_Top(rt::Label* label, int twips);

    // ---- handlers of the main window's own items
    void Exit_Click();
    void Metric_Click();
    void Print_CI_Click();
    void Print_Head_Location_Click();
    void Exit_Sel_Co_Name_Click();
    void Timer2_Timer();
    // The window was minimised, restored or resized.
    void Form_Resize();

    // Switches the program to metric (on) or US units, as a window's "Metric" box
    // does; the menu item's caption follows the switch (Show_Metric_Mode).
    void Set_Metric_Mode(bool on);
    void Show_Metric_Mode(bool on);
    // Sets Print_Heads and the caption of its menu item.
    void Set_Print_Heads(int16_t on);

    // ---- start-up steps
    void Set_Defaults();
    // Turns the decimal point of every calculator window's boxes into a comma
    // (decimal-comma mode); defined with the decimal-comma conversion.
    void Set_Decimal_Comma_All();
    void Get_Large_Screen_Size();
    void Check_Large_Screen_File();
    void Check_Full_Screen_File();

    // ---- appearance settings (src/appearance). The last font choice, shared by
    // the four font targets (entry boxes, labels, command buttons, help boxes);
    // the alignment and the style value last chosen (the entry-box border and the
    // option/check box look both use Box_Style).
    QString Font_Name_Choice;
    QString Font_Size_Choice;     // the size as text, as the locale writes it
    int16_t Font_Bold_Choice = 0;  // -1 bold, 0 regular
    bool Font_Italic_Choice = false;
    int16_t Font_Cancelled = 0;   // 1 when the last font dialog was cancelled
    int16_t Entry_Alignment = 0;  // 0 left, 1 right, 2 centre
    int16_t Box_Style = 0;
    // The font and colour dialogs of the appearance commands.
    void Get_Font();
    void Get_Color();
    // "&Help Box Options" and "User Selectable Entry GUI Options"
    void Fonts_Click();
    void BoxFColor_Click();
    void BoxColor_Click();
    void Classic_Lab_Click();
    void Classic_Comm_Click();
    void EntryFont_Click();
    void EntryAlig_Click();
    void T_B_Style_Click();
    void O_C_Style_Click();
    void LabelFont_Click();
    void LabelColor_Click();
    void CommandFont_Click();
    void FrameColor_Click();
    void QuitColor_Click();
    // A pick in one of the three lists.
    void Combo3_Click();
    void Combo4_Click();
    void Combo5_Click();
    // A setting carried to every window of its list (the parameter-file reader
    // runs them too).
    void Set_Entry_Font_All();
    void Set_Entry_Alignment_All();
    void Set_Entry_Style_All();
    void Set_Option_Style_All();
    void Set_Label_Font_All();
    void Set_Label_Color_All();
    void Set_Command_Font_All();
    void Set_Help_Font();
    void Set_Help_Fore_Color();
    void Set_Help_Back_Color();
    void Set_Quit_Color();
    void Set_Frame_Color();
    // The same for one window.
    void Set_Entry_Font(rt::Form& Frm);
    void Set_Entry_Alignment(rt::Form& Frm);
    void Set_Entry_Style(rt::Form& Frm);
    void Set_Option_Style(rt::Form& Frm);
    void Set_Label_Font(rt::Form& Frm);
    void Set_Label_Color(rt::Form& Frm);
    void Set_Command_Font(rt::Form& Frm);
    void Classic_Label_Font(rt::Form& Frm);
    void Classic_Command_Font(rt::Form& Frm);

protected:
    void changeEvent(QEvent* e) override;

private:
    void Build_Menus();
    void Build_Panels();
    // Builds the panels that wait for a menu item (once).
    void Build_Waiting_Panels();
    // A control of those panels, built first.
    template <class T>
    T* Waiting(T* Main::*control);
    rt::ComboBox *combo3_ = nullptr, *combo4_ = nullptr, *combo5_ = nullptr, *combo6_ = nullptr;
    rt::Frame* frame8_ = nullptr;
    QGridLayout* lists_grid_ = nullptr;   // where the appearance lists lie
    QVBoxLayout* panel_stack_ = nullptr;  // the panels of the second column, one shown at a time
    // The window's size while no panel of the stack shows: it goes back to it
    // once none shows again.
    std::optional<QSize> size_before_panel_;
    std::optional<QPoint> place_before_panel_;  // and its place on the screen then
    bool Stack_Panel_Shown(const QObject* except = nullptr) const;

public:
    // A panel of the second column hidden, or the window resized or shown.
    void Stack_Panel_Event(QObject* watched, QEvent* e);

private:
    void Size_After_Panels(int tries = 8);
    bool panels_built_ = false;
    QAction* Add_Item(QMenu* menu, const QString& name, const QString& caption);
    QMenu* Add_Menu(QMenu* parent, const QString& name, const QString& caption);
    bool Save_Question();  // false: the user cancelled (or the save failed)
};

// Panels of other subsystems that live on the main window ("Tools Options",
// "Print Timing Tape", the company-information panel, ...): each subsystem
// registers a builder that adds its controls to the main window, in the order of
// the panel names. A panel that waits for its menu item is built when the
// window's waiting panels are first needed; one that the parameter file reads
// (the graph options) is built with the window.
using Main_Panel_Builder = std::function<void(Main&)>;
enum class Main_Panel_Time { With_Window, First_Need };
void Register_Main_Panel(const QString& name, Main_Panel_Builder build, Main_Panel_Time when);
struct Main_Panel_Registrar {
    Main_Panel_Registrar(const char* name, void (*fn)(Main&), Main_Panel_Time when) {
        Register_Main_Panel(QString::fromLatin1(name), fn, when);
    }
};
#define TORVEL_MAIN_PANEL(name, fn) \
    static const Main_Panel_Registrar torvel_main_panel_##name(#name, fn, Main_Panel_Time::First_Need)
#define TORVEL_MAIN_PANEL_WITH_WINDOW(name, fn) \
    static const Main_Panel_Registrar torvel_main_panel_##name(#name, fn, Main_Panel_Time::With_Window)

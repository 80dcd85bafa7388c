// The menu bar of the main window, in the order the user sees it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QString>
#include <QStringLiteral>
#include <map>

#include "app/main_window.h"
#include "app/menu_commands.h"

namespace {

// One row of a menu table. The name becomes the action's object name, so it is what Item looks up
// and what Menu_Click dispatches on; the caption is shown text alone and may be reworded freely.
// An "&" in it marks the shortcut letter.
struct Entry {
    const char* name;     // the item's name; nullptr: a separator line
    const char* caption;
};

// The null name is what add_all in Build_Menus tests to draw a separator instead of an item. A
// table holding Sep therefore has to go through add_all and not straight to Add_Item.
constexpr Entry Sep{nullptr, nullptr};

// File > "&Help Box Options"
constexpr Entry Help_Items[] = {
    {"Fonts", "Select Font &Style"},
    {"BoxFColor", "Select &Font Color"},
    {"BoxColor", "Select Background &Color"},
};

// File > "User Selectable Entry GUI Options"
constexpr Entry User_GUI_Items[] = {
    {"Classic_Lab", "Classic Label Font and Size"},
    {"Classic_Comm", "Classic CommandButton Font and Size"},
    {"EntryFont", "Select Font for Entry Text"},
    {"EntryAlig", "Select Alignment for Entry Text"},
    {"T_B_Style", "Select Entry Text Box Border Style"},
    {"O_C_Style", "Select Option/Check Box Border Style - DO FIRST"},
    {"LabelFont", "Select Font for Label Text"},
    {"LabelColor", "Select Color for Label Text"},
    {"CommandFont", "Select Font for Command Button Text"},
    {"FrameColor", "Select &Background Color of Entry Frame"},
    {"QuitColor", "Select Background Color of Quit / Done Buttons"},
};

// File > "&Print Forms": one item per window
constexpr Entry Print_Items[] = {
    {"Print1", "&CI"},
    {"Print1CR", "C&R"},
    {"Print3", "&ET / MPH / HP"},
    {"Print2", "Cam &Info"},
    {"Print12", "C&ompression Gauge"},
    {"Print14", "&Blowers"},
    {"Print4", "Air Fue&l"},
    {"Print11", "2 Stroke E&xhaust"},
    {"Print5", "&Gear"},
    {"Print13", "&Acceleration"},
    {"Print6", "Cha&ssis"},
    {"Print16", "S&prings"},
    {"Print7", "&Weather"},
    {"Print18", "2 Stroke Port &Timing"},
    {"Print9", "&Unit Conversion"},
    {"Print10", "E&quivalence Charts"},
    {"Print17", "&Nitrous"},
    {"Print33", "Generate Cam File"},
    {"Print15", "About"},
    {"Print8", "Graph"},
};

// File > "&Get Transmission Gear Ratios"
constexpr Entry Trans_Items[] = {
    {"Automatic", "A&utomatic"}, {"Automatic_GM", "Automatic GM"}, Sep, {"Quaife", "&Quaife"}, Sep,
    {"Stick34", "&Stick 3/4 Speed"}, {"Stick56", "S&tick 5/6/7 Speed"}, Sep, {"Tremec", "&Tremec"}, Sep,
    {"Motorc", "&Motorcycle"},
};

// File > "Get Coefficient of Drag / Frontal Area"
constexpr Entry Drag_Items[] = {
    {"CD_FA", "CD FA - American"},
    {"CD_FA_Other", "CD FA - Other"},
};

// File > "&Get Engine Specs - Bore Stroke Rod Length" > "American" > makes with several lists
constexpr Entry Chevy_Items[] = {{"Chevy_SB", "Chevy - SB"}, {"Chevy_BB", "Chevy - BB"}, {"Chevy_All", "Chevy - All Others"}};
// A make with several lists gets a table and a submenu of its own. A make with a single list, such
// as Buick, has no table and is added straight to the "American" menu in Build_Menus.
constexpr Entry Chrysler_Items[] = {
    {"Chrysler_SB", "Chrysler - SB"}, {"Chrysler_BB", "Chrysler - BB"}, {"Chrysler_All", "Chrysler - All Others"}};
constexpr Entry Ford_Items[] = {{"Ford_SB", "Ford - SB"}, {"Ford_BB", "Ford - BB"}, {"Ford_All", "Ford - All Others"}};

constexpr Entry Foreign_Items[] = {
    {"BMW", "BMW"},           {"Ferrari", "Ferrari"}, {"Honda", "Honda"},     {"Maserati", "Maserati"},
    {"Mazda", "Mazda"},       {"Mercedes", "Mercedes"}, {"Nissan", "Nissan"}, {"Porsche", "Porsche"},
    {"Toyota", "Toyota"},     {"VW", "VW"},           {"For_Other", "Other"},
};

// Some captions here repeat those of the car makes, but the names must differ because a click is
// told apart by name alone: "BMWW" and "Hondaa" are the motorcycle lists, "BMW" and "Honda" the
// car lists. With equal names both items would run the same command, and Item could find just one
// of them.
constexpr Entry Motorcycle_Items[] = {
    {"Arctic_Cat", "Arctic_Cat"}, {"BMWW", "BMW"},         {"Harley_Davidson", "Harley-Davidson"},
    {"Hondaa", "Honda"},          {"Kawasaki", "Kawasaki"}, {"Ski_Doo", "Ski-Doo"},
    {"Suzuki", "Suzuki"},         {"Yamaha", "Yamaha"},     {"Motor_Other", "Other"},
};

// The items of the menu bar after the File menu that open a window.
constexpr Entry Window_Items[] = {
    {"CubicInch", "&CI"},
    {"CompRatio", "C&R"},
    {"ET_MPH", "&ET/MPH/HP"},
    {"CAM_INFO", "Cam &Info"},
    {"CompGauge", "C&omp Gauge"},
    {"Blowers", "&Blowers"},
    {"AIRFUEL", "Air Fue&l"},
    {"SRKEXH", "2-S E&xhaust"},
    {"GEAR", "&Gear"},
    {"ACCELERATION", "&Acceleration"},
    {"CHASSIS", "Cha&ssis"},
    {"SPRINGS", "S&prings"},
    {"WEATHER", "&Weather"},
    {"GRAPHER", "G&rapher"},
    {"SRKVAL", "2-S Port &Timing"},
    {"UNIT", "&Unit Conversion"},
    {"EQUIV", "E&quivalence Charts"},
    {"About", "&About"},
    {"Nitrous", "&Nitrous"},
};

// "Tools": the cam-file, dyno-log and graph-file converters and the timing tape.
constexpr Entry Tools_Items[] = {
    {"CMM_Inches_MM", "Convert Cam File Inches to MM"},
    {"CMM_MM_Inches", "Convert Cam File MM to Inches"},
    {"Mod_Lift", "Increase / Decrease Cam Lift a Fixed %"},
    {"Mod_Lift2", "Increase / Decrease Cam Lift a Fixed Amount"},
    {"Cx_File", "Convert Cam Dr C\"x\" file to a CMM File / Format"},
    {"S96_File", "Convert \"S96\" file(s) to a CMM File / Format"},
    Sep,
    {"CheckT", "Convert PRT / Delimited File for Acceleration -- User Selected Fields - RPM and Torque"},
    {"CheckT_All",
     "Convert PRT / Delimited File for Acceleration / Dyno Sheet -- User Selected Fields - RPM, Torque, Fuel, BSFC, and A/F"},
    {"CheckT_All_AB",
     "Convert PRT / Delimited File for Acceleration / Dyno Sheet -- User Selected Fields - RPM, Torque, FuelA Plus FuelB, "
     "BSFC, and A/F"},
    {"CheckT_All_AFR",
     "Convert PRT / Delimited File for Acceleration / Dyno Sheet -- User Selected Fields - RPM, Torque, Fuel, and Average "
     "A/F Ratio A and B"},
    {"CheckH", "Convert PRT / Delimited File for Acceleration -- User Selected Fields - RPM and HP"},
    {"CheckTORVEL", "Convert PRT / Delimited File for Graphing -- User Selected Fields - X-Axis and Y-Axis"},
    Sep,
    {"CheckCQU", "Convert DYN (DeskTop Dyno) / CQU (Comp Cams CamQuest) / DYM (Dynomation) File for Acceleration"},
    {"CheckAxis", "Reverse Axis for TORVEL Graphing File / PRM"},
    Sep,
    {"Timing_Tape",
     "Print a Timing Tape - This is Close But is NOT Perfect - It is NOT a Replacement for a Store Bought Timing Tape"},
};

}  // namespace

// Makes one clickable item and ties it to Menu_Click by name. A null menu puts the item directly
// on the menu bar, which is how the window items after "File" are made.
QAction* Main::Add_Item(QMenu* menu, const QString& name, const QString& caption) {
    // The parent owns the action and deletes it. The casts give both branches of the conditional
    // one common type, since a menu and a menu bar are otherwise unrelated pointer types.
    auto* a = new QAction(caption, menu ? static_cast<QObject*>(menu) : static_cast<QObject*>(Menu_Bar()));
    a->setObjectName(name);
    // The name is captured by value because the parameter is a reference that may be gone by the
    // time of a click. Giving the window as the receiver ends the connection when the window is
    // destroyed.
    connect(a, &QAction::triggered, this, [this, name] { Menu_Click(name); });
    // Having the menu as parent does not show the action; it must be added as well, and the order
    // of these calls is the order on screen.
    if (menu) menu->addAction(a);
    else Menu_Bar()->addAction(a);
    return a;
}

// Adds a submenu to the parent, or a top-level menu to the menu bar when the parent is null.
QMenu* Main::Add_Menu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* m = parent ? parent->addMenu(caption) : Menu_Bar()->addMenu(caption);
    m->setObjectName(name);
    // A submenu also has an action, the line that opens it, and this gets a separate name.
    // Submenu("Print") finds the menu itself, while Item("Print_Menu") finds its line in the File
    // menu, for instance to disable it.
    m->menuAction()->setObjectName(name + QStringLiteral("_Menu"));
    return m;
}

// Runs first in the window's constructor. The actions it keeps must exist before the unit callback
// retitles Metric and before Form_Load's screen checks enable the two resolution items.
void Main::Build_Menus() {
    // The table is taken by reference so that it stays an array of known length and one lambda
    // serves tables of different sizes. The menu must not be null, as a separator is added through
    // it.
    auto add_all = [this](QMenu* menu, auto const& entries) {
        for (const Entry& e : entries) {
            if (!e.name) menu->addSeparator();
            else Add_Item(menu, e.name, e.caption);
        }
    };

    QMenu* file = Add_Menu(nullptr, "File", "&File");
    Add_Item(file, "Graph", "&Graph / Draw Options");
    add_all(Add_Menu(file, "Help", "&Help Box Options"), Help_Items);
    add_all(Add_Menu(file, "User_GUI", "User Selectable Entry GUI Options"), User_GUI_Items);
    file->addSeparator();
    add_all(Add_Menu(file, "Print", "&Print Forms"), Print_Items);
    Add_Item(file, "Printer", "Printer &Setup");
    // Kept in a member because Set_Print_Heads rewrites the caption as the setting changes. The
    // starting text has to agree with the "OFF" text used there.
    Print_CI = Add_Item(file, "Print_CI", "Print Company Info Multi Page -- Is OFF");
    Add_Item(file, "Print_Head_Location", "Print Company Info - Select Location");
    file->addSeparator();
    Add_Item(file, "Read", "&Read (Open) Parameter File");
    Add_Item(file, "Write", "&Write (Save) Parameter File");
    Add_Item(file, "Notes", "Edit Parameter File Notes");
    file->addSeparator();
    add_all(Add_Menu(file, "Trans", "&Get Transmission Gear Ratios"), Trans_Items);
    add_all(Add_Menu(file, "CoeffDrag_FrontalArea", "Get Coefficient of Drag / Frontal Area"), Drag_Items);

    // The engine lists nest three deep, File > engine specs > American > make, so the two upper
    // menus are held in locals to serve as parents below.
    QMenu* engines = Add_Menu(file, "Engine_Spec", "&Get Engine Specs - Bore Stroke Rod Length");
    QMenu* american = Add_Menu(engines, "Engine_American", "American");
    Add_Item(american, "AMC", "AMC - Jeep - Ramble");
    Add_Item(american, "Buick", "Buick");
    Add_Item(american, "Cadillac", "Cadillac");
    add_all(Add_Menu(american, "Engine_Chevy", "Chevy"), Chevy_Items);
    add_all(Add_Menu(american, "Engine_Chrysler", "Chrysler - Dodge - DeSoto - Plymouth"), Chrysler_Items);
    Add_Item(american, "Cummins", "Cummins");
    add_all(Add_Menu(american, "Engine_Ford", "Ford - Edsel - Lincoln - Mercury"), Ford_Items);
    Add_Item(american, "Olds", "Olds");
    Add_Item(american, "Packard", "Packard");
    Add_Item(american, "Pontiac", "Pontiac");
    Add_Item(american, "Studebaker", "Studebaker");
    add_all(Add_Menu(engines, "Engine_Foreign", "Foreign"), Foreign_Items);
    add_all(Add_Menu(engines, "Engine_Motorcycle", "MotorCycle - ATV - Etc..."), Motorcycle_Items);
    Add_Item(engines, "AirCraft", "AirCraft");
    Add_Item(engines, "User_BSR", "User Bore Stroke Rod Table");

    file->addSeparator();
    LrgScrRes = Add_Item(file, "LrgScrRes", "Use Large Screen Resolution");
    FullScrRes = Add_Item(file, "FullScrRes", "Use Full Screen Resolution");
    // Both start disabled until Get_Large_Screen_Size has measured the screen. At 1024 x 768 it
    // enables both; at 1280 x 680 the height misses 700, so the width test enables the large mode
    // alone, with a target width of 1200.
    LrgScrRes->setEnabled(false);
    FullScrRes->setEnabled(false);
    Add_Item(file, "ScrRes", "Sh&ow Screen Resolution");
    file->addSeparator();
    Add_Item(file, "Clear", "Clear All Data Fields on All Forms");
    // Show_Metric_Mode changes this caption whenever the unit system switches, whichever window
    // caused it, so the text follows the setting rather than the click.
    Metric = Add_Item(file, "Metric", "Metric Mode -- Is OFF");
    file->addSeparator();
    Add_Item(file, "Co_Name", "Enter Your Company Name, Address, etc");
    Add_Item(file, "Load_Co_Name", "Load Company Name, Address, etc, Data");
    Add_Item(file, "Exit", "E&xit");

    // These items sit on the bar itself, with no menu to hold a separator. A Sep in this table
    // would become an item with an empty name and caption.
    for (const Entry& e : Window_Items) Add_Item(nullptr, e.name, e.caption);
    add_all(Add_Menu(nullptr, "Tools", "Tools"), Tools_Items);
    Add_Item(nullptr, "Cam_Gen", "Generate Cam File");
}

// Searches the window's children at all depths, so items in nested submenus are found too. The
// match is exact and case-sensitive, and an unknown name gives null.
QAction* Main::Item(const QString& name) const { return findChild<QAction*>(name); }

QMenu* Main::Submenu(const QString& name) const { return findChild<QMenu*>(name); }

// The items that the main window handles itself.
static const std::map<QString, void (Main::*)()>& Own_Commands() {
    // Built on the first call and shared afterwards by Menu_Click and Main_Handles_Menu_Item. A
    // key must be spelled exactly as the item's name in the menu tables or in Build_Menus;
    // otherwise the click passes this table by and goes to Run_Menu_Command.
    static const std::map<QString, void (Main::*)()> own = {
        {QStringLiteral("Exit"), &Main::Exit_Click},
        {QStringLiteral("Metric"), &Main::Metric_Click},
        {QStringLiteral("Print_CI"), &Main::Print_CI_Click},
        {QStringLiteral("Print_Head_Location"), &Main::Print_Head_Location_Click},
        // the appearance settings (src/appearance)
        {QStringLiteral("Fonts"), &Main::Fonts_Click},
        {QStringLiteral("BoxFColor"), &Main::BoxFColor_Click},
        {QStringLiteral("BoxColor"), &Main::BoxColor_Click},
        {QStringLiteral("Classic_Lab"), &Main::Classic_Lab_Click},
        {QStringLiteral("Classic_Comm"), &Main::Classic_Comm_Click},
        {QStringLiteral("EntryFont"), &Main::EntryFont_Click},
        {QStringLiteral("EntryAlig"), &Main::EntryAlig_Click},
        {QStringLiteral("T_B_Style"), &Main::T_B_Style_Click},
        {QStringLiteral("O_C_Style"), &Main::O_C_Style_Click},
        {QStringLiteral("LabelFont"), &Main::LabelFont_Click},
        {QStringLiteral("LabelColor"), &Main::LabelColor_Click},
        {QStringLiteral("CommandFont"), &Main::CommandFont_Click},
        {QStringLiteral("FrameColor"), &Main::FrameColor_Click},
        {QStringLiteral("QuitColor"), &Main::QuitColor_Click},
    };
    return own;
}

// Asks the same table that Menu_Click uses, so the two cannot disagree: "Exit" gives true, "Graph"
// gives false.
bool Main_Handles_Menu_Item(const QString& item) { return Own_Commands().count(item) != 0; }

// The window's own table comes first, so a command registered elsewhere under one of its names
// would not be reached by a click.
void Main::Menu_Click(const QString& name) {
    const auto& own = Own_Commands();
    auto it = own.find(name);
    if (it != own.end()) {
        // The member pointer is copied into the lambda and called on this window inside rt::Guard,
        // as the resize handler is in changeEvent.
        rt::Guard([this, fn = it->second] { (this->*fn)(); });
        return;
    }
    // Names outside the table belong to commands registered by other sources. A click on "Graph"
    // ends here and reaches Graph_Menu_Click through its TORVEL_MENU_COMMAND line.
    Run_Menu_Command(name);
}

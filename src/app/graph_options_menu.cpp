// The graph options on the main window: its container gets the options panel
// when the main window is built, and "&Graph / Draw Options" shows it.
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "grapher/graph_options.h"

namespace {

void Graph_Menu_Click() {
    Graph_Options* o = Find_Graph_Options();
    if (!o) {
        rt::the<Main>();
        o = Find_Graph_Options();
    }
    if (o) o->Graph_Click();
}

void Build_Main_Panel(Main& m) {
    if (!m.Graph_Options_Panel) return;
    Graph_Options* o = Build_Graph_Options(m.Graph_Options_Panel);
    o->Graph_W_Store = &m.Target_Width;
    o->Graph_H_Store = &m.Target_Height;
}

}  // namespace

TORVEL_MENU_COMMAND(Graph, Graph_Menu_Click);
TORVEL_MAIN_PANEL_WITH_WINDOW(Graph_Options, Build_Main_Panel);

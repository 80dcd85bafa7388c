#include "common/box_table.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <Qt>
#include <map>

namespace {
const QColor Light_Green(192, 255, 192);
const QColor Light_Yellow(255, 255, 192);
const QColor Light_Red(255, 192, 192);
}  // namespace

int Box_Number(const QString& name) {
    int i = int(name.size());
    while (i > 0 && name[i - 1].isDigit()) --i;
    bool ok = false;
    const int n = name.mid(i).toInt(&ok);
    return ok ? n : -1;
}

void Apply_Box_Colour(rt::TextBox* box, Box_Colour colour) {
    QColor c;
    switch (colour) {
    case Box_Colour::Plain: return;
    case Box_Colour::Input: c = Light_Green; break;
    case Box_Colour::Optional: c = Light_Yellow; break;
    case Box_Colour::Result:
        c = Light_Red;
        Make_Result_Only(box);
        box->setFocusPolicy(Qt::ClickFocus);
        break;
    }
    QPalette p = box->palette();
    p.setColor(QPalette::Base, c);
    box->setPalette(p);
}

rt::TextBox* Build_Box(rt::Grid_Builder& g, const char* name, const char* caption, Key_Filter filter,
                       const char* text, Box_Colour colour, const QString& caption_array, int caption_index) {
    const QString box_name = QString::fromLatin1(name);
    rt::Label* label = nullptr;
    rt::TextBox* b = g.box(caption_array, QString::fromLatin1(caption), box_name, QString::fromLatin1(text), &label);
    const int n = caption_index >= 0 ? caption_index : Box_Number(box_name);
    if (label && n >= 0) rt::Set_Index(label, n);
    if (filter == Key_Filter::Output_Only) Make_Result_Only(b);
    else if (filter != Key_Filter::None) Wire_Input(b, filter);
    Apply_Box_Colour(b, colour);
    return b;
}

namespace {
std::map<std::type_index, std::vector<Box_Format>>& Format_Tables() {
    static std::map<std::type_index, std::vector<Box_Format>> tables;
    return tables;
}
}  // namespace

void Register_Box_Formats(std::type_index window, std::initializer_list<Box_Format> formats) {
    auto& rows = Format_Tables()[window];
    rows.insert(rows.end(), formats.begin(), formats.end());
}

const Box_Format* Declared_Format(std::type_index window, const QString& name, int index) {
    const auto it = Format_Tables().find(window);
    if (it == Format_Tables().end()) return nullptr;
    const Box_Format* array_row = nullptr;
    for (const Box_Format& f : it->second) {
        if (name != QLatin1String(f.name)) continue;
        if (f.index == index) return &f;
        if (f.index < 0) array_row = &f;
    }
    return array_row;
}

std::vector<std::type_index> Windows_With_Formats() {
    std::vector<std::type_index> out;
    for (const auto& [window, rows] : Format_Tables()) out.push_back(window);
    return out;
}

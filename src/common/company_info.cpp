/*
 * Turns the five company texts into keyed lines and reads such lines back, both through
 * Company_Keys, so a key's position is also its box's index. The page header's getters ask the
 * callbacks held in one shared Page_Header_Sources at each call, and give an empty value or -1
 * while none is set.
 */
#include "common/company_info.h"

#include <QChar>
#include <QImage>
#include <QString>
#include <QStringList>


QStringList Company_File_Lines(const Company_Lines& Texts) {
    QStringList lines;
    for (size_t i = 0; i < Company_Keys.size(); ++i) {
        QString value = Texts[i];
        // A line break left in a text would start a line without a key, and Read_Company_File
        // would then refuse the whole file.
        value.remove(QChar('\r'));
        value.remove(QChar('\n'));
        lines << Company_Keys[i] + value;
    }
    return lines;
}

int Company_Line_Key(const QString& Line) {
    for (size_t i = 0; i < Company_Keys.size(); ++i)
        if (Line.left(Company_Keys[i].size()) == Company_Keys[i]) return int(i);
    return -1;
}

Company_File_Read Read_Company_File(rt::Text_Lines Lines) {
    Company_File_Read r;
    Lines.Set_Most_Lines(Company_File_Most_Lines);
    QString line;
    while (Lines.Next(line)) {
        ++r.Records_Read;
        const int key = Company_Line_Key(line);
        if (key < 0) {
            r.Stop = files::Read_Stop{r.Records_Read, line};
            break;
        }
        // A key with nothing after it gives an empty text, unlike a key not met, whose entry stays
        // unset.
        r.Texts[size_t(key)] = line.mid(Company_Keys[size_t(key)].size());
    }
    if (Lines.Past_Bound()) {
        r.Records_Read = Lines.Taken() + 1;
        r.Stop = files::Read_Stop{r.Records_Read, line};
        r.Too_Many = true;
    }
    // Drops the texts taken before the stop too, so a caller gets no half-read file.
    if (r.Stop) r.Texts = {};
    return r;
}

Page_Header_Sources& Page_Header_Source() {
    // Built at the first call, so a source can be registered even during static initialisation.
    static Page_Header_Sources sources;
    return sources;
}

Company_Lines Company_Texts() {
    // Calling an empty std::function would throw, hence the test first.
    if (Page_Header_Source().Company_Texts) return Page_Header_Source().Company_Texts();
    return {};
}

int Company_Print_Location() {
    if (Page_Header_Source().Company_Location) return Page_Header_Source().Company_Location();
    return -1;
}

QImage Company_Logo() {
    if (Page_Header_Source().Logo) return Page_Header_Source().Logo();
    return {};
}

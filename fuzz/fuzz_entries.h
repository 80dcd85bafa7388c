// The readers of outside data, each as one entry that takes a file's bytes. The
// fuzz targets (fuzz_*.cpp, built with TORVEL_FUZZ) call them with generated
// inputs; the ordinary tests replay the seed corpora and every finding kept in
// tests/data/fuzz/<target>/ through the same entries.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace fuzz {

struct Entry {
    const char* name;  // the target's name, and its corpus folder
    std::function<void(const QByteArray&)> run;
};

// Every entry, in a fixed order.
const std::vector<Entry>& Entries();
// The entry of the given name (nullptr when there is none).
const Entry* Find(const char* name);

// Makes the program ready for reading: an application object (headless), dialogs
// answered by the script, the main window loaded. Safe to call more than once.
void Prepare();

void Parameter_File_Point(const QByteArray& bytes);
void Parameter_File_Comma(const QByteArray& bytes);
void Graph_Command_File(const QByteArray& bytes);
void User_Engine_List(const QByteArray& bytes);
void Company_File(const QByteArray& bytes);
void Picture(const QByteArray& bytes);
void Number_Text(const QByteArray& bytes);
void Cam_Lift_File(const QByteArray& bytes);
void Cam_Card(const QByteArray& bytes);
void Flow_File(const QByteArray& bytes);

}  // namespace fuzz

// Helpers of the parameter-file tests: temporary folders, fixtures, file lines.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

#include "app/main_window.h"
#include "common/shared_values.h"
#include "paramfile/param_file.h"
#include "runtime/files.h"
#include "test_support.h"

// The index of the first line that begins with the text, or -1.
inline int Line_Starting(const QStringList& lines, const QString& start) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(start)) return i;
    return -1;
}

inline QString Param_Fixture(const QString& name) {
    return QStringLiteral(TORVEL_TEST_DATA "/paramfile/") + name;
}

inline QStringList File_Lines(const QString& path) { return rt::Read_Lines(path).value_or(QStringList()); }

inline QByteArray File_Bytes(const QString& path) { return rt::Read_File(path).value_or(QByteArray()); }

inline void Write_Text_File(const QString& path, const QStringList& lines) {
    ASSERT_FALSE(rt::Write_Lines_Whole(path, lines).has_value());
}

// A started program (the main window loaded, so the shared values hold their
// start-up defaults) whose program folder is a temporary folder without a
// default parameter file; message boxes and dialogs answered by the script.
class Param_File_Test : public Fresh_Program {
protected:
    QTemporaryDir dir;
    void SetUp() override {
        Fresh_Program::SetUp();
        ASSERT_TRUE(dir.isValid());
        rt::Set_App_Path(dir.path());
        Restart();
    }
    void TearDown() override {
        Fresh_Program::TearDown();
        rt::Set_App_Path(QString());
    }
    // Ends the program and starts it again.
    void Restart() {
        Reset_Program();
        rt::the<Main>();
        rt::Script().Start();
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
};

// A bare Qt program to measure the program's start-up against: a main window
// with the menu bar that the file named by the first argument lists, and 40
// boxes, of the size the second argument gives ("<width>x<height>", the main
// window's opening size) or else of its own. It is shown, and the program ends
// once its first frame is painted.
//
// The menu list: one entry a line, two spaces of indent per menu level; an entry
// ending in " >" is a menu whose entries follow one level deeper, and "-" is a
// separator.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QLatin1Char>
#include <QStringList>
#include <QTextStream>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    if (argc > 1) {
        QFile f(QString::fromLocal8Bit(argv[1]));
        if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&f);
            QList<QMenu*> open;  // the menu open at each level below the bar
            while (!in.atEnd()) {
                const QString line = in.readLine();
                qsizetype depth = 0;
                while (line.mid(depth * 2, 2) == QStringLiteral("  ")) ++depth;
                const QString text = line.mid(depth * 2);
                if (depth > open.size()) continue;  // an entry with no menu above it
                open.resize(depth);
                const bool is_menu = text.endsWith(QStringLiteral(" >"));
                const QString caption = is_menu ? text.chopped(2) : text;
                if (depth == 0) {
                    if (is_menu) open.append(w.menuBar()->addMenu(caption));
                    else w.menuBar()->addAction(caption);
                } else if (text == QStringLiteral("-")) {
                    open.back()->addSeparator();
                } else if (is_menu) {
                    open.append(open.back()->addMenu(caption));
                } else {
                    open.back()->addAction(caption);
                }
            }
        }
    }
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    for (int i = 0; i < 40; ++i) grid->addWidget(new QLineEdit(QStringLiteral("4.000")), i / 4, i % 4);
    w.setCentralWidget(body);
    if (argc > 2) {
        const QStringList size = QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x'));
        if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) w.resize(size[0].toInt(), size[1].toInt());
    }
    w.show();
    return End_After_First_Frame(w);
}

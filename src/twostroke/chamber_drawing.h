// The schematic of an expansion chamber: its outline with the section labels
// under it and the diameter labels above it, in the order of the results column.
#pragma once

#include <QObject>
#include <QPaintEvent>
#include <QSize>
#include <QWidget>

class Chamber_Drawing : public QWidget {
    Q_OBJECT
public:
    enum Kind { Two_Stage, Three_Stage, Single_Stage };
    Chamber_Drawing(Kind kind, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {340, 110}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Kind kind_;
};

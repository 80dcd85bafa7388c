// What a part laid over a window's controls covers (a panel, a screen, a table,
// a report box). A window names its parts and, where it has them, the groups of
// controls that go together (a table with its headings); the window's Covering
// does the rest:
//
//  - while a part shows, every control that lies under it, wholly or in part,
//    is out of reach: it is hidden (keeping its place in its layout), so it takes
//    no focus, no Tab stop and no access key, and the keys the part shows reach
//    the part's own buttons;
//  - a group is covered whole or left whole: a caption goes with its box (a
//    label with its buddy), a frame goes whole when its caption is under the
//    part, and a declared group goes with any of its members;
//  - when the part shows, the focus goes to its first stop (the control met
//    first reading it), so the keys reach what the user sees; a part that has no
//    stop yet as it shows (its controls show after it, or another part lies over
//    it until it is raised) holds the focus itself until they show, and then
//    hands it to its first stop;
//  - when the part hides (or moves off them), exactly the controls it took are
//    shown again, as they were, with their text, and the focus goes back to the
//    control that had it before the part showed (its opener), or to the window's
//    first stop when that control is gone.
//
// Controls stacked over a part (a later part, a control raised above it) are not
// under it. A control that the program shows while it is covered stays out of
// reach until the part hides, and then shows.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

namespace rt {

class Covering : public QObject {
public:
    explicit Covering(QWidget* window);

    // A part: a control that lies over others of the window when it shows.
    void Add_Part(QWidget* part);
    // Controls that are covered together: any of them under a part covers all.
    void Add_Group(const std::vector<QWidget*>& members);
    // Works out again what the shown parts cover, now (the window's layouts are
    // settled first).
    void Update();
    // Whether a part has taken w out of reach.
    bool Is_Covered(const QWidget* w) const;
    // The controls taken out of reach now.
    std::vector<QWidget*> Covered() const;
    const std::vector<QPointer<QWidget>>& Parts() const { return parts_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Update_Later();
    bool Is_Part(const QObject* o) const;
    // Whether the window would show w if no part covered it.
    bool Shown_But_For_Parts(const QWidget* w) const;
    void Cover(QWidget* w);
    void Give_Back(QWidget* w);

    QWidget* window_;
    std::vector<QPointer<QWidget>> parts_;
    std::vector<std::vector<QPointer<QWidget>>> groups_;
    // The controls taken, each with whether it kept its place when hidden before.
    struct Taken {
        QPointer<QWidget> control;
        bool kept_place;
    };
    std::map<const QWidget*, Taken> taken_;
    // The control that had the focus when each part showed.
    std::map<const QWidget*, QPointer<QWidget>> focus_before_;
    // The control outside the parts that had the focus last.
    QPointer<QWidget> last_outside_;
    bool changing_ = false;
    bool pending_ = false;
};

}  // namespace rt

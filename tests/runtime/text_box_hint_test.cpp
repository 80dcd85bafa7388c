// The least size a text box asks its layout for: it is measured once and kept,
// so it must follow every change that it depends on.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QRect>
#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <gtest/gtest.h>

#include "runtime/controls.h"

// The file's own names, kept apart from other test files compiled in the same batch.
namespace {
namespace text_box_hint_test {

// What a box of this font, text and frame asks for when measured afresh.
QSize Fresh_Hint(const QFont& font, const QString& text, bool frame) {
    QWidget host;
    rt::TextBox fresh(QStringLiteral("Text1"), &host);
    fresh.setFont(font);
    fresh.setFrame(frame);
    fresh.setText(text);
    return fresh.minimumSizeHint();
}

TEST(Text_Box_Hint, FollowsAFontChange) {
    QWidget host;
    rt::TextBox box(QStringLiteral("Text1"), &host);
    box.setText(QStringLiteral("12.5"));
    const QSize before = box.minimumSizeHint();
    QFont larger = box.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    box.setFont(larger);
    const QSize after = box.minimumSizeHint();
    EXPECT_GT(after.width(), before.width());
    EXPECT_GT(after.height(), before.height());
    EXPECT_EQ(after, Fresh_Hint(larger, QStringLiteral("12.5"), true));
    // And back: the first font's size again.
    QFont smaller = larger;
    smaller.setPointSizeF(larger.pointSizeF() / 2);
    box.setFont(smaller);
    EXPECT_EQ(box.minimumSizeHint(), Fresh_Hint(smaller, QStringLiteral("12.5"), true));
}

TEST(Text_Box_Hint, FollowsTheText) {
    QWidget host;
    rt::TextBox box(QStringLiteral("Text1"), &host);
    box.setText(QStringLiteral("1.5"));
    const QSize short_text = box.minimumSizeHint();
    // Wider than the 8-digit figure every box holds.
    const QString long_text = QStringLiteral("1234567890.123456");
    box.setText(long_text);
    const QSize long_hint = box.minimumSizeHint();
    EXPECT_GE(long_hint.width(), short_text.width() + box.fontMetrics().horizontalAdvance(QStringLiteral("12345")));
    EXPECT_EQ(long_hint, Fresh_Hint(box.font(), long_text, true));
    box.setText(QStringLiteral("1.5"));
    EXPECT_EQ(box.minimumSizeHint(), short_text);
}

TEST(Text_Box_Hint, FollowsTheFrame) {
    QWidget host;
    rt::TextBox box(QStringLiteral("Text1"), &host);
    box.setText(QStringLiteral("0.9877"));
    (void)box.minimumSizeHint();
    box.setFrame(false);
    EXPECT_EQ(box.minimumSizeHint(), Fresh_Hint(box.font(), QStringLiteral("0.9877"), false));
    box.setFrame(true);
    EXPECT_EQ(box.minimumSizeHint(), Fresh_Hint(box.font(), QStringLiteral("0.9877"), true));
}

TEST(Text_Box_Hint, ShownBoxKeepsItsRoomForAWiderText) {
    QWidget window;
    auto* grid = new QGridLayout(&window);
    auto* box = new rt::TextBox(QStringLiteral("Text1"), &window);
    auto* beside = new rt::TextBox(QStringLiteral("Text2"), &window);
    // At the width it asks for, so that the text would decide it.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setText(QStringLiteral("85"));
    grid->addWidget(box, 0, 0);
    grid->addWidget(beside, 0, 1);
    window.show();
    QApplication::processEvents();
    beside->setFocus();
    const QRect room = box->geometry();
    const QRect next = beside->geometry();
    const QSize window_size = window.size();
    // A result wider than the room: the box and what stands beside it stay, and
    // the figure shows from its start.
    const QString wide = QStringLiteral("123456789012.3456");
    box->setText(wide);
    QApplication::processEvents();
    EXPECT_EQ(box->geometry(), room);
    EXPECT_EQ(beside->geometry(), next);
    EXPECT_EQ(window.size(), window_size);
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(box->text(), wide);
    // A font change measures the room's text again, in the new font.
    QFont larger = box->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    box->setFont(larger);
    EXPECT_EQ(box->minimumSizeHint(), Fresh_Hint(larger, QStringLiteral("85"), true));
}

TEST(Text_Box_Hint, BoxMadeBeforeItsFontMeasuresWithTheFont) {
    // The text is set before the box's font: the text is measured in the font
    // the box has when the layout asks.
    QWidget host;
    rt::TextBox box(QStringLiteral("Text1"), &host);
    box.setText(QStringLiteral("1234567890.123456"));
    QFont larger = box.font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    box.setFont(larger);
    EXPECT_EQ(box.minimumSizeHint(), Fresh_Hint(larger, QStringLiteral("1234567890.123456"), true));
}

}  // namespace text_box_hint_test
}  // namespace

#include "platform/BoxStart.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>

namespace {

// A box whose caret the program places where the box's own control wants it.
bool placesItsOwnCaret(const QLineEdit* box) {
    for (const QWidget* w = box->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

// The box the user works in: the focus of its window, itself or through its list.
bool userIsIn(const QLineEdit* box) {
    const QWidget* focus = box->window()->focusWidget();
    if (!focus) return false;
    if (focus == box) return true;
    const auto* list = qobject_cast<const QComboBox*>(box->parentWidget());
    return list && focus == list;
}

void showStart(QLineEdit* box) {
    if (!userIsIn(box) && box->cursorPosition() != 0) box->setCursorPosition(0);
}

// Whether the box's text is wider than the room the box has for it (its frame and the margin it
// keeps on each side of the text taken off).
bool longerThanBox(const QLineEdit* box) {
    const QMargins margins = box->textMargins();
    const int frame =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const int room = box->width() - margins.left() - margins.right() - 2 * frame - 4;
    return box->fontMetrics().horizontalAdvance(box->text()) > room;
}

} // namespace

BoxStart::BoxStart(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

bool BoxStart::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here: each box is taken on once, before it first shows.
    if (event->type() != QEvent::Polish) return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || placesItsOwnCaret(box)) return false;
    showStart(box);
    // Setting a text moves the caret to its end, also when the text is the one the box held:
    // then only the caret moves, which is put back where the box would show the end and not
    // the start (a caret the program places at the end of a text that fits shows the same).
    connect(box, &QLineEdit::textChanged, this, [box] {
        if (!box->isModified()) showStart(box);
    });
    connect(box, &QLineEdit::cursorPositionChanged, this, [box](int, int now) {
        if (now == box->text().size() && !box->isModified() && longerThanBox(box)) showStart(box);
    });
    return false;
}

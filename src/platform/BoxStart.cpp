#include "platform/BoxStart.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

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
    // Setting a text moves the caret to its end, also when the text is the one the box held
    // (then only the caret moves).
    connect(box, &QLineEdit::textChanged, this, [box] {
        if (!box->isModified()) showStart(box);
    });
    connect(box, &QLineEdit::cursorPositionChanged, this, [box](int, int now) {
        if (now == box->text().size() && !box->isModified()) showStart(box);
    });
    return false;
}

#include "platform/DatePicker.h"

#include <QKeyEvent>

#include <utility>

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& date) { m_heard = date; });
    connect(this, &QAbstractSpinBox::editingFinished, this, &DatePicker::commit);
}

namespace {
bool typesText(const QKeyEvent* event) {
    const QString typed = event->text();
    return !typed.isEmpty() && typed.front().isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
} // namespace

bool DatePicker::event(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDateEdit::event(event);
    const auto* press = static_cast<QKeyEvent*>(event);
    if (!m_minimum && typesText(press)) {
        // Typing starts: the minimum is set aside until the date is committed.
        m_minimum = minimumDate();
        m_heard = date();
        const QSignalBlocker quiet(this);
        clearMinimumDate();
    }
    if (!m_minimum || press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter)
        return QDateEdit::event(event);
    // While a date is typed, the parts it passes through are not dates the form hears of.
    bool handled = false;
    {
        const QSignalBlocker quiet(this);
        handled = QDateEdit::event(event);
    }
    if (!hasFocus()) commit(); // Tab left the box
    return handled;
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool printable = typesText(event);
    // A part filled by its digits moves on to the next by itself: the separator typed after it
    // belongs to that move and must not skip the next part as well.
    const bool skipSeparator = std::exchange(m_movedOn, false);
    if (printable && !typed.front().isDigit() && skipSeparator) {
        event->accept();
        return;
    }
    const int section = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    m_movedOn = printable && typed.front().isDigit() && currentSectionIndex() > section;
}

void DatePicker::commit() {
    if (!m_minimum) return;
    const QDate minimum = *m_minimum;
    m_minimum.reset();
    m_movedOn = false;
    // The typed date first, as typed: the form refuses one before the minimum its own way.
    if (date() != m_heard) emit dateChanged(date());
    setMinimumDate(minimum);
}

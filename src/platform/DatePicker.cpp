#include "platform/DatePicker.h"

#include "core/Formats.h"
#include "platform/ItemChoice.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <utility>

namespace {
bool typesText(const QKeyEvent* event) {
    const QString typed = event->text();
    return !typed.isEmpty() && typed.front().isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool opensCalendar(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = keyModifiers(event);
    return (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
           (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier);
}

bool steps(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}
} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(formats::shortDateFormat());
    setCalendarPopup(true);
    // The calendar's own: a pick is known before the calendar's window closes on it, and told
    // after the box has taken the day.
    auto* calendar = new QCalendarWidget(this);
    auto picking = [this] { m_picking = true; };
    connect(calendar, &QCalendarWidget::clicked, this, picking);
    connect(calendar, &QCalendarWidget::activated, this, picking);
    setCalendarWidget(calendar);
    connect(calendar, &QCalendarWidget::clicked, this, &DatePicker::dayPicked);
    connect(calendar, &QCalendarWidget::activated, this, &DatePicker::dayPicked);
    m_popup = calendar->parentWidget();
    if (m_popup) m_popup->installEventFilter(this);

    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        m_told = date;
        if (std::exchange(m_stepping, false)) stepped();
    });
    connect(this, &QAbstractSpinBox::editingFinished, this, &DatePicker::commit);
}

void DatePicker::stepped() {
    const QDate stepped = date();
    if (stepped != m_heard) emit dateCommitted(stepped);
}

void DatePicker::startTyping() {
    // Typing starts: the minimum is set aside until the date is committed.
    m_minimum = minimumDate();
    m_heard = date();
    m_told = date();
    m_typed = QDate();
    {
        const QSignalBlocker quiet(this);
        clearMinimumDate();
    }
    // Over a selection of more than one part (Ctrl+A), typing starts in the first part selected.
    QLineEdit* edit = lineEdit();
    if (edit->hasSelectedText() && edit->selectedText().contains(QRegularExpression(QStringLiteral("\\D")))) {
        edit->setCursorPosition(edit->selectionStart());
        setSelectedSection(currentSection());
    }
}

bool DatePicker::event(QEvent* event) {
    if (event->type() == QEvent::FocusOut) takeTypedText();
    if (event->type() == QEvent::Wheel && !m_minimum) {
        m_heard = date();
        m_stepping = true;
        const bool handled = QDateEdit::event(event);
        m_stepping = false;
        return handled;
    }
    if (event->type() != QEvent::KeyPress) return QDateEdit::event(event);
    auto* press = static_cast<QKeyEvent*>(event);
    if (opensCalendar(press)) {
        event->accept();
        if (!press->isAutoRepeat()) openCalendar();
        return true;
    }
    if (!m_minimum && typesText(press)) startTyping();
    if (!m_minimum) {
        if (!steps(press)) return QDateEdit::event(event);
        // A step on a part of the date is the user's date at once.
        m_heard = date();
        m_stepping = true;
        const bool handled = QDateEdit::event(event);
        m_stepping = false;
        return handled;
    }
    if (isEnter(press)) {
        takeTypedText();
        return QDateEdit::event(event);
    }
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

void DatePicker::takeTypedText() {
    if (!m_minimum) return;
    const QDate typed = formats::parseShortDate(lineEdit()->text());
    if (typed.isValid() && typed != date()) {
        const QSignalBlocker quiet(this);
        setDate(typed);
    }
    m_typed = date();
}

void DatePicker::commit() {
    if (!m_minimum) return;
    const QDate minimum = *m_minimum;
    m_minimum.reset();
    m_movedOn = false;
    // The typed date first, as typed: the form refuses one before the minimum its own way.
    // (The box may have told dateChanged of it already, as Enter is read.)
    const QDate taken = std::exchange(m_typed, QDate());
    const QDate typed = taken.isValid() ? taken : date();
    if (date() != m_told) emit dateChanged(date());
    if (typed != m_heard) emit dateCommitted(typed);
    setMinimumDate(minimum);
}

void DatePicker::openCalendar() {
    commit(); // a date being typed is taken first
    if (isReadOnly() || !m_popup) return;
    // As a click on the drop-down button opens it.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint button =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, button, mapToGlobal(button), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    mousePressEvent(&press);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_popup) {
        if (event->type() == QEvent::Show) {
            m_beforeCalendar = date();
            m_picking = false;
        } else if (event->type() == QEvent::Hide && !m_picking && date() != m_beforeCalendar) {
            // Closed without a pick (Escape, a click outside): the date as before.
            setDate(m_beforeCalendar);
        }
    }
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::dayPicked(const QDate& day) {
    if (!std::exchange(m_picking, false)) return;
    if (date() != day) setDate(day);
    if (day != m_beforeCalendar) emit dateCommitted(day);
    emit calendarDayPicked(day);
}

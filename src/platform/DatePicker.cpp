#include "platform/DatePicker.h"

#include "core/Formats.h"
#include "platform/App.h"
#include "platform/Form.h"
#include "platform/ItemChoice.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {
bool typesText(const QKeyEvent* event) {
    const QString typed = event->text();
    return !typed.isEmpty() && typed.front().isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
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

// The lowest date a date box holds, which is also where the program's dates begin: the earliest
// date when the form sets none, and while a date is typed.
const QDate kLowest(100, 1, 1);

// Tab or Shift+Tab, which leave the box; 0 for any other key, else +1 forward or -1 back.
int tabs(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    if (event->key() == Qt::Key_Backtab ||
        (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier)))
        return -1;
    return event->key() == Qt::Key_Tab ? 1 : 0;
}
} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(formats::shortDateFormat());
    setMinimumDate(kLowest);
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
    // Typing starts: the earliest date is held aside until the date is committed, so that the
    // box takes the digits of any date on the way.
    m_earliest = minimumDate();
    m_heard = date();
    m_told = date();
    {
        const QSignalBlocker quiet(this);
        setMinimumDate(kLowest);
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
    if (event->type() == QEvent::Wheel && !typing()) {
        m_heard = date();
        m_stepping = true;
        const bool handled = QDateEdit::event(event);
        m_stepping = false;
        return handled;
    }
    if (event->type() != QEvent::KeyPress) return QDateEdit::event(event);
    auto* press = static_cast<QKeyEvent*>(event);
    if (const int direction = tabs(press)) {
        // Tab and Shift+Tab leave the box from any part of the date (the box itself would move
        // between its parts, which Left, Right and the separators do); a typed date is
        // committed as the focus leaves.
        event->accept();
        QAbstractSpinBox::focusNextPrevChild(direction > 0);
        return true;
    }
    if ((press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) && !keyIsEnter(press)) {
        // Ctrl+Enter and Alt+Enter are no Enter here either (keyIsEnter): they commit nothing,
        // and go on to the window as in every control.
        event->ignore();
        return true;
    }
    if (press->matches(QKeySequence::Paste)) {
        // Ctrl+V, Shift+Insert: the box's own paste would put the text in among the date's parts,
        // and refuse any but a date in its display form.
        event->accept();
        if (!press->isAutoRepeat()) pasteDate();
        return true;
    }
    if (opensCalendar(press)) {
        event->accept();
        if (!press->isAutoRepeat()) openCalendar();
        return true;
    }
    if (!typing() && typesText(press)) startTyping();
    if (!typing()) {
        if (!steps(press)) return QDateEdit::event(event);
        // A step on a part of the date is the user's date at once.
        m_heard = date();
        m_stepping = true;
        const bool handled = QDateEdit::event(event);
        m_stepping = false;
        return handled;
    }
    if (keyIsEnter(press)) {
        takeTypedText();
        return QDateEdit::event(event);
    }
    // While a date is typed, the parts it passes through are not dates the form hears of.
    bool handled = false;
    {
        const QSignalBlocker quiet(this);
        handled = QDateEdit::event(event);
    }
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
    if (typing() && printable && !typed.front().isLetterOrNumber()) {
        // A separator moves on to the next part by choosing it. (The box's own move would first
        // read the part it leaves, and move a day its month lacks in the year shown so far: the
        // 29 of "2/29/2024" typed over a date of 2026.)
        event->accept();
        const QString text = lineEdit()->text();
        qsizetype from =
            lineEdit()->hasSelectedText() ? lineEdit()->selectionEnd() : lineEdit()->cursorPosition();
        while (from < text.size() && text[from].isLetterOrNumber())
            ++from;
        while (from < text.size() && !text[from].isLetterOrNumber())
            ++from;
        qsizetype to = from;
        while (to < text.size() && text[to].isLetterOrNumber())
            ++to;
        if (to > from)
            lineEdit()->setSelection(int(from), int(to - from));
        else
            refuseKey(); // no part after the last
        return;
    }
    if (keyModifiers(event) == Qt::NoModifier) {
        // Left and Right choose the part before and after, Home the first part and End the last,
        // so that what is typed next replaces it (the box's own move goes a character at a time,
        // or before the first or past the last digit, where a digit typed makes no date). The
        // first part and the last keep the choice.
        std::optional<int> step;
        if (event->key() == Qt::Key_Right) step = 1;
        if (event->key() == Qt::Key_Left) step = -1;
        if (event->key() == Qt::Key_Home) step = -kAllParts;
        if (event->key() == Qt::Key_End) step = kAllParts;
        if (step) {
            event->accept();
            selectPart(*step);
            return;
        }
    }
    const int section = currentSectionIndex();
    const auto where = [edit = lineEdit()] {
        return std::tuple(edit->text(), edit->cursorPosition(), edit->selectionStart(),
                          edit->selectionLength());
    };
    const auto before = where();
    QDateEdit::keyPressEvent(event);
    m_movedOn = printable && typed.front().isDigit() && currentSectionIndex() > section;
    // A character the box did not take (a digit that makes no date where it would go, a letter)
    // is refused aloud, never dropped silently.
    if (printable && where() == before) refuseKey();
}

void DatePicker::refuseKey() {
    // The beep of the program's refused keys, by the alarm setting of the form's application.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* form = qobject_cast<Form*>(w)) {
            form->app().Beep();
            return;
        }
    }
}

void DatePicker::selectPart(int step) {
    // The parts are the runs of digits (or letters) of the text as it shows, typed or not.
    const QString text = lineEdit()->text();
    QList<std::pair<qsizetype, qsizetype>> parts; // start, end
    for (qsizetype at = 0; at < text.size();) {
        if (!text[at].isLetterOrNumber()) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && text[end].isLetterOrNumber())
            ++end;
        parts.append({at, end});
        at = end;
    }
    if (parts.isEmpty()) return;
    const qsizetype from =
        lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
    qsizetype current = 0;
    while (current + 1 < parts.size() && parts[current + 1].first <= from)
        ++current;
    const auto& [start, end] = parts[std::clamp<qsizetype>(current + step, 0, parts.size() - 1)];
    lineEdit()->setSelection(int(start), int(end - start));
}

QValidator::State DatePicker::validate(QString& text, int& position) const {
    const QString typed = text;
    const int at = position;
    const QValidator::State state = QDateEdit::validate(text, position);
    if (!typing()) return state;
    // While a date is typed, the text stays as typed, to be read when committed: the box would
    // move a day its month lacks so far (the 29 of "2/29/00" before the year is typed), pad year
    // digits that cannot begin a year it holds ("00" of "1/1/00") or refuse them.
    if (state == QValidator::Invalid ? formats::parseShortDate(typed).isValid() : text != typed) {
        text = typed;
        position = at;
        return QValidator::Intermediate;
    }
    return state;
}

void DatePicker::takeTypedText() {
    if (!typing()) return;
    QDate typed = formats::parseShortDate(lineEdit()->text());
    // Text that reads as no date (a part left empty, a year of three digits) is not the user's
    // date: the date shown before typing stays.
    if (!typed.isValid() || typed < kLowest) typed = m_heard;
    if (typed != date()) {
        const QSignalBlocker quiet(this);
        setDate(typed);
    }
}

void DatePicker::commit() {
    if (!typing()) return;
    takeTypedText();
    const QDate earliest = *std::exchange(m_earliest, std::nullopt);
    m_movedOn = false;
    // The typed date first, as typed: the form refuses one before the earliest date its own way.
    // (The box may have told dateChanged of it already, as Enter is read.)
    const QDate typed = date();
    if (typed != m_told) emit dateChanged(typed);
    if (typed != m_heard) emit dateCommitted(typed);
    // Then the earliest date holds again. A date the form left before it becomes the earliest
    // date, and the form hears of that date too: its rule runs on the date the box shows.
    const QDate left = date();
    setMinimumDate(earliest);
    if (date() != left) emit dateCommitted(date());
}

void DatePicker::pasteDate() {
    if (isReadOnly()) return;
    const QString pasted = QGuiApplication::clipboard()->text().trimmed();
    // Text that reads as no date leaves the date as it was, as a typed one does.
    const QDate read = formats::parseShortDate(pasted);
    if (!read.isValid() || read < kLowest) return;
    // Otherwise the pasted date takes the place of the whole date shown, as if typed over it, and is
    // committed as a typed date is.
    if (!typing()) startTyping();
    m_movedOn = false;
    const QSignalBlocker quiet(this);
    lineEdit()->selectAll();
    lineEdit()->insert(pasted);
}

void DatePicker::contextMenuEvent(QContextMenuEvent* event) {
    // The date box's menu, its Paste taking the text as Ctrl+V does (pasteDate).
    QMenu* menu = lineEdit()->createStandardContextMenu();
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        // The box's Paste, named as the box names it (its key follows a tab).
        if (action->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste")) continue;
        disconnect(action, &QAction::triggered, lineEdit(), nullptr);
        connect(action, &QAction::triggered, this, &DatePicker::pasteDate);
    }
    menu->addSeparator();
    const StepEnabled enabled = stepEnabled();
    QAction* up = menu->addAction(tr("&Step up"));
    up->setEnabled(enabled & StepUpEnabled);
    connect(up, &QAction::triggered, this, [this] { stepFromMenu(1); });
    QAction* down = menu->addAction(tr("Step &down"));
    down->setEnabled(enabled & StepDownEnabled);
    connect(down, &QAction::triggered, this, [this] { stepFromMenu(-1); });
    event->accept();
    menu->popup(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                            : mapToGlobal(rect().center()));
}

void DatePicker::stepFromMenu(int steps) {
    // A step from the menu is the user's date at once, as one by the keys; a date being typed is
    // taken first.
    commit();
    m_heard = date();
    m_stepping = true;
    stepBy(steps);
    m_stepping = false;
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

#pragma once

#include <QDate>
#include <QDateEdit>
#include <QValidator>

#include <optional>

// The program's one date control: a date box with a calendar, in the program's short date form.
// Made as every control is, `named(new DatePicker(parent), name)`: it comes with its display form
// and its calendar.
//
// The form hears of the user's date through dateCommitted, once it is the user's: a typed date when
// it is committed (Enter, or the focus leaving the box), never the half-typed ones on the way; a
// step of the arrow keys, PageUp, PageDown or the wheel on a part of the date, at once; a day
// picked in the calendar. It is not emitted for a date the program sets, nor when the date
// committed is the one shown before. QDateEdit::dateChanged still follows every change, as it
// always has, for the forms that listen to it.
//
// Any whole date the program's short date reader takes can be typed over the one shown: day and
// month of one or two digits, a two-digit year read as a year from 1930 to 2029 (00 is 2000), a
// four-digit year as typed. Its separators are typed too ("12/19/2026"), also where a part's digits
// fill it and move on to the next part, and also over a selection (Ctrl+A): typing starts in the
// first part selected. Text that reads as no date when committed leaves the date as it was.
//
// The earliest date (setMinimumDate; none by default) holds for the calendar and the steps, but not
// key by key: a whole date is typed though its first digits make a date before it. A date typed
// before the earliest is committed as typed, for the form to refuse it in its own way; the earliest
// date then holds again, and when that moves the date (to the earliest), the form hears of the
// date shown as well (a second dateCommitted), so that its rule runs on the date the box ends on.
//
// A date pasted (Ctrl+V, Shift+Insert, the menu's Paste) takes the place of the whole date shown
// and is read and committed as one typed over it is; text that reads as no date is not pasted.
//
// Tab and Shift+Tab leave the box from any part of the date; Right chooses the next part and Left
// the one before (the first and the last part keep the choice), Home the first part and End the
// last, as a separator typed moves on, so that what is typed then replaces that part. A character
// that can make no date where it is typed (a digit past what its part holds, a letter, a
// separator after the last part) is refused with the beep of the form the picker is on.
//
// The calendar opens by a click on the drop-down button, F4 or Alt+Down. While it is open the
// arrows move its day; a click on a day, or Enter, picks it (dateCommitted when the day is another,
// then calendarDayPicked); Escape, or a click outside, closes it with the date as before.
class DatePicker : public QDateEdit {
    Q_OBJECT
  public:
    explicit DatePicker(QWidget* parent = nullptr);

  signals:
    // The user's date (above).
    void dateCommitted(const QDate& date);
    // The calendar closed on a day the user picked (a click, or Enter while it was open), also the
    // day it opened on; after dateCommitted.
    void calendarDayPicked(const QDate& date);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QValidator::State validate(QString& text, int& position) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void startTyping();
    // The typed text read as a short date, when it is one: before the box reads it its own way.
    void takeTypedText();
    void commit();
    // The clipboard's text read as a typed date (Ctrl+V, Shift+Insert, the menu's Paste).
    void pasteDate();
    void stepFromMenu(int steps);
    void openCalendar();
    void dayPicked(const QDate& day);
    void stepped();
    // Chooses the part of the date `step` parts after (before, when negative) the one the cursor
    // is in, or the first or last part where there is none.
    void selectPart(int step);
    // A typed character the date cannot take: the program's beep for a refused key.
    void refuseKey();
    // A step in parts that reaches the first or the last part from any other.
    static constexpr int kAllParts = 100;

    // A date is being typed over the one shown.
    bool typing() const { return m_earliest.has_value(); }

    std::optional<QDate> m_earliest; // the earliest date the form set, held aside while a date is typed
    QDate m_heard;                   // the date shown when typing (or a step) began
    QDate m_told;                    // the date dateChanged last told
    bool m_movedOn = false;          // the last digit filled its part and moved to the next
    bool m_stepping = false;         // a key or the wheel is stepping the date
    QWidget* m_popup = nullptr;      // the calendar's window
    QDate m_beforeCalendar;          // the date shown when the calendar opened
    bool m_picking = false;          // the calendar closes on a picked day
};

#pragma once

#include <QDateEdit>

#include <optional>

// A date picker with a calendar whose earliest date (its minimum) holds for the calendar and the
// arrow keys, but not key by key: a whole date can be typed over the one shown, though its first
// digits make a date before the minimum. A typed date is taken when it is committed (Enter, or
// the focus leaving the box): the form hears of it then, not of the half-typed dates on the way,
// and one before the minimum reaches the form's date-change handler first, for the form to
// refuse it in its own way; the minimum then holds again, and what is still before it becomes the
// minimum. A date is typed with its separators ("12/19/2026"), also where a part's digits fill it
// and move on to the next part.
class DatePicker : public QDateEdit {
  public:
    explicit DatePicker(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void commit();

    std::optional<QDate> m_minimum; // set aside while a date is typed
    QDate m_heard;                  // the date the form last heard of
    bool m_movedOn = false;         // the last digit filled its part and moved to the next
};

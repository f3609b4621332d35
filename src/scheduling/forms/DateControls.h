#pragma once

#include <QString>

class QDateEdit;
class QLabel;
class QWidget;

// Small builders shared by the scheduling forms.
namespace scheduling {

// A date picker with a calendar, showing dates in the program's short date form; a whole date
// can be typed, and is checked when committed (DatePicker).
QDateEdit* datePicker(QWidget* parent, const QString& name);
// A label that names its buddy control (for the keyboard and assistive technology).
QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent);

} // namespace scheduling

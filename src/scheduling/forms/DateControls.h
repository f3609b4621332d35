#pragma once

#include <QString>

class DatePicker;
class QLabel;
class QWidget;

// Small builders shared by the scheduling forms.
namespace scheduling {

// The program's date picker (DatePicker), showing dates in the program's short date form; a form
// runs its date rule on the date the user commits (dateCommitted).
DatePicker* datePicker(QWidget* parent, const QString& name);
// A label that names its buddy control (for the keyboard and assistive technology).
QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent);

} // namespace scheduling

#pragma once

#include <QString>

class QLabel;
class QWidget;

// Small builders shared by the scheduling forms.
namespace scheduling {

// A label that names its buddy control (for the keyboard and assistive technology).
QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent);

} // namespace scheduling

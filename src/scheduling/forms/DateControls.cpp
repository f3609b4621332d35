#include "scheduling/forms/DateControls.h"

#include "core/Formats.h"
#include "platform/DatePicker.h"

#include <QLabel>

namespace scheduling {

DatePicker* datePicker(QWidget* parent, const QString& name) {
    auto* picker = new DatePicker(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(formats::shortDateFormat());
    return picker;
}

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace scheduling

/*
 * Creates a label owned by parent whose mnemonic moves the focus to its buddy.
 */
#include "scheduling/forms/DateControls.h"

#include <QLabel>

namespace scheduling {

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace scheduling

#pragma once

#include "Controls.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "platform/App.h"
#include "platform/Form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

// Changes a control of a form as the user does: the form shown where it is not active, the pages
// that hold the control brought up by clicks on their tabs, the control then clicked or typed
// over; then the form is hidden again and the form that was active before, if any, comes back.
// Each returns false when the control cannot be reached or does not take the change.
namespace byhand {

template <class Change> [[nodiscard]] bool onForm(Form& form, QWidget* target, Change change) {
    Form* before = form.app().activeForm();
    if (before != &form) form.Show();
    const bool done = keyboard::activate(&form) && mouse::pageToControl(target) && change();
    // The form goes, and the form that was active, if any, comes back.
    if (before != &form) {
        form.Hide();
        if (before) {
            before->Show();
            if (!keyboard::activate(before)) return false;
        }
    }
    return done;
}

// Ticks or clears a check box, or picks an option button, of the form.
[[nodiscard]] inline bool tick(Form& form, const QString& name, bool ticked = true) {
    auto* box = control<QAbstractButton>(form, name);
    if (box->isChecked() == ticked) return true;
    return onForm(form, box, [&] { return mouse::tick(box, ticked); });
}

// Types over what a text box or an editable list box of the form holds.
[[nodiscard]] inline bool typeOver(Form& form, const QString& name, const QString& text) {
    auto* box = control<QWidget>(form, name);
    return onForm(form, box, [&] { return keyboard::typeOver(box, text); });
}

// Picks the entry that reads `text` of a list box of the form.
[[nodiscard]] inline bool choose(Form& form, const QString& name, const QString& text) {
    auto* box = control<QComboBox>(form, name);
    return onForm(form, box, [&] { return keyboard::chooseInCombo(box, text); });
}

} // namespace byhand

/*
 * Stores and restores a form's window geometry with QSettings, one scope per application key and
 * one "objectName/geometry" entry per form; a null form or empty key does nothing.
 */
#include "platform/LayoutStore.h"

#include <QSettings>
#include <QWidget>

namespace {
const QString kOrganisation = QStringLiteral("Velmar");
}

namespace LayoutStore {

void restore(QWidget* form, const QString& appKey) {
    if (!form || appKey.isEmpty()) return;
    QSettings settings(kOrganisation, appKey);
    const QByteArray geometry =
        settings.value(form->objectName() + QStringLiteral("/geometry")).toByteArray();
    // Nothing saved yet for this form: it keeps its current geometry.
    if (!geometry.isEmpty()) form->restoreGeometry(geometry);
}

void save(const QWidget* form, const QString& appKey) {
    if (!form || appKey.isEmpty()) return;
    QSettings settings(kOrganisation, appKey);
    settings.setValue(form->objectName() + QStringLiteral("/geometry"), form->saveGeometry());
}

} // namespace LayoutStore

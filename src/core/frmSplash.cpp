/*
 * Builds the splash form, with an empty vertical layout and the splash layout key in the first and
 * third slots.
 */
#include "core/frmSplash.h"

#include "platform/App.h"
#include "platform/LayoutStore.h"

#include <QVBoxLayout>

frmSplash::frmSplash(App& app) : Form(app, QStringLiteral("frmSplash")) {
    setLayoutKeys({LayoutStore::kSplash, QString(), LayoutStore::kSplash});
    new QVBoxLayout(this);
}

#include "platform/SpokenCaptions.h"

#include "platform/Captions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace {

// The name this filter gave the control, told apart from one the program gave it.
constexpr const char* kNamedAsDrawn = "nameAsDrawn";

// The caption whose "&" marks access keys: a button's, or a label's that has a buddy (a label
// without one draws its "&" and is read so); "" for any other control.
QString captionOf(QObject* object) {
    if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(object); label && label->buddy()) return label->text();
    return QString();
}

void nameAsDrawn(QWidget& control, const QString& caption) {
    const QString given = control.property(kNamedAsDrawn).toString();
    if (control.accessibleName() != given) return; // named by the program
    QString wanted;
    // A caption with one "&" is read as drawn; only one with more is looked at.
    if (caption.count(QLatin1Char('&')) > 1 || caption.endsWith(QLatin1Char('&'))) {
        const QString drawn = drawnCaption(caption);
        if (drawn == given) return;
        // What the reader says of the caption itself, without a name given.
        if (!given.isEmpty()) control.setAccessibleName(QString());
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&control);
        if (spoken && spoken->text(QAccessible::Name) != drawn) wanted = drawn;
    }
    if (control.accessibleName() != wanted) control.setAccessibleName(wanted);
    if (wanted != given) control.setProperty(kNamedAsDrawn, wanted.isEmpty() ? QVariant() : QVariant(wanted));
}

} // namespace

SpokenCaptions::SpokenCaptions(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

bool SpokenCaptions::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here: the cheap test on its type comes first. A caption
    // set later is drawn before the user meets it: each paint finds it.
    if (event->type() != QEvent::Polish && event->type() != QEvent::Paint) return false;
    if (!watched->isWidgetType()) return false;
    const QString caption = captionOf(watched);
    if (!caption.isEmpty() || !watched->property(kNamedAsDrawn).isNull())
        nameAsDrawn(*static_cast<QWidget*>(watched), caption);
    return false;
}

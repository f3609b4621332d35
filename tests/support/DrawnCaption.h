#pragma once

// What a button or a label draws, found by its picture: the control is drawn, and so is a plain
// control of its kind, size and settings beside it with a caption to compare; the same picture
// means the same text drawn.

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <memory>
#include <optional>

namespace drawn {

// The control's picture as it paints itself now; hovered or with the focus it would differ from a
// plain one, so a test draws it with neither.
inline QImage picture(QWidget* control) {
    return control->grab().toImage();
}

// A plain control beside `control`, in the same place with the same settings, showing `caption`:
// hidden, so that it covers nothing.
inline std::unique_ptr<QPushButton> likeIt(const QPushButton* button, const QString& caption) {
    auto other = std::make_unique<QPushButton>(caption, button->parentWidget());
    other->hide();
    other->setFont(button->font());
    other->setAutoDefault(button->autoDefault());
    other->setDefault(button->isDefault());
    other->setEnabled(button->isEnabled());
    other->setGeometry(button->geometry());
    return other;
}

inline std::unique_ptr<QLabel> likeIt(const QLabel* label, const QString& caption) {
    auto other = std::make_unique<QLabel>(caption, label->parentWidget());
    other->hide();
    other->setFont(label->font());
    other->setAlignment(label->alignment());
    other->setFrameStyle(label->frameStyle());
    other->setMargin(label->margin());
    other->setIndent(label->indent());
    other->setBuddy(label->buddy());
    other->setEnabled(label->isEnabled());
    other->setGeometry(label->geometry());
    return other;
}

// Whether the control draws `caption` (as a caption: "&" marks an access key where the control
// takes it so).
template <class W> bool shows(W* control, const QString& caption) {
    if (!control) qFatal("drawn::shows: no control");
    const auto other = likeIt(control, caption);
    return picture(control) == picture(other.get());
}

// The start of the caption that the control draws before "…" (its access-key marks and all), or
// nullopt where it draws no start of it so.
template <class W> std::optional<QString> startBeforeEllipsis(W* control, const QString& caption) {
    for (qsizetype n = caption.size(); n > 0; --n)
        if (shows(control, caption.left(n) + QStringLiteral("…"))) return caption.left(n);
    return std::nullopt;
}

} // namespace drawn

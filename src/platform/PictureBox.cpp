/*
 * Shows a picture sized in twips and turns a left click, or a key that keyChooses accepts when the
 * box takes Tab focus, into clicked(). Each setter stores its value and calls refresh(), which
 * emits changed() and sizes the box: a stretching box is fixed at the given size with the picture
 * scaled to it, any other takes its picture's size. Connecting to clicked() makes the box
 * focusable, and its tooltip serves as its accessible name.
 */
#include "platform/PictureBox.h"

#include "platform/ItemChoice.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

PictureBox::PictureBox(QWidget* parent, bool stretch) : QLabel(parent), m_stretch(stretch) {
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    if (m_stretch) refresh();
}

void PictureBox::setPicture(const QPixmap& picture) {
    m_picture = picture;
    if (!m_stretch && !picture.isNull()) {
        // Pixels to twips at 15 to the pixel: a 64-pixel-wide picture gives 960, which toPixels
        // turns back into 64.
        m_width = picture.width() * 15.0;
        m_height = picture.height() * 15.0;
    }
    refresh();
}

void PictureBox::clearPicture() {
    m_picture = QPixmap();
    refresh();
}

void PictureBox::setSizeTwips(double width, double height) {
    m_width = width;
    m_height = height;
    refresh();
}

void PictureBox::refresh() {
    emit changed();
    const QSize size(std::max(1, toPixels(m_width)), std::max(1, toPixels(m_height)));
    // A non-stretching box without a picture keeps whatever fixed size it had.
    if (m_stretch || !m_picture.isNull()) setFixedSize(size);
    if (m_picture.isNull())
        QLabel::setPixmap(QPixmap());
    else if (m_stretch)
        QLabel::setPixmap(m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        QLabel::setPixmap(m_picture);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    // A box not reachable by Tab ignores the choosing keys.
    if (keyChooses(event) && (focusPolicy() & Qt::TabFocus)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // A frame in the highlight colour over the picture's edge: the picture fills the box.
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void PictureBox::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&PictureBox::clicked)) setFocusPolicy(Qt::StrongFocus);
    QLabel::connectNotify(signal);
}

bool PictureBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange &&
        (accessibleName().isEmpty() || accessibleName() == m_spokenTip)) {
        m_spokenTip = toolTip();
        setAccessibleName(m_spokenTip);
    }
    return QLabel::event(event);
}

QPixmap ProductLogo(int pixels) {
    QPixmap pix(pixels, pixels);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1f, 0x4e, 0x8c));
    p.setPen(Qt::NoPen);
    // Corners rounded by a sixth of the side; the text below is two fifths of the side, at least 8
    // pixels.
    p.drawRoundedRect(QRectF(0, 0, pixels, pixels), pixels / 6.0, pixels / 6.0);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(std::max(8, pixels * 2 / 5));
    p.setFont(f);
    p.drawText(QRectF(0, 0, pixels, pixels), Qt::AlignCenter, QStringLiteral("AS"));
    return pix;
}

#include "platform/Form.h"

#include "platform/App.h"
#include "platform/FlexGrid.h"
#include "platform/ItemChoice.h"
#include "platform/LayoutStore.h"
#include "platform/ScreenWidth.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

Form::Form(App& app, const QString& name) : QWidget(nullptr), m_app(app) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_layout = {LayoutStore::kAppointment, LayoutStore::kAppointment, LayoutStore::kAppointment};
}

void Form::Show() {
    show();
    raise();
    activateWindow();
    m_app.activate(this);
    // What the activation filled in is fitted now, in the turn the window shows in, not after the
    // window system has placed it at an earlier width.
    SettleWidths(this);
    fitToScreen();
}

void Form::ShowModal(bool reactivateCaller) {
    Form* previous = m_app.activeForm();
    setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    m_modalLoop = &loop;
    if (isVisible()) loop.exec();
    m_modalLoop = nullptr;
    setWindowModality(Qt::NonModal);
    if (previous && !m_app.ending() && previous->isVisible()) m_app.activate(previous, reactivateCaller);
}

void Form::Hide() {
    hide();
    m_app.deactivate(this);
    if (m_modalLoop) m_modalLoop->quit();
}

void Form::ReturnToMenu() {
    Hide();
    m_app.showHome();
}

bool Form::isActiveForm() const {
    return m_app.activeForm() == this;
}

void Form::closeEvent(QCloseEvent* event) {
    // The program never closes a form this way: a close event is the user's.
    event->ignore();
    if (m_app.ending()) return;
    Form_QueryUnload(true);
    m_app.EndProgram();
}

void Form::keyPressEvent(QKeyEvent* event) {
    // A push button passes Enter on to its window (outside a dialog): here it presses the button.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (keyIsEnter(event) && button && button->isEnabled() && button->isVisible()) {
        event->accept();
        if (!event->isAutoRepeat()) button->click(); // a key held down presses once
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::HookGridWheel(QWidget* form, FlexGrid* grid) {
    m_app.wheelHook().hook(form, grid);
}

void Form::UnhookGridWheel() {
    m_app.wheelHook().unhook();
}

bool Form::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
        // Before the window reaches the screen: the widths its controls asked for while hidden.
        SettleWidths(this);
        fitToScreen();
        if (!m_restingSize.isValid()) m_restingSize = size();
        break;
    case QEvent::LayoutRequest:
        // The layout has just set the window's minimum size for what it shows now.
        if (isVisible()) fitToScreen();
        break;
    case QEvent::Move:
        // The window system has drawn its frame since the window was fitted: fitted again with it.
        if (isVisible() && m_frame != WindowFrame(this)) fitToScreen();
        break;
    case QEvent::Resize:
        // A size the user chose by dragging the frame is the one to come back to.
        if (isVisible() && event->spontaneous() && !m_fitting)
            m_restingSize = static_cast<QResizeEvent*>(event)->size();
        break;
    default:
        break;
    }
    return handled;
}

void Form::fitToScreen() {
    if (m_fitting || isMaximized() || isFullScreen() || isMinimized()) return;
    const QScreen* screen = this->screen();
    if (!screen) return;
    m_fitting = true;
    const QRect area = WindowArea(this);
    // The frame the window system draws around the window, with room for its title bar.
    const QMargins frame = WindowFrame(this);
    m_frame = frame;
    const QSize room = area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    QSize wanted = size();
    // Grown past the resting size for a panel that has gone again (the contents need less
    // than before): back as far as the contents allow.
    const QSize minimum = minimumSize();
    if (m_restingSize.isValid() && m_minimum.isValid()) {
        if (minimum.width() < m_minimum.width() && wanted.width() > m_restingSize.width())
            wanted.setWidth(qMax(m_restingSize.width(), minimum.width()));
        if (minimum.height() < m_minimum.height() && wanted.height() > m_restingSize.height())
            wanted.setHeight(qMax(m_restingSize.height(), minimum.height()));
    }
    m_minimum = minimum;
    wanted = wanted.boundedTo(room).expandedTo(minimum);
    if (wanted != size()) resize(wanted);
    // Then the whole frame onto the area, its top left corner first. The room kept for a title
    // bar the window system has not drawn (yet) lies above the frame it reports.
    const int above = frame.top() - (geometry().top() - frameGeometry().top());
    QRect outer(pos() - QPoint(0, above), wanted.grownBy(frame));
    if (outer.right() > area.right()) outer.moveRight(area.right());
    if (outer.bottom() > area.bottom()) outer.moveBottom(area.bottom());
    if (outer.left() < area.left()) outer.moveLeft(area.left());
    if (outer.top() < area.top()) outer.moveTop(area.top());
    const QPoint place = outer.topLeft() + QPoint(0, above);
    if (place != pos()) move(place);
    m_fitting = false;
}

#include "platform/Form.h"

#include "platform/App.h"
#include "platform/FlexGrid.h"
#include "platform/LayoutStore.h"

#include <QCloseEvent>
#include <QEventLoop>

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

void Form::HookGridWheel(QWidget* form, FlexGrid* grid) {
    m_app.wheelHook().hook(form, grid);
}

void Form::UnhookGridWheel() {
    m_app.wheelHook().unhook();
}

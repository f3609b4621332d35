#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

class FlexGrid;

class App;

// Gives a control the name the program knows it by, and returns it.
template <class W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// The name of one element of a control array: "name(index)".
inline QString controlName(const QString& name, int index) {
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// One window of the program. A form is created and loaded the first time something
// touches it (App::form<T>()), stays loaded while hidden, and is unloaded by the program
// (App::unload) or at the end of the program (App::EndProgram).
//
// Size: a window always fits the available area of the screen it is on (WindowArea), its frame
// and title bar included: when it is shown (a size restored from a larger screen included), and
// when a panel appears in it, it grows only within that area; when the panel goes again, it
// returns to the size it had before.
//
// Keys: Enter (either key) on the push button that has the focus presses it, as Space does. A
// control that gives Enter a meaning of its own (a grid, a box) keeps it: the form only sees
// the Enter the focused control passed on.
//
// Activation: a form is activated when it becomes the program's active form (shown, or
// returned to from another of its forms, a modal one included) and deactivated when
// another form takes that place or it is hidden.
class Form : public QWidget {
    Q_OBJECT
  public:
    Form(App& app, const QString& name);

    App& app() const { return m_app; }

    // Shows the form (not modal) and makes it the active form.
    void Show();
    // Shows the form modally over the active form; returns when the form is hidden or
    // unloaded, and the form that was active before is activated again (or, with
    // reactivateCaller false, becomes the active form again without its activation work).
    void ShowModal(bool reactivateCaller = true);
    void Hide();
    bool isActiveForm() const;
    // A routine that is done goes back to the main menu: it hides itself, then the home form
    // shows and becomes the active form, so that one routine window is in front at a time.
    void ReturnToMenu();

    // Layout keys: restore at load, save at deactivation and at unload (empty for none).
    struct LayoutKeys {
        QString restore;
        QString onDeactivate;
        QString onUnload;
    };
    void setLayoutKeys(LayoutKeys keys) { m_layout = std::move(keys); }
    const LayoutKeys& layoutKeys() const { return m_layout; }

  protected:
    friend class App;

    // The form's event handlers; the base versions do nothing.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    // byUser: the user closed the window (close box, system menu, close key).
    virtual void Form_QueryUnload(bool byUser) { Q_UNUSED(byUser); }
    virtual void Form_Unload() {}

    // The grid of this form that pages with the mouse wheel (one grid at a time in the
    // program, held by the application), and its release.
    void HookGridWheel(QWidget* form, FlexGrid* grid);
    void UnhookGridWheel();

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Keeps the window within the available area of the screen it is on (see event()).
    void fitToScreen();

    App& m_app;
    LayoutKeys m_layout;
    class QEventLoop* m_modalLoop = nullptr;
    QSize m_restingSize; // the size first shown or chosen by the user, before any panel grew it
    QSize m_minimum;     // the least size the contents needed at the last fitting
    QMargins m_frame;    // the window's frame at the last fitting
    bool m_fitting = false;
};

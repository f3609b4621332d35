#pragma once

#include "core/DataStore.h"
#include "platform/GridWheelHook.h"
#include "platform/Services.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <utility>
#include <vector>

class DataError;
class DataFolder;
class Form;

struct AppConfig {
    QString dataFolder;                               // the executable's folder
    QString exeName = QStringLiteral("appointments"); // without extension
    QString title = QStringLiteral(APP_PRODUCT_NAME);
    QString version = QStringLiteral(APP_VERSION);
};

// The application object: owns the forms, the data store, the open data folder's state
// (data(): settings, catalogue, current customer, shared variables) and the services that
// reach the user. Forms are loaded on first touch, in a recorded order, and
// EndProgram unloads them last-loaded first.
class App : public QObject {
    Q_OBJECT
  public:
    App(AppConfig config, Services services);
    ~App() override;

    const AppConfig& config() const { return m_config; }
    const QString& title() const { return m_config.title; }
    const DataStore& store() const { return m_store; }
    DataFolder& data() const { return *m_data; }

    Prompter& prompter() { return *m_services.prompter; }
    const Clock& clock() const { return *m_services.clock; }
    Dialogs& dialogs() { return *m_services.dialogs; }
    SerialLine& serial() { return *m_services.serial; }
    Browser& browser() { return *m_services.browser; }
    QDate today() const { return m_services.clock->today(); }

    // The beep that goes with refused keys and errors: only when the alarm setting is on.
    void Beep();
    // A message box; with no title the application's title shows.
    void MsgBox(const QString& text, const QString& title = QString());
    // The one way a form tells of a data file that could not be read or written: the beep
    // (by the alarm setting), the message, the title "File Error" (or `title`). A damaged file
    // is told once per place (its path and item). A `context` line says what the failure
    // stopped ("Invoice 1001 was not posted"); it goes above the error's own message, and such
    // a message is shown every time.
    void ShowFileError(const DataError& error, const QString& context = QString(),
                       const QString& title = QString());
    // The last safety net's report of a failure that no form handled where the user acted.
    void ShowUnhandledError(const DataError& error);
    // The last safety net's report of a failure that is no file error: told with a beep as a
    // program error, with what the failure said of itself when it said anything.
    void ShowProgramError(const QString& what);
    // A Yes/No question; true for Yes. Enter answers Yes.
    bool Ask(const QString& text, const QString& title = QString());
    // A question whose Yes deletes or overwrites data: Enter answers No.
    bool AskBeforeLoss(const QString& text, const QString& title = QString());

    // The form of type F, loaded (constructed, layout restored, Form_Load run) when it
    // is not loaded yet.
    template <class F> F& form() {
        if (Form* f = find(typeid(F))) return static_cast<F&>(*f);
        auto* f = new F(*this);
        load(typeid(F), f);
        return *f;
    }
    template <class F> bool isLoaded() const { return find(typeid(F)) != nullptr; }
    // The form the others go back to when they are done (the main menu), loaded when it is not
    // loaded yet. The start-up names it; no form needs to know which it is.
    template <class F> void setHomeForm() {
        m_home = [this]() -> Form& { return form<F>(); };
    }
    // Shows the home form; nothing when none is named.
    void showHome();

    // Unloads a form by the program (not by the user).
    void unload(Form* form);

    // Unloads every loaded form, the one loaded last first, then ends the program.
    void EndProgram();
    bool ending() const { return m_ending; }
    // What ends the program after EndProgram (the event loop's exit by default).
    void setQuitHandler(std::function<void()> quit) { m_quit = std::move(quit); }

    // The one grid that pages with the mouse wheel.
    GridWheelHook& wheelHook() { return m_wheelHook; }

    // Activation model (see Form).
    Form* activeForm() const { return m_active; }
    // runActivate false: the form becomes the active form without its Form_Activate.
    void activate(Form* form, bool runActivate = true);
    void deactivate(Form* form);

  private:
    Form* find(const std::type_index& type) const;
    void load(const std::type_index& type, Form* form);

    AppConfig m_config;
    Services m_services;
    DataStore m_store;
    std::unique_ptr<DataFolder> m_data;
    struct Loaded {
        std::type_index type;
        Form* form;
    };
    std::vector<Loaded> m_loaded;
    Form* m_active = nullptr;
    bool m_ending = false;
    std::function<void()> m_quit;
    std::function<Form&()> m_home;
    GridWheelHook m_wheelHook;
    std::set<std::pair<QString, qint64>> m_damageShown; // damaged files told of: path, item
};

#include "platform/App.h"

#include "core/DataError.h"

#include "platform/AccessKeys.h"
#include "platform/BoxStart.h"
#include "platform/CutTextTips.h"
#include "platform/Form.h"
#include "platform/ItemChoice.h"
#include "platform/LayoutStore.h"
#include "platform/SerialLine.h"
#include "platform/SpokenCaptions.h"
#include "state/DataFolder.h"

#include <QCoreApplication>

App::App(AppConfig config, Services services)
    : m_config(std::move(config)), m_services(services), m_store(m_config.dataFolder),
      m_data(std::make_unique<DataFolder>(m_store)) {
    m_quit = [] { QCoreApplication::exit(0); };
    // The keys that go with Alt follow one rule in every window, for as long as the program runs.
    new AccessKeys(this);
    // A box filled by the program shows the start of its text, in every window.
    new BoxStart(this);
    // A text cut in a grid or a list shows whole as its tooltip, in every window.
    new CutTextTips(this);
    // A button or a label for a box is named for assistive technology by its caption as drawn.
    new SpokenCaptions(this);
    highlightFirstEntryOfMenusOpenedByKey(this);
    // What a reader meets and goes on past is told once per place: the same file is often read
    // again and again (a damaged one is counted in ShowFileError).
    m_store.setDamageHandler([this](const DataError& error) {
        if (error.kind() != DataError::Kind::Failure ||
            m_damageShown.insert({error.path(), error.item()}).second)
            ShowFileError(error);
    });
}

App::~App() {
    // Forms left loaded (tests) are deleted without their unload work.
    for (auto it = m_loaded.rbegin(); it != m_loaded.rend(); ++it)
        delete it->form;
}

void App::Beep() {
    if (m_data->settings().beepOnError() && m_services.beeper) m_services.beeper->beep();
}

void App::MsgBox(const QString& text, const QString& title) {
    m_services.prompter->message(text, title.isEmpty() ? m_config.title : title);
}

void App::ShowFileError(const DataError& error, const QString& context, const QString& title) {
    // A damaged file, or a folder in a data file's place, is told once per place, whether a
    // reader told it or a caller met it (a save over the folder after a read found it).
    if (context.isEmpty() && error.kind() == DataError::Kind::Damaged &&
        !m_damageShown.insert({error.path(), error.item()}).second)
        return;
    Beep();
    MsgBox(context.isEmpty() ? error.message() : context + QLatin1Char('\n') + error.message(),
           title.isEmpty() ? QStringLiteral("File Error") : title);
}

void App::ShowUnhandledError(const DataError& error) {
    // Only a change across files that was undone is known to have changed nothing.
    ShowFileError(
        error, error.nothingChanged()
                   ? QStringLiteral("A data file could not be read or written; nothing further was changed.")
                   : QStringLiteral("A data file could not be read or written."));
}

void App::ShowProgramError(const QString& what) {
    Beep();
    MsgBox(QStringLiteral("An unexpected error occurred; what was being done was not finished.") +
               (what.isEmpty() ? QString() : QLatin1Char('\n') + what),
           QStringLiteral("Program Error"));
}

bool App::Ask(const QString& text, const QString& title) {
    return m_services.prompter->question(text, title.isEmpty() ? m_config.title : title, DefaultAnswer::Yes);
}

bool App::AskBeforeLoss(const QString& text, const QString& title) {
    return m_services.prompter->question(text, title.isEmpty() ? m_config.title : title, DefaultAnswer::No);
}

Form* App::find(const std::type_index& type) const {
    for (const Loaded& l : m_loaded)
        if (l.type == type) return l.form;
    return nullptr;
}

void App::load(const std::type_index& type, Form* form) {
    // The form counts as loaded from the start of its load, as touching it again during
    // its own load must not load a second copy.
    m_loaded.push_back({type, form});
    if (!form->layoutKeys().restore.isEmpty()) LayoutStore::restore(form, form->layoutKeys().restore);
    form->Form_Load();
}

void App::unload(Form* form) {
    auto it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](const Loaded& l) { return l.form == form; });
    if (it == m_loaded.end()) return;
    form->Form_QueryUnload(false);
    if (m_active == form) deactivate(form);
    form->Form_Unload();
    if (!form->layoutKeys().onUnload.isEmpty()) LayoutStore::save(form, form->layoutKeys().onUnload);
    // Find again: the unload work may have touched other forms.
    it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](const Loaded& l) { return l.form == form; });
    m_loaded.erase(it);
    form->Hide();
    form->deleteLater();
}

void App::showHome() {
    if (m_home) m_home().Show();
}

void App::EndProgram() {
    if (m_ending) return;
    m_ending = true;
    while (!m_loaded.empty())
        unload(m_loaded.back().form);
    // The modem leaves the line as the program ends.
    if (m_services.serial && m_services.serial->isOpen()) {
        m_services.serial->write(QByteArrayLiteral("ATH\r"));
        m_services.serial->close();
    }
    if (m_quit) m_quit();
}

void App::activate(Form* form, bool runActivate) {
    if (m_active == form) return;
    if (m_active) deactivate(m_active);
    m_active = form;
    if (runActivate) form->Form_Activate();
}

void App::deactivate(Form* form) {
    if (m_active != form) return;
    m_active = nullptr;
    form->Form_Deactivate();
    if (!form->layoutKeys().onDeactivate.isEmpty()) LayoutStore::save(form, form->layoutKeys().onDeactivate);
}

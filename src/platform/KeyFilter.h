#pragma once

#include "core/KeyFilters.h"

#include <QObject>

class App;
class QLineEdit;
class QWidget;

// Runs a key filter on every character typed into a box: the refused key is discarded,
// with the beep and message its rule asks for. Backspace and editing keys always pass
// for the money filter, as its callers let them through.
class KeyFilter : public QObject {
    Q_OBJECT
  public:
    enum class Kind { Money, Digit, FileName, Quote };
    KeyFilter(App& app, Kind kind, QWidget* box);

    static void install(App& app, Kind kind, QWidget* box) { new KeyFilter(app, kind, box); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void refusePastedQuotes(QWidget* box);
    App& m_app;
    Kind m_kind;
};

// Reply to an impossible date picked in a calendar.
void ShowInvalidCalendarSelection(App& app);

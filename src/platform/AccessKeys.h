#pragma once

#include <QObject>

// The keys that go with Alt, the same in every window of the program (the application object
// installs one for the whole run):
// - Alt with a letter (or any other character) never types into a box, a list or a grid: a
//   letter that is no access key is passed on as a box passes on a key it does not take.
//   AltGr, which comes as Ctrl and Alt together, still types its character.
// - An option button reached by its access key is selected, also where several controls share
//   the key (each press moves on to the next of them, as the key of one control does to it).
class AccessKeys : public QObject {
  public:
    explicit AccessKeys(QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#pragma once

#include <QObject>

// Assistive technology names a button, and a label that stands for a box (a label with a buddy),
// by its caption as drawn, the same in every window (the application object installs one for the
// whole run). Qt's own readers take only the first "&" that marks an access key out of a caption
// ("Clear&M&emo" read as "ClearM&emo", drawn "ClearMemo"): where what they read differs from what
// the control draws, the control is named by what it draws, kept up as its caption changes (looked
// at as the control is first polished and each time it paints). A name the program gives a control
// itself is left as it is.
class SpokenCaptions : public QObject {
  public:
    explicit SpokenCaptions(QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

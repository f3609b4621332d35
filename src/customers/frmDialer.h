#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;

class frmDialer : public Form {
    Q_OBJECT
  public:
    explicit frmDialer(App& app);

    // The number to dial and the name it belongs to, filled by the form that opens the dialer.
    QLabel* lblNumber = nullptr;
    QLabel* lblName = nullptr;
    QPushButton* cmdHangup = nullptr;
};

#pragma once

#include "platform/Form.h"

class frmDialer : public Form {
    Q_OBJECT
public:
    explicit frmDialer(App& app);

};

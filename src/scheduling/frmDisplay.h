/*
 * Declares the day display form, which has only its constructor.
 */
#pragma once

#include "platform/Form.h"

class frmDisplay : public Form {
    Q_OBJECT
public:
    explicit frmDisplay(App& app);

};

/*
 * Declares the contract form as a Form constructed from the App.
 */
#pragma once

#include "platform/Form.h"

class frmContract : public Form {
    Q_OBJECT
public:
    explicit frmContract(App& app);

};

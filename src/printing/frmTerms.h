/*
 * Declares the terms-and-disclaimers form, whose load brings up the work-order form.
 */
#pragma once

#include "platform/Form.h"

class frmTerms : public Form {
    Q_OBJECT
public:
    explicit frmTerms(App& app);

protected:
    void Form_Load() override;
};

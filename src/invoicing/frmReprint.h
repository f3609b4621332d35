/*
 * Declares the completed-invoices form, with a constructor only.
 */
#pragma once

#include "platform/Form.h"

class frmReprint : public Form {
    Q_OBJECT
  public:
    explicit frmReprint(App& app);
};

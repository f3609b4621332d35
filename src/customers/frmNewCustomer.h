#pragma once

#include "platform/Form.h"
class QComboBox;

class frmNewCustomer : public Form {
    Q_OBJECT
public:
    explicit frmNewCustomer(App& app);

    QComboBox* cboAssignments = nullptr;
};

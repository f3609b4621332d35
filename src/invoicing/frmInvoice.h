#pragma once

#include "platform/Form.h"
class QComboBox;

class frmInvoice : public Form {
    Q_OBJECT
public:
    explicit frmInvoice(App& app);

    QComboBox* cboAssignments = nullptr;
};

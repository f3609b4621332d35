#pragma once

#include "platform/Form.h"
class QComboBox;

class frmNewCustomer : public Form {
    Q_OBJECT
public:
    explicit frmNewCustomer(App& app);

    QComboBox* cboAssignments = nullptr;

    // The address style in force (true for the USA style); set by the settings form.
    bool USAStyle = true;
    // Display name of the customer the form loaded or saved last.
    QString CurrentCustomer;
};

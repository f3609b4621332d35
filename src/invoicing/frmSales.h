/*
 * Declares the sales form, whose only control is the public associates box.
 */
#pragma once

#include "platform/Form.h"
class QComboBox;

class frmSales : public Form {
    Q_OBJECT
public:
    explicit frmSales(App& app);

    QComboBox* cboAssociates = nullptr;
};

/*
 * Declares the settings form, whose assignments combo box is a public pointer set by its
 * constructor.
 */
#pragma once

#include "platform/Form.h"
class QComboBox;

class frmSetup : public Form {
    Q_OBJECT
public:
    explicit frmSetup(App& app);

    QComboBox* cboAssignments = nullptr;
};

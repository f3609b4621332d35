#pragma once

#include "platform/Form.h"
class QCheckBox;
class QListWidget;

class frmWorkOrders : public Form {
    Q_OBJECT
public:
    explicit frmWorkOrders(App& app);

    QListWidget* lstAssignments = nullptr;
    // A work order carries the return-parts instructions when ticked (set by the settings form).
    QCheckBox* ckInstructions = nullptr;
};

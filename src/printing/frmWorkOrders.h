#pragma once

#include "platform/Form.h"
class QListWidget;

class frmWorkOrders : public Form {
    Q_OBJECT
public:
    explicit frmWorkOrders(App& app);

    QListWidget* lstAssignments = nullptr;
};

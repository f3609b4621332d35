#pragma once

#include "platform/Form.h"
class QListWidget;

class frmCreate : public Form {
    Q_OBJECT
public:
    explicit frmCreate(App& app);

    QListWidget* lstAssignments = nullptr;
};

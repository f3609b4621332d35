/*
 * Declares the appointments form and its single public assignment list.
 */
#pragma once

#include "platform/Form.h"
class QListWidget;

class frmAppointments : public Form {
    Q_OBJECT
public:
    explicit frmAppointments(App& app);

    QListWidget* lstAssignments = nullptr;
};

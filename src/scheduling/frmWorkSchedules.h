/*
 * Declares the day schedules form and its single public list of associates.
 */
#pragma once

#include "platform/Form.h"
class QListWidget;

class frmWorkSchedules : public Form {
    Q_OBJECT
public:
    explicit frmWorkSchedules(App& app);

    QListWidget* lstAssociates = nullptr;
};

/*
 * Declares the days-off form with its single public assignment list.
 */
#pragma once

#include "platform/Form.h"
class QListWidget;

class frmBlock : public Form {
    Q_OBJECT
public:
    explicit frmBlock(App& app);

    QListWidget* lstAssignto = nullptr;
};

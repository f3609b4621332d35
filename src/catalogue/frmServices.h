#pragma once

#include "platform/Form.h"

class frmServices : public Form {
    Q_OBJECT
public:
    explicit frmServices(App& app);

};

/*
 * Declares the main-menu form; it has only its constructor, which takes the App.
 */
#pragma once

#include "platform/Form.h"

class frmStartup : public Form {
    Q_OBJECT
public:
    explicit frmStartup(App& app);

};

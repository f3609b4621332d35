/*
 * Declares the splash form; it has only its constructor, which takes the App.
 */
#pragma once

#include "platform/Form.h"

class frmSplash : public Form {
    Q_OBJECT
public:
    explicit frmSplash(App& app);

};

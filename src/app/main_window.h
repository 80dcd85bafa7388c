// The main window: start-up, menus and exit.
#pragma once

#include "runtime/form.h"

class Main : public rt::Form {
    Q_OBJECT
public:
    Main();
    void Form_Load() override;
};

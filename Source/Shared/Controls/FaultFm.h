#pragma once

#include "Shared/Controls/FailureForm.h"

/// Shown before the game ends because its texts, spells or wizards cannot be read.
class TFaultForm : public TFailureForm {
public:
    explicit TFaultForm(TLauncher& Launcher);
};

#pragma once

#include "Shared/Controls/FailureForm.h"

/// Shown before a program ends because its drawing device would not start.
class TErrorGfxForm : public TFailureForm {
public:
    explicit TErrorGfxForm(TLauncher& Launcher);
};

#pragma once

#include <string>

/// Empty when the clipboard holds no text.
std::string ClipboardText();

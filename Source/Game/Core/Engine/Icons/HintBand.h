#pragma once

#include "Game/Core/Engine/Icons/FadingIcon.h"

namespace Game {

/// The band that rises from the bottom edge of a menu to describe what the cursor is over.
/// It draws in the passes 3 and 4.
class THintIcon : public TFadingIcon {
public:
    THintIcon(TEngine& OwnEngine, std::string OwnText) : TFadingIcon(OwnEngine), Text(std::move(OwnText)) {}

    const std::string Text;

private:
    void Render(int Pass) override;
};

/// Keeps one band open with this text, or none for an empty text. A hint is known by its text, so
/// two different ones can never be taken for each other.
void ShowHint(TScriptObject& Root, const std::string& Text);

} // namespace Game

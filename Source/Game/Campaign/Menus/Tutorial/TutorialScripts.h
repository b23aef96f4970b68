#pragma once

#include "Game/Core/Engine/Icons/FadingIcon.h"

namespace Game {

/// A page of the tutorial: a title bar, a box of text and the way out, over the dimmed screen.
class TTutorialMessage : public TFadingIcon {
public:
    static constexpr int PassCount = 4;

    TTutorialMessage(TEngine& OwnEngine, int OwnPageId, std::string_view TitleKey, std::string_view TextKey);

    const int PageId;

protected:
    /// What lies in the box besides the text.
    virtual void DrawExtras(TVec2 /*BoxTopLeft*/) {}

private:
    void Render(int Pass) override;
    void DimScreen();
    void DrawTitleBar();
    void DrawTextBox();
    void DrawBottomBar();

    const std::string Title;
    const std::string Text;
};

/// The page about rewards, which lists the five of them with their pictures.
class TRewardsMessage : public TTutorialMessage {
public:
    using TTutorialMessage::TTutorialMessage;

private:
    void DrawExtras(TVec2 BoxTopLeft) override;
};

} // namespace Game

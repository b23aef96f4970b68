#pragma once

#include "Game/Core/Engine/Engine.h"
#include "Game/Core/Engine/Scripts/GameScripts.h"

namespace Game {

/// Fades in after a delay; once closed, fades out and removes itself.
class TFadingIcon : public TScriptObject {
public:
    using TScriptObject::TScriptObject;

    void Close() { Closing = true; }
    bool IsClosing() const { return Closing; }
    float EasedAlpha() const { return EaseInOut(Alpha); }

    /// Whether the cursor is over the icon.
    virtual bool HitTest() const { return false; }

    TVec2 Position;
    float Alpha = 0;

    /// Ticks before the icon goes on fading, in or out.
    int Delay = 0;

protected:
    /// Once a tick, after the fade has moved.
    virtual void Animate() {}

    /// Whether the cursor is inside an outline whose point `Pivot` lies at `Position`.
    bool IsCursorInside(std::span<const TPoint> Outline, TPoint Pivot, float Scale) const;

    float FadeStep = 0.03f;

private:
    void Update() final;

    bool Closing = false;
};

/// Creates an icon as `T(Engine, Arguments...)` with a draw order and a delay.
template <typename T, typename... TArguments>
T& AddIcon(TScriptObject& Root, int DrawOrder, int Delay, TArguments&&... Arguments)
{
    T& Icon = Root.Add<T>(std::forward<TArguments>(Arguments)...);
    Icon.SetDrawOrder(DrawOrder);
    Icon.Delay = Delay;
    return Icon;
}

/// The icons of a class that are not closing, in the order they are drawn.
template <typename T = TFadingIcon>
std::vector<T*> OpenIcons(TScriptObject& Root)
{
    std::vector<T*> Icons = Root.DrawnChildrenOf<T>();
    std::erase_if(Icons, [](const T* Icon) { return Icon->IsClosing(); });
    return Icons;
}

/// The first open icon of a class that passes the test, or null.
template <typename T>
T* FindOpenIcon(TScriptObject& Root, auto Test)
{
    for (T* Icon : OpenIcons<T>(Root))
        if (Test(*Icon))
            return Icon;
    return nullptr;
}

template <typename T>
T* FindOpenIcon(TScriptObject& Root)
{
    return FindOpenIcon<T>(Root, [](const T&) { return true; });
}

template <typename T>
T* HoveredIcon(TScriptObject& Root)
{
    return FindOpenIcon<T>(Root, [](const T& Icon) { return Icon.HitTest(); });
}

template <typename T = TFadingIcon>
void CloseIcons(TScriptObject& Root)
{
    for (T* Icon : OpenIcons<T>(Root))
        Icon->Close();
}

/// Closes all icons one after another, from the topmost down.
void CloseIconsInTurn(TScriptObject& Root, int FirstDelay);

} // namespace Game

#include "Game/Core/Engine/Icons/FadingIcon.h"

#include "Shared/Hex/HexGeometry.h"

namespace Game {

bool TFadingIcon::IsCursorInside(std::span<const TPoint> Outline, TPoint Pivot, float Scale) const
{
    if (Scale <= 0.001f)
        return false;
    std::vector<TPoint> Corners;
    for (const TPoint Corner : Outline)
        Corners.push_back(Round(Position + TVec2(Corner - Pivot) * Scale));
    return PointInPolygon(Engine.Frame.CursorPos, Corners);
}

void TFadingIcon::Update()
{
    Delay = std::max(Delay - 1, 0);
    if (Delay == 0) {
        Alpha = Approach(Alpha, Closing ? 0.0f : 1.0f, FadeStep);
        if (Closing && Alpha <= 0)
            Kill();
    }
    Animate();
}

void CloseIconsInTurn(TScriptObject& Root, int FirstDelay)
{
    constexpr int DelayStep = 2;
    const std::vector<TFadingIcon*> Icons = OpenIcons(Root);
    for (int Above = CountOf(Icons); TFadingIcon * Icon : Icons) {
        Icon->Delay = FirstDelay + --Above * DelayStep;
        Icon->Close();
    }
}

} // namespace Game

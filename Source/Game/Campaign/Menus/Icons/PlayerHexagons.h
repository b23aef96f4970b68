#pragma once

#include "Game/Campaign/Rules/MiniPlayer.h"
#include "Game/Core/Engine/Icons/HexButton.h"

namespace Game {

enum class TIconUse {
    Choice,  ///< It answers the cursor, and can be selected and disabled.
    Display, ///< It only states a fact, and is always lit.
};

/// The look of a hexagon that is used like that.
THexLook HexLookFor(TIconUse Use, TColor Color, int PulseKey, float PulseRate = 0.01f);

/// Brown for a player without a team.
TColor TeamColor(int Team);

/// A team's emblem in the team's colour.
class TTeamIcon : public THexButton {
public:
    TTeamIcon(TEngine& OwnEngine, int OwnTeam, TIconUse OwnUse);

    const int Team;

private:
    void DrawPicture(int Pass) override;

    const TIconUse Use;
};

/// A human's device, or a strength of the computer.
class TControlIcon : public THexButton {
public:
    TControlIcon(TEngine& OwnEngine, TControlKind OwnKind, TIconUse OwnUse);

    const TControlKind Kind;

private:
    void DrawPicture(int Pass) override;

    const TIconUse Use;
};

/// A hexagon with a picture of its own size, such as a wizard's head, over that picture's shadow.
class TPictureHexagon : public THexButton {
public:
    TPictureHexagon(TEngine& OwnEngine, const THexLook& OwnLook, const TImage& OwnImage, int OwnPattern);

private:
    void DrawPicture(int Pass) override;

    const TImage& Image;
    const int Pattern;
};

} // namespace Game

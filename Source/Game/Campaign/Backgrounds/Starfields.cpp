#include "Game/Campaign/Backgrounds/Starfields.h"

#include "Base/WeightedList.h"
#include "Game/Campaign/Backgrounds/BackgroundModes.h"
#include "Game/Campaign/Backgrounds/Space.h"
#include "Game/Campaign/Backgrounds/Waves.h"

namespace Game {

namespace {

constexpr int StarsAt800x600 = 2048;
constexpr float NearestStar = 10;
constexpr float Reach = 4000;

} // namespace

TStarfield::TStarfield(TEngine& OwnEngine, std::initializer_list<TGameMode> Modes, int DrawLayer)
    : TGameScreen(OwnEngine, Modes)
{
    if (Engine.Settings.LowQuality)
        return;
    On(Events.EventProcess, Priority::Normal, &TStarfield::ProcessEvent);
    On(Events.EventRender, DrawLayer, &TStarfield::RenderEvent);
}

void TStarfield::ProcessEvent()
{
    FitToScreen();
    for (TTwinklingStar& Star : Stars) {
        Move(Star.Position);
        Star.Elapsed += 1.0f / TicksPerSecond;
        if (Star.Elapsed >= Star.Duration)
            EnterNextState(Star);
    }
}

void TStarfield::RenderEvent()
{
    FitToScreen();
    const glm::mat4 Eye = View();
    for (const TTwinklingStar& Star : Stars) {
        const glm::vec3 InView = Transformed(Eye, Star.Position);
        if (InView.z <= NearestStar)
            continue;

        const float Progress = Star.Elapsed / Star.Duration;
        const float Presence = Star.State == TState::Appearing   ? Progress
                               : Star.State == TState::Vanishing ? 1 - Progress
                                                                 : 1;
        const float Change = Star.State == TState::ChangingColor ? Progress : 0;
        Star.Draw(Engine, InView, Star.Look, Star.Brightness * Presence, 1 - Change, Blend::Additive);
        if (Change > 0)
            Star.Draw(Engine, InView, Star.NextLook, Star.Brightness, Change, Blend::Additive);
    }
}

void TStarfield::FitToScreen()
{
    const int Count = Round(StarsAt800x600 * Frame.PictureScale());
    if (Count == CountOf(Stars))
        return;
    Stars.resize(Count);
    for (TTwinklingStar& Star : Stars) {
        Seed(Star);
        Enter(Star, TState::Shining);
        Star.Elapsed = Engine.Random() * Star.Duration;
    }
}

void TStarfield::Seed(TTwinklingStar& Star)
{
    Star.Position = RandomPosition();
    Star.Reseed(Engine.Random);
    Star.Brightness = Engine.Random();
}

void TStarfield::Enter(TTwinklingStar& Star, TState State)
{
    static constexpr float UsualSeconds[] = {1.5f, 4, 1, 1.5f};
    Star.State = State;
    Star.Elapsed = 0;
    Star.Duration = UsualSeconds[static_cast<int>(State)] * (0.75f + Engine.Random() / 2);
}

void TStarfield::EnterNextState(TTwinklingStar& Star)
{
    if (Star.State == TState::Appearing)
        return Enter(Star, TState::Shining);
    if (Star.State == TState::Vanishing) {
        Seed(Star);
        return Enter(Star, TState::Appearing);
    }
    if (Star.State == TState::ChangingColor)
        Star.Look = Star.NextLook;

    static const TIntProbList Successors{{{static_cast<int>(TState::Shining), 1},
                                          {static_cast<int>(TState::ChangingColor), 0.7f},
                                          {static_cast<int>(TState::Vanishing), 0.4f}}};
    Enter(Star, static_cast<TState>(Successors.Pick(Engine.Random)));
    if (Star.State == TState::ChangingColor)
        Star.NextLook = {RandomStarColor(Engine.Random), Engine.Random(2)};
}

TMiniStarfield::TMiniStarfield(TEngine& OwnEngine) : TStarfield(OwnEngine, WorldModes, Layer::Stars) {}

glm::vec3 TMiniStarfield::RandomPosition()
{
    glm::vec3 Position(0, Reach - 1600 * RandomHalfGauss(Engine.Random), 0);
    for (const glm::vec3 Axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)})
        Position = Transformed(glm::rotate(Identity, 2 * Pi * Engine.Random(), Axis), Position);
    return Position;
}

glm::mat4 TMiniStarfield::View() const
{
    return SkyRotation(Frame.FrameCounter);
}

TMenuStarfield::TMenuStarfield(TEngine& OwnEngine) : TStarfield(OwnEngine, MenuModes, Layer::MenuStars) {}

glm::vec3 TMenuStarfield::RandomPosition()
{
    return {Lerp(-Reach, Reach, Engine.Random()), Lerp(-Reach, Reach, Engine.Random()), 0};
}

void TMenuStarfield::Move(glm::vec3& Position) const
{
    constexpr TRipple Across{25, 0.01231f, 0.016542f, 1.741f};
    constexpr TRipple Along{25, 0.01312f, 0.017315f, 1.5f};
    if (++Position.y > Reach)
        Position.y -= 2 * Reach;
    Position.z = Across.At(2 * Pi * Position.x / Reach, Frame.FrameCounter)
                 + Along.At(2 * Pi * Position.y / Reach, Frame.FrameCounter);
}

glm::mat4 TMenuStarfield::View() const
{
    return ViewFrom(500) * Tilt();
}

} // namespace Game

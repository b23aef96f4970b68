#pragma once

#include "Game/Campaign/Backgrounds/Star.h"
#include "Game/Core/Engine/Screens/GameScreen.h"

#include <glm/mat4x4.hpp>

namespace Game {

/// Stars that appear, shine, change colour and vanish, as many as suit the screen's size.
/// They are left out in low quality.
class TStarfield : public TGameScreen {
protected:
    TStarfield(TEngine& OwnEngine, std::initializer_list<TGameMode> Modes, int DrawLayer);

    virtual glm::vec3 RandomPosition() = 0;
    virtual void Move(glm::vec3& /*Position*/) const {}
    virtual glm::mat4 View() const = 0;

private:
    enum class TState { Appearing, Shining, ChangingColor, Vanishing };

    struct TTwinklingStar : TStar {
        TState State = TState::Shining;
        float Elapsed = 0;
        float Duration = 0;
        TStarLook NextLook;
    };

    void ProcessEvent();
    void RenderEvent();
    void FitToScreen();
    void Seed(TTwinklingStar& Star);
    void Enter(TTwinklingStar& Star, TState State);
    void EnterNextState(TTwinklingStar& Star);

    std::vector<TTwinklingStar> Stars;
};

/// The sky around the world map.
class TMiniStarfield : public TStarfield {
public:
    explicit TMiniStarfield(TEngine& OwnEngine);

private:
    glm::vec3 RandomPosition() override;
    glm::mat4 View() const override;
};

/// The rolling sea of stars behind the menus.
class TMenuStarfield : public TStarfield {
public:
    explicit TMenuStarfield(TEngine& OwnEngine);

private:
    glm::vec3 RandomPosition() override;
    void Move(glm::vec3& Position) const override;
    glm::mat4 View() const override;
};

} // namespace Game

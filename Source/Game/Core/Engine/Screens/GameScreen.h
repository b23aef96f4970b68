#pragma once

#include "Game/Core/Engine/Engine.h"

#include <bitset>

namespace Game {

/// A screen, overlay or picker: something that listens to the game's events while one of its modes
/// is active. Its subscriptions end with it.
class TGameScreen {
public:
    virtual ~TGameScreen() = default;
    TGameScreen(const TGameScreen&) = delete;
    TGameScreen& operator=(const TGameScreen&) = delete;

protected:
    /// Active in every mode.
    explicit TGameScreen(TEngine& OwnEngine) : Engine(OwnEngine) { Modes.set(); }

    TGameScreen(TEngine& OwnEngine, std::initializer_list<TGameMode> OwnModes) : Engine(OwnEngine)
    {
        for (const TGameMode Mode : OwnModes)
            Modes.set(Mode);
    }

    bool IsActive() const { return Modes[Frame.GameMode]; }

    /// Has a member function hear an event while the screen is active:
    ///
    ///     On(Events.EventRender, Layer::Report, &TStoryMenu::RenderEvent);
    ///
    /// One that returns true has handled the event.
    template <typename TScreen, typename TResult, typename... TParameters>
    void On(TEventProvider<TParameters...>& Event, int Priority, TResult (TScreen::*Handler)(TParameters...))
    {
        Subscriptions.push_back(Event.Subscribe(Priority, [this, Handler](TParameters... Parameters) {
            return IsActive() ? (static_cast<TScreen*>(this)->*Handler)(Parameters...) : TResult();
        }));
    }

    /// The same in every mode.
    template <typename TScreen, typename TResult, typename... TParameters>
    void Always(TEventProvider<TParameters...>& Event, int Priority, TResult (TScreen::*Handler)(TParameters...))
    {
        Subscriptions.push_back(Event.Subscribe(Priority, [this, Handler](TParameters... Parameters) {
            return (static_cast<TScreen*>(this)->*Handler)(Parameters...);
        }));
    }

    TEngine& Engine;
    TCanvas& Canvas = Engine.Canvas;
    TFrameState& Frame = Engine.Frame;
    TGameEvents& Events = Engine.Events;

private:
    std::bitset<32> Modes;
    std::vector<TSubscription> Subscriptions;
};

} // namespace Game

#include "Game/Core/Combat/Panels/SpellCasting.h"

#include "Base/Lists.h"
#include "Game/Core/Combat/Panels/SpellDrawing.h"
#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Engine/Scripts/GameParticles.h"
#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/SpellRules.h"

namespace Game {

namespace {

constexpr int CastLife = 300;
constexpr int IconDelay = CastLife / 8;
constexpr float IconSize = 84;
constexpr int GlowCount = 16;

/// All that the particles of one cast show.
struct TCast {
    int Row;
    int Portrait;
    int Icon;
    bool Countered;
    TMagicColor ColorKind;
    std::string Text;

    TGradient Colors() const
    {
        if (Countered)
            return {0xFF909090, 0xFF505050};
        if (ColorKind == TMagicColor::None)
            return {FreeSpellColor, 0xFF3000DE};
        const TColor Color = TerritoryColor(GemCellColor(ColorKind));
        return {MixColors(Color, 0xFFE6D5FF, 128), MixColors(Color, 0xFF16003A, 96)};
    }
};

/// `From` is the part of the portrait's life after which it sounds.
struct TCastSound {
    TSoundCue Cue;
    float From;
};

TCastSound SoundOf(TMagicColor Color)
{
    switch (Color) {
    case TMagicColor::Yellow: return {{TSample::MagicYellow, 22000, 2000, 0.65f}, 0.01f};
    case TMagicColor::Blue: return {{TSample::MagicBlue, 43000, 2000, 0.65f}, 0};
    case TMagicColor::Red: return {{TSample::MagicRed, 30000, 2000, 0.65f}, 0.05f};
    case TMagicColor::Purple: return {{TSample::MagicPurple, 48000, 2000, 0.5f}, 0};
    case TMagicColor::Green: return {{TSample::MagicGreen, 40000, 2000, 0.65f}, 0.02f};
    default: return {{TSample::MagicNone, 38000, 2000, 0.65f}, 0.02f};
    }
}

/// A part of a cast grows in over the first quarter of its life and shrinks away over the last.
struct TCastFade {
    explicit TCastFade(float Progress)
    {
        if (Progress < 0.25f) {
            Alpha = EaseInOut(4 * Progress);
            Scale = 0.3f + 0.7f * Alpha;
        } else if (Progress > 0.75f) {
            const float Gone = EaseInOut(4 * (Progress - 0.75f));
            Alpha = 1 - Gone;
            Scale = 1 - 0.25f * Gone;
        }
    }

    float Alpha = 1;
    float Scale = 1;
};

class TCastParticle : public TGameParticle {
public:
    TCastParticle(TEngine& OwnEngine, TCast OwnCast, int Order, int Delay = 0, int Life = CastLife)
        : TGameParticle(OwnEngine), Cast(std::move(OwnCast))
    {
        SetDrawOrder(Order);
        DelayLength = Delay;
        LifeLength = Life;
    }

    const TCast Cast;

protected:
    TVec2 PortraitCentre() const { return {Cast.Row * 256 + 72, Engine.Frame.Height() - 72}; }
    TVec2 IconCentre() const { return PortraitCentre() + TVec2(114, 0); }
};

class TPlayerIconScript : public TCastParticle {
public:
    using TCastParticle::TCastParticle;

private:
    void Step() override
    {
        const TCastSound Sound = SoundOf(Cast.ColorKind);
        if (SoundPlayed || Engine.Frame.TurboMode || Ratio(LifeCounter, LifeLength) < Sound.From)
            return;
        Engine.Play(Sound.Cue);
        SoundPlayed = true;
    }

    void DrawParticle(float Progress) override
    {
        constexpr int Background = 0;
        constexpr int FirstPortrait = 1;
        const TCastFade Fade(Progress);
        const TQuad Quad = TQuad::Around(PortraitCentre(), 128 * Fade.Scale);
        Engine.Canvas.Draw(Engine.Images.SpellPeople, Background, Quad, Faded(Cast.Colors(), Fade.Alpha));
        Engine.Canvas.Draw(Engine.Images.SpellPeople, FirstPortrait + Cast.Portrait, Quad, Faded(White, Fade.Alpha));
    }

    bool SoundPlayed = false;
};

class TSpellIconScript : public TCastParticle {
public:
    using TCastParticle::TCastParticle;

private:
    void DrawParticle(float Progress) override
    {
        const TCastFade Fade(Progress);
        const float Size = IconSize * Fade.Scale;
        DrawHalo(Engine, IconCentre(), Size / 2 + 12, IconHaloColor(Fade.Alpha), Fade.Alpha);
        DrawRoundShadow(Engine, IconCentre(), Size, Fade.Alpha);
        const TQuad Quad = TQuad::Around(IconCentre(), Size);
        if (Cast.Countered)
            DrawGreyedSpell(Engine, Cast.Icon, Quad, Fade.Alpha);
        else
            Engine.Canvas.Draw(Engine.Images.SpellIcons, Cast.Icon, Quad, Faded(White, Fade.Alpha));
    }
};

class TSpellIconGlow : public TCastParticle {
public:
    using TCastParticle::TCastParticle;

private:
    void DrawParticle(float Progress) override
    {
        const float Size = (1.5f * (1 - Progress) + 0.8f) * IconSize;
        Engine.Canvas.Draw(Engine.Images.SpellIcons, Cast.Icon, TQuad::Around(IconCentre(), Size),
                           Faded(White, 0.25f * EasePulse(Progress)), Cast.Countered ? Blend::Shadow : Blend::Additive);
    }
};

class TCastTextScript : public TCastParticle {
public:
    using TCastParticle::TCastParticle;

private:
    void DrawParticle(float Progress) override
    {
        constexpr int Height = 30;
        const TCastFade Fade(Progress);
        const TGradient Colors = Cast.Colors();
        const TGradient Band{MixColors(Colors.Top, Black, 32), MixColors(Colors.Bottom, Black, 32)};
        const TPoint Centre = Engine.Frame.ScreenSize / 2 + TPoint{0, Cast.Row * Height - 20};

        DrawBand(Engine, Centre.Y - Height / 2.0f, Height,
                 {{Faded(Band, 0.8f), Faded(TGradient{0x30FFFFFF, 0x20FFFFFF}, 0.8f)}, 0x50FFFFFF, 0x50000000},
                 Fade.Alpha);
        Engine.Fonts.ErasBk18.DrawCentred(Engine.Canvas, Cast.Text, Centre + TPoint{0, 1},
                                          {MixColors(Colors.Bottom, White, 224), Colors.Top}, Fade.Alpha, Fade.Scale);
    }
};

/// The colour that the current player pays most in, any of them on a tie.
TMagicColor DrawColorKind(const TCombat& Combat, int Spell, TRandom& Random)
{
    TMagicCounts Cost;
    for (const TMagicColor Color : MagicColors)
        Cost[Color] = SpellCostForSlot(Combat, Combat.Players.Current, Spell, Color);
    const std::vector<TMagicColor> Colors = CostliestColors(Cost);
    return Colors.empty() ? TMagicColor::None : Random.Pick(Colors);
}

} // namespace

TSpellCasting::TSpellCasting(TEngine& OwnEngine, const TCombat& OwnCombat, TCombatEvents& CombatEvents)
    : TGameScreen(OwnEngine, {ModeCombat}), Combat(OwnCombat)
{
    On(Events.EventRender, Layer::Report, &TSpellCasting::RenderEvent);
    Always(Events.EventProcess, Priority::Normal, &TSpellCasting::ProcessEvent);
    On(CombatEvents.SpellCast, Priority::Normal, &TSpellCasting::ShowCast);
}

int TSpellCasting::FreeRow() const
{
    // A cast's text lives exactly as long as its portrait.
    std::vector<int> Taken;
    for (const TPlayerIconScript* Portrait : Root.ChildrenOf<TPlayerIconScript>())
        Taken.push_back(Portrait->Cast.Row);
    int Row = 0;
    while (Contains(Taken, Row))
        ++Row;
    return Row;
}

void TSpellCasting::ShowCast(int Spell, bool Countered)
{
    const TGamePlayer& Caster = Combat.Players.GetCurrentPlayer();
    const TSpellEntry* Entry = Combat.Book.Spells.GetSpell(Spell);
    const TWizard* Wizard = Combat.WizardOf(Caster);
    if (!Entry || !Wizard)
        return;

    const TCast Cast{.Row = FreeRow(),
                     .Portrait = Wizard->Icon,
                     .Icon = Entry->Icon,
                     .Countered = Countered,
                     .ColorKind = Countered ? TMagicColor::None : DrawColorKind(Combat, Spell, Engine.Random),
                     .Text = Countered ? Engine.Phrases.Format("XSpellSupressed", Entry->Text)
                                       : Engine.Phrases.Format("XCastSpellY", Caster.Name, Entry->Text)};
    int Order = Engine.Random(65535);
    Root.Add<TSpellIconScript>(Cast, Order++, IconDelay);
    Root.Add<TPlayerIconScript>(Cast, Order++);
    if (Frame.TurboMode)
        return;
    if (!Engine.Settings.LowQuality)
        for (int Glow = 0; Glow < GlowCount; ++Glow)
            Root.Add<TSpellIconGlow>(Cast, Order++, IconDelay + 4 * Glow, TicksPerSecond);
    Root.Add<TCastTextScript>(Cast, Order);
}

} // namespace Game

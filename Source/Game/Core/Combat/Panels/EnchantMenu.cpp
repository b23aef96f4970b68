#include "Game/Core/Combat/Panels/EnchantMenu.h"

#include "Base/Lists.h"
#include "Game/Core/Combat/Board/MapScroll.h"
#include "Game/Core/Engine/Drawing/Panels.h"
#include "Game/Core/Rules/Combat.h"

namespace Game {

namespace {

constexpr int TicksApart = 4;

TVec2 RowCentre(const TFrameState& Frame)
{
    return Frame.At(0.5f, 0.22f);
}

float RoomOf(const TEnchantIcon& Icon)
{
    constexpr float Gap = 4;
    return (TEnchantIcon::Size + Gap) * Icon.EasedAlpha();
}

void CloseOneByOne(const std::vector<TEnchantIcon*>& Icons)
{
    for (int Index = 0; TEnchantIcon * Icon : Icons) {
        if (Icon->Alpha >= 1)
            Icon->Delay = TicksApart * Index++;
        Icon->Close();
    }
}

} // namespace

TEnchantMenu::TEnchantMenu(TEngine& OwnEngine, const TCombat& OwnCombat, TCombatEvents& CombatEvents,
                           TMapScroll& OwnScroll)
    : TGameScreen(OwnEngine, {ModeCombat}), Combat(OwnCombat), Scroll(OwnScroll)
{
    Always(Events.EventRender, Layer::EnchantmentPanel, &TEnchantMenu::RenderEvent);
    On(Events.EventProcess, Priority::Normal, &TEnchantMenu::ProcessEvent);
    On(Events.EventMouseDown, Priority::EnchantmentClick, &TEnchantMenu::MouseDownEvent);
    On(Events.EventCursorQuery, Priority::CursorOfEnchantments, &TEnchantMenu::CursorQueryEvent);
    On(CombatEvents.EnchantmentsChanged, Priority::Normal, &TEnchantMenu::EnchantmentsChangedEvent);
}

void TEnchantMenu::ShowFor(float Seconds)
{
    Countdown = std::max(Countdown, Round(Seconds * TicksPerSecond));
}

void TEnchantMenu::ProcessEvent()
{
    constexpr int NeverRunsOut = 4;
    Root.UpdateTree();
    if (!Combat.Players.HasHumanPlayer())
        Countdown = NeverRunsOut;
    Countdown = std::max(Countdown - 1, 0);
    if (Countdown == 0)
        CloseOneByOne(Icons());
    TitleAlpha.Follow(!Icons().empty(), 8, 8);
}

void TEnchantMenu::RenderEvent()
{
    if (!IsActive()) {
        Countdown = 0;
        TitleAlpha = {};
        Root.Clear();
        return;
    }
    if (Countdown > 0)
        Synchronise();
    UpdateDescription();
    const float RowWidth = Layout();
    if (!TitleAlpha.IsZero())
        DrawTitleBand(RowWidth);
    Root.RenderPasses(TEnchantIcon::PassCount);
}

void TEnchantMenu::Synchronise()
{
    // An icon that is fading out still stands for its entry, which gets a new one only once it has gone.
    std::vector<TEnchantIcon*> Unseen = Root.DrawnChildrenOf<TEnchantIcon>();
    int Delay = 0;
    for (const TEnchantment& Entry : Combat.Enchantments) {
        const bool Lasts = Entry.TurnsLeft == UntilRemoved || Entry.TurnsLeft > 1;
        if (!Lasts || !Combat.Book.Spells.GetSpell(Entry.Spell))
            continue;
        const int Index = IndexWhere(Unseen, [&](const TEnchantIcon* Icon) { return Icon->StandsFor(Entry); });
        if (Index >= 0) {
            Unseen[Index]->Entry = Entry;
            Unseen.erase(Unseen.begin() + Index);
        } else {
            const int Order = Entry.Caster * 10000 + Entry.Spell * 100 + Engine.Random(100);
            AddIcon<TEnchantIcon>(Root, Order, Delay, Combat, Entry);
            Delay += TicksApart;
        }
    }
    std::erase_if(Unseen, &TEnchantIcon::IsClosing);
    CloseOneByOne(Unseen);
}

void TEnchantMenu::UpdateDescription()
{
    const TEnchantIcon* Hovered = HoveredIcon<TEnchantIcon>(Root);
    TEnchantSpellDescIcon* Box = Description();
    if (Box && (!Hovered || &Box->Spell != &Hovered->Spell))
        std::exchange(Box, nullptr)->Close();
    if (!Hovered)
        return;

    if (!Box) {
        Box = &AddIcon<TEnchantSpellDescIcon>(Root, Engine.Random(65536), 0, Hovered->Spell);
        Box->Position = Hovered->Position;
    }
    const TEnchantment& Entry = Hovered->Entry;
    Box->Turns = std::max(Entry.TurnsLeft - 1, 0);
    Box->Strength = Entry.Kind == TEnchantmentKind::SupressMagic ? Entry.Strength : 0;
    ShowFor(2);
    Scroll.BlockFor(0.5f);
}

float TEnchantMenu::Layout()
{
    const std::vector<TEnchantIcon*> Row = Root.DrawnChildrenOf<TEnchantIcon>();
    float Width = 0;
    for (const TEnchantIcon* Icon : Row)
        Width += RoomOf(*Icon);

    float Left = -Width / 2;
    for (TEnchantIcon* Icon : Row) {
        Icon->Position = RowCentre(Frame) + TVec2(Left + RoomOf(*Icon) / 2, 0);
        Left += RoomOf(*Icon);
    }
    return Width;
}

void TEnchantMenu::DrawTitleBand(float RowWidth)
{
    constexpr TFramedColors Colors{{{0x80BDB18F, 0x808B7C52}, {0x20FFFFFF, 0x10FFFFFF}}, {0x80CFC6AE, 0x807D7049}};
    const float Shown = TitleAlpha.Eased();
    const float Width = std::clamp<float>(RowWidth, 256 * Shown, Frame.Width());
    const TBox Band = TBox::Around(RowCentre(Frame), {Width, 128 * Shown});

    // The band is sheer, and its title would be lost on the bright cells behind it.
    Canvas.Fill(Band, Faded(White, 0.7f * Shown), Blend::Shadow);
    DrawFramedPanel(Engine, Band, Colors, Shown);
    Canvas.Line(Band.TopLeft + TVec2(0, Band.Size.Y), Band.BottomRight(), Faded(0x804D412D, Shown));
    Engine.Fonts.ErasBk15.DrawCentred(Canvas, "Global Enchantments:", {Band.Centre().X, Band.TopLeft.Y + 16 * Shown},
                                      {0xFFFFF5CC, 0xFFFFAC4B}, Shown, Shown);
}

} // namespace Game

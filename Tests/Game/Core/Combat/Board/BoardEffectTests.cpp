#include "BoardViewTest.h"
#include "Game/Core/Combat/Effects/PickUpEffects.h"
#include "Game/Core/Combat/Effects/WaveEffects.h"
#include "Game/Core/Rules/Board/MapDynamite.h"
#include "Game/Core/Rules/Board/MapQuakes.h"
#include "Game/Core/Rules/Magic/AbundanceSpell.h"
#include "Game/Core/Rules/Magic/GameSpells.h"

namespace Game {
namespace {

constexpr TPoint Home{3, 3};

/// Every kind of thing that a board can hold. A red path leads from `Home` past one of each.
TCombatMap Showcase()
{
    TCombatMap Map = SampleBoard({29, 23}, {Home, {25, 19}, {3, 19}});
    Map.RandomGems = 24;
    Map.Cells[Home].Color = CellColor::Blue;
    for (int X = 4; X < 26; ++X)
        Map.Cells[{X, 3}].Color = CellColor::Red;
    Map.Cells[{5, 3}] = {.HasGem = true, .Color = CellColor::Red, .Variant = static_cast<int>(TMagicColor::Red)};
    Map.Cells[{8, 3}] = {.Kind = TCellKind::Artifact, .Color = CellColor::Red};
    PlaceSlot(Map, {13, 3}, TSlotContent::RedGem, CellColor::Red);
    PlaceSlot(Map, {22, 3}, TSlotContent::Spell, CellColor::Red);

    for (int Content = 0; Content < SlotContentCount; ++Content) {
        const TCellColor Color = Content < MagicColorCount ? GemCellColor(MagicColors[Content]) : Content - 1;
        PlaceSlot(Map, {6 + Content % 5 * 4, 8 + Content / 5 * 4}, static_cast<TSlotContent>(Content), Color);
    }
    for (int Kind = 0; Kind < ArtifactKindCount; ++Kind)
        Map.Cells[{8 + 2 * Kind, 16}] = {.Kind = TCellKind::Artifact, .Color = Kind + 1, .Variant = Kind};
    for (int X = 8; X < 20; ++X)
        for (const int Y : {19, 20})
            Map.Cells[{X, Y}] = {.Present = false, .WallMark = X >= 12, .SolidWallMark = X >= 16};
    return Map;
}

class BoardEffects : public TBoardViewTest {
protected:
    /// Leaves the board to the test: nobody moves any more.
    void BeginAndHold(const TCombatMap& Map)
    {
        Begin(Map);
        for (TGamePlayer& Player : Combat().Players)
            Player.AILevel = HumanLevel;
    }

    void GrowAreas(int Size)
    {
        for (const TGamePlayer& Player : Combat().Players.Active()) {
            TAbundance(Combat()).GrowArea(Player.Slot, Size);
            Settle();
        }
        Tick(260);
    }

    template <typename TEffect>
    int CountEffects()
    {
        return CountOf(MapView().Effects.ChildrenOf<TEffect>());
    }
};

TEST_F(BoardEffects, WhatAFloodPicksUpIsShownAndHeard)
{
    BeginAndHold(Showcase());
    Tick(64);
    AddToGallery("Combat/Board");
    Choose(CellColor::Red);

    ASSERT_TRUE(TickUntil([&] { return CountEffects<TGemBlow>() > 0; }));
    EXPECT_EQ(CountEffects<TGemBlow2>(), 8 * CountEffects<TGemBlow>());
    EXPECT_EQ(TimesPlayed("blowgem.ogg"), CountEffects<TGemBlow>());
    EXPECT_TRUE(MapView().MapCascade.IsActive());
    ASSERT_TRUE(TickUntil([&] { return CountEffects<TArtifactBlow>() > 0; }));
    Tick(12);
    AddToGallery("Combat/GemAndKey");
    ASSERT_TRUE(TickUntil([&] { return CountEffects<TMagicGemBlow>() == 2; }));
    Tick(20);
    AddToGallery("Combat/LargeSlots");

    Settle();
    for (const char* Sample : {"blowitem.ogg", "blowslot.ogg", "blowbook.ogg"})
        EXPECT_EQ(TimesPlayed(Sample), 1) << Sample;
    EXPECT_GT(TimesPlayed("cellshine.ogg"), 20);
    EXPECT_TRUE(TickUntil([&] { return MapView().Effects.IsEmpty(); }, 130));

    Resize({1920, 1080});
    Tick(64);
    AddToGallery("Combat/BoardOnALargeScreen");
}

TEST_F(BoardEffects, EachWaveEffectLeavesItsOwnParticles)
{
    BeginAndHold(SampleBoard({29, 23}, {{8, 10}, {22, 12}}));
    GrowAreas(200);
    AddToGallery("Combat/Territories");

    const auto Flood = [&](TMatchEffect Effect, TCellColor Color, const std::string& Name) {
        ASSERT_TRUE(TickUntil([&] { return MapView().Effects.IsEmpty() && Combat().Map.IsIdle(); }));
        Combat().Matching.Reset();
        Combat().Map.ForceMove(Combat().Players[0].Origin, Color, Effect);
        Tick(25);
        AddToGallery("Combat/Wave" + Name);
        Tick(35);
        AddToGallery("Combat/Wave" + Name + "Later");
    };
    const auto OtherColor = [&] {
        const TGamePlayers& Players = Combat().Players;
        TCellColor Color = Players.GetOriginColor(0);
        do
            Color = (Color + 1) % CellColorCount;
        while (Color == Players.GetOriginColor(1));
        return Color;
    };
    Flood(TMatchEffect::Shine, OtherColor(), "Shine");
    EXPECT_GT(CountEffects<TShineCell>(), 150);
    Flood(TMatchEffect::Explosion, OtherColor(), "Explosion");
    EXPECT_GT(CountEffects<TExploCell>(), 150);
    Flood(TMatchEffect::Rail, OtherColor(), "Rail");
    EXPECT_GT(CountEffects<TRailCell>(), 4 * 150);
    Flood(TMatchEffect::Smoke, OtherColor(), "Smoke");
    EXPECT_GT(CountEffects<TSmokeCell>(), 150);

    Combat().LoadMap(SampleBoard({60, 5}, {{1, 1}}));
    EXPECT_TRUE(MapView().Effects.IsEmpty());
    Tick();
}

TEST_F(BoardEffects, TheOverlayTellsFreeOfferedAndOwnedCellsApart)
{
    TCombatMap Map = Showcase();
    Map.RandomGems = 0;
    BeginAndHold(Map);
    Tick(64);
    for (const TPickerIcon* Icon : Game().MouseColorMenu.Icons())
        if (Icon->Item.Action == TPickerAction::Color && Icon->Item.Place == CellColor::Red)
            MoveMouse(Icon->Position);
    Tick(40);
    EXPECT_EQ(MapView().Drawing.OverlayAlpha(Home), 0);
    EXPECT_EQ(MapView().Drawing.OverlayAlpha({10, 3}), 128);
    EXPECT_EQ(MapView().Drawing.OverlayAlpha({27, 10}), 255);
    AddToGallery("Combat/OfferedColor");

    const auto GreenAt = [&](TPoint Cell) { return GreenOf(Paint().Row(CentreOf(Cell).Y)[CentreOf(Cell).X]); };
    const int WhileOffered = GreenAt({17, 3});
    MoveMouse({700, 300});
    Tick(40);
    EXPECT_GT(WhileOffered, GreenAt({17, 3}) + 20) << "The glow of its neighbours pales an offered red cell.";
}

TEST_F(BoardEffects, OnlyASpellCascadeEntersOwnedCells)
{
    BeginAndHold(SampleBoard({29, 23}, {{8, 10}, {22, 12}}));
    GrowAreas(100);
    const auto Run = [&](TCascade& Cascade, std::string_view Name) {
        TGrid<char> Reached(Combat().Map.Cells.Size());
        Cascade.Start({15, 2}, 0xFFB1FF00);
        for (int Ticks = 0; Cascade.IsActive() && Ticks < 1000; ++Ticks, Tick()) {
            for (const TPoint Pos : Reached.Positions())
                Reached[Pos] |= Cascade.LevelAt(Pos) > 0;
            if (Ticks == 24)
                AddToGallery(Name);
        }
        EXPECT_FALSE(Cascade.IsActive());
        return Reached;
    };

    const TGrid<char> ByGem = Run(MapView().MapCascade, "Combat/GemCascade");
    EXPECT_GT(std::ranges::count(ByGem, 1), 200);
    for (const TPoint Pos : Combat().Map.FindOwnedBy(0))
        EXPECT_FALSE(ByGem[Pos]);
    EXPECT_EQ(std::ranges::count(Run(MapView().SpellCascade, "Combat/SpellCascade"), 1), 29 * 23);
}

TEST_F(BoardEffects, LowQualityKeepsOnlyTheSpellCascade)
{
    Settings.LowQuality = true;
    BeginAndHold(Showcase());
    Choose(CellColor::Red);
    ASSERT_TRUE(TickUntil([&] { return CountEffects<TGemBlow>() > 0; }));
    EXPECT_FALSE(MapView().MapCascade.IsActive());
    CastSpell(Combat(), "SpawnBomb");
    EXPECT_TRUE(MapView().SpellCascade.IsActive());
}

TEST_F(BoardEffects, AQuakeTakesThePulseAndTheCascadesOfItsCellAlong)
{
    BeginAndHold(SampleBoard({29, 23}, {{6, 10}, {23, 12}}));
    const TPoint Quake{14, 4};
    Combat().Map.Cells[Quake].PlaceArtifact(TArtifactKind::Quake);
    MapView().MapCascade.Start(Quake, 0xFFB1FF00);
    MapView().SpellCascade.Start(Quake, 0xFF00B1FF);
    Tick();
    const auto LookOf = [&](TPoint Pos) {
        return std::tuple(MapView().Shimmer.Pulses.CellPulse(Pos, 0), MapView().MapCascade.LevelAt(Pos),
                          MapView().SpellCascade.LevelAt(Pos));
    };
    TGrid<decltype(LookOf(Quake))> Before(Combat().Map.Cells.Size());
    for (const TPoint Pos : Before.Positions())
        Before[Pos] = LookOf(Pos);

    TMapQuakes(Combat()).MoveQuakes();
    const TPoint Moved = Combat().Map.FindArtifacts(TArtifactKind::Quake).at(0);
    ASSERT_NE(Moved, Quake);
    EXPECT_EQ(LookOf(Moved), Before[Quake]);
    EXPECT_EQ(LookOf(Quake), Before[Moved]);
}

TEST_F(BoardEffects, BlastsAreHeardWhereTheyHappen)
{
    BeginAndHold(SampleBoard({29, 23}, {{6, 10}, {23, 12}}));
    GrowAreas(180);
    Combat().Map.Cells[{2, 10}].PlaceArtifact(TArtifactKind::Bomb);
    Combat().Map.DetonateBombs();
    ASSERT_EQ(TimesPlayed("BombExp.ogg"), 1);
    EXPECT_LT(Audio->PlayedSamples.back().Pan, -0.1f);
    Tick(30);
    AddToGallery("Combat/Bomb");
    Settle();

    Combat().Map.Cells[{23, 9}].PlaceArtifact(TArtifactKind::Dynamite);
    TMapDynamite(Combat()).Explode({23, 9});
    ASSERT_EQ(TimesPlayed("Dynamite.ogg"), 1);
    EXPECT_GT(Audio->PlayedSamples.back().Pan, 0.1f);
    Tick(30);
    AddToGallery("Combat/Dynamite");
    Settle();
    Tick(64);
    AddToGallery("Combat/AfterBlasts");
}

} // namespace
} // namespace Game

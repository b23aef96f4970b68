#include "Game/Core/Rules/Computer/CastingRules.h"

#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/SpellRules.h"

namespace Game {
namespace {

using TRules = std::vector<TCastingRule>;

constexpr bool Always = true;

/// The kinds of artifact found in some part of the board.
class TArtifactSet {
public:
    void Note(const TBoardCell& Cell)
    {
        if (Cell.Kind == TCellKind::Artifact)
            Kinds[Cell.Variant] = true;
    }

    bool operator[](TArtifactKind Kind) const { return Kinds[static_cast<std::size_t>(Kind)]; }

private:
    std::bitset<ArtifactKindCount> Kinds;
};

/// How the combat stands for the current player, and what follows from that for each spell.
class TSituation {
public:
    explicit TSituation(const TCombat& Subject)
        : Combat(Subject), Self(Subject.Players.GetCurrentPlayer()), Enchantments(Subject.Enchantments)
    {
        ComputeBoardStats();
        SurveyPlayers();
    }

    TRules GrowthRules() const;
    TRules ArtifactRules() const;
    TRules GemRules() const;
    TRules EnchantmentRules() const;

private:
    void ComputeBoardStats();
    void SurveyPlayers();

    const TCombat& Combat;
    const TGamePlayer& Self;
    const TEnchantments& Enchantments;

    float Share = 1;     ///< Of half the board.
    float Free = 0;      ///< Of the whole board.
    bool Open = false;   ///< The player does not hold half the board yet.
    bool Behind = false; ///< Some side has a higher score.
    bool EnemyContact = false;
    bool AnyNonBlueGem = false;
    TArtifactSet Own, Enemy, Unowned, AtBorder, InFrontier, InAnyFrontier;
};

void TSituation::ComputeBoardStats()
{
    int Present = 0;
    int Unclaimed = 0;
    for (const TBoardCell& Cell : Combat.Map.Cells) {
        if (!Cell.Present)
            continue;
        ++Present;
        AnyNonBlueGem |= Cell.HasNonBlueGem();
        if (!Cell.IsOwned()) {
            ++Unclaimed;
            Unowned.Note(Cell);
        } else if (Cell.Owner == Self.Slot) {
            Own.Note(Cell);
        } else if (!Combat.Players.IsSameSide(Cell.Owner, Self.Slot)) {
            Enemy.Note(Cell);
        }
    }
    Share = Present > 0 ? Ratio(2 * Self.Area, Present) : 1;
    Free = Ratio(Unclaimed, Present);
    Open = Share < 1;
}

void TSituation::SurveyPlayers()
{
    const TGamePlayers& Players = Combat.Players;
    for (const TGamePlayer& Player : Players.Active()) {
        Behind |= Players.GetTeamScore(Player.Slot) > Players.GetTeamScore(Self.Slot);
        EnemyContact |= Self.HasContact(Player.Slot) && !Players.IsSameSide(Player.Slot, Self.Slot);
        for (const TPoint Pos : Player.WholeFrontier())
            InAnyFrontier.Note(Combat.Map.Cells[Pos]);
    }
    for (const TPoint Pos : Self.WholeFrontier())
        InFrontier.Note(Combat.Map.Cells[Pos]);
    for (const TPoint Pos : Self.Border)
        for (const TPoint Next : Neighbours(Pos))
            if (const TBoardCell* Cell = Combat.Map.GetPresentCell(Next); Cell && !Cell->IsOwned())
                AtBorder.Note(*Cell);
}

TRules TSituation::GrowthRules() const
{
    const bool Started = Share > 0.05f;
    const bool Pressed = Behind && EnemyContact;
    return {
        {"Indocrinate", Always, Open, Started},
        {"Colorflood", Always, Started && Open, Started},
        {"Colormelt", Always, Started && Open, Started},
        {"Abundance", Always, Open && !EnemyContact, Started && Free > 0.25f},
        {"WalkPath", Always, Open && Behind, Always},
        {"Monopoly", Always, Self.Area < 30 || Free < 0.5f, Free < 0.65f},
        {"Whirlwind", Behind && Free < 0.65f, Open && Behind && Free < 0.5f, Behind && Free < 0.6f},
        {"Restart", Behind && Free < 0.3f, Behind && Free < 0.25f, Behind && Free < 0.3f},
        {"Equilibrium", Pressed, Pressed && Free < 0.4f, Pressed && Free < 0.6f},
    };
}

TRules TSituation::ArtifactRules() const
{
    using enum TArtifactKind;
    const bool Doom = Combat.MastersDoom(Self.Slot);
    const bool LockedOut = AtBorder[Lock] && !Own[Key];
    const bool ExplosiveAhead = InFrontier[Bomb] || InFrontier[Dynamite];
    const auto WhenUseful = [&](std::string_view Spell, bool Useful) {
        return TCastingRule{Spell, Useful, Open && Useful, Useful};
    };
    return {
        {"SpawnBomb", Always, (Behind && Free < 0.65f) || (Doom && Open), Free < 0.6f},
        {"Vengeance", Always, Behind && Free < 0.5f && EnemyContact, Free < 0.5f},
        {"Armageddon", Free < 0.6f, (Behind && Free < 0.4f) || (Doom && Open), Free < 0.5f},
        {"Dynamite", Always, Behind && Free < 0.7f, Free < 0.6f},
        {"Unlock", LockedOut || Own[Quake], (Open && LockedOut) || Own[Quake], LockedOut || Own[Quake]},
        WhenUseful("GiveKey", LockedOut),
        WhenUseful("Owebombs", InFrontier[Bomb] || Own[Bomb]),
        WhenUseful("Lurebombs", InAnyFrontier[Bomb] || Enemy[Bomb]),
        WhenUseful("Bombwrack", ExplosiveAhead || Enemy[Bomb]),
        WhenUseful("Bombsfree", ExplosiveAhead && !Doom),
        WhenUseful("Freeze", !Enchantments.HasFriendlyKind(TEnchantmentKind::Freeze) && (Own[Bridge] || Own[Quake])),
    };
}

TRules TSituation::GemRules() const
{
    using enum TEnchantmentKind;
    using enum TMagicColor;
    const TPlayerMagic& Magic = Self.Magic;
    const bool RoomNonBlue =
        std::ranges::any_of(MagicColors, [&](TMagicColor Color) { return Color != Blue && Magic.HasRoom(Color); });
    const bool Taxed = Enchantments.HasEnemyKind(Leakage) || Enchantments.HasEnemyKind(GemLock);
    const bool CanTransmute = (Magic.GetFill(Blue) > 0.5f || Magic.GetAmount(Blue) > 3) && AnyNonBlueGem;
    const bool WorthStealing = !StealableSpells(Combat).empty()
                               || (!Taxed && !Enchantments.HasEnemyKind(SupressMagic) && Magic.GetFillRatio() < 1);
    return {
        {"Alchemy", RoomNonBlue, RoomNonBlue && !Taxed, RoomNonBlue},
        {"Fertility", Always, Share > 0.01f && Magic.GetFill(Green) >= 0.25f, Free < 0.75f},
        {"Transmute", Always, CanTransmute, CanTransmute && Share > 0.2f},
        {"StealMagic", Always, WorthStealing, WorthStealing},
    };
}

TRules TSituation::EnchantmentRules() const
{
    const bool FreeExplosives = Unowned[TArtifactKind::Bomb] || Unowned[TArtifactKind::Dynamite];
    const bool EnemyEntries = std::ranges::any_of(Enchantments, [&](const TEnchantment& Entry) {
        return Enchantments.IsEnemyEntry(Entry) && Entry.Kind != TEnchantmentKind::EquityGrowth;
    });
    const auto IfLacking = [&](std::string_view Spell, bool Fierce, bool NoPawn) {
        const bool Lacking = !Enchantments.HasKindFromCurrent(FindEnchantmentSpell(Spell)->Kind);
        return TCastingRule{Spell, Lacking, Lacking && Fierce, Lacking && NoPawn};
    };
    return {
        {"Lobotomy", Always, Open && Behind && Free < 0.8f, Behind && Share > 0.1f},
        IfLacking("SupressMagic", Always, Share > 0.15f),
        IfLacking("ColorLock", Share < 0.5f, Share < 0.5f),
        IfLacking("DoomMastery", Open && (FreeExplosives || Self.Magic.GetFill(TMagicColor::Red) >= 0.75f),
                  FreeExplosives),
        IfLacking("Quickening", Open, Always),
        IfLacking("GemMastery", Open, Always),
        IfLacking("GemLock", Open, Always),
        IfLacking("Leakage", Open, Always),
        IfLacking("Dominion", Open, Always),
        IfLacking("Tranquillity", Open, Open),
        IfLacking("EquityGrowth", Open && Behind, Always),
        IfLacking("Pestilence", Open && Behind, Always),
        IfLacking("Stupefy", Open && Behind, Always),
        IfLacking("ManaLeak", Open && Behind, Always),
        IfLacking("Gunpowder", Open && FreeExplosives, Always),
        {"Spellwrack", EnemyEntries, EnemyEntries, EnemyEntries},
        {"JusticeCall", EnemyEntries, EnemyEntries, EnemyEntries},
        {"SpellBind", EnemyEntries, EnemyEntries, EnemyEntries},
    };
}

} // namespace

std::vector<TCastingRule> JudgeSpells(const TCombat& Combat)
{
    const TSituation Now(Combat);
    TRules Rules;
    for (const TRules& Group : {Now.GrowthRules(), Now.ArtifactRules(), Now.GemRules(), Now.EnchantmentRules()})
        Rules.insert(Rules.end(), Group.begin(), Group.end());
    return Rules;
}

} // namespace Game

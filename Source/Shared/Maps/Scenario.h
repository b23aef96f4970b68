#pragma once

#include "Base/Bytes.h"
#include "Shared/Hex/Grid.h"
#include "Shared/Maps/ColorTypes.h"

#include <optional>
#include <string>
#include <vector>

/// What a wizard gets, or risks, by fighting on a cell of the world map. The numbers are stored and pick pictures.
enum TMinimapItem : int {
    NoItem = -1,
    ItemTriumphLoss,  ///< Losing here costs a triumph.
    ItemMagicDrain,   ///< Losing here drains capacity.
    ItemGemReward,    ///< Winning here gives a random reward.
    ItemNewSpell,     ///< Winning here teaches a spell.
    ItemExtraTriumph, ///< Winning here counts twice.
    ItemCapacity,     ///< Winning here adds capacity.
    ItemRefill,       ///< Full magic before a combat here, and again after winning it.
    ItemEnchantment,  ///< A combat here starts with a lasting enchantment.
    ItemAbundance,    ///< A combat here starts with a grown area.
    ItemGuardianAlly, ///< The region's guardian is weaker and may take sides.
};

inline constexpr int MinimapItemCount = 10;

/// When a guardian joins the combats of a region.
enum class TParticipation { Never, Minimal, Always };

/// The magic with which wizards begin. A file may hold any other number, which grants nothing.
enum class TInitialMagic { None, Startup, ExtraSpell, Intermediate, Advanced };

/// How the computer plays. A file may hold any other number, which plays as `Normal`.
enum class TScenarioDifficulty { Normal, Easier, NoSpells, EasierNoSpells, Harder };

/// The most characters that a title, an author or a hint keeps in the file.
inline constexpr int ScenarioTextLength = 64;

/// The most bytes that a progress code or a story key keeps in the file.
inline constexpr int ScenarioCodeLength = 32;

inline constexpr int NoRegion = -1;

/// The colour of a cell that belongs to no region.
inline constexpr TColor NeutralRegionColor = 0xFFCDC7B0;

/// A scenario's name and the rules of its campaign. The defaults are those of a new scenario.
struct TScenarioHeader {
    std::string Title = "Custom Game";
    std::string Author = "Unknown";
    int WizardCount = 8;
    int TriumphsToWin = 12;
    TInitialMagic InitialMagic = TInitialMagic::Startup;
    int RewardInterval = 1; ///< In rounds; never when below 1.
    int MaxTeamSize = 3;
    int MaxHumans = 2;
    std::string PlayCode; ///< The progress code needed to play.
    std::string GiveCode; ///< The progress code granted to a human winner.
    std::string StoryKey;
    bool Locked = false; ///< The editor refuses to open it.
    TScenarioDifficulty Difficulty = TScenarioDifficulty::Normal;

    bool IsEasyMode() const;
    bool IsNoSpellMode() const;
    bool IsHardMode() const;

    bool operator==(const TScenarioHeader&) const = default;
};

/// What a scenario stores about one cell of its world map.
struct TScenarioCell {
    bool Present = false;   ///< The cell is part of the paths that pawns walk.
    bool StartMark = false; ///< Wizards start the campaign here.
    int Region = NoRegion;  ///< As stored: it may name no region of the list.
    TMinimapItem Item = NoItem;

    bool operator==(const TScenarioCell&) const = default;
};

/// A part of the world map whose visitors fight one another.
struct TRegion {
    std::uint8_t LandColors = 0; ///< One bit for each magic colour that its guardian may have.
    TColor Color = NeutralRegionColor;
    std::string Hint = "no hint";
    TParticipation Participation = TParticipation::Always;
    std::vector<std::string> MapNames; ///< Combat map records of the same archive.

    bool HasLandColor(TMagicColor Magic) const;
    void SetLandColor(TMagicColor Magic, bool Included);

    bool operator==(const TRegion&) const = default;
};

/// The regions of a world map, in the order in which its cells refer to them.
class TRegions {
public:
    int Count() const { return CountOf(Items); }

    /// Null when there is no such region.
    TRegion* GetRegion(int Index) { return IsIndexOf(Index, Items) ? &Items[Index] : nullptr; }
    const TRegion* GetRegion(int Index) const { return IsIndexOf(Index, Items) ? &Items[Index] : nullptr; }

    /// The colour of a region's cells; the neutral one when there is no such region.
    TColor GetColor(int Index) const;

    /// That colour half way to white, for glows.
    TColor GetLightColor(int Index) const;

    /// Returns the new index.
    int Add(TRegion Region);

    /// Later regions move down by one; renumbering the cells is up to the caller.
    void Delete(int Index);
    void Clear() { Items.clear(); }

    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    bool operator==(const TRegions&) const = default;

private:
    std::vector<TRegion> Items;
};

/// Everything the record "minimap.data" holds.
struct TScenario {
    TScenarioHeader Header;
    TGrid<TScenarioCell> Cells;
    TRegions Regions;

    bool operator==(const TScenario&) const = default;
};

TBytes WriteScenario(const TScenario& Scenario);

/// Nothing when the bytes are not a whole scenario. An unknown item comes back as none, an unknown
/// participation as `Never`.
std::optional<TScenario> ReadScenario(TByteView Bytes);

#include "Shared/Maps/Scenario.h"

namespace {

int LandColorBit(TMagicColor Magic)
{
    return Magic == TMagicColor::None ? 0 : 1 << static_cast<int>(Magic);
}

} // namespace

bool TScenarioHeader::IsEasyMode() const
{
    return Difficulty == TScenarioDifficulty::Easier || Difficulty == TScenarioDifficulty::EasierNoSpells;
}

bool TScenarioHeader::IsNoSpellMode() const
{
    return Difficulty == TScenarioDifficulty::NoSpells || Difficulty == TScenarioDifficulty::EasierNoSpells;
}

bool TScenarioHeader::IsHardMode() const
{
    return Difficulty == TScenarioDifficulty::Harder;
}

bool TRegion::HasLandColor(TMagicColor Magic) const
{
    return (LandColors & LandColorBit(Magic)) != 0;
}

void TRegion::SetLandColor(TMagicColor Magic, bool Included)
{
    const int Bit = LandColorBit(Magic);
    LandColors = static_cast<std::uint8_t>(Included ? LandColors | Bit : LandColors & ~Bit);
}

TColor TRegions::GetColor(int Index) const
{
    const TRegion* Region = GetRegion(Index);
    return Region ? Region->Color : NeutralRegionColor;
}

TColor TRegions::GetLightColor(int Index) const
{
    return MixColors(GetColor(Index), White, 128);
}

int TRegions::Add(TRegion Region)
{
    Items.push_back(std::move(Region));
    return Count() - 1;
}

void TRegions::Delete(int Index)
{
    if (IsIndexOf(Index, Items))
        Items.erase(Items.begin() + Index);
}

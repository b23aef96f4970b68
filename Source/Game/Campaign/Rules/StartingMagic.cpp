#include "Game/Campaign/Rules/StartingMagic.h"

#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Core/Rules/Magic/SpellGiving.h"

namespace Game {
namespace {

/// Equips one player. The order of the gifts matters: a spell is taught only to whoever already
/// has the capacity to cast it.
class TOutfitter {
public:
    TOutfitter(TCampaign& Campaign, TMiniPlayer& Recipient)
        : Giving(Campaign.Book, Campaign.Random), Player(Recipient),
          Easy(!Player.IsHuman() && Campaign.Map.IsEasyMode()), Hard(!Player.IsHuman() && Campaign.Map.IsHardMode()),
          SecondColor(Player.Magic.GetColorCount() >= 2 ? 1 : 0), ThirdColor(Player.Magic.GetColorCount() >= 3 ? 1 : 0),
          ExtraColors(SecondColor + ThirdColor)
    {}

    void Equip(TInitialMagic Level)
    {
        switch (Level) {
        case TInitialMagic::None:
            Player.Magic.Empty();
            GiveIfHard({1 + ThirdColor, 0});
            break;
        case TInitialMagic::Startup:
            GiveIfHard({1 + ExtraColors, 0});
            ReplaceIfEasy({0, 0});
            break;
        case TInitialMagic::ExtraSpell:
            Give({0, 1});
            GiveIfHard({1 + ExtraColors, 1 + ThirdColor});
            ReplaceIfEasy({1, 0});
            break;
        case TInitialMagic::Intermediate:
            Retrain({2 + ExtraColors, 3 + ExtraColors});
            ReplaceIfEasy({1 + SecondColor, 1});
            break;
        case TInitialMagic::Advanced:
            Retrain({3 + ExtraColors, 5 + 2 * ExtraColors});
            ReplaceIfEasy({2 + ExtraColors, ExtraColors});
            break;
        }
    }

private:
    struct TGifts {
        int Capacity;
        int Spells;
    };

    void Give(TGifts Gifts)
    {
        for (int Point = 0; Point < Gifts.Capacity; ++Point)
            Giving.GrantCapacity(Player.Magic);
        for (int Spell = 0; Spell < Gifts.Spells; ++Spell)
            Giving.GrantMiniPlayerSpell(Player.Wizard, Player.Magic);
    }

    void GiveIfHard(TGifts Gifts)
    {
        if (Hard)
            Give(Gifts);
    }

    void ReplaceIfEasy(TGifts Gifts)
    {
        if (Easy) {
            Player.Magic.Empty();
            Give(Gifts);
        }
    }

    /// Exchanges the wizard's own spells for drawn ones.
    void Retrain(TGifts Gifts)
    {
        Player.Magic.KnownSpells.clear();
        Give({Gifts.Capacity, 0});
        GiveIfHard({1 + ExtraColors, 1});
        Give({0, Gifts.Spells});
    }

    TSpellGiving Giving;
    TMiniPlayer& Player;
    const bool Easy;
    const bool Hard;

    // Gifts spread thinner over more colours, so a second and a third colour each bring more.
    const int SecondColor;
    const int ThirdColor;
    const int ExtraColors;
};

} // namespace

void GrantStartingMagic(TCampaign& Campaign)
{
    for (TMiniPlayer& Player : Campaign.Players)
        TOutfitter(Campaign, Player).Equip(Campaign.Map.InitialMagic);
}

} // namespace Game

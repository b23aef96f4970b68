#include "Fieldwright/PropertyFm.h"

#include "Fieldwright/Model/GameMap.h"

#include <QSpinBox>

namespace Fieldwright {

namespace {

constexpr int MaxSetting = 32767;

} // namespace

TPropertyForm::TPropertyForm(QWidget& Parent, const TCombatMap& Map)
    : TNewMapForm(Parent, "Map Properties", Map.Name, Map.Author, Map.Cells.Size()),
      GemsEdit(NewSettingBox("GemsEdit", Map.RandomGems, 0, MaxSetting)),
      BombEdit(NewSettingBox("BombEdit", Map.BombStrength, 0, MaxSetting)),
      DynamiteEdit(NewSettingBox("DynamiteEdit", Map.DynamiteStrength, 0, MaxSetting))
{
    AddFields(" Settings ",
              {{"Random gems:", GemsEdit}, {"Bomb strength:", BombEdit}, {"Dynamite strength:", DynamiteEdit}});
}

void TPropertyForm::ApplyTo(TGameMap& Map) const
{
    Map.Name = Name();
    Map.Author = Author();
    Map.RandomGems = GemsEdit->value();
    Map.BombStrength = BombEdit->value();
    Map.DynamiteStrength = DynamiteEdit->value();
}

} // namespace Fieldwright

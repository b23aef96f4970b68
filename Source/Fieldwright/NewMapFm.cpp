#include "Fieldwright/NewMapFm.h"

#include "Fieldwright/Model/GameMap.h"

#include <QLineEdit>
#include <QSpinBox>

namespace Fieldwright {

namespace {

constexpr TPoint NewMapSize{24, 24};

} // namespace

TNewMapForm::TNewMapForm(QWidget& Parent, const std::string& Author)
    : TNewMapForm(Parent, "Create a new map", "", Author, NewMapSize)
{}

TNewMapForm::TNewMapForm(QWidget& Parent, const QString& Caption, const std::string& Name, const std::string& Author,
                         TPoint Size)
    : TEditorDialog(Parent, Caption), NameEdit(NewTextEdit("NameEdit", Name, MapTextLength)),
      AuthorEdit(NewTextEdit("AuthorEdit", Author, MapTextLength)),
      WidthEdit(NewSettingBox("WidthEdit", Size.X, 1, MaxMapSide)),
      HeightEdit(NewSettingBox("HeightEdit", Size.Y, 1, MaxMapSide))
{
    AddFields(" Description ", {{"Name:", NameEdit}, {"Author:", AuthorEdit}});
    AddFields(" Size ", {{"Width:", WidthEdit}, {"Height:", HeightEdit}}, 2);
}

std::string TNewMapForm::Name() const
{
    return NameEdit->text().toStdString();
}

std::string TNewMapForm::Author() const
{
    return AuthorEdit->text().toStdString();
}

TPoint TNewMapForm::MapSize() const
{
    return {WidthEdit->value(), HeightEdit->value()};
}

} // namespace Fieldwright

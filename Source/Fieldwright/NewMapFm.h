#pragma once

#include "Base/Point.h"
#include "Editing/EditorDialog.h"

namespace Fieldwright {

/// Asks for the name, author and size of a map.
class TNewMapForm : public TEditorDialog {
public:
    TNewMapForm(QWidget& Parent, const std::string& Author);

    std::string Name() const;
    std::string Author() const;
    TPoint MapSize() const;

protected:
    TNewMapForm(QWidget& Parent, const QString& Caption, const std::string& Name, const std::string& Author,
                TPoint Size);

private:
    QLineEdit* NameEdit;
    QLineEdit* AuthorEdit;
    QSpinBox* WidthEdit;
    QSpinBox* HeightEdit;
};

} // namespace Fieldwright

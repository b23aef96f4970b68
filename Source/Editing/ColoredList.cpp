#include "Editing/ColoredList.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int ColorRole = Qt::UserRole;

class TEntryPainter final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const bool Selected = Option.state.testFlag(QStyle::State_Selected);
        const TColor Color = Index.data(ColorRole).toUInt();
        Painter->fillRect(Option.rect, Selected ? Option.palette.highlight() : Option.palette.base());

        QFont Bold = Option.font;
        Bold.setBold(true);
        Painter->setFont(Bold);
        Painter->setPen(QColor::fromRgb(Selected ? MixColors(Color, White, 192) : MixColors(Color, Black, 128)));
        const QRect Room = Option.rect.adjusted(1, 1, 0, 0);
        Painter->drawText(Room, QFontMetrics(Bold).elidedText(Index.data().toString(), Qt::ElideRight, Room.width()));
    }
};

} // namespace

TColoredList::TColoredList()
{
    setItemDelegate(new TEntryPainter(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TColoredList::SetEntries(const std::vector<TEntry>& Entries)
{
    const int Selected = currentRow();
    clear();
    for (const TEntry& Entry : Entries)
        (new QListWidgetItem(QString::fromStdString(Entry.Text), this))->setData(ColorRole, Entry.Color);
    setCurrentRow(std::min(std::max(Selected, 0), count() - 1));
}

#include "Plotwright/MapListBox.h"

#include "Editing/ToolButtons.h"
#include "Shared/Controls/EmberfoldUtils.h"
#include "Shared/Maps/ScenarioArchive.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace Plotwright {

namespace {

/// An entry keeps its map's key as bytes, since an old archive's keys need not be valid text.
constexpr int KeyRole = Qt::UserRole;

constexpr int EntryHeight = 32;
constexpr int TextIndent = 4;
constexpr int UpperLine = 2;
constexpr int LowerLine = 15;
constexpr int EntryFontPixels = 12;
constexpr int PlayersEditWidth = 48;

struct TEntryColors {
    TColor EvenGround, OddGround, Name, Author, Players, File, Frame;
};

constexpr TEntryColors PlainColors{0xFFE1EBFA, 0xFFEFF4FC, 0xFF16438A, 0xFF0C6ECA, 0xFF472391, 0xFF5C4473, 0xFF3569F3};
constexpr TEntryColors SelectedColors{0xFF146EFF, 0xFF146EFF, 0xFFD9E5F9, 0xFFAED6FA,
                                      0xFFDFD4F5, 0xFFD7AEFF, 0xFFCBD8FC};

QString Shortened(QString Text, const QFontMetrics& Metrics, int Width)
{
    if (Metrics.horizontalAdvance(Text) <= Width)
        return Text;
    while (!Text.isEmpty() && Metrics.horizontalAdvance(Text + "...") > Width)
        Text.chop(Text.back().isLowSurrogate() ? 2 : 1);
    return Text + "...";
}

void DrawMapEntry(QPainter& Painter, const QRect& Bounds, const TMapItem& Map, const TEntryColors& Colors)
{
    const auto DrawText = [&](const std::string& Text, int Line, Qt::Alignment Side, TColor Color) {
        const QRect Room = Bounds.adjusted(TextIndent, Line, -TextIndent, 0);
        Painter.setPen(QColor::fromRgb(Color));
        Painter.drawText(Room, Side | Qt::TextSingleLine,
                         Shortened(QString::fromStdString(Text), Painter.fontMetrics(), Room.width() / 2));
    };

    Painter.fillRect(Bounds, QColor::fromRgb(Map.OriginCount % 2 == 0 ? Colors.EvenGround : Colors.OddGround));
    DrawText(Map.Name, UpperLine, Qt::AlignLeft, Colors.Name);
    DrawText(Map.Author, LowerLine, Qt::AlignLeft, Colors.Author);
    DrawText(std::to_string(Map.OriginCount) + " players", UpperLine, Qt::AlignRight, Colors.Players);
    DrawText(Map.Key.substr(0, Map.Key.size() - MapRecordExtension.size()), LowerLine, Qt::AlignRight, Colors.File);
    DrawFrame(Painter, Bounds.adjusted(1, 1, -1, -1), Colors.Frame);
}

class TEntryPainter final : public QStyledItemDelegate {
public:
    TEntryPainter(QObject* Owner, const TMapList& AllMaps) : QStyledItemDelegate(Owner), Maps(AllMaps) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, EntryHeight}; }

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const TMapItem* Map = Maps.GetItem(Maps.IndexOfFile(Index.data(KeyRole).toByteArray().toStdString()));
        if (!Map)
            return;
        QFont Font = Option.font;
        Font.setBold(true);
        Font.setPixelSize(EntryFontPixels);
        Painter->setFont(Font);
        DrawMapEntry(*Painter, Option.rect, *Map,
                     Option.state.testFlag(QStyle::State_Selected) ? SelectedColors : PlainColors);
    }

private:
    const TMapList& Maps;
};

QLineEdit* NewFilterEdit(const QString& Name, std::string& Text, const std::function<void()>& OnChange)
{
    auto* Edit = new QLineEdit;
    Edit->setObjectName(Name);
    QObject::connect(Edit, &QLineEdit::textChanged, [&Text, OnChange](const QString& Typed) {
        Text = Typed.toStdString();
        OnChange();
    });
    return Edit;
}

QCheckBox* NewFilterBox(const QString& Caption, bool& IsSearched, const std::function<void()>& OnChange)
{
    auto* Box = new QCheckBox(Caption);
    Box->setObjectName(QString(Caption).remove(' ') + "Box");
    Box->setChecked(IsSearched);
    QObject::connect(Box, &QCheckBox::toggled, [&IsSearched, OnChange](bool Checked) {
        IsSearched = Checked;
        OnChange();
    });
    return Box;
}

} // namespace

TMapListBox::TMapListBox(const TMapList& AllMaps) : Maps(AllMaps)
{
    setObjectName("MapListBox");
    setItemDelegate(new TEntryPainter(this, Maps));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TMapListBox::FillMapList(const TMapFilter& Filter)
{
    clear();
    for (const TMapItem& Map : Maps)
        if (Filter.Passes(Map))
            (new QListWidgetItem(QString::fromStdString(Map.Key), this))
                ->setData(KeyRole, QByteArray::fromStdString(Map.Key));
}

std::string TMapListBox::KeyAt(int Row) const
{
    return item(Row)->data(KeyRole).toByteArray().toStdString();
}

TMapKeys TMapListBox::SelectedKeys() const
{
    TMapKeys Keys;
    for (int Row = 0; Row < count(); ++Row)
        if (item(Row)->isSelected())
            Keys.push_back(KeyAt(Row));
    return Keys;
}

QWidget* NewFilterGroup(TMapFilter& Filter, const std::function<void()>& OnChange, QWidget* Extra)
{
    auto* TextRow = new QHBoxLayout;
    TextRow->addWidget(new QLabel("Text:"));
    TextRow->addWidget(NewFilterEdit("TextEdit", Filter.Text, OnChange));

    QLayout* FieldRow =
        InRows({NewFilterBox("Name", Filter.InName, OnChange), NewFilterBox("Author", Filter.InAuthor, OnChange),
                NewFilterBox("File Name", Filter.InFileName, OnChange)},
               3);

    QLineEdit* PlayersEdit = NewFilterEdit("PlayersEdit", Filter.Players, OnChange);
    PlayersEdit->setFixedWidth(PlayersEditWidth);
    auto* PlayersRow = new QHBoxLayout;
    PlayersRow->addWidget(new QLabel("No. Players:"));
    PlayersRow->addWidget(PlayersEdit);
    PlayersRow->addStretch();
    if (Extra)
        PlayersRow->addWidget(Extra);

    return NewGroup(" Filter maps by ", {TextRow, FieldRow, PlayersRow});
}

} // namespace Plotwright

#include "Shared/Controls/Look.h"

#include "Shared/Controls/Emblems.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>

namespace {

constexpr TColor WindowColor = 0xFFE6E4F0;
constexpr TColor ButtonColor = 0xFFEEECF6;
constexpr TColor InkColor = 0xFF221C3A;
constexpr TColor FadedInkColor = 0xFF8D89A0;
constexpr TColor AccentColor = 0xFF5F45B8;
constexpr TColor StripeColor = 0xFFF5F3FB;

constexpr TBevelStyle GoldStyle{.TopLeftColor = 0xFFF6DF9A,
                                .TopRightColor = 0xFFC39A45,
                                .BottomLeftColor = 0xFFB98A35,
                                .BottomRightColor = 0xFF7C5A1E,
                                .ShowBorder = false,
                                .ShowInnerBorder = false};
constexpr int GoldStripHeight = 3;

constexpr int FontPoints = 10;
constexpr int IconSize = 128;

QPalette FamilyPalette()
{
    QPalette Palette{QColor(ButtonColor), QColor(WindowColor)};
    for (const QPalette::ColorRole Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        Palette.setColor(Role, QColor(InkColor));
        Palette.setColor(QPalette::Disabled, Role, QColor(FadedInkColor));
    }
    Palette.setColor(QPalette::AlternateBase, QColor(StripeColor));
    Palette.setColor(QPalette::PlaceholderText, QColor(FadedInkColor));
    Palette.setColor(QPalette::Highlight, QColor(AccentColor));
    Palette.setColor(QPalette::HighlightedText, Qt::white);
    Palette.setColor(QPalette::Link, QColor(AccentColor));
    return Palette;
}

} // namespace

void ApplyLook()
{
    QApplication::setStyle("Fusion");
    QApplication::setPalette(FamilyPalette());
    QApplication::setFont(QFont(QStringList{"Cabin", "DejaVu Sans"}, FontPoints));
    QApplication::setWindowIcon(DrawGameEmblem(IconSize));
}

QFont CaptionFont()
{
    return QFont(QStringList{"Tahoma", "DejaVu Sans"}, 9, QFont::Bold);
}

TEFBevel* NewGoldStrip()
{
    auto* Strip = new TEFBevel(GoldStyle);
    Strip->setFixedHeight(GoldStripHeight);
    return Strip;
}

#include "Base/BuildSettings.h"
#include "Shared/Controls/EFColorBox.h"
#include "Shared/Controls/EFGauge.h"
#include "Shared/Controls/EFLabel.h"
#include "Shared/Controls/ErrorGfxFm.h"
#include "Shared/Controls/FaultFm.h"
#include "Support/FakeLauncher.h"
#include "Support/WidgetTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Controls = TWidgetTest;

TColor PixelOf(QWidget& Widget, int X, int Y)
{
    return Widget.grab().toImage().pixel(X, Y);
}

bool Shows(QWidget& Widget, TColor Color)
{
    const QImage Picture = Widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const std::span Pixels(reinterpret_cast<const TColor*>(Picture.constBits()), Picture.width() * Picture.height());
    return std::ranges::find(Pixels, Color) != Pixels.end();
}

TEST_F(Controls, ABevelIsShadedInTrianglesBetweenItsCorners)
{
    TEFBevel Bevel({.TopLeftColor = 0xFFC80000,
                    .TopRightColor = 0xFF00C800,
                    .BottomLeftColor = 0xFF0000C8,
                    .BottomRightColor = Black,
                    .BorderColor = White});
    Bevel.resize(100, 100);
    EXPECT_EQ(PixelOf(Bevel, 0, 50), White);
    EXPECT_EQ(PixelOf(Bevel, 1, 50), Black);
    EXPECT_EQ(PixelOf(Bevel, 98, 50), 0xFFC80000);
    EXPECT_EQ(PixelOf(Bevel, 20, 10), qRgb(140, 40, 20));
    EXPECT_EQ(PixelOf(Bevel, 80, 90), qRgb(0, 20, 40));
    EXPECT_EQ(PixelOf(Bevel, 60, 50), qRgb(40, 60, 40));
}

TEST_F(Controls, ALabelDrawsOnlyTheLayersAskedFor)
{
    TLabelStyle Style{.ShadowDistance = 5};
    TEFLabel Label("HELLO", Style);
    EXPECT_TRUE(Shows(Label, Style.FontColor) && Shows(Label, Style.BorderColor) && Shows(Label, Style.ShadowColor));

    Style.ShowBorder = Style.ShowShadow = false;
    Label.SetStyle(Style);
    EXPECT_FALSE(Shows(Label, Style.BorderColor) || Shows(Label, Style.ShadowColor));
}

TEST_F(Controls, AColorBoxLetsTheCheckerboardThrough)
{
    const TColorBoxStyle Style;
    TEFColorBox Box;
    Box.resize(32, 32);
    Box.SetColor(0xFFFF0000);
    EXPECT_EQ(PixelOf(Box, 8, 8), 0xFFFF0000);
    Box.setEnabled(false);
    EXPECT_FALSE(Shows(Box, 0xFFFF0000));

    Box.setEnabled(true);
    Box.SetColor(0x00FFFFFF);
    EXPECT_EQ(PixelOf(Box, 15, 8), Style.GridColor2);
    EXPECT_EQ(PixelOf(Box, 16, 8), Style.GridColor1);
    Box.SetStyle({.GridSize = 0});
    EXPECT_EQ(PixelOf(Box, 15, 8), Style.GridColor1);
}

class Gauge : public TWidgetTest {
protected:
    Gauge()
    {
        Bar.setFixedSize(102, 20);
        Bar.SetMaxValue(50);
        Bar.SetChangeable(true);
        Bar.Editable = Bar.IntegerValues = true;
        Bar.OnChange = [this] { Changes.push_back(Bar.GetPosition()); };
        Bar.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Bar));
    }

    QLineEdit* Type(const char* Text)
    {
        QTest::mouseClick(&Bar, Qt::RightButton);
        auto* Edit = Bar.findChild<QLineEdit*>();
        QTest::keyClicks(Edit, Text);
        return Edit;
    }

    std::vector<double> Changes;
    TEFGauge Bar;
};

TEST_F(Gauge, TheRangeStaysOpenAndHoldsThePosition)
{
    Bar.SetMinValue(50);
    Bar.SetMaxValue(0);
    Bar.SetPosition(99);
    EXPECT_EQ(Bar.GetPosition(), 50);
    Bar.SetPosition(-1);
    EXPECT_EQ(Bar.GetPosition(), 0);
    EXPECT_THAT(Changes, ElementsAre());
}

TEST_F(Gauge, FollowsTheMouseOnlyWhileDragged)
{
    QTest::mousePress(&Bar, Qt::LeftButton, {}, {21, 5});
    QTest::mouseMove(&Bar, {500, 5});
    QTest::mouseRelease(&Bar, Qt::LeftButton, {}, {500, 5});
    Bar.SetChangeable(false);
    QTest::mousePress(&Bar, Qt::LeftButton, {}, {41, 5});
    QTest::mouseMove(&Bar, {61, 5});
    QTest::mouseRelease(&Bar, Qt::LeftButton, {}, {61, 5});
    EXPECT_THAT(Changes, ElementsAre(10, 50));
}

TEST_F(Gauge, TakesATypedValueOnceOnEnterOrOnLeaving)
{
    for (const char* Text : {"12.6", "abc", "nan"})
        QTest::keyClick(Type(Text), Qt::Key_Return);
    QLineEdit* Edit = Type("70");
    Bar.setFocus();
    EXPECT_THAT(Changes, ElementsAre(13, 13, 13, 50));
    EXPECT_FALSE(Edit->isVisible());
}

TEST_F(Gauge, DrawsItsBarInItsLookUnlessDisabled)
{
    const TGaugeColors Wood = Bar.GetColors();
    Bar.SetShowInfo(false);
    Bar.SetPosition(25);
    EXPECT_EQ(PixelOf(Bar, 50, 10), 0xFFDE9F53);
    EXPECT_EQ(PixelOf(Bar, 0, 0), Wood.OuterFrameColor);

    Bar.setEnabled(false);
    EXPECT_FALSE(Shows(Bar, Wood.FrontColorBtm));
    EXPECT_EQ(PixelOf(Bar, 0, 0), 0xFF808080);

    EXPECT_EQ(Bar.GetLookNFeel(), TLookNFeel::lfWood);
    Bar.SetColors(Wood);
    EXPECT_EQ(Bar.GetLookNFeel(), TLookNFeel::lfCustom);
}

void FollowLink(QDialog& Dialog, const char* LineStart)
{
    for (QLabel* Line : Dialog.findChildren<QLabel*>()) {
        if (Line->text().startsWith(LineStart))
            QTest::mouseClick(Line, Qt::LeftButton, {}, {Line->sizeHint().width() - 20, Line->height() / 2});
    }
}

TEST_F(Controls, TheDisplayFailureLeadsToConfig)
{
    TFakeLauncher Launcher;
    TErrorGfxForm Dialog(Launcher);
    Dialog.show();
    AddToGallery(Dialog, "Dialogs/DisplayFailure");

    FollowLink(Dialog, "- Try different");
    EXPECT_THAT(Launcher.Started, ElementsAre(ElementsAre("Config")));
    EXPECT_FALSE(Dialog.isVisible());
}

TEST_F(Controls, TheLoadingFailureOffersAMailToSupport)
{
    TFakeLauncher Launcher;
    TFaultForm Dialog(Launcher);
    Dialog.show();
    AddToGallery(Dialog, "Dialogs/LoadingFailure");

    FollowLink(Dialog, "- Contact");
    EXPECT_THAT(Launcher.Opened, ElementsAre("mailto:" + std::string(BuildSettings::SupportAddress)));
    EXPECT_TRUE(Dialog.isVisible());
    QTest::keyClick(&Dialog, Qt::Key_Return);
    EXPECT_FALSE(Dialog.isVisible());
}

} // namespace

#include "Shared/Controls/FailureForm.h"

#include "Base/BuildSettings.h"
#include "Platform/Desktop/Launcher.h"
#include "Shared/Controls/Emblems.h"
#include "Shared/Controls/Look.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QSize DesignSize(400, 272);
constexpr TColor AlarmGlass = 0xFFC5303F;
constexpr int EmblemSize = 44;

QWidget* NewHeading(const QString& Title, const QPainterPath& Symbol)
{
    auto* Label = new QLabel(Title);
    Label->setStyleSheet("color: #FFE9B0; font: bold 15px Verdana, 'DejaVu Sans'");

    auto* Heading = new TEFBevel(NightStyle);
    auto* Row = new QHBoxLayout(Heading);
    Row->setContentsMargins(14, 8, 18, 8);
    Row->setSpacing(10);
    Row->addWidget(NewEmblem(Symbol, AlarmGlass, EmblemSize));
    Row->addWidget(Label, 1);
    return Heading;
}

} // namespace

TFailureForm::TFailureForm(const QString& Caption, const QString& Title, const QPainterPath& Symbol)
    : Advice(new QVBoxLayout)
{
    setWindowTitle(Caption);

    TBevelStyle BodyStyle = PanelStyle;
    BodyStyle.ShowBorder = false;
    auto* Body = new TEFBevel(BodyStyle);
    Body->setLayout(Advice);
    Advice->setContentsMargins(18, 14, 18, 14);
    Advice->setSpacing(8);
    Advice->setAlignment(Qt::AlignTop);

    auto* OkButton = new QPushButton("Ok");
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* Buttons = new QHBoxLayout;
    Buttons->setContentsMargins(14, 9, 14, 9);
    Buttons->addWidget(OkButton, 0, Qt::AlignRight);

    auto* Column = new QVBoxLayout;
    Column->setSpacing(0);
    Column->addStrut(DesignSize.width());
    Column->addWidget(NewHeading(Title, Symbol));
    Column->addWidget(NewGoldStrip());
    Column->addWidget(Body, 1);
    Column->addWidget(NewGoldStrip());
    Column->addLayout(Buttons);

    auto* Frame = new QHBoxLayout(this);
    Frame->setContentsMargins(0, 0, 0, 0);
    Frame->setSizeConstraint(QLayout::SetFixedSize);
    Frame->addStrut(DesignSize.height());
    Frame->addLayout(Column);
    OkButton->setFocus();
}

void TFailureForm::AddAdvice(const QString& Text)
{
    Advice->addWidget(new QLabel(Text));
}

void TFailureForm::AddAdvice(const QString& Text, const QString& Link, const std::function<void()>& OnFollow)
{
    auto* Line = new QLabel(QString("%1 <a href='follow'>%2</a>").arg(Text, Link.toHtmlEscaped()));
    Line->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(Line, &QLabel::linkActivated, this, OnFollow);
    Advice->addWidget(Line);
}

void TFailureForm::AddSupportAdvice(TLauncher& Launcher)
{
    const std::string Address(BuildSettings::SupportAddress);
    AddAdvice("- Contact our technical support at", QString::fromStdString(Address),
              [&Launcher, Address] { Launcher.OpenAddress("mailto:" + Address); });
}

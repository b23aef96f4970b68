#include "Game/Campaign/Interludes/FailureNotices.h"

#include "Base/BuildSettings.h"
#include "Game/Core/Engine/Drawing/Panels.h"
#include "Game/Core/Engine/Drawing/ReportDrawing.h"

namespace Game {

namespace {

constexpr TFadeRates NoticeFade{.FadeRise = 4, .FadeFall = 8, .PromptRise = 4, .PromptFall = 8, .Overlapping = true};

} // namespace

TFailureNotice::TFailureNotice(TEngine& OwnEngine, TGameMode Mode, TGameMode OwnReturnMode, TWording OwnWording)
    : TPromptScreen(OwnEngine, Mode, NoticeFade), ReturnMode(OwnReturnMode), Wording(OwnWording)
{}

void TFailureNotice::DrawContent()
{
    const TGameMessages& Phrases = Engine.Phrases;
    const TGameFonts& Fonts = Engine.Fonts;
    const TVec2 Heading = Frame.At(0.5f, 0.3f);
    const TVec2 Footer = Frame.At(0.5f, 0.7f);

    DrawAlertBackdrop(Engine, 0.25f);
    DrawHeadlineBand(Engine, Heading.Y, {{{0x40FF8818, 0x40FF4308}, {0x10FFA744, 0x10FF893F}}, 0x60FF8818, 0x40000000});
    Fonts.ErasBd25.DrawCentred(Canvas, Phrases.GetText(Wording.Headline), Heading, {0xFFFFA700, 0xFFFF0000});
    Fonts.ErasBk18.DrawCentred(Canvas, Phrases.GetText(Wording.Notice), Frame.Centre(), {0xFFFFCE34, 0xFFFF8F0D});
    Fonts.ErasBk18.DrawCentred(Canvas, Phrases.GetText(Wording.Advice), Frame.Centre() + TVec2(0, 40),
                               {0xFFE0FF00, 0xFF91C95F});
    Fonts.ErasBk15.DrawCentred(Canvas, Phrases.GetText("ProblemPersists"), Footer, {0xFFA6E5D4, 0xFF49CA5B});
    Fonts.ErasBk15.DrawCentred(Canvas, Phrases.Format("SupportEMail", BuildSettings::SupportAddress),
                               Footer + TVec2(0, 28), {0xFFE0D4BD, 0xFFBBA071});
}

} // namespace Game

#include "Shared/Controls/ErrorGfxFm.h"

#include "Platform/Desktop/Launcher.h"
#include "Shared/Controls/Emblems.h"

namespace {

QPainterPath CrackedMonitorSymbol()
{
    QPainterPath Symbol = MonitorSymbol();
    Symbol.addPolygon(QPolygonF{{{2, -7}, {-2, -2.5}, {2, -0.5}, {-1, 4}}});
    return Symbol;
}

} // namespace

TErrorGfxForm::TErrorGfxForm(TLauncher& Launcher)
    : TFailureForm("DirectX failure", "E01: DirectX initialization failed.", CrackedMonitorSymbol())
{
    AddAdvice("Please, follow these steps to troubleshoot the problem:");
    AddAdvice("- Try different graphics settings in", "Configuration Utility", [this, &Launcher] {
        Launcher.StartProgram("Config", {});
        accept();
    });
    AddAdvice("- Make sure that DirectX 7.0 or later is installed on your system.");
    AddAdvice("- Download and install the latest drivers for your video card.");
    AddAdvice("- Verify that your video card is compatible with DirectX 7.0 or later.");
    AddSupportAdvice(Launcher);
}

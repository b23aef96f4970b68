#include "Shared/Controls/FaultFm.h"

#include <QPainterPath>

namespace {

QPainterPath SpoiledPageSymbol()
{
    QPainterPath Symbol;
    Symbol.addPolygon(QPolygonF{{{-6.5, -8.5}, {2, -8.5}, {6.5, -4}, {6.5, 8.5}, {-6.5, 8.5}, {-6.5, -8.5}}});
    Symbol.addPolygon(QPolygonF{QPointF{-2.5, -1.5}, QPointF{2.5, 3.5}});
    Symbol.addPolygon(QPolygonF{QPointF{2.5, -1.5}, QPointF{-2.5, 3.5}});
    return Symbol;
}

} // namespace

TFaultForm::TFaultForm(TLauncher& Launcher)
    : TFailureForm("Loading Failure", "E07: Cannot load crucial content", SpoiledPageSymbol())
{
    AddAdvice("Please, follow the following steps to troubleshoot the problem:");
    AddAdvice("- Make sure the game is installed properly and has full access to its files.");
    AddAdvice("- Check if you have enough privileges to run the game on your computer.");
    AddSupportAdvice(Launcher);
}

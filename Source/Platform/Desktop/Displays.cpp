#include "Platform/Desktop/Displays.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>

namespace {

QString Describe(const QScreen& Screen)
{
    const QString Product = (Screen.manufacturer() + ' ' + Screen.model()).trimmed();
    return Product.isEmpty() ? Screen.name() : Product;
}

} // namespace

std::vector<TDisplay> ListDisplays()
{
    std::vector<TDisplay> Displays;
    for (const QScreen* Screen : QGuiApplication::screens()) {
        const QSize Pixels = Screen->size() * Screen->devicePixelRatio();
        Displays.push_back({Describe(*Screen).toStdString(), {Pixels.width(), Pixels.height()}});
    }
    return Displays;
}

QScreen* ScreenOfAdapter(int AdapterIndex)
{
    return QGuiApplication::screens().value(AdapterIndex, QGuiApplication::primaryScreen());
}

bool CanStartOpenGL()
{
    return QOpenGLContext().create();
}

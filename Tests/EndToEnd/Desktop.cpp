#include "Desktop.h"

#include "Platform/Clock.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto Patience = 150s;
constexpr auto PollInterval = 100ms;

/// The words that xdotool prints.
QStringList RunXdotool(const QStringList& Arguments)
{
    QProcess Tool;
    Tool.start("xdotool", Arguments);
    if (!Tool.waitForFinished(-1))
        throw std::runtime_error("Cannot run xdotool.");
    return QString(Tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList FindWindows(const QString& Title)
{
    return RunXdotool({"search", "--onlyvisible", "--name", '^' + Title + '$'});
}

} // namespace

void Await(const QString& What, const std::function<bool()>& Condition)
{
    const TDuration GiveUp = SteadyTime() + Patience;
    while (!Condition()) {
        if (SteadyTime() > GiveUp) {
            const QFileInfo Picture(testing::UnitTest::GetInstance()->current_test_info()->name() + QString(".png"));
            QGuiApplication::primaryScreen()->grabWindow().save(Picture.filePath());
            throw std::runtime_error(
                QString("Waited in vain for %1. See %2").arg(What, Picture.absoluteFilePath()).toStdString());
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

TWindow::TWindow(QString Caption) : Title(std::move(Caption))
{
    Await("the window " + Title, [this] {
        Id = FindWindows(Title).value(0);
        return !Id.isEmpty();
    });
}

int TWindow::Count(const QString& Caption)
{
    return static_cast<int>(FindWindows(Caption).size());
}

pid_t TWindow::Process() const
{
    const pid_t Owner = RunXdotool({"getwindowpid", Id}).value(0).toInt();
    if (Owner <= 0)
        throw std::runtime_error("No process owns " + Title.toStdString());
    return Owner;
}

QImage TWindow::Grab() const
{
    return QGuiApplication::primaryScreen()->grabWindow(Id.toULong()).toImage();
}

void TWindow::Click(TPoint Position) const
{
    Activate();
    RunXdotool({"mousemove", "--window", Id, QString::number(Position.X), QString::number(Position.Y), "mousedown", "1",
                "mouseup", "1"});
}

void TWindow::Press(const QString& Key) const
{
    Activate();
    PressAnywhere(Key);
}

void TWindow::Type(const QString& Text) const
{
    Activate();
    RunXdotool({"type", Text});
}

void TWindow::CloseWith(const QString& Key) const
{
    Press(Key);
    Await(Title + " to close", [this] { return RunXdotool({"getwindowname", Id}).isEmpty(); });
}

void TWindow::Enter(const QString& Text) const
{
    Press("ctrl+a");
    Type(Text);
    CloseWith("Return");
}

void TWindow::PressAnywhere(const QString& Key)
{
    RunXdotool({"key", Key});
}

void TWindow::Activate() const
{
    Await(Title + " to take the focus", [this] {
        if (RunXdotool({"getwindowfocus"}).contains(Id))
            return true;
        RunXdotool({"windowactivate", Id});
        return false;
    });
}

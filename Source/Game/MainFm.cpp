#include "Game/MainFm.h"

#include "Framework/Widgets/Pictures.h"
#include "Platform/Desktop/Clipboard.h"
#include "Platform/Desktop/Displays.h"
#include "Shared/Controls/ErrorGfxFm.h"
#include "Shared/Controls/FaultFm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

namespace Game {

namespace {

/// The screens divide by how many things fit, so the window is never smaller than this.
constexpr QSize DesignSize(640, 465);

/// The plainer graphics are forced on the software device, whether it was chosen or stands in.
TGameSettings OnDevice(TGameSettings Settings, bool Hardware)
{
    if (!Hardware) {
        Settings.ProviderKind = TProviderKind::Software;
        Settings.LowQuality = true;
    }
    if (Settings.Resolution != NoPoint)
        Settings.Resolution = {std::max(Settings.Resolution.X, DesignSize.width()),
                               std::max(Settings.Resolution.Y, DesignSize.height())};
    return Settings;
}

std::uint64_t SeedFromClock()
{
    return std::chrono::system_clock::now().time_since_epoch().count();
}

} // namespace

TMainForm::TMainForm(const TPath& ProgramFolder, const TGameSettings& Settings, TCommandLine CommandLine,
                     TLauncher& Launcher, TUserStore& Store)
    : TCanvasWidget({.Hardware = Settings.ProviderKind != TProviderKind::Software,
                     .VSync = Settings.VSync,
                     .HighBitDepth = Settings.HighBitDepth}),
      Game({.ProgramFolder = ProgramFolder,
            .Settings = OnDevice(Settings, IsHardware()),
            .Window = *this,
            .Keyboard = Keyboard,
            .Launcher = Launcher,
            .Store = Store,
            .Audio = OpenDefaultAudioDevice(),
            .Clock = SteadyTime,
            .Seed = SeedFromClock()},
           std::move(CommandLine))
{
    setWindowTitle("Miravel Tides");
    setCursor(Qt::BlankCursor);
    ConnectInput();
}

bool TMainForm::Start()
{
    if (!Game.LoadDefinitions()) {
        TFaultForm(Game.Engine.Launcher).exec();
        return false;
    }
    if (!Game.DeviceInit()) {
        TErrorGfxForm(Game.Engine.Launcher).exec();
        return false;
    }
    Game.Start();
    ShowOnMonitor();
    Loop.Start();
    return true;
}

void TMainForm::Render(TColor ClearColor, const std::function<void()>& Draw)
{
    TCanvasWidget::Render(ClearColor, [&Draw](TCanvas&) { Draw(); });
}

bool TMainForm::SaveFrame(const TPath& File)
{
    return SavePng(ReadFrame(), File);
}

void TMainForm::ProcessMessages()
{
    QApplication::processEvents();
}

std::string TMainForm::ClipboardText()
{
    return ::ClipboardText();
}

void TMainForm::Close()
{
    Loop.Stop();
    QTimer::singleShot(0, this, [this] {
        if (!close())
            Loop.Start();
    });
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    Event->setAccepted(Game.CloseQuery());
    if (Event->isAccepted())
        Loop.Stop();
}

void TMainForm::TimerTick()
{
    Game.TimerTick();

    // Only where there is text to type: elsewhere an input method, or the keypad taken as editing keys, would
    // take the keys that play the game.
    const TGameMode Mode = Game.Engine.Frame.GameMode;
    SetComposing(Mode == ModeWizardSetup || Mode == ModeSaveGame);
}

void TMainForm::ConnectInput()
{
    OnKeyDown = [this](int VirtualKey, bool Control) { Game.KeyDown({VirtualKey, Control}); };
    OnKeyPress = [this](char32_t Character) { Game.KeyPress(Character); };
    OnMouseDown = [this](int Button, TPoint At) { Game.MouseDown(static_cast<TMouseButton>(Button), At); };
    OnMouseUp = [this](int Button, TPoint At) { Game.MouseUp(static_cast<TMouseButton>(Button), At); };
    OnMouseMove = [this](TPoint At) { Game.MouseMove(At); };
    OnResize = [this](TPoint Size) { Game.Resize(Size); };
}

void TMainForm::ShowOnMonitor()
{
    const TPoint Size = Game.Engine.Frame.ScreenSize;
    QScreen* Monitor = ScreenOfAdapter(Game.Engine.Settings.AdapterIndex);
    setScreen(Monitor);

    // Until the mouse moves, a cursor left in the corner would scroll the view.
    Game.MouseMove(Size / 2);

    if (Game.Engine.Settings.Windowed) {
        QRect Place(0, 0, Size.X, Size.Y);
        Place.moveCenter(Monitor->geometry().center());
        setGeometry(Place);
        setMinimumSize(DesignSize);
        show();
    } else {
        SetFixedFrameSize(Size);
        setGeometry(Monitor->geometry());
        showFullScreen();
    }
}

} // namespace Game

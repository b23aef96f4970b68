#include "Game/Core/Engine/Loading/GameLoader.h"

#include "Framework/MediaLoading.h"
#include "Game/Core/Audio/GamePlaylist.h"
#include "Game/Core/Engine/Loading/MediaList.h"
#include "Game/Core/Engine/Loading/TextStyles.h"

#include <fmt/core.h>

namespace Game {

namespace {

constexpr TGradient ProgressColors{0xFFDCFFFF, 0xFF72E5FF};
constexpr TGradient FailureColors{0xFFFFD067, 0xFFFF0000};
constexpr TGradient PromptColors{0xFFD9FF67, 0xFF4AF700};
constexpr std::chrono::milliseconds PumpInterval(30);

TPixelFormat LowDepthFormat(unsigned Traits)
{
    if (Traits & MediaList::Grey)
        return TPixelFormat::A4L4;
    return Traits & MediaList::Opaque ? TPixelFormat::R5G6B5 : TPixelFormat::A4R4G4B4;
}

std::string ImageRecordOf(const MediaList::TFontEntry& Entry)
{
    return fmt::format("{}.image", Entry.Name);
}

std::string DescriptionOf(const MediaList::TFontEntry& Entry)
{
    return fmt::format("/media.data | {}.xml", Entry.Name);
}

} // namespace

TGameLoader::TGameLoader(TEngine& OwnEngine, TPlaylist& OwnPlaylist)
    : Console(OwnEngine), Engine(OwnEngine), Playlist(OwnPlaylist),
      MediaArchive(Engine.Archives.Folder / "media.data", TOpenMode::ReadOnly), Styles(RegisterFontStyles())
{}

bool TGameLoader::Reset()
{
    Engine.Images = {};
    Engine.Fonts = {};
    Engine.Sound.FreeSamples();
    Failed = false;
    Finished = false;
    LastPumpTick = Engine.Clock();
    Console.Clear();

    Engine.Fonts.ErasBk18 =
        ReadFont(MediaList::ConsoleFont, ReadImage(ImageRecordOf(MediaList::ConsoleFont), MediaList::Grey));
    Engine.Images.Scanline = ReadImage("scanline.image", MediaList::Grey);
    if (!Engine.Settings.LowQuality)
        Engine.Images.ConsoleBack = ReadImage("consolebk.image", MediaList::Opaque);
    return Engine.Fonts.ErasBk18.IsLoaded() && Engine.Images.Scanline.IsLoaded();
}

void TGameLoader::LoadAll(bool ScanMusic)
{
    Failed = !(LoadFonts() && LoadImages() && LoadSounds());
    if (Failed) {
        Console.AddLine("Press any key or mouse button to exit.", PromptColors);
        DrawConsole();
        Engine.Window.ProcessMessages();
    } else {
        if (ScanMusic && !Engine.Settings.MusicFolder.empty())
            Playlist.Scan(HostPath(Engine.Settings.MusicFolder), [this](const TPath& Folder) { ScanProgress(Folder); });
        Engine.Images.ConsoleBack = {};
    }
    Finished = true;
    Engine.Timer.Reset();
}

void TGameLoader::DrawConsole()
{
    Console.ScrollToFit();
    Engine.Window.Render(0, [this] { Console.Draw(); });
}

TImage TGameLoader::ReadImage(std::string_view Record, unsigned Traits)
{
    const TImageOptions Options{Engine.Settings.HighBitDepth ? TPixelFormat::A8R8G8B8 : LowDepthFormat(Traits),
                                (Traits & MediaList::MipMapped) != 0};
    return LoadImage(Engine.Archives, MediaArchive, Record, Options).value_or(TImage());
}

TFont TGameLoader::ReadFont(const MediaList::TFontEntry& Entry, const TImage& Image)
{
    return ::LoadFont(Engine.Archives, DescriptionOf(Entry), Image, Entry.Spacing, Styles).value_or(TFont());
}

TImage TGameLoader::LoadMediaImage(std::string_view Record, unsigned Traits)
{
    TImage Image = ReadImage(Record, Traits);
    Report(fmt::format("\\media\\{}", Record), Image.IsLoaded());
    return Image;
}

bool TGameLoader::LoadFont(const MediaList::TFontEntry& Entry)
{
    const TImage Image = LoadMediaImage(ImageRecordOf(Entry), MediaList::Grey | MediaList::MipMapped);
    if (!Image.IsLoaded())
        return false;
    TFont& Font = Engine.Fonts.*Entry.Field = ReadFont(Entry, Image);
    if (!Font.IsLoaded())
        ReportFailure(DescriptionOf(Entry));
    return Font.IsLoaded();
}

bool TGameLoader::LoadSound(std::string_view Record)
{
    const int Index = Engine.Sound.LoadSample(fmt::format("/sounds.data | {}", Record));
    return Report(fmt::format("\\sounds\\{}", Record), Index != TGameSound::NoSample);
}

bool TGameLoader::LoadFonts()
{
    return std::ranges::all_of(MediaList::Fonts, [this](const auto& Entry) { return LoadFont(Entry); });
}

bool TGameLoader::LoadImages()
{
    return std::ranges::all_of(MediaList::Images, [this](const auto& Entry) {
        return (Engine.Images.*Entry.Field = LoadMediaImage(Entry.Record, Entry.Traits)).IsLoaded();
    });
}

bool TGameLoader::LoadSounds()
{
    return !Engine.Sound.Ready()
           || std::ranges::all_of(MediaList::Sounds, [this](auto Record) { return LoadSound(Record); });
}

void TGameLoader::ScanProgress(const TPath& Folder)
{
    Console.AddLine(fmt::format("Scanning <mapurl>{}</>...", Folder.string()), ProgressColors);
    PumpMessages();
}

bool TGameLoader::Report(std::string_view Name, bool Succeeded)
{
    Console.AddLine(fmt::format("Loading <mapurl>{}</>...", Name), ProgressColors);
    if (!Succeeded)
        ReportFailure(Name);
    PumpMessages();
    return Succeeded;
}

void TGameLoader::ReportFailure(std::string_view Name)
{
    Console.AddLine(fmt::format("Failed loading <redteam>{}</>!", Name), FailureColors);
}

void TGameLoader::PumpMessages()
{
    if (Engine.Clock() - LastPumpTick <= PumpInterval)
        return;
    DrawConsole();
    Engine.Window.ProcessMessages();
    LastPumpTick = Engine.Clock();
}

} // namespace Game

// The two kinds of text that people may edit by hand: the settings and the text tables.

#include "Base/Text.h"
#include "Framework/FontStyles.h"
#include "Fuzz/Targets/Target.h"
#include "Shared/Settings/GameSettings.h"
#include "Soak/Simulation/Autoplay.h"

namespace Fuzz {
namespace {

using Soak::Require;

void LoadAndSaveSettings(TWorkbench& Bench, TByteView Input)
{
    const TGameSettings Defaults{.Resolution = TGameSettings::DefaultResolution};
    TGameSettings Loaded = Defaults;
    Loaded.LoadFromBytes(Input);

    TGameSettings Reloaded = Defaults;
    Require(!Loaded.Save(Bench.Folder.Path), "the settings cannot be saved");
    Reloaded.Load(Bench.Folder.Path);
    Require(Reloaded == Loaded, "saving changed the settings");
}

std::vector<TBytes> SettingsSeeds(TWorkbench& Bench)
{
    const TGameSettings Unusual{.ProviderKind = TProviderKind::OpenGL,
                                .AdapterIndex = 1,
                                .Resolution = {1024, 768},
                                .Windowed = true,
                                .HighBitDepth = false,
                                .MusicFolder = "/music/\"Salt\" &quot; Spray/",
                                .LowQuality = true};
    std::vector<TBytes> Seeds;
    for (const TGameSettings& Settings : {TGameSettings(), Unusual})
        if (!Settings.Save(Bench.Folder.Path))
            Seeds.push_back(ReadFile(Bench.Folder / TGameSettings::FileName).value());
    return Seeds;
}

void LoadAndFillTexts(TWorkbench&, TByteView Input)
{
    TFontStyles Styles;
    Styles.Add("y", {White, Black});

    TGameMessages Texts;
    Texts.LoadFromBytes(Input);
    for (const TMessageItem& Item : Texts.GetItems()) {
        Texts.OnFault = [](std::string_view) { Require(false, "a listed key is not found"); };
        Styles.Apply(Texts.GetText(Item.Key));

        Texts.OnFault = nullptr;
        Texts.Format(Item.Key, "Selián", -12, 0.5);
        Texts.Format(Item.Key, 3, "Ania");
        Texts.Format(Item.Key, 1e300);
    }
}

std::vector<TBytes> TextSeeds(TWorkbench& Bench)
{
    const std::string_view Table = "; Harbour\r\n[Toll]\r\n%s pays <y>%3d</>,\r\nor %1.2f%%.\r\n[Été]\r\n%d for %s";
    const std::u16string Wide = u"\uFEFF" + ToUtf16(Table);
    return {CopyOf(AsBytes(Table)),
            CopyOf({reinterpret_cast<const std::uint8_t*>(Wide.data()), Wide.size() * sizeof(char16_t)}),
            Bench.Shipped("/wizards.data | phrases.txt")};
}

} // namespace

const TTarget SettingsTarget{"settings", LoadAndSaveSettings, SettingsSeeds};
const TTarget TextTarget{"texts", LoadAndFillTexts, TextSeeds};

} // namespace Fuzz

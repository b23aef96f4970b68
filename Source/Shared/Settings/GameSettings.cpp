#include "Shared/Settings/GameSettings.h"

#include "Base/Text.h"
#include "Shared/Text/XmlTree.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace {

constexpr std::array<std::string_view, 4> ProviderNames{"soft", "ogl", "dx7", "dx9"};
constexpr int LargestDisplaySide = 16384;

// Values are written as they are, "&" included. Only a double quote cannot be, so it becomes a
// reference, as does the "&" of a name that happens to spell one of these two references.
constexpr std::string_view QuoteReference = "&quot;";
constexpr std::string_view AmpersandReference = "&#38;";

std::string_view LeadingReference(std::string_view Text)
{
    for (const std::string_view Reference : {QuoteReference, AmpersandReference}) {
        if (Text.starts_with(Reference))
            return Reference;
    }
    return {};
}

std::string ProtectQuotes(std::string_view Text)
{
    std::string Result;
    for (; !Text.empty(); Text.remove_prefix(1)) {
        if (Text.front() == '"')
            Result += QuoteReference;
        else if (!LeadingReference(Text).empty())
            Result += AmpersandReference;
        else
            Result += Text.front();
    }
    return Result;
}

std::string RestoreQuotes(std::string_view Text)
{
    std::string Result;
    while (!Text.empty()) {
        const std::string_view Reference = LeadingReference(Text);
        Result += Reference == QuoteReference ? '"' : Text.front();
        Text.remove_prefix(Reference.empty() ? 1 : Reference.size());
    }
    return Result;
}

/// Ends a folder's name with the kind of separator that it already uses.
std::string WithFinalSeparator(std::string Folder)
{
    if (!Folder.empty() && !Folder.ends_with('\\') && !Folder.ends_with('/'))
        Folder += Folder.find('/') != Folder.npos ? '/' : '\\';
    return Folder;
}

bool IsLow(std::string_view Text)
{
    return SameText(Text, "low");
}

int ReadSide(const TXmlNode& Display, std::string_view Attribute, int Default)
{
    const int Side = Display.Integer(Attribute, Default);
    return Side >= 1 && Side <= LargestDisplaySide ? Side : Default;
}

void ReadDisplay(const TXmlNode& Display, TGameSettings& Settings)
{
    Settings.AdapterIndex = Display.Integer("adapter", 0);
    Settings.Resolution = {ReadSide(Display, "width", TGameSettings::DefaultResolution.X),
                           ReadSide(Display, "height", TGameSettings::DefaultResolution.Y)};
    Settings.Windowed = Display.Boolean("windowed", false);
    Settings.VSync = Display.Boolean("vsync", true);
    Settings.HighBitDepth = ParseBitDepth(Display.Text("bitdepth"));
    Settings.ProviderKind = ParseProvider(Display.Text("provider"));
}

std::string Attribute(std::string_view Name, const auto& Value)
{
    return fmt::format(" {}=\"{}\"", Name, Value);
}

std::string Element(std::string_view Name, std::string_view Attributes)
{
    return fmt::format(" <{}{} />\r\n", Name, Attributes);
}

std::string DisplayAttributes(const TGameSettings& Settings)
{
    std::string Text;
    if (Settings.ProviderKind != TProviderKind::DirectX9)
        Text += Attribute("provider", ProviderToText(Settings.ProviderKind));
    if (Settings.AdapterIndex != 0)
        Text += Attribute("adapter", Settings.AdapterIndex);
    if (Settings.Resolution != NoPoint && Settings.Resolution != TGameSettings::DefaultResolution)
        Text += Attribute("width", Settings.Resolution.X) + Attribute("height", Settings.Resolution.Y);
    Text += Attribute("windowed", Settings.Windowed) + Attribute("vsync", Settings.VSync);
    if (!Settings.HighBitDepth)
        Text += Attribute("bitdepth", "low");
    return Text;
}

} // namespace

bool ParseBitDepth(std::string_view Text)
{
    return !IsLow(Text);
}

TProviderKind ParseProvider(std::string_view Text)
{
    const auto* Found = std::ranges::find(ProviderNames, Text);
    return Found != ProviderNames.end() ? static_cast<TProviderKind>(Found - ProviderNames.begin())
                                        : TProviderKind::DirectX9;
}

std::string_view ProviderToText(TProviderKind Kind)
{
    // A code that names no renderer reads as the last, as the reader would take its text.
    return ProviderNames[std::min(static_cast<std::size_t>(Kind), ProviderNames.size() - 1)];
}

bool TGameSettings::SettingsExist(const TPath& ProgramFolder)
{
    return FileExists(ProgramFolder / FileName);
}

void TGameSettings::Load(const TPath& ProgramFolder)
{
    LoadFromFile(ProgramFolder / FileName);
}

void TGameSettings::LoadFromFile(const TPath& File)
{
    if (const std::optional<TBytes> Bytes = ReadFile(File))
        LoadFromBytes(*Bytes);
}

void TGameSettings::LoadFromBytes(TByteView Bytes)
{
    const std::optional<TXmlNode> Root = ParseXml(Bytes, TXmlAttributes::Verbatim);
    if (!Root || Root->Name != "config")
        return;

    for (const TXmlNode& Child : Root->Children) {
        if (Child.Name == "display")
            ReadDisplay(Child, *this);
        else if (Child.Name == "music")
            MusicFolder = WithFinalSeparator(RestoreQuotes(Child.Text("folder")));
        else if (Child.Name == "multicore")
            MultiCore = Child.Boolean("support", MultiCore);
        else if (Child.Name == "quality")
            LowQuality = IsLow(Child.Text("mode"));
    }
}

std::error_code TGameSettings::Save(const TPath& ProgramFolder) const
{
    std::string Text = "<config>\r\n" + Element("display", DisplayAttributes(*this));
    if (!MusicFolder.empty())
        Text += Element("music", Attribute("folder", ProtectQuotes(MusicFolder)));
    Text += Element("multicore", Attribute("support", MultiCore ? "yes" : "no"));
    if (LowQuality)
        Text += Element("quality", Attribute("mode", "low"));
    Text += "</config>\r\n";
    return TryWriteFile(ProgramFolder / FileName, AsBytes(Text));
}

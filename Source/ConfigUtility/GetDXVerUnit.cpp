#include "ConfigUtility/GetDXVerUnit.h"

#include "Base/Text.h"

#include <fmt/core.h>

namespace ConfigUtility {

namespace {

constexpr std::uint32_t PackedDirectX7 = 0x70000;
constexpr std::uint32_t PackedDirectX9 = 0x90000;

/// A system file whose version betrays a DirectX version.
struct TFileCheck {
    std::string_view File;
    TDirectXVersion Result;
    TFileVersion AtLeast;

    /// Some files are numbered in two series, 4.x and 5.x, each with its own threshold.
    std::optional<TFileVersion> AtLeastInSecondSeries;
};

constexpr TFileCheck FileChecks[] = {
    {"ddraw.dll", {1, 0}, MakeFileVersion(4, 2, 0, 95)},
    {"ddraw.dll", {2, 0}, MakeFileVersion(4, 3, 0, 1096)},
    {"ddraw.dll", {3, 0}, MakeFileVersion(4, 4, 0, 68)},
    {"d3drg8x.dll", {3, 0, 'a'}, MakeFileVersion(4, 4, 0, 70)},
    {"ddraw.dll", {5, 0}, MakeFileVersion(4, 5, 0, 155)},
    {"ddraw.dll", {6, 0}, MakeFileVersion(4, 6, 0, 318)},
    {"ddraw.dll", {6, 1}, MakeFileVersion(4, 6, 0, 436)},
    {"dplayx.dll", {6, 1, 'a'}, MakeFileVersion(4, 6, 3, 518)},
    {"ddraw.dll", {7, 0}, MakeFileVersion(4, 7, 0, 700)},
    {"dinput.dll", {7, 0, 'a'}, MakeFileVersion(4, 7, 0, 716)},
    {"ddraw.dll", {8, 0}, MakeFileVersion(4, 8, 0, 400), MakeFileVersion(5, 1, 2258, 400)},
    {"d3d8.dll", {8, 1}, MakeFileVersion(4, 8, 1, 881), MakeFileVersion(5, 1, 2600, 881)},
    {"d3d8.dll", {8, 1, 'a'}, MakeFileVersion(4, 8, 1, 901), MakeFileVersion(5, 1, 2600, 901)},
    {"mpg2splt.dll", {8, 1, 'b'}, MakeFileVersion(6, 3, 1, 885)},
    {"dpnet.dll", {8, 2}, MakeFileVersion(4, 9, 0, 134), MakeFileVersion(5, 2, 3677, 134)},
    {"d3d9.dll", {9, 0}, MakeFileVersion(0, 0, 0, 0)},
};

bool ReachesInSeries(TFileVersion Version, TFileVersion Threshold)
{
    return Version >> 48 == Threshold >> 48 && Version >= Threshold;
}

bool Passes(const TFileCheck& Check, TFileVersion Version)
{
    if (!Check.AtLeastInSecondSeries)
        return Version >= Check.AtLeast;
    return ReachesInSeries(Version, Check.AtLeast) || ReachesInSeries(Version, *Check.AtLeastInSecondSeries);
}

TDirectXVersion DirectXVersionFromFiles(const THardwareProbe& Probe)
{
    TDirectXVersion Found;
    for (const TFileCheck& Check : FileChecks) {
        const std::optional<TFileVersion> Version = Probe.ReadFileVersion(Check.File);
        if (Version && Passes(Check, *Version))
            Found = Check.Result;
    }
    return Found;
}

} // namespace

TFoundDirectX GetDirectXVersion(const THardwareProbe& Probe)
{
    const std::optional<TDirectXVersion> Reported = Probe.DirectXVersionFromDiagnostics();
    const TDirectXVersion Version = Reported ? *Reported : DirectXVersionFromFiles(Probe);

    const std::string Letter = LowerCase({&Version.Letter, 1});
    const int LetterNumber = Letter[0] >= 'a' && Letter[0] <= 'z' ? Letter[0] - 'a' + 1 : 0;
    return {static_cast<std::uint32_t>(Version.Major << 16 | Version.Minor << 8 | LetterNumber),
            fmt::format("{}.{}{}", Version.Major, Version.Minor, Trim(Letter))};
}

TDirectXLevel DetectDirectXLevel(const THardwareProbe& Probe)
{
    const std::uint32_t Packed = GetDirectXVersion(Probe).Packed;
    if (Packed >= PackedDirectX9)
        return TDirectXLevel::DirectX9;
    if (Packed >= PackedDirectX7)
        return TDirectXLevel::DirectX7;
    return Packed > 0 ? TDirectXLevel::TooOld : TDirectXLevel::Absent;
}

} // namespace ConfigUtility

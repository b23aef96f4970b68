#include "Shared/Archive/GameArchives.h"

#include "Base/BuildSettings.h"

#include <algorithm>

TArchiveSecurity::TArchiveSecurity(TArchiveAuth& Registry)
    : Auth(Registry),
      SubscriptionId(Auth.Subscribe([this](TArchiveAuth&, TASDb&, TAuthKind Kind) { AuthCallback(Kind); }))
{}

TArchiveSecurity::~TArchiveSecurity()
{
    Auth.Unsubscribe(SubscriptionId);
}

void TArchiveSecurity::EncipherBlock(std::span<std::uint8_t> Block)
{
    XTEAEncipherCBC(Block, BuildSettings::SaveInitVector, BuildSettings::SaveKey);
}

void TArchiveSecurity::DecipherBlock(std::span<std::uint8_t> Block)
{
    XTEADecipherCBC(Block, BuildSettings::SaveInitVector, BuildSettings::SaveKey);
}

void TArchiveSecurity::AuthCallback(TAuthKind Kind)
{
    if (Kind == TAuthKind::Release) {
        Key = {};
        return;
    }
    std::ranges::transform(BuildSettings::ArchiveKeyTableA, BuildSettings::ArchiveKeyTableB, Key.begin(),
                           std::bit_xor());
    Auth.ProvideKey(Key);
}

#pragma once

#include "Shared/Archive/ArchiveAuth.h"

/// Provides the key of the shipped archives, which exists in one piece only during an
/// authorisation, and the cipher of the saved games.
class TArchiveSecurity {
public:
    explicit TArchiveSecurity(TArchiveAuth& Registry);
    ~TArchiveSecurity();

    TArchiveSecurity(const TArchiveSecurity&) = delete;
    TArchiveSecurity& operator=(const TArchiveSecurity&) = delete;

    static void EncipherBlock(std::span<std::uint8_t> Block);
    static void DecipherBlock(std::span<std::uint8_t> Block);

    const TCipherKey& KeyBuffer() const { return Key; }

private:
    void AuthCallback(TAuthKind Kind);

    TArchiveAuth& Auth;
    int SubscriptionId;
    TCipherKey Key{};
};

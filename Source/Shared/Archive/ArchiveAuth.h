#pragma once

#include "Shared/Archive/ArchiveXTEA.h"

#include <functional>
#include <vector>

class TASDb;

enum class TAuthKind { Authorize, Release };

/// The registry through which an archive borrows the key of its enciphered records.
class TArchiveAuth {
public:
    using TCallback = std::function<void(TArchiveAuth&, TASDb&, TAuthKind)>;

    int Subscribe(TCallback Callback);
    void Unsubscribe(int Id);

    /// Asks the callbacks in order until one provides a key.
    void Authorize(TASDb& Asking);

    /// Takes the key away from the archive and tells its provider so.
    void Unauthorize();

    /// For a callback that is being asked. The key must stay in place until its release.
    void ProvideKey(const TCipherKey& Key);

private:
    struct TSubscriber {
        int Id;
        TCallback Callback;
    };

    std::vector<TSubscriber> Callbacks;
    int NextId = 0;
    bool Authorized = false;
    TASDb* Archive = nullptr;
    std::size_t Answered = 0;
};

/// An authorisation that ends with its scope, however that is left.
class TAuthorization {
public:
    TAuthorization(TArchiveAuth& Registry, TASDb& Archive) : Auth(Registry) { Auth.Authorize(Archive); }
    ~TAuthorization() { Auth.Unauthorize(); }

    TAuthorization(const TAuthorization&) = delete;
    TAuthorization& operator=(const TAuthorization&) = delete;

private:
    TArchiveAuth& Auth;
};

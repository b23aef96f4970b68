#include "Shared/Archive/ArchiveAuth.h"

#include "Shared/Archive/ArchiveDb.h"

int TArchiveAuth::Subscribe(TCallback Callback)
{
    Callbacks.push_back({NextId, std::move(Callback)});
    return NextId++;
}

void TArchiveAuth::Unsubscribe(int Id)
{
    Unauthorize();
    std::erase_if(Callbacks, [Id](const TSubscriber& Subscriber) { return Subscriber.Id == Id; });
}

void TArchiveAuth::Authorize(TASDb& Asking)
{
    // An archive that asked earlier must not be left holding the key.
    Unauthorize();

    Archive = &Asking;
    for (Answered = 0; Answered < Callbacks.size(); ++Answered) {
        Callbacks[Answered].Callback(*this, Asking, TAuthKind::Authorize);
        if (Authorized)
            return;
    }
    Archive = nullptr;
}

void TArchiveAuth::Unauthorize()
{
    if (Authorized) {
        Callbacks[Answered].Callback(*this, *Archive, TAuthKind::Release);
        Archive->Key = nullptr;
    }
    Authorized = false;
    Archive = nullptr;
}

void TArchiveAuth::ProvideKey(const TCipherKey& Key)
{
    if (Archive == nullptr)
        return;
    Archive->Key = &Key;
    Authorized = true;
}

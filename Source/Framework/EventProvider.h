#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

/// Keeps a handler subscribed for as long as it lives. It may outlive the provider.
class [[nodiscard]] TSubscription {
public:
    TSubscription() = default;
    explicit TSubscription(std::shared_ptr<void> Entry) : Owned(std::move(Entry)) {}
    TSubscription(TSubscription&&) = default;
    TSubscription& operator=(TSubscription&&) = default;

    void Unsubscribe() { Owned.reset(); }

private:
    std::shared_ptr<void> Owned;
};

/// An event that handlers hear in ascending priority, equal ones in the order they subscribed, until
/// one has handled it. During a notification handlers may unsubscribe, which counts at once, and
/// subscribe, which counts from the next one on.
template <typename... TParameters>
class TEventProvider {
public:
    /// A handler that returns true has handled the event; one that returns nothing never has.
    template <typename THandler>
    TSubscription Subscribe(int Priority, THandler Handler)
    {
        auto Entry = std::make_shared<TCall>([Handler](TParameters... Parameters) {
            if constexpr (std::is_void_v<std::invoke_result_t<THandler, TParameters...>>) {
                Handler(Parameters...);
                return false;
            } else {
                return Handler(Parameters...);
            }
        });
        std::erase_if(Subscribers, [](const TSubscriber& Subscriber) { return Subscriber.Call.expired(); });
        Subscribers.insert(std::ranges::upper_bound(Subscribers, Priority, {}, &TSubscriber::Priority),
                           {Priority, Entry});
        return TSubscription(Entry);
    }

    /// True when a handler has handled the event.
    bool Notify(TParameters... Parameters) const
    {
        const std::vector<TSubscriber> Snapshot = Subscribers;
        return std::ranges::any_of(Snapshot, [&](const TSubscriber& Subscriber) {
            const std::shared_ptr<TCall> Call = Subscriber.Call.lock();
            return Call && (*Call)(Parameters...);
        });
    }

private:
    using TCall = std::function<bool(TParameters...)>;

    struct TSubscriber {
        int Priority;
        std::weak_ptr<TCall> Call;
    };

    std::vector<TSubscriber> Subscribers;
};

#pragma once

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

/// The mark that tells a program it is already running for this user on this desktop. It is a socket
/// without a file, so it goes with its process however that ends. Other users' sockets are ignored.
class TSingleInstance {
public:
    explicit TSingleInstance(std::string_view Name);
    ~TSingleInstance();

    /// Takes the mark, or else gives the message to the instance that holds it.
    /// True when another instance got the message, and this one should end.
    [[nodiscard]] bool ClaimOrHandOver(std::string_view Message);

    /// Called from the holder's event loop for each later instance; the message may be empty.
    std::function<void(const std::string& Message)> OnHandOver;

private:
    class TSocket;

    bool Claim();
    bool HandOver(std::string_view Message) const;
    void Receive();

    std::string Address;
    std::unique_ptr<TSocket> Listener;
    std::unique_ptr<QSocketNotifier> Notifier;
};

#include "Platform/SingleInstance/SingleInstance.h"

#include <QSocketNotifier>
#include <cstddef>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int MessageWaitMilliseconds = 1000;

/// An editor on another screen could not be brought in front of this user.
std::size_t DesktopNumber()
{
    return qHash(qgetenv("DISPLAY") + '|' + qgetenv("WAYLAND_DISPLAY"), 0);
}

} // namespace

/// One end of a local connection that keeps messages whole. Programs started from here do not inherit it.
class TSingleInstance::TSocket {
public:
    TSocket() : TSocket(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    explicit TSocket(int Opened) : Handle(Opened) {}
    TSocket(const TSocket&) = delete;
    TSocket& operator=(const TSocket&) = delete;

    ~TSocket()
    {
        if (Handle >= 0)
            close(Handle);
    }

    /// `Operation` is `bind` or `connect`. The leading zero byte keeps the name out of the file system.
    bool Attach(int (*Operation)(int, const sockaddr*, socklen_t), std::string_view Name) const
    {
        sockaddr_un Where{.sun_family = AF_UNIX};
        const std::size_t Length = 1 + Name.copy(Where.sun_path + 1, sizeof Where.sun_path - 1);
        return Operation(Handle, reinterpret_cast<const sockaddr*>(&Where), offsetof(sockaddr_un, sun_path) + Length)
               == 0;
    }

    bool PeerIsSameUser() const
    {
        ucred Peer{};
        socklen_t Size = sizeof Peer;
        return getsockopt(Handle, SOL_SOCKET, SO_PEERCRED, &Peer, &Size) == 0 && Peer.uid == geteuid();
    }

    std::string ReadMessage() const
    {
        pollfd Wanted{.fd = Handle, .events = POLLIN};
        poll(&Wanted, 1, MessageWaitMilliseconds);
        const ssize_t Length = recv(Handle, nullptr, 0, MSG_PEEK | MSG_TRUNC);
        std::string Message(std::max<ssize_t>(Length, 0), '\0');
        return recv(Handle, Message.data(), Message.size(), 0) == Length ? Message : std::string();
    }

    const int Handle;
};

TSingleInstance::TSingleInstance(std::string_view Name)
    : Address(fmt::format("{}/{:x}/{}", geteuid(), DesktopNumber(), Name))
{}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::ClaimOrHandOver(std::string_view Message)
{
    if (Claim())
        return false;
    if (HandOver(Message))
        return true;

    // The holder has just ended, or is a stranger; in the second case this instance runs unmarked.
    Claim();
    return false;
}

bool TSingleInstance::Claim()
{
    auto Socket = std::make_unique<TSocket>();
    if (!Socket->Attach(bind, Address) || listen(Socket->Handle, SOMAXCONN) != 0)
        return false;

    Listener = std::move(Socket);
    Notifier = std::make_unique<QSocketNotifier>(Listener->Handle, QSocketNotifier::Read);
    QObject::connect(Notifier.get(), &QSocketNotifier::activated, [this] { Receive(); });
    return true;
}

bool TSingleInstance::HandOver(std::string_view Message) const
{
    const TSocket Socket;
    return Socket.Attach(connect, Address) && Socket.PeerIsSameUser()
           && send(Socket.Handle, Message.data(), Message.size(), MSG_NOSIGNAL) == std::ssize(Message);
}

void TSingleInstance::Receive()
{
    const TSocket Caller(accept4(Listener->Handle, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (Caller.PeerIsSameUser() && OnHandOver)
        OnHandOver(Caller.ReadMessage());
}

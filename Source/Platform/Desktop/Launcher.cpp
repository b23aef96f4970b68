#include "Platform/Desktop/Launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

void Prepare(QProcess& Process, const TPath& Folder, const std::string& Name, const TLauncher::TArguments& Arguments)
{
    QStringList Words;
    for (const std::string& Argument : Arguments)
        Words << QString::fromStdString(Argument);

    Process.setProgram(QString::fromStdString((Folder / Name).string()));
    Process.setArguments(Words);
    Process.setWorkingDirectory(QString::fromStdString(Folder.string()));
}

class TSystemChild final : public TChildProcess {
public:
    bool WaitForEnd(int Milliseconds) override
    {
        Process.waitForFinished(Milliseconds);
        return Process.state() == QProcess::NotRunning;
    }

    QProcess Process;
};

} // namespace

TSystemLauncher::TSystemLauncher(TPath ProgramFolder) : Folder(std::move(ProgramFolder)) {}

bool TSystemLauncher::StartProgram(const std::string& Name, const TArguments& Arguments)
{
    QProcess Process;
    Prepare(Process, Folder, Name, Arguments);
    return Process.startDetached();
}

std::unique_ptr<TChildProcess> TSystemLauncher::StartChild(const std::string& Name, const TArguments& Arguments)
{
    auto Child = std::make_unique<TSystemChild>();
    Prepare(Child->Process, Folder, Name, Arguments);
    Child->Process.setProcessChannelMode(QProcess::ForwardedChannels);
    Child->Process.start();
    if (!Child->Process.waitForStarted())
        return nullptr;
    return Child;
}

bool TSystemLauncher::OpenAddress(const std::string& Address)
{
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(Address)));
}

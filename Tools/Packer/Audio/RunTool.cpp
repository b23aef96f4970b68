#include "Packer/Audio/RunTool.h"

#include <QProcess>

#include <stdexcept>

namespace Packer {

TBytes RunTool(const std::string& Program, const std::vector<std::string>& Arguments, TByteView Input)
{
    QStringList ArgumentList;
    for (const std::string& Argument : Arguments)
        ArgumentList.append(QString::fromStdString(Argument));

    constexpr int Forever = -1;
    QProcess Process;
    Process.start(QString::fromStdString(Program), ArgumentList);
    if (!Process.waitForStarted(Forever))
        throw std::runtime_error("cannot start " + Program + "; Tools/setup installs it");

    Process.write(AsText(Input).data(), std::ssize(Input));
    Process.closeWriteChannel();
    Process.waitForFinished(Forever);

    const QByteArray Output = Process.readAllStandardOutput();
    if (Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0)
        throw std::runtime_error(Program + " failed: " + Process.readAllStandardError().trimmed().toStdString());
    return TBytes(Output.begin(), Output.end());
}

} // namespace Packer

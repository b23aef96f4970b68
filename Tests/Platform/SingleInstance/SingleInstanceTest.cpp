#include "Platform/SingleInstance/SingleInstance.h"

#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SingleInstance : public testing::Test {
protected:
    const std::string Name = "Test/" + std::to_string(getpid());

private:
    std::string Program = "Test";
    std::array<char*, 2> Arguments{Program.data(), nullptr};
    int ArgumentCount = 1;
    QCoreApplication Application{ArgumentCount, Arguments.data()};
};

} // namespace

TEST_F(SingleInstance, LaterInstancesHandTheirWholeMessageToTheFirst)
{
    TSingleInstance First(Name);
    ASSERT_FALSE(First.ClaimOrHandOver("unheard"));
    std::vector<std::string> Received;
    First.OnHandOver = [&](const std::string& Message) { Received.push_back(Message); };

    const std::vector<std::string> Messages{std::string(3000, 'm') + "é.map", ""};
    for (const std::string& Message : Messages) {
        EXPECT_TRUE(TSingleInstance(Name).ClaimOrHandOver(Message));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(Received, Messages);
}

TEST_F(SingleInstance, TheMarkDiesWithItsProcessAndIsNotLeftWithAProgramItStarted)
{
    if (fork() == 0) {
        TSingleInstance Doomed(Name);
        if (!Doomed.ClaimOrHandOver(""))
            raise(SIGKILL);
        _exit(1);
    }
    int Status = 0;
    wait(&Status);
    ASSERT_TRUE(WIFSIGNALED(Status));

    std::optional<TSingleInstance> Holder(Name);
    ASSERT_FALSE(Holder->ClaimOrHandOver(""));
    QProcess Game;
    Game.start("cat", QStringList());
    ASSERT_TRUE(Game.waitForStarted());

    // Only once it answers has it surely left its starter's handles behind.
    Game.write("\n");
    ASSERT_TRUE(Game.waitForReadyRead());
    Holder.reset();
    EXPECT_FALSE(TSingleInstance(Name).ClaimOrHandOver(""));
    Game.closeWriteChannel();
    Game.waitForFinished();
}

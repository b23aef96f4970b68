#include "Platform/Desktop/Launcher.h"

#include "Support/TemporaryFolder.h"
#include "Support/WidgetTest.h"

#include <thread>

namespace {

constexpr int PatienceMilliseconds = 20'000;

/// Its program folder holds "Echo", which waits for a file "go" and then writes its arguments to "heard".
class Launcher : public TWidgetTest {
protected:
    Launcher()
    {
        EXPECT_TRUE(WriteFile(Folder / "Echo", AsBytes("#!/bin/sh\n"
                                                       "until [ -e go ]; do sleep 0.01; done\n"
                                                       "printf '[%s]' \"$@\" > part && mv part heard\n")));
        std::filesystem::permissions(Folder / "Echo", std::filesystem::perms::owner_all);
    }

    std::string Heard() const { return std::string(AsText(ReadFile(Folder / "heard").value())); }

    TTemporaryFolder Folder;
    TSystemLauncher System{Folder.Path};
};

TEST_F(Launcher, AChildRunsInTheProgramFolderWithItsArgumentsUntouched)
{
    const std::unique_ptr<TChildProcess> Child = System.StartChild("Echo", {"-edit", "my \"é\" $HOME; *.map"});
    ASSERT_TRUE(Child);
    EXPECT_FALSE(Child->WaitForEnd(1));

    ASSERT_TRUE(WriteFile(Folder / "go", {}));
    ASSERT_TRUE(Child->WaitForEnd(PatienceMilliseconds));
    EXPECT_TRUE(Child->WaitForEnd(0));
    EXPECT_EQ(Heard(), "[-edit][my \"é\" $HOME; *.map]");
}

TEST_F(Launcher, AStartedProgramGoesOnByItself)
{
    ASSERT_TRUE(System.StartProgram("Echo", {"-play"}));
    ASSERT_TRUE(WriteFile(Folder / "go", {}));
    for (int Waited = 0; Waited < PatienceMilliseconds && !FileExists(Folder / "heard"); ++Waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(Heard(), "[-play]");
}

TEST_F(Launcher, OnlyProgramsOfTheFolderAreStarted)
{
    EXPECT_FALSE(System.StartProgram("true", {}));
    EXPECT_FALSE(System.StartChild("true", {}));
}

} // namespace

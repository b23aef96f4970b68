#include "Shared/Archive/ArchiveDb.h"
#include "Shared/Archive/GameArchives.h"
#include "Support/HexBytes.h"

#include <gtest/gtest.h>

namespace {

TEST(Cipher, ABlockMatchesThePublishedVector)
{
    const TCipherKey Key{0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F};
    const TCipherBlock Plain{0x41424344, 0x45464748};
    const TCipherBlock Enciphered{0x497DF3D0, 0x72612CB5};
    EXPECT_EQ(XTEAEncipherBlock(Plain, Key), Enciphered);
    EXPECT_EQ(XTEADecipherBlock(Enciphered, Key), Plain);
}

TEST(Cipher, BlocksAreChainedAndTheTailIsMasked)
{
    const TByteView Message = AsBytes("The tide is high.");
    for (const char* Hex : {"", "D9BD09B72E", "CDF6F98D7F10F452", "CDF6F98D7F10F452 F5BBC4CDE6",
                            "CDF6F98D7F10F452 008E4DA1EE61926B 1B"}) {
        const TBytes Enciphered = HexBytes(Hex);
        const TBytes Plain(Message.begin(), Message.begin() + std::ssize(Enciphered));
        TBytes Data = Plain;
        XTEAEncipherCBC(Data, {5, 6}, {1, 2, 3, 4});
        EXPECT_EQ(Data, Enciphered) << Hex;
        XTEADecipherCBC(Data, {5, 6}, {1, 2, 3, 4});
        EXPECT_EQ(Data, Plain) << Hex;
    }
}

TEST(ArchiveAuth, TheFirstProviderToAnswerIsTheOnlyOneReleased)
{
    TArchiveAuth Auth;
    TASDb Archive;
    const TCipherKey Key{};
    std::string Calls;
    const auto Subscribe = [&](std::string Name, bool Answers) {
        return Auth.Subscribe([&, Name, Answers](TArchiveAuth& Asker, TASDb&, TAuthKind Kind) {
            Calls += Name + (Kind == TAuthKind::Authorize ? "? " : "! ");
            if (Answers && Kind == TAuthKind::Authorize)
                Asker.ProvideKey(Key);
        });
    };
    Subscribe("A", false);
    const int SecondId = Subscribe("B", true);
    Subscribe("C", true);

    Auth.Authorize(Archive);
    Auth.Unsubscribe(SecondId);
    Auth.Authorize(Archive);
    Auth.Unauthorize();
    Auth.Unauthorize();
    EXPECT_EQ(Calls, "A? B? B! A? C? C! ");
}

TEST(ArchiveSecurity, TheKeyExistsOnlyDuringAnAuthorisation)
{
    TASDb Archive;
    TArchiveAuth Auth;
    const TArchiveSecurity Security(Auth);
    Auth.Authorize(Archive);
    EXPECT_NE(Security.KeyBuffer(), TCipherKey{});
    Auth.Unauthorize();
    EXPECT_EQ(Security.KeyBuffer(), TCipherKey{});
}

TEST(ArchiveSecurity, SavedBlocksComeBack)
{
    const TBytes Plain = HexBytes("000102030405060708090A0B0C");
    TBytes Block = Plain;
    TArchiveSecurity::EncipherBlock(Block);
    EXPECT_NE(Block, Plain);
    TArchiveSecurity::DecipherBlock(Block);
    EXPECT_EQ(Block, Plain);
}

} // namespace

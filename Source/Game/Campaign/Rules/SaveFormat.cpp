#include "Game/Campaign/Rules/SaveFormat.h"

#include "Platform/Files.h"
#include "Shared/Archive/GameArchives.h"
#include "Shared/Archive/StreamUtils.h"

namespace Game {
namespace {

/// The end of the year 9999.
constexpr double LatestDateTime = 2958466;

/// Far beyond any campaign, yet few enough to refill and to draw one by one.
constexpr int MostGems = 9999;

/// As far beyond it, and far below what the next combat could overflow.
constexpr int MostCounted = 100'000'000;

int InRange(int Value, int Lowest, int Highest)
{
    StreamCheck(Value >= Lowest && Value <= Highest, "A number of the saved game is out of range.");
    return Value;
}

template <typename T>
T ReadByteIndex(TReadStream& Stream, T Lowest, T Highest)
{
    return static_cast<T>(InRange(StreamReadByteIndex(Stream), static_cast<int>(Lowest), static_cast<int>(Highest)));
}

void WriteHeader(TBytes& Stream, const TSaveHeader& Header)
{
    StreamWriteAnsiString(Stream, Header.WizardKey, SaveTextLength);
    StreamWriteWideString(Stream, Header.Title, SaveTextLength);
    StreamWriteDouble(Stream, Header.DateTime);
}

TSaveHeader ReadHeader(TReadStream& Stream)
{
    // There is no signature, but the size of the first field is as good as one.
    TReadStream Peek = Stream;
    StreamCheck(StreamReadWord(Peek) == SaveTextLength, "This is not a saved game.");

    TSaveHeader Header{
        .WizardKey = StreamReadAnsiString(Stream, SaveTextLength),
        .Title = StreamReadWideString(Stream, SaveTextLength),
        .DateTime = StreamReadDouble(Stream),
    };
    StreamCheck(Header.DateTime >= 0 && Header.DateTime < LatestDateTime, "The saved game has no date.");
    return Header;
}

void WritePlayer(TBytes& Stream, const TMiniPlayer& Player)
{
    StreamWriteWideString(Stream, Player.Name, SaveTextLength);
    Player.Magic.SaveToStream(Stream);
    Player.Usage.SaveToStream(Stream);
    StreamWriteLongint(Stream, Player.Wizard);
    StreamWritePoint(Stream, Player.Cell);
    StreamWriteByteIndex(Stream, Player.Team);
    StreamWriteByteIndex(Stream, Player.AILevel);
    StreamWriteByteIndex(Stream, static_cast<int>(Player.InputDevice));
    StreamWriteByteIndex(Stream, static_cast<int>(Player.ControlKind));
    StreamWriteByteIndex(Stream, Player.FastStartStock);
    StreamWriteWordIndex(Stream, Player.Triumphs);
    StreamWritePoint(Stream, Player.StepFrom);
    StreamWritePoint(Stream, Player.StepTo);
    StreamWriteWordIndex(Stream, Player.StepProgress);
    StreamWriteByteIndex(Stream, Player.Heading);
    StreamWriteByteIndex(Stream, Player.StepsLeft);
    StreamWriteBool(Stream, Player.Finished);
}

TPlayerMagic ReadMagic(TReadStream& Stream)
{
    TPlayerMagic Magic;
    Magic.LoadFromStream(Stream);
    for (const TMagicColor Color : MagicColors) {
        InRange(Magic.GetCapacity(Color), TPlayerMagic::Absent, MostGems);
        InRange(Magic.GetAmount(Color), 0, MostGems);
    }
    return Magic;
}

TPlayerUsage ReadUsage(TReadStream& Stream)
{
    TPlayerUsage Usage;
    Usage.LoadFromStream(Stream);
    for (const int Uses : Usage.ColorUses)
        InRange(Uses, 0, MostCounted);
    for (const int Count : {Usage.CombatsWon, Usage.CombatsNotWon, Usage.CombatsPlayed, Usage.TotalArea,
                            Usage.TurnsWithGain, Usage.TotalCellsGained})
        InRange(Count, 0, MostCounted);
    return Usage;
}

TMiniPlayer ReadPlayer(TReadStream& Stream)
{
    TMiniPlayer Player;
    Player.Name = StreamReadWideString(Stream, SaveTextLength);
    Player.Magic = ReadMagic(Stream);
    Player.Usage = ReadUsage(Stream);
    Player.Wizard = StreamReadLongint(Stream);
    Player.Cell = StreamReadPoint(Stream);
    Player.Team = ReadByteIndex(Stream, NoTeam, TeamCount - 1);
    Player.AILevel = ReadByteIndex(Stream, HumanLevel, HighestAILevel);
    Player.InputDevice = ReadByteIndex(Stream, TInputDevice::Mouse, TInputDevice::Keypad);
    Player.ControlKind = ReadByteIndex(Stream, TControlKind::Mouse, TControlKind::ComputerInsane);
    Player.FastStartStock = ReadByteIndex(Stream, 0, MaxFastStartStock);
    Player.Triumphs = StreamReadWordIndex(Stream);
    Player.StepFrom = StreamReadPoint(Stream);
    Player.StepTo = StreamReadPoint(Stream);
    Player.StepProgress = InRange(StreamReadWordIndex(Stream), AtRest, FullStep);
    Player.Heading = ReadByteIndex(Stream, NoHeading, HexDirection::Count - 1);
    Player.StepsLeft = ReadByteIndex(Stream, NoSteps, DiceSides + MaxFastStartStock);
    Player.Finished = StreamReadBool(Stream);
    StreamCheck(Player.Triumphs >= 0, "A player has no number of triumphs.");
    return Player;
}

void WritePlayers(TBytes& Stream, const TMiniPlayers& Players)
{
    StreamWriteWordIndex(Stream, Players.Count());
    for (const TMiniPlayer& Player : Players)
        WritePlayer(Stream, Player);
    StreamWriteByteIndex(Stream, static_cast<int>(Players.TurnPhase));
    StreamWriteWordIndex(Stream, Players.Current);

    // Two flags that mean nothing, but have their place in every saved game.
    StreamWriteBool(Stream, false);
    StreamWriteBool(Stream, true);
}

TMiniPlayers ReadPlayers(TReadStream& Stream)
{
    TMiniPlayers Players;
    for (int Left = StreamReadWordIndex(Stream); Left > 0; --Left)
        Players.AddPlayer(ReadPlayer(Stream));
    Players.TurnPhase = ReadByteIndex(Stream, TTurnPhase::Choosing, TTurnPhase::Leaving);
    Players.Current = InRange(StreamReadWordIndex(Stream), 0, Players.Count() - 1);
    StreamReadBool(Stream);
    StreamReadBool(Stream);
    return Players;
}

TSavedGame ReadGame(TReadStream& Stream)
{
    TSavedGame Saved;
    Saved.Header = ReadHeader(Stream);
    Saved.ScenarioFile = StreamReadAnsiString(Stream, SaveTextLength);
    StreamCheck(IsBareFileName(Saved.ScenarioFile), "The scenario's name leads out of its folder.");
    std::ranges::copy(Stream.Take(CountOf(Saved.ScenarioDigest)), Saved.ScenarioDigest.begin());
    Saved.Players = ReadPlayers(Stream);
    Saved.CampaignRound = StreamReadWordIndex(Stream);
    return Saved;
}

} // namespace

std::optional<TBytes> WriteSavedGame(const TSavedGame& Saved)
{
    if (CountOf(Saved.ScenarioFile) > SaveTextLength || !IsBareFileName(Saved.ScenarioFile))
        return std::nullopt;

    TBytes Stream;
    WriteHeader(Stream, Saved.Header);
    StreamWriteAnsiString(Stream, Saved.ScenarioFile, SaveTextLength);
    StreamWriteBytes(Stream, Saved.ScenarioDigest);
    WritePlayers(Stream, Saved.Players);
    StreamWriteWordIndex(Stream, Saved.CampaignRound);
    TArchiveSecurity::EncipherBlock(Stream);
    return Stream;
}

std::optional<TSavedGame> ReadSavedGame(TBytes File)
{
    TArchiveSecurity::DecipherBlock(File);
    return TryRead(File, ReadGame);
}

std::optional<TSaveHeader> ReadSaveHeader(TBytes File)
{
    TArchiveSecurity::DecipherBlock(File);
    return TryRead(File, ReadHeader);
}

} // namespace Game

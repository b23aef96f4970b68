#include "Game/Campaign/Scenarios/MinimapLists.h"

#include "Base/Text.h"
#include "Base/WideText.h"

namespace Game {
namespace {

const TMinimapFile* FindPrerequisite(const TMinimapFile& File, const std::vector<TMinimapFile>& Files)
{
    for (const TMinimapFile& Other : Files)
        if (&Other != &File && SameText(Other.GiveCode, File.PlayCode))
            return &Other;
    return nullptr;
}

TLockState PlayableState(const TMinimapFile& File, const TKeyCodes& Codes)
{
    if (File.GiveCode.empty())
        return File.PlayCode.empty() ? TLockState::Free : TLockState::Completed;
    return Codes.HasKey(File.GiveCode) ? TLockState::Completed : TLockState::Winnable;
}

void UpdateLockStates(std::vector<TMinimapFile>& Files, const TKeyCodes& Codes)
{
    for (TMinimapFile& File : Files) {
        if (File.PlayCode.empty() || Codes.HasKey(File.PlayCode))
            File.LockState = PlayableState(File, Codes);
        else
            File.LockState = FindPrerequisite(File, Files) ? TLockState::LockedByScenario : TLockState::Locked;
    }
}

/// Of several scenarios that give the code, the one listed first is named: a playable one, if any is.
void NamePrerequisites(std::vector<TMinimapFile>& Sorted)
{
    for (TMinimapFile& File : Sorted)
        if (File.LockState == TLockState::LockedByScenario)
            File.PrerequisiteTitle = FindPrerequisite(File, Sorted)->Title;
}

auto DisplayOrder(const TMinimapFile& File)
{
    return std::tuple(File.LockState, File.WizardCount, WideLowerCase(File.Title), WideLowerCase(File.Author),
                      LowerCase(File.Path.string()));
}

} // namespace

std::string BannerImageName(const TPath& Archive)
{
    return Archive.filename().replace_extension(".image").string();
}

void TMinimapFiles::Add(TMinimapFile File)
{
    const std::scoped_lock Hold(ScenarioListLock);
    Records.push_back(std::move(File));
}

void TMinimapFiles::Delete(const TPath& Path)
{
    const std::scoped_lock Hold(ScenarioListLock);
    std::erase_if(Records, [&](const TMinimapFile& File) { return File.Path == Path; });
}

std::vector<TMinimapFile> TMinimapFiles::UpdateAndSort(const TKeyCodes& Codes) const
{
    std::vector<TMinimapFile> Files = CopyRecords();
    UpdateLockStates(Files, Codes);
    std::ranges::stable_sort(Files, {}, DisplayOrder);
    NamePrerequisites(Files);
    return Files;
}

std::vector<TMinimapFile> TMinimapFiles::CopyRecords() const
{
    const std::scoped_lock Hold(ScenarioListLock);
    return Records;
}

} // namespace Game

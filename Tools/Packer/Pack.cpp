#include "Packer/Pack.h"

#include "Base/BuildSettings.h"
#include "Packer/Cache.h"
#include "Packer/Sources.h"
#include "Shared/Archive/ArchiveAccess.h"

#include <atomic>
#include <cstring>
#include <fmt/format.h>
#include <map>
#include <thread>

namespace Packer {
namespace {

/// A job on its way through a run.
struct TTask {
    TJob Job;
    std::string Key;
    TBytes Result;
    std::string Failure;
};

using TRecords = std::vector<const TTask*>;

std::string CodeFingerprint(const TPath& Project, const std::vector<TPath>& Code)
{
    std::string Text;
    for (const TPath& Name : Code) {
        if (FileExists(Project / Name))
            Text += ReadSource(Project / Name);
        else if (!is_directory(Project / Name))
            throw TSourceError(Name, "is named as a job's code, but does not exist");

        for (const std::string_view Extension : {".h", ".cpp"}) {
            for (const TPath& File : ListSources(Project / Name, Extension))
                Text += ReadSource(File);
        }
    }
    return Fingerprint(Text);
}

std::vector<TTask> PlanTasks(const std::vector<TJobKind>& Kinds, const TPath& Project)
{
    std::vector<TTask> Tasks;
    for (const TJobKind& Kind : Kinds) {
        const std::string Code = CodeFingerprint(Project, Kind.Code);
        for (TJob& Job : Kind.Plan(Project / "Content")) {
            std::string Key = Fingerprint(Code + Job.Name + Fingerprint(Job.Inputs));
            Tasks.push_back({std::move(Job), std::move(Key)});
        }
    }
    return Tasks;
}

void RunTask(TTask& Task, const TCache& Cache)
{
    try {
        Task.Result = Blaming(Task.Job.Source, [&] { return Cache.Fetch(Task.Key, Task.Job.Make); });
    } catch (const TSourceError& Error) {
        Task.Failure = std::string(Error.what()) + '\n';
    }
}

void RunTasks(std::vector<TTask>& Tasks, const TCache& Cache)
{
    std::atomic<size_t> Next = 0;
    std::vector<std::jthread> Pool;
    for (unsigned Count = std::max(1U, std::thread::hardware_concurrency()); Count > 0; --Count) {
        Pool.emplace_back([&] {
            for (size_t Index = Next++; Index < Tasks.size(); Index = Next++)
                RunTask(Tasks[Index], Cache);
        });
    }
}

void ThrowFailures(const std::vector<TTask>& Tasks)
{
    std::string Failures;
    for (const TTask& Task : Tasks)
        Failures += Task.Failure;
    if (!Failures.empty())
        throw std::runtime_error(Failures);
}

TNewRecord ToRecord(const TTask& Task)
{
    TNewRecord Record{Task.Job.Name, Task.Result};
    if (Task.Job.Name.ends_with(".image"))
        Record.RecordType = TRecordType::Image;

    // Taken from the data rather than from chance, so that a build repeats byte for byte.
    std::memcpy(&Record.InitVector, MD5Buffer(Task.Result).data(), sizeof Record.InitVector);
    return Record;
}

TBytes WriteArchive(const TPath& File, const TRecords& Tasks)
{
    std::vector<TNewRecord> Records;
    for (const TTask* Task : Tasks)
        Records.push_back(ToRecord(*Task));

    TArchiveAccess Access(File.parent_path());
    TASDb Archive(File, TOpenMode::CreateAnew);
    std::optional<TAuthorization> Enciphering;
    if (File.filename() == MediaArchive || File.filename() == WizardsArchive)
        Enciphering.emplace(Access.Auth, Archive);

    if (!EnsureFolder(File.parent_path()) || !Archive.WriteArchive(Records))
        throw TSourceError(File, "cannot be written");
    return ToBytes(ReadSource(File));
}

/// Packing the records takes seconds, so whole archives are cached too.
void UpdateArchive(const TPath& File, const TRecords& Tasks, const std::string& Format, const TCache& Cache)
{
    std::string Inputs = Format + File.filename().string();
    for (const TTask* Task : Tasks)
        Inputs += Task->Key;
    UpdateFile(File, Cache.Fetch(Fingerprint(Inputs), [&] { return WriteArchive(File, Tasks); }));
}

std::string ArchiveFormatFingerprint(const TPath& Project)
{
    return fmt::format("{} {} {}", CodeFingerprint(Project, {"Source/Shared/Archive", "Tools/Packer/Pack.cpp"}),
                       fmt::join(BuildSettings::ArchiveKeyTableA, " "),
                       fmt::join(BuildSettings::ArchiveKeyTableB, " "));
}

} // namespace

void Pack(const std::vector<TJobKind>& Kinds, const TFolders& Folders)
{
    const TCache Cache(Folders.Cache);
    std::vector<TTask> Tasks = PlanTasks(Kinds, Folders.Project);
    RunTasks(Tasks, Cache);
    ThrowFailures(Tasks);

    std::map<std::string, TRecords> Archives;
    for (const TTask& Task : Tasks) {
        if (Task.Job.Archive.empty())
            UpdateFile(Folders.Output / Task.Job.Name, Task.Result);
        else
            Archives[Task.Job.Archive].push_back(&Task);
    }

    const std::string Format = ArchiveFormatFingerprint(Folders.Project);
    for (const auto& [Name, Records] : Archives)
        UpdateArchive(Folders.Output / Name, Records, Format, Cache);
}

} // namespace Packer

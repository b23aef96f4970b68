#include "Support/Damage.h"

#include "Shared/Archive/ArchiveFormat.h"

#include <gtest/gtest.h>

namespace {

TBytes ScrambledCopyOf(const TPath& Archive)
{
    TArchiveReader Reader(Archive);
    const std::vector<TRecordInfo> Index = Reader.ReadIndex().value();
    std::vector<TStoredRecord> Records;
    for (const TRecordInfo& Info : Index) {
        TBytes& Packed = Records.emplace_back(Reader.ReadStored(Info).value()).Packed;
        ++Packed[Packed.size() / 2];
    }
    return EncodeArchive(Records).value();
}

} // namespace

void DamageArchive(const TPath& Archive, TDamage Damage)
{
    RemoveFile(Archive);
    if (Damage == TDamage::Missing)
        return;

    const TPath Shipped = FindProgramFolder() / Archive.filename();
    TBytes Bytes = Damage == TDamage::Scrambled ? ScrambledCopyOf(Shipped) : ReadFile(Shipped).value();
    if (Damage != TDamage::Scrambled)
        Bytes.resize(Damage == TDamage::CutShort ? Bytes.size() / 2 : 0);
    ASSERT_TRUE(WriteFile(Archive, Bytes));
}

#include "Base/WeightedList.h"

TIntProbList TIntProbList::Uniform(int Count)
{
    TIntProbList List;
    for (int Key = 0; Key < Count; ++Key)
        List.Add(Key, 1);
    return List;
}

TWeightedKey* TIntProbList::Find(int Key)
{
    return const_cast<TWeightedKey*>(std::as_const(*this).Find(Key));
}

const TWeightedKey* TIntProbList::Find(int Key) const
{
    const auto Found = std::ranges::find(Entries, Key, &TWeightedKey::Key);
    return Found == Entries.end() ? nullptr : &*Found;
}

int TIntProbList::Pick(TRandom& Random) const
{
    double Sum = 0;
    for (const TWeightedKey& Entry : Entries)
        Sum += Entry.Weight;

    const double Draw = Random() * Sum;
    double Before = 0;
    for (const TWeightedKey& Entry : Entries) {
        if (Draw >= Before && Draw < Before + Entry.Weight)
            return Entry.Key;
        Before += Entry.Weight;
    }
    return 0;
}

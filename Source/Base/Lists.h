#pragma once

#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

/// The position of the first item equal to `Value`, or -1.
constexpr int IndexOf(const auto& Items, const auto& Value)
{
    const auto Found = std::find(std::begin(Items), std::end(Items), Value);
    return Found == std::end(Items) ? -1 : static_cast<int>(std::distance(std::begin(Items), Found));
}

constexpr bool Contains(const auto& Items, const auto& Value)
{
    return IndexOf(Items, Value) >= 0;
}

/// The position of the first item that passes the test, or -1.
constexpr int IndexWhere(const auto& Items, auto Test)
{
    const auto Found = std::find_if(std::begin(Items), std::end(Items), Test);
    return Found == std::end(Items) ? -1 : static_cast<int>(std::distance(std::begin(Items), Found));
}

constexpr int CountWhere(const auto& Items, auto Test)
{
    return static_cast<int>(std::count_if(std::begin(Items), std::end(Items), Test));
}

template <typename T>
void AddUnique(std::vector<T>& Items, const T& Value)
{
    if (!Contains(Items, Value))
        Items.push_back(Value);
}

/// 0, 1, ... Count-1.
inline std::vector<int> Sequence(int Count)
{
    std::vector<int> Numbers(std::max(Count, 0));
    std::iota(Numbers.begin(), Numbers.end(), 0);
    return Numbers;
}

/*
 * Picks from and shuffles vectors through Random. Both picks throw on an empty list and return a
 * reference into it, which dangles once that element moves or goes.
 */
#pragma once

#include "base/numbers.h"
#include "base/seeded_random.h"

#include <vector>

/// Unseeded picks and shuffles. What must replay uses a SeededRandom instead.
namespace Pourwell::Utilities::CollectionExtensions
{
inline constexpr const char* EmptyListMessage = "빈 컬렉션. IsNullOrEmpty 로 사전 체크할 것.";

template <typename Collection>
bool IsNullOrEmpty(const Collection* collection)
{
    return !collection || collection->empty();
}

template <typename T>
const T& GetRandom(const std::vector<T>& list)
{
    if (list.empty())
        throw InvalidOperationError(EmptyListMessage);
    return list[Random::Range(0, CountOf(list))];
}

/// An element whose weight is not positive is never picked.
template <typename T, typename Selector>
const T& GetWeightedRandom(const std::vector<T>& list, Selector weightSelector)
{
    if (list.empty())
        throw InvalidOperationError(EmptyListMessage);
    float sum = 0.0f;
    for (const T& element : list)
        sum += std::max<float>(0.0f, weightSelector(element));
    if (sum <= 0.0f)
        throw InvalidOperationError("가중치 총합이 0 이하. 양수 가중치 항목이 하나 이상 필요.");

    // Weights 2, 0 and 3 sum to 5; a draw of 4 leaves 2 after the first element, skips the second
    // and reaches -1 at the third, which is picked.
    float rest = Random::Range(0.0f, sum);
    const T* picked = &list.front();
    for (const T& element : list)
    {
        const float weight = weightSelector(element);
        if (weight <= 0.0f)
            continue;
        // Set before the test, so that if rounding leaves a little over at the end, the last
        // positive element is returned.
        picked = &element;
        rest -= weight;
        if (rest <= 0.0f)
            break;
    }
    return *picked;
}

template <typename T>
void Shuffle(std::vector<T>& list)
{
    // Works from the back, swapping with a place at or before the index; an empty list starts at
    // -1 and is left alone.
    for (int index = CountOf(list) - 1; index > 0; --index)
        std::swap(list[index], list[Random::Range(0, index + 1)]);
}
} // namespace Pourwell::Utilities::CollectionExtensions

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "web/export/TypeCastCache.h"

namespace {

struct Node
{
    virtual ~Node() = default;
};

struct Wanted : Node
{
};

// Forty classes, every third one a Wanted: more classes than the cache has
// slots, so classes share slots and push each other out.
template <int N>
struct Kind : std::conditional_t<N % 3 == 0, Wanted, Node>
{
};

template <int... N>
std::vector<std::unique_ptr<Node>> MakeKinds(std::integer_sequence<int, N...>)
{
    std::vector<std::unique_ptr<Node>> nodes;
    (nodes.push_back(std::make_unique<Kind<N>>()), ...);
    return nodes;
}

// Whatever the order classes are asked in, each answer is the language's.
TEST(TypeCastCacheTest, AnswersAsTheLanguageCastForClassesSharingSlots)
{
    const std::vector<std::unique_ptr<Node>> nodes = MakeKinds(std::make_integer_sequence<int, 40>());
    TypeCastCache<Wanted> cache;
    const std::vector<std::pair<int, int>> orders{{0, 1}, {39, -1}, {0, 7}, {5, 3}, {0, 1}};
    for (const auto& [first, step] : orders)
        for (int n = 0, i = first; n < 40; ++n, i = ((i + step) % 40 + 40) % 40)
        {
            Node* node = nodes[size_t(i)].get();
            ASSERT_EQ(cache.Is(node), dynamic_cast<Wanted*>(node) != nullptr) << "class " << i;
            ASSERT_EQ(AsOfClass<Wanted>(node), dynamic_cast<Wanted*>(node)) << "class " << i;
        }
    EXPECT_FALSE(cache.Is(static_cast<Node*>(nullptr)));
    EXPECT_EQ(AsOfClass<Wanted>(static_cast<Node*>(nullptr)), nullptr);
}

} // namespace

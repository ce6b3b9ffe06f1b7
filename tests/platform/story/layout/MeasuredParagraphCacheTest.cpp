#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/story/layout/MeasuredParagraphCache.h"

namespace {

using Story::MeasuredParagraphCache;
using Story::MeasuredParagraphKey;

MeasuredParagraphKey Key(unsigned long long stamp)
{
    return {nullptr, stamp, 1, 1.0, false};
}

// The stamps still kept, of those asked for.
std::vector<unsigned long long> Kept(MeasuredParagraphCache<std::string>& cache,
                                     std::vector<unsigned long long> stamps)
{
    std::vector<unsigned long long> kept;
    for (unsigned long long stamp : stamps)
        if (cache.Find(Key(stamp)))
            kept.push_back(stamp);
    return kept;
}

// Past either bound the least recently used go first; a look-up makes an
// entry the most recently used.
TEST(MeasuredParagraphCache, DropsTheLeastRecentlyUsedPastEitherBound)
{
    struct Case
    {
        const char* name;
        size_t entries, glyphs;
        std::vector<size_t> sizes; // glyphs of stamps 1, 2, ...
        std::vector<unsigned long long> kept;
    };
    for (const Case& c : {
             Case{"within both", 4, 100, {10, 10, 10}, {1, 2, 3}},
             Case{"by entries", 2, 100, {10, 10, 10}, {2, 3}},
             Case{"by glyphs", 10, 25, {10, 10, 10}, {2, 3}},
             Case{"one too large is not kept", 10, 25, {10, 30, 10}, {1, 3}},
         }) {
        SCOPED_TRACE(c.name);
        MeasuredParagraphCache<std::string> cache(c.entries, c.glyphs);
        for (size_t i = 0; i < c.sizes.size(); ++i)
            cache.Insert(Key(i + 1), std::to_string(i + 1), c.sizes[i]);
        EXPECT_EQ(Kept(cache, {1, 2, 3}), c.kept);
    }

    MeasuredParagraphCache<std::string> cache(2, 100);
    cache.Insert(Key(1), "one", 1);
    cache.Insert(Key(2), "two", 1);
    ASSERT_NE(cache.Find(Key(1)), nullptr);
    cache.Insert(Key(3), "three", 1);
    EXPECT_EQ(Kept(cache, {1, 2, 3}), (std::vector<unsigned long long>{1, 3})) << "2 was the least recently used";
}

// Every part of the key tells entries apart, and a second insert of a key
// replaces its entry and its glyphs.
TEST(MeasuredParagraphCache, EveryPartOfTheKeyCountsAndAKeyStandsOnce)
{
    MeasuredParagraphCache<std::string> cache(10, 100);
    const int paragraph = 0;
    const MeasuredParagraphKey key{&paragraph, 7, 1, 1.0, false};
    cache.Insert(key, "measured", 5);
    for (MeasuredParagraphKey other : {MeasuredParagraphKey{nullptr, 7, 1, 1.0, false},
                                       MeasuredParagraphKey{&paragraph, 8, 1, 1.0, false},
                                       MeasuredParagraphKey{&paragraph, 7, 2, 1.0, false},
                                       MeasuredParagraphKey{&paragraph, 7, 1, 2.0, false},
                                       MeasuredParagraphKey{&paragraph, 7, 1, 1.0, true}})
        EXPECT_EQ(cache.Find(other), nullptr);
    ASSERT_NE(cache.Find(key), nullptr);
    EXPECT_EQ(*cache.Find(key), "measured");

    cache.Insert(key, "again", 8);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.Glyphs(), 8u);
    EXPECT_EQ(*cache.Find(key), "again");
}

// Among thousands of entries each is found again, and a key that differs
// in its stamp alone (the paragraph changed) or in its scale finds none.
TEST(MeasuredParagraphCache, FindsEachOfThousandsAndMissesAChangedOne)
{
    constexpr int kCount = 5000;
    MeasuredParagraphCache<std::string> cache(8192, 1 << 15);
    std::vector<int> paragraphs(kCount);
    const auto key = [&](int i, unsigned long long stamp, double scale) {
        return MeasuredParagraphKey{&paragraphs[size_t(i)], stamp, 3, scale, false};
    };
    for (int i = 0; i < kCount; ++i)
        cache.Insert(key(i, 100 + i, 1.0), std::to_string(i), 2);
    ASSERT_EQ(cache.size(), size_t(kCount));
    for (int i = 0; i < kCount; ++i) {
        const std::string* found = cache.Find(key(i, 100 + i, 1.0));
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(*found, std::to_string(i));
        EXPECT_EQ(cache.Find(key(i, 100 + i + 1, 1.0)), nullptr) << i;
        EXPECT_EQ(cache.Find(key(i, 100 + i, 0.5)), nullptr) << i;
    }
}

// A long run of look-ups, inserts and replacements with small bounds keeps
// exactly what a plain list kept in order of use keeps, so that no entry is
// lost or kept wrongly when slots are emptied and entries dropped.
TEST(MeasuredParagraphCache, KeepsWhatAPlainListInOrderOfUseKeeps)
{
    constexpr size_t kEntries = 37, kGlyphs = 300;
    MeasuredParagraphCache<std::string> cache(kEntries, kGlyphs);
    struct Kept
    {
        unsigned long long stamp;
        size_t glyphs;
    };
    std::list<Kept> model; // the most recently used first
    size_t modelGlyphs = 0;
    std::mt19937 random(7);
    for (int step = 0; step < 40000; ++step) {
        const unsigned long long stamp = random() % 120 + 1;
        auto it = std::find_if(model.begin(), model.end(), [&](const Kept& k) { return k.stamp == stamp; });
        if (random() % 3) {
            const std::string* found = cache.Find(Key(stamp));
            ASSERT_EQ(found != nullptr, it != model.end()) << "step " << step << ", stamp " << stamp;
            if (found) {
                EXPECT_EQ(*found, std::to_string(stamp));
                model.splice(model.begin(), model, it);
            }
            continue;
        }
        const size_t glyphs = random() % 40 + 1;
        cache.Insert(Key(stamp), std::to_string(stamp), glyphs);
        if (it != model.end()) {
            modelGlyphs -= it->glyphs;
            model.erase(it);
        }
        model.push_front({stamp, glyphs});
        modelGlyphs += glyphs;
        while (model.size() > kEntries || modelGlyphs > kGlyphs) {
            modelGlyphs -= model.back().glyphs;
            model.pop_back();
        }
        ASSERT_EQ(cache.size(), model.size()) << "step " << step;
        ASSERT_EQ(cache.Glyphs(), modelGlyphs) << "step " << step;
    }
}

} // namespace

/*
 * Checks that attribute sets with equal contents are one shared object, so comparing two pointers
 * is enough to compare two sets. Glyph and paragraph sets are derived from a default set by
 * applying deltas, or made from flat values, and the tests then compare addresses. Runs of text,
 * interning on several threads and purging of unused sets all build on that identity. The
 * remaining tests add sets to a range that summarises what they share, and scale length attributes
 * by two factors.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/atts/Delta.h"

using namespace Story;
using Kernel::CPtr;

TEST(AttsSharing, EqualDeltasOnSeparateSetsGiveOneSharedSet)
{
    // Two runs that got their attributes different ways.
    CPtr<const CGlyphAtts> a = CGlyphAtts::GetDefault()->ApplyToCopy(*Delta(GlyphInt::Size, 9000));
    CPtr<const CGlyphAtts> b = CGlyphAtts::GetDefault()->ApplyToCopy(*Delta(GlyphBool::Italic, true));
    b = b->ApplyToCopy(*Delta(GlyphInt::Size, 9000));
    // Switching italic off again brings it back to its default, so b holds the size alone, and the
    // detour through an italic set leaves no trace in the result.
    b = b->ApplyToCopy(*Delta(GlyphBool::Italic, false));
    EXPECT_EQ(a.get(), b.get());

    // Equal deltas built apart.
    CGlyphAttsDelta d1, d2;
    // The entries go in opposite order and the two colours are separate objects, so neither
    // equality nor the hash may depend on insertion order or on the address of an attribute.
    d1.Add(GlyphBool::Bold, true);
    d1.Add(GlyphAtt::Colour, CPtr<const CAtt>(new CColorRGBAtt(0xFF0000)));
    d2.Add(GlyphAtt::Colour, CPtr<const CAtt>(new CColorRGBAtt(0xFF0000)));
    d2.Add(GlyphBool::Bold, true);
    EXPECT_TRUE(d1 == d2);
    EXPECT_EQ(d1.GetHash(), d2.GetHash());
    EXPECT_EQ(a->ApplyToCopy(d1).get(), b->ApplyToCopy(d2).get());

    // A delta that changes nothing keeps the very set.
    EXPECT_EQ(a->ApplyToCopy(*Delta(GlyphInt::Size, 9000)).get(), a.get());
    // A value equal to the default is no value: the default set again.
    EXPECT_EQ(a->ApplyToCopy(*Delta(GlyphInt::Size, 12000)).get(), CGlyphAtts::GetDefault().get());

    // Paragraph sets meet on one object by two routes: a delta applied to the default, and Make on
    // flat values with the same indent.
    CPtr<const CParaAtts> p = CParaAtts::GetDefault()->ApplyToCopy(*Delta(ParaInt::LeftIndent, 36000));
    CParaAttsFlat flat;
    flat.Set(ParaInt::LeftIndent, 36000);
    EXPECT_EQ(CParaAtts::Make(flat).get(), p.get());
}

// Runs compare by identity: a walk that ends a run at the first state whose
// set is another object finds the runs the edits made, and no others.
TEST(AttsSharing, WalkOfRunsByIdentity)
{
    std::vector<CPtr<const CGlyphAtts>> states(12, CGlyphAtts::GetDefault());
    const CPtr<CGlyphAttsDelta> bold = Delta(GlyphBool::Bold, true);
    for (int i : {3, 4, 5, 9, 10})
        states[size_t(i)] = states[size_t(i)]->ApplyToCopy(*bold);
    // Applying the same change to a state that already has it, and undoing
    // a change, lands on the shared sets again.
    states[4] = states[4]->ApplyToCopy(*bold);
    // Size 12000 is the default, so this state returns to the default set and must not split the
    // run from 6 to 9.
    states[7] =
        states[7]->ApplyToCopy(*Delta(GlyphInt::Size, 30000))->ApplyToCopy(*Delta(GlyphInt::Size, 12000));

    std::vector<std::pair<int, int>> runs;
    int start = 0;
    // The index goes one past the last state so that the final run is closed too. The end test
    // stands first and keeps states[12] from being read. With 3 to 5 and 9 to 10 bold, start moves
    // through 0, 3, 6, 9 and 11, and each pair excludes its second number.
    for (int i = 1; i <= int(states.size()); ++i) {
        if (i == int(states.size()) || states[size_t(i)].get() != states[size_t(start)].get()) {
            runs.emplace_back(start, i);
            start = i;
        }
    }
    const std::vector<std::pair<int, int>> expected = {{0, 3}, {3, 6}, {6, 9}, {9, 11}, {11, 12}};
    EXPECT_EQ(runs, expected);
    // Bold runs that do not touch still share one set.
    EXPECT_EQ(states[3].get(), states[10].get());
}

TEST(AttsSharing, InterningIsSafeOnSeveralThreads)
{
    constexpr int kThreads = 8;
    std::vector<std::vector<const CGlyphAtts*>> seen(kThreads);
    // The references held here keep the sets alive until the addresses in seen are compared; a set
    // purged earlier could come back at another address. Each thread appends just to its own
    // element, and the outer vectors never grow while threads run, so they need no lock.
    std::vector<std::vector<CPtr<const CGlyphAtts>>> keep(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The counter t is captured by value because the loop changes it while earlier threads are
        // still running.
        threads.emplace_back([t, &seen, &keep] {
            for (int size = 1000; size < 1200; ++size) {
                CPtr<const CGlyphAtts> atts =
                    CGlyphAtts::GetDefault()->ApplyToCopy(*Delta(GlyphInt::Size, size));
                seen[size_t(t)].push_back(atts.get());
                keep[size_t(t)].push_back(atts);
                // Sets dropped at once exercise the purge while others intern.
                CGlyphAtts::GetDefault()->ApplyToCopy(*Delta(GlyphInt::Slant, size + t * 1000));
            }
            // Other threads may still be interning at this point, and the sets held in keep must
            // outlast the purge.
            CGlyphAtts::PurgeUnused();
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Equal lists mean that each thread got the same 200 addresses, in order of size.
    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(seen[size_t(t)], seen[0]);

    // Only the kept sets (and the defaults) survive a purge.
    keep.clear();
    // This purge clears what the threads left behind. The one below then finds just the defaults
    // and the held set, so it removes 0 and leaves the count as it was.
    CGlyphAtts::PurgeUnused();
    const CPtr<const CGlyphAtts> held = CGlyphAtts::GetDefault()->ApplyToCopy(*Delta(GlyphInt::Size, 4321));
    const size_t before = CGlyphAtts::GetInternedCount();
    EXPECT_EQ(CGlyphAtts::PurgeUnused(), 0u);
    EXPECT_EQ(CGlyphAtts::GetInternedCount(), before);
    EXPECT_EQ(CGlyphAtts::GetDefault()->ApplyToCopy(*Delta(GlyphInt::Size, 4321)).get(), held.get());
}

TEST(AttsSharing, RangeSummary)
{
    const CPtr<const CGlyphAtts> plain = CGlyphAtts::GetDefault();
    const CPtr<const CGlyphAtts> heavy = plain->ApplyToCopy(*Delta(GlyphInt::Weight, 900));
    const CPtr<const CGlyphAtts> black = plain->ApplyToCopy(*Delta(GlyphInt::Weight, 800));
    const CPtr<const CGlyphAtts> big = heavy->ApplyToCopy(*Delta(GlyphInt::Size, 20000));

    CGlyphAttsRange range;
    EXPECT_TRUE(range.IsEmpty());
    // An empty range answers with the default value.
    EXPECT_EQ(range.Get(GlyphInt::Size), 12000);
    range.Add(*heavy);
    range.Add(*black);
    range.Add(*heavy);
    // Weight varies, but every run is bold.
    EXPECT_TRUE(range.Contains(GlyphInt::Weight));
    // Bold follows from the weight: 900 and 800 are different weights, yet both read as bold.
    EXPECT_FALSE(range.IsMixed(GlyphBool::Bold));
    EXPECT_TRUE(range.Get(GlyphBool::Bold));
    EXPECT_FALSE(range.IsMixed(GlyphInt::Size));
    range.Add(*big);
    range.Add(*plain);
    EXPECT_TRUE(range.IsMixed(GlyphInt::Size));
    EXPECT_TRUE(range.IsMixed(GlyphBool::Bold));
    EXPECT_FALSE(range.IsMixed(GlyphBool::Underline));
    EXPECT_EQ(range.GetReference(), heavy.get());
    // Get answers from the reference, the first set added, even when later sets differ: 900
    // although 800 came in too.
    EXPECT_EQ(range.Get(GlyphInt::Weight), 900);

    // The delta holds only what every run shares.
    CGlyphAttsRange shared;
    const CPtr<const CGlyphAtts> italicBig =
        plain->ApplyToCopy(*Delta(GlyphBool::Italic, true))->ApplyToCopy(*Delta(GlyphInt::Size, 20000));
    shared.Add(*italicBig);
    shared.Add(*italicBig->ApplyToCopy(*Delta(GlyphInt::Size, 8000)));
    const CPtr<CGlyphAttsDelta> common = shared.GetDelta();
    EXPECT_TRUE(common->Contains(GlyphBool::Italic));
    EXPECT_FALSE(common->Contains(GlyphInt::Size));

    CParaAttsRange paragraphs;
    paragraphs.Add(*CParaAtts::GetDefault()->ApplyToCopy(*Delta(ParaInt::Alignment, 2)));
    paragraphs.Add(*CParaAtts::GetDefault()->ApplyToCopy(*Delta(ParaInt::Alignment, 2)));
    // In a range Contains means that the values differ, not that one is present. Two sets with
    // alignment 2 give false, and the default set then turns it true.
    EXPECT_FALSE(paragraphs.Contains(ParaInt::Alignment));
    paragraphs.Add(*CParaAtts::GetDefault());
    EXPECT_TRUE(paragraphs.Contains(ParaInt::Alignment));
    EXPECT_EQ(paragraphs.Get(ParaInt::Alignment), 2);
}

TEST(AttsSharing, ScaledSets)
{
    CGlyphAttsFlat flat;
    flat.Set(GlyphInt::Size, 10000);
    flat.Set(GlyphInt::LetterSpacing, 500);
    const CPtr<const CGlyphAtts> atts = CGlyphAtts::Make(flat);
    const CPtr<const CGlyphAtts> scaled = atts->MakeScaled(2.0, 3.0);
    // Size follows the second factor, 10000 * 3 = 30000, and letter spacing the first, 500 * 2 =
    // 1000.
    EXPECT_EQ(scaled->Get(GlyphInt::Size), 30000);
    EXPECT_EQ(scaled->Get(GlyphInt::LetterSpacing), 1000);
    EXPECT_EQ(atts->MakeScaled(1.0, 1.0).get(), atts.get());
    // The product is far beyond a 32-bit int and stops at the largest value instead of wrapping.
    EXPECT_EQ(atts->MakeScaled(1e12, 1e12)->Get(GlyphInt::Size), 2147483647);
    // Lengths left at their defaults scale too.
    const CPtr<const CGlyphAtts> defaults = CGlyphAtts::GetDefault()->MakeScaled(2.0, 0.5);
    EXPECT_EQ(defaults->Get(GlyphInt::Size), CGlyphAtts::GetDefault()->Get(GlyphInt::Size) / 2);
    EXPECT_EQ(CGlyphAtts::GetDefault()->MakeScaled(1.0, 1.0).get(), CGlyphAtts::GetDefault().get());
}

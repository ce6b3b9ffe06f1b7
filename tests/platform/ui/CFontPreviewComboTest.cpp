/*
 * Checks which font names the combo lists under its restrictions and collections. Each step
 * changes the settings, calls Refill and compares the item texts, so a setting is judged by the
 * list built after it.
 */
#include <gtest/gtest.h>

#include "platform/ui/story/CFontPreviewCombo.h"

namespace {

// Keeps item order and duplicates, so comparing with an expected list also catches a repeated or
// misplaced name.
QStringList Entries(const CFontPreviewCombo& combo)
{
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries.append(combo.itemText(i));
    return entries;
}

// The test fonts are the DejaVu families: one monospaced, none symbol or
// Type 1.
TEST(CFontPreviewCombo, RestrictionsNarrowTheList)
{
    CFontPreviewCombo combo;
    combo.Refill();
    const QStringList all = Entries(combo);
    // Proves the unrestricted list has entries, so the empty lists below come from the
    // restrictions.
    ASSERT_TRUE(all.contains(QStringLiteral("DejaVu Sans")));
    ASSERT_TRUE(all.contains(QStringLiteral("DejaVu Sans Mono")));

    combo.SetRestriction(CFontPreviewCombo::Monospaced, true);
    combo.Refill();
    EXPECT_EQ(Entries(combo), QStringList{QStringLiteral("DejaVu Sans Mono")});

    // Without this, Monospaced could still narrow the list and an empty result would not speak for
    // Symbol alone.
    combo.ClearRestrictions();
    combo.SetRestriction(CFontPreviewCombo::Symbol, true);
    combo.Refill();
    EXPECT_TRUE(Entries(combo).isEmpty());

    combo.ClearRestrictions();
    combo.SetRestriction(CFontPreviewCombo::Type1, true);
    combo.Refill();
    EXPECT_TRUE(Entries(combo).isEmpty());
}

// A collection lists its installed names, or all of them when not limited.
TEST(CFontPreviewCombo, ACollectionListsItsNames)
{
    CFontPreviewCombo combo;
    combo.SetRestriction(CFontPreviewCombo::Collection, true);
    combo.SetCollection({CString(u"DejaVu Serif"), CString(u"Nowhere Sans")}, true);
    combo.Refill();
    EXPECT_EQ(Entries(combo), QStringList{QStringLiteral("DejaVu Serif")});
    combo.SetCollection({CString(u"DejaVu Serif"), CString(u"Nowhere Sans")}, false);
    combo.Refill();
    EXPECT_EQ(Entries(combo), (QStringList{QStringLiteral("DejaVu Serif"), QStringLiteral("Nowhere Sans")}));
    // Lower-case "nowhere" finds "Nowhere Sans" at zero-based index 1, so case is ignored; no
    // match gives -1.
    EXPECT_EQ(combo.FindStartingWith(CString(u"nowhere")), 1);
    EXPECT_EQ(combo.FindStartingWith(CString(u"Arial")), -1);
}

} // namespace

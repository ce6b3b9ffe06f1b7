/*
 * Checks how the copy of a template made for one record gets ids and anchor names of its own, and
 * how a shared map notes them. A visitor is built for one record and then walks drawing objects or
 * a story, changing them in place and entering the new names in the MergeAnchorMap it was given.
 * Several visitors can fill the same map: entries are found by area page and template name, and
 * hold one slot per record.
 */
#include <gtest/gtest.h>

#include <string>

#include <QLocale>

#include "merge/CVDB_MM_Provider.h"
#include "merge/MergeAnchorMap.h"
#include "merge/MergeUniquePropertyVisitor.h"
#include "model/shapes/QuickShape.h"
#include "model/text/WebGlyphAnchor.h"
#include "model/webinfo/AnchorInfo.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"

namespace {

std::string Text(const CString& text)
{
    return text.ToQString().toStdString();
}

// The anchor names in the story's first paragraph, in order.
std::string AnchorsIn(Story::CStory& story)
{
    std::string out;
    const Story::CParagraph* paragraph = story.GetParagraph(0);
    // Glyphs that are not anchors fail the cast and are skipped, so the result shows names and
    // their order but not their offsets.
    for (int g = 0; g < paragraph->size(); ++g)
        if (const auto* anchor = dynamic_cast<const Story::CGlyphAnchor*>((*paragraph)[g].GetGlyph()))
            out += (out.empty() ? "" : ",") + Text(anchor->GetAnchorName());
    return out;
}

// Borrows the attributes of the story's first state, so the story must have text before an anchor
// is inserted.
void InsertAnchor(Story::CStory& story, int offset, const char16_t* name)
{
    story.Insert(offset, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new WebGlyphAnchor(name, AnchorInfo())),
                                                Kernel::CPtr<const Story::CGlyphAtts>(story.GetState(0).GetAtts()))});
}

} // namespace

// Record 9's copy: the id and the anchor take "_10", an object without an
// anchor only its id, an empty id stays empty; every new name is noted by
// the area's page, case apart.
TEST(MergeUniquePropertyVisitorTest, IdsAndAnchorsOfObjectsTakeTheRecordNumber)
{
    MergeAnchorMap anchors;
    // The numbers are 12 records, area page 3, spread 7 and record index 9. Suffixes count from 1,
    // so index 9 gives "_10".
    MergeUniquePropertyVisitor visitor(nullptr, nullptr, &anchors, 12, 3, 7, 9);
    QuickShape named;
    named.SetObjectID(CString(u"box"));
    named.SetAnchorName(CString(u"Item"));
    QuickShape plain;
    QuickShape other;
    other.SetObjectID(CString(u"circle"));
    other.SetAnchorName(CString(u"item"));
    // The casts give the list one element type; pointers to QuickShape are then visited through
    // their base.
    for (DrawObject* object : {static_cast<DrawObject*>(&named), static_cast<DrawObject*>(&plain),
                               static_cast<DrawObject*>(&other)})
        EXPECT_EQ(visitor.VisitDrawObject(object), 0);
    EXPECT_EQ(Text(named.GetObjectID()), "box_10");
    EXPECT_EQ(Text(named.GetAnchorName()), "Item_10");
    EXPECT_EQ(Text(plain.GetObjectID()), "");
    EXPECT_EQ(Text(other.GetAnchorName()), "item_10");

    // The object without an anchor adds no entry, and the other two names differ in case alone, so
    // three visits leave one entry.
    ASSERT_EQ(anchors.GetEntries().size(), 1u) << "Item and item share one entry";
    const MergeAnchorEntry* entry = anchors.Find(3, CString(u"ITEM"));
    ASSERT_NE(entry, nullptr);
    // An entry has slots for all 12 records from the start. Slot 9 is filled by this visitor, and
    // slot 0 still reads 0.
    ASSERT_EQ(entry->recordSpreads.size(), 12u);
    EXPECT_EQ(entry->recordSpreads[9], 7);
    EXPECT_EQ(Text(entry->recordNames[9]), "item_10") << "the second overwrites the slot";
    EXPECT_EQ(entry->recordSpreads[0], 0);
    EXPECT_EQ(anchors.Find(4, CString(u"Item")), nullptr) << "another page's area";

    // Record 0's copy of the same template.
    MergeUniquePropertyVisitor first(nullptr, nullptr, &anchors, 12, 3, 5, 0);
    QuickShape copy;
    copy.SetAnchorName(CString(u"Item"));
    first.VisitDrawObject(&copy);
    EXPECT_EQ(Text(copy.GetAnchorName()), "Item_1");
    // The second visitor shares the map and page 3, so it fills slot 0 of the existing entry with
    // its spread 5, next to the 7 in slot 9.
    EXPECT_EQ(anchors.Find(3, CString(u"Item"))->recordSpreads[0], 5);
}

// Anchors in text are replaced in place by suffixed ones; the text stays.
TEST(MergeUniquePropertyVisitorTest, AnchorsInTextAreReplacedInPlace)
{
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(CString(u"one two"));
    // The later offset goes first. Inserting at 0 would move "two" from offset 4 to 5, and the
    // second anchor would land before the space.
    InsertAnchor(*story, 4, u"Second");
    InsertAnchor(*story, 0, u"First");
    MergeAnchorMap anchors;
    // Record index 1 of 3, on area page 1 and spread 2, hence the suffix "_2" and slot 1 below.
    MergeUniquePropertyVisitor visitor(nullptr, nullptr, &anchors, 3, 1, 2, 1);
    visitor.VisitStory(story.get());
    EXPECT_EQ(AnchorsIn(*story), "First_2,Second_2");
    EXPECT_EQ(anchors.GetEntries().size(), 2u);
    EXPECT_EQ(Text(anchors.Find(1, CString(u"second"))->recordNames[1]), "Second_2");
}

// An anchor shown in the navigation takes the record's values in its
// title; the map notes the provider's current record.
TEST(MergeUniquePropertyVisitorTest, NavigationTitlesTakeTheRecordsValues)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("shop.vdb"));
    WriteAll(path, "\"product\"\r\n\"Pen\"\r\n\"Ink\"\r\n");
    QLocale::setDefault(QLocale::c());
    CVDB_MM_Provider provider{CString(path)};
    ASSERT_TRUE(provider.Open());
    provider.EnableMerge();
    // Puts the provider on "Ink", the record the visitor below is built for; the title takes its
    // value from there.
    ASSERT_TRUE(provider.MoveToRecord(1));
    MergeAnchorMap anchors;
    MergeUniquePropertyVisitor visitor(nullptr, &provider, &anchors, 2, 0, 4, 1);
    QuickShape shown;
    shown.SetAnchorName(CString(u"Product"));
    // Edits through this pointer change the shape's own anchor info, as the title read back after
    // the visit shows.
    AnchorInfo* info = shown.GetAnchorInfo(true);
    info->SetIncludeAnchorInNav(true);
    // The field marker is built from the merge glyph's own format string with "product" put in for
    // %s, so the test does not depend on how a marker is written.
    info->SetAnchorTitle(CString(u"Buy ") +
                         CString(QString(Story::CGlyphMerge::GetGlyphMergeFormatString().ToQString())
                                     .replace(QStringLiteral("%s"), QStringLiteral("product"))));
    visitor.VisitDrawObject(&shown);
    // The title gets the field's value and no suffix, while the anchor name gets "_2" and no field
    // value.
    EXPECT_EQ(Text(shown.GetAnchorInfo()->GetAnchorTitle()), "Buy Ink");
    EXPECT_EQ(Text(anchors.Find(0, CString(u"Product"))->recordNames[1]), "Product_2");
}

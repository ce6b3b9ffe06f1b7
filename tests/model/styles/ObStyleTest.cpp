/*
 * Exercises ObStyle through its public methods: attribute ownership, lookup by kind, copying,
 * equality, description text, both storage forms, previews and ink bounds. A style keeps two
 * separate records, the attributes it holds and the set of ids it defines, so the tests fill them
 * separately. CountedAtt makes ownership visible by raising a counter in the test when it is
 * destroyed. The tests of other archive schemas save a current record, then put a hand-written
 * header in front of its tail.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "model/NeighbourTestSupport.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

// An attribute that counts its destructions and names its kind.
class CountedAtt : public ObStyleAtt
{
public:
    // The counter belongs to the test and must outlive this attribute and its clones. It may be
    // null, for tests that only want the kind number in a description.
    CountedAtt(int kind, int* deleted) : ObStyleAtt(kind), m_deleted(deleted) {}
    ~CountedAtt() override
    {
        if (m_deleted)
            ++*m_deleted;
    }
    // Clones carry the same counter pointer, so destroying a copy is counted just like destroying
    // the original.
    ObStyleAtt* CreateCopy() const override { return new CountedAtt(m_nKindId, m_deleted); }
    void AppendDescription(CString& text, const ObStyle&) const override
    {
        text += CString(QString::number(m_nKindId));
    }

private:
    int* m_deleted;
};

ObStyleAtt* Att(int kind)
{
    return new ObStyleAtt(kind);
}

} // namespace

TEST(ObStyleTest, TheLastReferenceDeletesTheStyleWithItsAttributes)
{
    int deleted = 0;
    ObStylePtr first(new ObStyle);
    first->AddAttribute(new CountedAtt(1, &deleted));
    // A null attribute is ignored, not listed, so the count stays at 1.
    first->AddAttribute(nullptr);
    EXPECT_EQ(first->GetAttributeCount(), 1);
    EXPECT_EQ(first->GetRefCount(), 1);
    {
        ObStylePtr second = first;
        EXPECT_EQ(first->GetRefCount(), 2);
        // Dropping one of two references takes the count from 2 to 1 and must leave the attribute
        // alive. When the inner block ends, second goes as the last reference and the counter
        // reaches 1.
        first.Reset();
        EXPECT_EQ(deleted, 0);
        EXPECT_EQ(second->GetRefCount(), 1);
    }
    EXPECT_EQ(deleted, 1);
}

TEST(ObStyleTest, NewStylesAreEmptyWithDistinctIds)
{
    ObStylePtr a(new ObStyle);
    ObStylePtr b(new ObStyle);
    EXPECT_FALSE(a->GetId().IsNull());
    EXPECT_NE(a->GetId(), b->GetId());
    EXPECT_EQ(a->GetDepth(), -1);
    EXPECT_FALSE(a->IsEdited() || a->IsUsed() || a->IsTemporary() || a->IsNoStyle());
    EXPECT_EQ(a->GetPreviewStyle(), 0u);
    EXPECT_TRUE(a->GetDefinedIds().IsEmpty());

    a->SetLabel(u"Box");
    a->GetDefinedIds().Add(1);
    a->SetDepth(3);
    a->SetEdited(true);
    const VCCryptoID before = a->GetId();
    int deleted = 0;
    a->AddAttribute(new CountedAtt(1, &deleted));
    // ClearAttributes does more than its name says: it also empties the label and the defined ids,
    // returns the depth to -1, clears the edited flag and gives the style a new id. Whoever kept
    // the earlier id no longer matches this style.
    a->ClearAttributes();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(a->GetAttributeCount(), 0);
    EXPECT_TRUE(a->GetLabel().IsEmpty());
    EXPECT_TRUE(a->GetDefinedIds().IsEmpty());
    EXPECT_EQ(a->GetDepth(), -1);
    EXPECT_FALSE(a->IsEdited());
    EXPECT_NE(a->GetId(), before);
}

TEST(ObStyleTest, AttributesAreFoundReplacedAndRemovedByKind)
{
    int deleted = 0;
    ObStyle style;
    style.AddAttribute(new CountedAtt(1, &deleted));
    style.AddAttribute(new CountedAtt(400, &deleted));
    EXPECT_TRUE(style.IsEdited());
    // Adding attributes has already marked the style as edited. Clearing the flag lets the later
    // check show that SetAttribute marks it too.
    style.SetEdited(false);

    int position = -1;
    ASSERT_NE(style.FindAttribute(400, &position), nullptr);
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(style.HasAttribute(2));

    auto* replacement = new CountedAtt(1, &deleted);
    // SetAttribute deletes the held attribute of that kind and lists the new one last: the kinds
    // go from 1, 400 to 400, 1, so the replacement ends up at index 1. Passing true also puts kind
    // 1 among the defined ids, while 400, which was only added, stays undefined.
    style.SetAttribute(replacement, true);
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(style.IsEdited());
    EXPECT_TRUE(style.Defines(1));
    EXPECT_FALSE(style.Defines(400));
    ASSERT_EQ(style.GetAttributeCount(), 2);
    EXPECT_EQ(style.GetAttribute(1), replacement);

    // Setting the attribute the style already holds keeps it alive.
    style.SetAttribute(replacement, false);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(style.FindAttribute(1), replacement);

    EXPECT_TRUE(style.RemoveAttribute(400));
    EXPECT_EQ(deleted, 2);
    EXPECT_FALSE(style.RemoveAttribute(400));
    EXPECT_EQ(style.GetAttributeCount(), 1);
}

TEST(ObStyleTest, SettingAHeldAttributeBehindAnotherOfItsKindListsItOnce)
{
    // Two of one kind (as a file may hold): setting the second replaces the
    // first and must not list the second twice.
    int deleted = 0;
    {
        // The inner block ends the style before the final count. That count is 2: the first
        // attribute, deleted by SetAttribute, and the second, deleted with the style. An attribute
        // listed twice would be deleted twice.
        ObStyle style;
        style.AddAttribute(new CountedAtt(1, &deleted));
        auto* second = new CountedAtt(1, &deleted);
        style.AddAttribute(second);
        style.SetAttribute(second, true);
        EXPECT_EQ(deleted, 1);
        ASSERT_EQ(style.GetAttributeCount(), 1);
        EXPECT_EQ(style.GetAttribute(0), second);
    }
    EXPECT_EQ(deleted, 2);
}

TEST(ObStyleTest, TheKindTestAsksTheDefinedIdsNotTheAttributes)
{
    ObStyle style;
    style.AddAttribute(Att(400));
    style.GetDefinedIds().Add(402);
    EXPECT_TRUE(style.Defines(402));
    EXPECT_FALSE(style.Defines(400));
    ObStyleAttBools kinds;
    // 402 lies within 401 to 828, so the two sets meet. Afterwards the set holds only 1, which the
    // style does not define.
    kinds.AddRange(401, 828);
    EXPECT_TRUE(style.SharesAnyId(kinds));
    kinds.Clear();
    kinds.Add(1);
    EXPECT_FALSE(style.SharesAnyId(kinds));
}

TEST(ObStyleTest, CopiesCloneAttributesShareValuesAndKeepTheId)
{
    int deleted = 0;
    ObStylePtr source(new ObStyle);
    source->SetLabel(u"Glow");
    source->AddAttribute(new CountedAtt(400, &deleted));
    source->GetDefinedIds().Add(476);
    source->SetTemporary(true);
    source->SetDepth(2);
    source->SetPreviewStyle(2);
    Kernel::CPtr<VorelGDI::CBitmap> bitmap(
        new VorelGDI::CLtBitmap(QImage(4, 4, QImage::Format_ARGB32_Premultiplied)));
    source->SetPreview(36, bitmap.get());

    // Attributes are cloned, so their pointers differ, but the preview bitmap is shared by
    // pointer. The id is copied as well, so an id alone does not tell a copy from its source.
    ObStylePtr copy(new ObStyle(*source));
    EXPECT_EQ(copy->GetId(), source->GetId());
    EXPECT_EQ(Str(copy->GetLabel()), "Glow");
    EXPECT_TRUE(copy->IsTemporary());
    EXPECT_EQ(copy->GetDepth(), 2);
    EXPECT_EQ(copy->GetPreviewStyle(), 2u);
    EXPECT_TRUE(copy->Defines(476));
    EXPECT_EQ(copy->FindPreview(36), bitmap.get());
    ASSERT_EQ(copy->GetAttributeCount(), 1);
    EXPECT_NE(copy->GetAttribute(0), source->GetAttribute(0));
    EXPECT_TRUE(copy->IsEqual(*source));

    copy->CopyFrom(*copy);
    EXPECT_EQ(copy->GetAttributeCount(), 1);
    copy.Reset();
    // The one destruction is the clone that went with the copy. The source still holds its own
    // attribute, and copying the style onto itself destroyed none.
    EXPECT_EQ(deleted, 1);
}

TEST(ObStyleTest, EqualityComparesAttributesAndDefinedIdsOnly)
{
    auto make = [](const char16_t* label) {
        ObStylePtr style(new ObStyle);
        style->SetLabel(label);
        style->AddAttribute(Att(1));
        style->AddAttribute(Att(400));
        style->GetDefinedIds().Add(1);
        return style;
    };
    ObStylePtr a = make(u"one");
    ObStylePtr b = make(u"two");
    // Equal despite different labels and different ids, since each new style gets its own id.
    EXPECT_TRUE(a->IsEqual(*b));
    b->GetDefinedIds().Clear();
    b->GetDefinedIds().Add(400);
    EXPECT_FALSE(a->IsEqual(*b)); // same count, but kind 1 defined in one only
    ObStylePtr c = make(u"three");
    c->AddAttribute(Att(2));
    EXPECT_FALSE(a->IsEqual(*c));
}

TEST(ObStyleTest, TheDescriptionNamesAtMostNineEntriesAndOneForFilterEffects)
{
    ObStyle style;
    style.SetLabel(u"Mixed");
    // There are 13 defined ids for 12 attributes, because 401 and 402 both stand behind the single
    // attribute 400. The ninth entry is 101, so 200 and what follows are dropped from the text
    // without a mark.
    const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 50, 101, 200, 900, 401, 402};
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 50, 101, 200, 900, 400})
        style.AddAttribute(new CountedAtt(kind, nullptr));
    for (int id : kinds)
        style.GetDefinedIds().Add(id);
    CString text;
    style.GetDescription(text);
    EXPECT_EQ(Str(text), "Mixed : 1, 2, 3, 4, 5, 6, 7, 50, 101");

    ObStyle effects;
    effects.AddAttribute(new CountedAtt(400, nullptr));
    effects.AddAttribute(new CountedAtt(1, nullptr));
    for (int id : {401, 402, 1})
        effects.GetDefinedIds().Add(id);
    // Entries follow the order in which the attributes were added, so 400 comes before 1, and ids
    // 401 and 402 yield one entry between them. With no label the text starts at the first entry,
    // and what the string held from the earlier call is replaced.
    effects.GetDescription(text);
    EXPECT_EQ(Str(text), "400, 1");
}

TEST(ObStyleTest, ArchiveRoundTripKeepsEveryStoredField)
{
    ObStyle source;
    source.SetLabel(u"Card");
    source.SetPreviewStyle(1);
    source.SetEdited(true);
    source.SetTemporary(true);
    source.AddAttribute(Att(1));
    source.AddAttribute(Att(400));
    source.GetDefinedIds().Add(1);
    // In a schema 3 record id 952 brings in further ids, so it has to be defined here for the
    // final check on 1007 to mean anything.
    source.GetDefinedIds().Add(952);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); });

    ObStyle loaded;
    loaded.AddAttribute(Att(7));
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0);
    EXPECT_EQ(loaded.GetId(), source.GetId());
    EXPECT_EQ(Str(loaded.GetLabel()), "Card");
    EXPECT_EQ(loaded.GetPreviewStyle(), 1u);
    EXPECT_TRUE(loaded.IsEdited());
    EXPECT_TRUE(loaded.IsTemporary());
    EXPECT_TRUE(loaded.IsEqual(source));
    EXPECT_FALSE(loaded.HasAttribute(7));
    // Only schema 3 implies the light settings.
    EXPECT_FALSE(loaded.Defines(1007));
}

TEST(ObStyleTest, SchemaThreeWithALightImpliesItsOtherSettings)
{
    ObStyle source;
    source.GetDefinedIds().Add(952);
    QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); });
    // Schema 3: the same record without the preview style.
    QByteArray old = ArchiveBytes([](CArchive& ar) { ar << LONG(3); });
    // The first 8 bytes are the LONG schema and the DWORD preview style. Schema 3 has no preview
    // style, so its 4-byte number replaces both and the rest follows unchanged.
    old += bytes.mid(8);
    ObStyle loaded;
    EXPECT_EQ(ArchiveLoad(old, [&](CArchive& ar) { loaded.Serialize(ar); }), 0);
    for (int id : {952, 1007, 1008, 1009})
        EXPECT_TRUE(loaded.Defines(id)) << id;

    QByteArray tooOld = ArchiveBytes([](CArchive& ar) { ar << LONG(2); });
    EXPECT_THROW(ArchiveLoad(tooOld, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
}

TEST(ObStyleTest, PropertiesKeepEveryStoredField)
{
    ObStyle source;
    source.SetLabel(u"Heading box");
    source.SetEdited(true);
    source.SetTemporary(true);
    source.SetPreviewStyle(3);
    source.SetDepth(4);
    source.AddAttribute(Att(2));
    source.GetDefinedIds().Add(2);
    source.GetDefinedIds().Add(63);
    Pass pass;
    ASSERT_TRUE(source.GetProperties(pass.Root()));
    ObStyle target;
    ASSERT_TRUE(target.SetProperties(pass.Root()));
    EXPECT_EQ(Str(target.GetLabel()), "Heading box");
    EXPECT_EQ(target.GetId(), source.GetId());
    EXPECT_TRUE(target.IsEdited());
    EXPECT_TRUE(target.IsTemporary());
    EXPECT_EQ(target.GetPreviewStyle(), 3u);
    EXPECT_EQ(target.GetDepth(), 4);
    EXPECT_TRUE(target.IsEqual(source));
}

TEST(ObStyleTest, AnAttributeThatCannotBeMadeLeavesANullEntryAndReportsFailure)
{
    Pass pass;
    IClassProperty* list = pass.Root()->AddChild(u"Atts");
    static_cast<VCClassProperty*>(list->AddChild(u"_item"))->SetClassName(u"NoSuchAttribute");
    int deleted = 0;
    ObStylePtr target(new ObStyle);
    target->AddAttribute(new CountedAtt(1, &deleted));
    // The return value reports the failure, but the target has changed by then: its old attribute
    // is deleted and the list holds one null entry. Code that walks the attributes by index must
    // expect null, while the lookup by kind 0 does not count it as a match.
    EXPECT_FALSE(target->SetProperties(pass.Root()));
    EXPECT_EQ(deleted, 1);
    ASSERT_EQ(target->GetAttributeCount(), 1);
    EXPECT_EQ(target->GetAttribute(0), nullptr);
    EXPECT_FALSE(target->HasAttribute(0));
}

TEST(ObStyleTest, StoredPreviewsAreReadFromBothForms)
{
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(image));

    ObStyle source;
    source.SetPreview(36, bitmap.get());
    source.SetPreview(-1, bitmap.get());
    Pass pass;
    ASSERT_TRUE(source.GetProperties(pass.Root()));
    ObStyle target;
    // Key 7 exists only in the target, to show that reading replaces the cached previews and does
    // not merge into them.
    target.SetPreview(7, bitmap.get());
    ASSERT_TRUE(target.SetProperties(pass.Root()));
    EXPECT_EQ(target.FindPreview(7), nullptr);
    ASSERT_NE(target.FindPreview(36), nullptr);
    EXPECT_EQ(target.FindPreview(36)->GetWidth(), 3);
    EXPECT_EQ(target.GetFirstPreview(), target.FindPreview(-1));

    // Schema 6 carries the cache after the preview style; nothing writes it.
    ObStyle plain;
    const QByteArray five = ArchiveBytes([&](CArchive& ar) { plain.Serialize(ar); });
    QByteArray six = ArchiveBytes([&](CArchive& ar) {
        // This header is schema 6, preview style 0, one cache entry and its key 36, with the
        // bitmap after it. The tail of the schema 5 record is then added without its first 8
        // bytes, whose two fields are already written here.
        ar << LONG(6) << DWORD(0) << DWORD(1) << LONG(36);
        ar.WriteObject(bitmap.get());
    });
    six += five.mid(8);
    ObStyle loaded;
    EXPECT_EQ(ArchiveLoad(six, [&](CArchive& ar) { loaded.Serialize(ar); }), 0);
    ASSERT_NE(loaded.FindPreview(36), nullptr);
    EXPECT_EQ(loaded.FindPreview(36)->GetHeight(), 2);
    EXPECT_EQ(loaded.GetId(), plain.GetId());
    EXPECT_EQ(five.left(4), ArchiveBytes([](CArchive& ar) { ar << LONG(5); }));
}

TEST(ObStyleTest, AStoredPreviewKeyThatRepeatsIsRefused)
{
    // The second entry of key 36 would drop the first bitmap while the
    // third entry still refers back to it.
    QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    Kernel::CPtr<VorelGDI::CLtBitmap> first(new VorelGDI::CLtBitmap(image));
    // A separate object with the same pixels as the first, so that the archive stores it in full
    // and does not refer back to the first.
    Kernel::CPtr<VorelGDI::CLtBitmap> second(new VorelGDI::CLtBitmap(image));
    ObStyle plain;
    const QByteArray five = ArchiveBytes([&](CArchive& ar) { plain.Serialize(ar); });
    QByteArray six = ArchiveBytes([&](CArchive& ar) {
        ar << LONG(6) << DWORD(0) << DWORD(3);
        ar << LONG(36);
        ar.WriteObject(first.get());
        ar << LONG(36);
        ar.WriteObject(second.get());
        ar << LONG(5);
        ar.WriteObject(first.get());
    });
    six += five.mid(8);
    ObStyle loaded;
    EXPECT_THROW(ArchiveLoad(six, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
}

TEST(ObStyleTest, InkBoundsCoverThePixelsDarkerThanNearWhite)
{
    ObStyle style;
    VorelGDI::CBitmapRC context(6, 5);
    QImage& image = context.GetBitmap()->GetImage();
    image.fill(QColor(255, 255, 255));
    EXPECT_TRUE(style.GetInkBounds(context).IsRectEmpty());
    // With no ink the bounds are inverted: left and top are the width and height, 6 and 5, and
    // right and bottom are 0. Test for an empty rectangle before using the numbers.
    EXPECT_EQ(style.GetInkBounds(context), CRect(6, 5, 0, 0));

    image.setPixelColor(1, 3, QColor(244, 244, 244)); // ink
    image.setPixelColor(4, 1, QColor(244, 245, 245)); // mean 244.67 rounds to 245: not ink
    // Right and bottom name the last ink pixel itself, not one past it, so a single pixel gives
    // equal edges and a width of 0.
    EXPECT_EQ(style.GetInkBounds(context), CRect(1, 3, 1, 3));
    // The mean is now (0 + 245 + 245) / 3, about 163, which counts as ink. The bounds grow to hold
    // both (4, 1) and (1, 3).
    image.setPixelColor(4, 1, QColor(0, 245, 245));
    EXPECT_EQ(style.GetInkBounds(context), CRect(1, 1, 4, 3));
}

TEST(ObStyleTest, ResetDeletesTheAttributesItDrops)
{
    int deleted = 0;
    ObStyle style;
    style.AddAttribute(new CountedAtt(1, &deleted));
    // This is the style's own Reset, not the pointer's: the object lives on with an empty
    // attribute list.
    style.Reset();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(style.GetAttributeCount(), 0);
}

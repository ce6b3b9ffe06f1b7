// Picture fields: the record's picture replacing the inner picture, its
// fitting into the field's box, the placeholder, copies and stored forms.

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <vector>

#include "../GoldenImage.h"
#include "../StoreDocument.h"
#include "model/DrawObjectTestKinds.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/pictures/MetaFileObject.h"
#include "model/pictures/PictureFieldObject.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/shapes/WarpCache.h"
#include "model/visitors/WarpObjectInvalidationVisitor.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "support/MetafileWriter.h"
#include "support/RoundTrip.h"
#include "support/RenderedOnWhite.h"

namespace {

// At 96 dpi this makes 96 * 750 = 72000 units to the inch, so a box from 4 * kPx to 64 * kPx
// covers pixels 4 to 63 of a drawing.
constexpr LONG kPx = 750;

// Answers every record with the picture it is given.
class RecordFilters : public IFilterManager
{
public:
    // Both import routes hand out m_answer whatever they are given, so a test decides a record's
    // outcome by setting that member before it calls ApplyMergeRecord. A null answer means a
    // record without a picture.
    Kernel::CPtr<VorelGDI::DocResource> ImportResource(const CString&, ResourceManager*, bool) override
    {
        return m_answer;
    }
    Kernel::CPtr<VorelGDI::DocResource> ImportResourceFromMemory(const QByteArray&, ResourceManager*) override
    {
        return m_answer;
    }
    Kernel::CPtr<VorelGDI::DocResource> m_answer;
};

// One open record whose field holds picture bytes.
class RecordSource : public Story::CMailMergeProvider
{
public:
    RecordSource() : CMailMergeProvider(u"/data/merge/list.csv") {}
    bool IsOpen() const override { return true; }
    CString GetFieldValue(const CString&) override { return CString(); }
    // The field offers its content as bytes alone: the text value is empty and the type is binary.
    // The bytes need not decode as a picture, because RecordFilters never looks at them.
    DWORD GetFieldType(const CString&) override { return FieldTypeBinary; }
    QByteArray GetFieldData(const CString&) override { return QByteArray("picture bytes"); }
};

class MergeDocument : public StoreDocument
{
public:
    void UpdateAllViews(CView*, LONG hint, CObject* object) override { m_updates.push_back({hint, object}); }
    Story::CMailMergeProvider* GetMergeSource() override { return m_pSource; }

    Story::CMailMergeProvider* m_pSource = nullptr;
    std::vector<std::pair<LONG, CObject*>> m_updates;
};

Kernel::CPtr<VorelGDI::DocResource> Wmf()
{
    Kernel::CPtr<VorelGDI::MetafileResource> resource(new VorelGDI::MetafileResource);
    const QByteArray bytes = MetafileWriter::SampleWmf();
    EXPECT_TRUE(resource->Create(bytes.constData(), bytes.size(), nullptr));
    resource->SetFileName(CString(u"record.wmf"));
    return resource;
}

class PictureFieldTest : public ::testing::Test
{
protected:
    // The filter manager is global, so it points into this fixture until TearDown sets it back to
    // null; otherwise the next test would find a destroyed object. The field is made with plain
    // new and handed to the spread at the end, and nothing here deletes it.
    void SetUp() override
    {
        ModelServices::SetFilterManager(&filters);
        document.m_pSource = &source;
        field = new PictureFieldObject;
        field->SetIsMergeField(true);
        field->SetIsFrameObject(true);
        field->SetMergeField(u"Name");
        field->FitToRect(CRect(4 * kPx, 4 * kPx, 64 * kPx, 64 * kPx), false);
        spread.AppendChild(field);
    }
    void TearDown() override { ModelServices::SetFilterManager(nullptr); }

    QImage Draw()
    {
        // The field's 60 pixels with a margin of 4 on each side give 68. The conversion to ARGB32
        // gives pixels that compare directly with qRgb.
        return RenderedOnWhite(*field, 68, 68, field->GetLocalTransform()).convertToFormat(QImage::Format_ARGB32);
    }

    RecordFilters filters;
    RecordSource source;
    MergeDocument document;
    // Declared after the document it points to: members are destroyed in reverse order, so the
    // spread goes while the document still exists.
    DrawObjectKinds::TestSpread spread{&document};
    PictureFieldObject* field = nullptr;
};

// A picture holding a warp cache, which counts how often it is dropped.
class CachedPicture : public PictureObject, public WarpCache
{
    // Serial, so that the class can be made from its name; the warp test puts that name into the
    // property form.
    DECLARE_SERIAL(CachedPicture)

public:
    DrawObject* GetCacheOwner() override { return this; }
    DrawObject* GetInvalidationTarget() override
    {
        ++m_nDropped;
        return this;
    }
    int m_nDropped = 0;
};
IMPLEMENT_SERIAL(CachedPicture, PictureObject, VERSIONABLE_SCHEMA | 10)

int Count(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

} // namespace

TEST(PictureFieldFit, FlagsAndAlignmentsPlaceTheContent)
{
    // The box is 100 x 100, so the ratios are 100 / 400 = 0.25 across and 100 / 200 = 0.5 down.
    // Fitting inside takes the smaller, 100 x 50, and filling the larger, 200 x 100.
    const CSize natural(400, 200);
    const CRect rect(10, 20, 110, 120);
    struct Row
    {
        bool stretch, fitMin, fitMax;
        int alignment;
        CRect expected;
    };
    // Alignments 0 to 8 run row by row: the remainder by 3 gives left, centre or right, the
    // quotient top, middle or bottom. Alignment 7 is centre and bottom, so the 50 high content
    // starts at 120 - 50 = 70. Alignment 5 is right and middle, so the 200 wide content starts at
    // 110 - 200 = -90.
    const Row rows[] = {
        // Inside: 100 wide, 50 high; filling: 200 wide, 100 high.
        {false, true, false, 4, CRect(10, 45, 110, 95)},
        {false, false, true, 4, CRect(-40, 20, 160, 120)},
        {false, true, false, 0, CRect(10, 20, 110, 70)},
        {false, true, false, 2, CRect(10, 20, 110, 70)},
        {false, true, false, 7, CRect(10, 70, 110, 120)},
        {false, false, true, 3, CRect(10, 20, 210, 120)},
        {false, false, true, 5, CRect(-90, 20, 110, 120)},
        {false, false, true, 8, CRect(-90, 20, 110, 120)},
        // Both: the filling one decides; with stretch too.
        {true, true, true, 4, CRect(-40, 20, 160, 120)},
        {true, false, false, 4, rect},
        // At its own size; an unknown alignment puts it at the origin.
        {false, false, false, 0, CRect(10, 20, 410, 220)},
        {false, false, false, 4, CRect(-140, -30, 260, 170)},
        {false, true, false, 9, CRect(0, 0, 100, 50)},
        {false, true, false, -1, CRect(0, 0, 100, 50)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(
            PictureFieldObject::FitContent(natural, rect, row.stretch, row.fitMin, row.fitMax, row.alignment),
            row.expected)
            << row.stretch << row.fitMin << row.fitMax << " " << row.alignment;
    // A tall frame: the inside fit takes the width, the filling one the
    // height.
    EXPECT_EQ(PictureFieldObject::FitContent(CSize(400, 200), CRect(0, 0, 100, 300), false, true, false, 0),
              CRect(0, 0, 100, 50));
    EXPECT_EQ(PictureFieldObject::FitContent(CSize(400, 200), CRect(0, 0, 100, 300), false, false, true, 0),
              CRect(0, 0, 600, 300));
}

TEST_F(PictureFieldTest, WithoutARecordItDrawsThePlaceholderAndItsLabel)
{
    document.m_pSource = nullptr;
    EXPECT_EQ(field->ApplyMergeRecord(true), field);
    EXPECT_TRUE(document.m_updates.empty());
    ExpectMatchesGolden(Draw(), "picture-field-empty.png");
}

TEST_F(PictureFieldTest, ARecordPictureIsDrawnFittedAndClippedToTheField)
{
    filters.m_answer = Wmf();
    EXPECT_EQ(field->ApplyMergeRecord(true), field);
    ASSERT_NE(field->GetInnerPicture()->GetResource(), nullptr);
    // The kind of the resource picks the class of the inner picture: a metafile brings in a
    // MetaFileObject where the bare frame was.
    EXPECT_EQ(field->GetInnerPicture()->GetRuntimeClass(), RUNTIME_CLASS(MetaFileObject));
    ASSERT_EQ(document.m_updates.size(), 1u);
    EXPECT_EQ(document.m_updates[0].first, 8);
    EXPECT_EQ(document.m_updates[0].second, field);
    EXPECT_EQ(field->GetParent(), &spread);

    field->SetFrameAlignment(4);
    field->SetScaleToFitMin(true);
    const QImage inside = Draw();
    ExpectMatchesGolden(inside, "picture-field-min-centre.png");
    field->SetScaleToFitMax(true);
    const QImage filling = Draw();
    ExpectMatchesGolden(filling, "picture-field-max-centre.png");
    // Inside, the picture leaves white bands above and below; filling, it
    // covers the box, and nothing is drawn outside the field.
    EXPECT_LT(Count(filling, qRgb(255, 255, 255)), Count(inside, qRgb(255, 255, 255)));
    // The box covers rows 4 to 63, so rows 1 and 66 are margin, with two rows between them and the
    // box for soft edges.
    for (int x = 0; x < 68; ++x) {
        EXPECT_EQ(filling.pixel(x, 1), qRgb(255, 255, 255)) << x;
        EXPECT_EQ(filling.pixel(x, 66), qRgb(255, 255, 255)) << x;
    }
}

TEST_F(PictureFieldTest, ARecordWithoutAPictureShowsThePlaceholderAndAnUntakenOneKeepsThePicture)
{
    filters.m_answer = Wmf();
    field->ApplyMergeRecord(false);
    field->GetInnerPicture()->SetObjectID(u"inner-7");
    const PictureObject* merged = field->GetInnerPicture();

    // No kind of ours shows an animated GIF: the picture stays.
    filters.m_answer = Kernel::CPtr<VorelGDI::DocResource>(new AnimatedGIFResource);
    field->ApplyMergeRecord(false);
    EXPECT_EQ(field->GetInnerPicture(), merged);

    // A record without a picture gives the empty frame, which keeps the id.
    filters.m_answer = nullptr;
    EXPECT_EQ(field->ApplyMergeRecord(false), field);
    // The resource is gone while the id set above survives. The golden image below is the one used
    // for a field without any record, so no trace of the old picture may remain in the drawing.
    EXPECT_EQ(field->GetInnerPicture()->GetResource(), nullptr);
    EXPECT_EQ(field->GetInnerPicture()->GetObjectID(), CString(u"inner-7"));
    ExpectMatchesGolden(Draw(), "picture-field-empty.png");

    // A field that is no merge field takes no record.
    filters.m_answer = Wmf();
    field->SetIsMergeField(false);
    field->ApplyMergeRecord(false);
    EXPECT_EQ(field->GetInnerPicture()->GetResource(), nullptr);
}

TEST_F(PictureFieldTest, CopiesAreFieldsWhoseInnerPictureWaitsForTheNextRecord)
{
    filters.m_answer = Wmf();
    field->ApplyMergeRecord(false);
    field->GetInnerPicture()->SetLabel(u"kept");
    // Clone and the copy constructor must agree. Elements of a braced list are const and a
    // unique_ptr cannot be copied, so the loop takes them by reference, and both copies live until
    // the loop ends.
    for (const std::unique_ptr<DrawObject>& copy :
         {std::unique_ptr<DrawObject>(field->Clone()),
          std::unique_ptr<DrawObject>(new PictureFieldObject(*field))}) {
        auto* copied = dynamic_cast<PictureFieldObject*>(copy.get());
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->GetInnerPicture()->GetResource(), nullptr);
        EXPECT_EQ(copied->GetInnerPicture()->GetRuntimeClass(), RUNTIME_CLASS(PictureObject));
        EXPECT_EQ(copied->GetInnerPicture()->GetLabel(), CString(u"kept"));
        EXPECT_EQ(copied->GetMergeField(), CString(u"Name"));
    }
}

TEST_F(PictureFieldTest, TheArchiveKeepsTheInnerPicturePartAndThePropertiesTheWholePicture)
{
    filters.m_answer = Wmf();
    field->ApplyMergeRecord(false);
    field->GetInnerPicture()->SetLabel(u"inner");

    auto archived = ArchiveObjectRoundTrip<PictureFieldObject>(*field);
    ASSERT_TRUE(archived);
    EXPECT_EQ(archived->GetMergeField(), CString(u"Name"));
    EXPECT_EQ(archived->GetInnerPicture()->GetLabel(), CString(u"inner"));
    // The archive carries only the inner picture's common part, so after loading there is a label
    // but no resource until a record is applied.
    EXPECT_EQ(archived->GetInnerPicture()->GetResource(), nullptr);

    auto properties = PropertyRoundTrip<PictureFieldObject>(*field, false);
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->GetInnerPicture()->GetLabel(), CString(u"inner"));
    EXPECT_EQ(properties->GetInnerPicture()->GetRuntimeClass(), RUNTIME_CLASS(MetaFileObject));
    EXPECT_NE(properties->GetInnerPicture()->GetResource(), nullptr);

    // Schemas 0 to 2: the inner picture's part from schema 1.
    for (int schema = 0; schema <= 2; ++schema) {
        // Builds an older stream by hand: the schema number, the field's own picture part, then
        // what that schema adds. The order must match the reader's, since the parts are read back
        // in sequence.
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            int stored = schema;
            VCFF::SerializeSchema(ar, stored);
            // The qualified call bypasses the override, which would write today's whole format.
            field->PictureObject::Serialize(ar);
            if (schema >= 2)
                ar.MapObject(field->GetInnerPicture());
            if (schema >= 1)
                field->GetInnerPicture()->PictureObject::Serialize(ar);
        });
        PictureFieldObject read;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0) << schema;
        // At schema 0 the inner picture has no part, so the label is missing although the load
        // succeeds; schemas 1 and 2 restore it.
        EXPECT_EQ(read.GetInnerPicture()->GetLabel() == CString(u"inner"), schema >= 1) << schema;
    }

    // Cut anywhere, the archive is refused and the field keeps its picture.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(field); });
    // Tries each proper prefix, from no bytes to all but the last; the full length is left out, as
    // it would load.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_NE(ArchiveCause([&] { ArchiveReadObject<DrawObject>(bytes.left(length)); }),
                  CArchiveException::none)
            << length;
}

TEST(PictureFieldWarp, AWarpChangeReachesThePictureTheFieldHolds)
{
    CRuntimeClass::Register(RUNTIME_CLASS(CachedPicture));
    // A field whose inner picture is the caching kind, through the
    // property form (the only way a picture of another kind gets in).
    PictureFieldObject source;
    VCClassPropertySession write(nullptr, false, false);
    write.GetRoot()->PutObject(source.GetRuntimeClassName(), &source);
    QByteArray xml = VCPropertyXml::Write(*write.GetRoot());
    const QByteArray plain = R"(key="PictureObject" class="PictureObject")";
    // Guards the replacement: without a match, replace would change nothing and the field would be
    // read back with a bare picture.
    ASSERT_TRUE(xml.contains(plain));
    xml.replace(plain, R"(key="PictureObject" class="CachedPicture")");
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(xml, *read.GetRoot());
    IPropHandler* handler = nullptr;
    ASSERT_TRUE(read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(PictureFieldObject)));
    std::unique_ptr<PictureFieldObject> field(dynamic_cast<PictureFieldObject*>(handler));
    ASSERT_TRUE(field);
    auto* inner = dynamic_cast<CachedPicture*>(field->GetInnerPicture());
    ASSERT_NE(inner, nullptr);

    WarpObjectInvalidationVisitor visitor;
    // The visitor gets only the field, so the inner picture's count can rise only if the visit is
    // passed on. One, and not more, shows that the cache is dropped once per visit.
    EXPECT_EQ(visitor.VisitDrawObject(field.get()), 0);
    EXPECT_EQ(inner->m_nDropped, 1);
}

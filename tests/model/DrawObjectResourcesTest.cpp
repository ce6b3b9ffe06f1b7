// The resource kinds an object accepts and the pictures of merge fields.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <vector>

#include "model/DrawObject.h"
#include "model/DrawObjectTestKinds.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/FileResource.h"
#include "model/resources/JavaClassResource.h"
#include "model/resources/PdfResource.h"
#include "model/resources/SoundResource.h"
#include "model/resources/VideoResource.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "support/TempDir.h"

using namespace DrawObjectKinds;

namespace {

class AnimatedGIFObject : public BitmapObject
{
    // Without this and its matching IMPLEMENT_DYNAMIC the object would report BitmapObject's
    // runtime class, and RUNTIME_CLASS could not name this kind.
    DECLARE_DYNAMIC(AnimatedGIFObject)
};
// The second argument links the runtime class to its base, so a check for BitmapObject also holds
// for this kind.
IMPLEMENT_DYNAMIC(AnimatedGIFObject, BitmapObject)

class EPSObject : public PictureObject
{
    DECLARE_DYNAMIC(EPSObject)
};
IMPLEMENT_DYNAMIC(EPSObject, PictureObject)

class MetaFileObject : public PictureObject
{
    DECLARE_DYNAMIC(MetaFileObject)
};
IMPLEMENT_DYNAMIC(MetaFileObject, PictureObject)

class SMetaFileObject : public PictureObject
{
    DECLARE_DYNAMIC(SMetaFileObject)
};
IMPLEMENT_DYNAMIC(SMetaFileObject, PictureObject)

} // namespace

// ---------------------------------------------------------------------------
// Resources

TEST(DrawObjectTest, CanAcceptResourceTakesThePictureKindsPairs)
{
    // Registering a pair again, or half a pair, changes nothing.
    DrawObject::RegisterResourceKind(RUNTIME_CLASS(AnimatedGIFObject), RUNTIME_CLASS(AnimatedGIFResource));
    DrawObject::RegisterResourceKind(nullptr, RUNTIME_CLASS(AnimatedGIFResource));

    // The table below keeps raw pointers to these resources, so the holders must live until the
    // loops end.
    Kernel::CPtr<VorelGDI::DocResource> bitmap(new VorelGDI::BitmapResource);
    Kernel::CPtr<VorelGDI::DocResource> voz(new VorelGDI::VOZBitmapResource);
    Kernel::CPtr<VorelGDI::DocResource> wmf(new VorelGDI::MetafileResource);
    Kernel::CPtr<VorelGDI::DocResource> emf(new VorelGDI::EnhMetafileResource);
    Kernel::CPtr<VorelGDI::DocResource> own(new VorelGDI::SMetaFileResource);
    Kernel::CPtr<VorelGDI::DocResource> eps(new VorelGDI::EPSResource);
    Kernel::CPtr<VorelGDI::DocResource> gif(new AnimatedGIFResource);
    Kernel::CPtr<VorelGDI::DocResource> pdf(new PdfResource);
    Kernel::CPtr<VorelGDI::DocResource> file(new FileResource);
    Kernel::CPtr<VorelGDI::DocResource> sound(new SoundResource);
    Kernel::CPtr<VorelGDI::DocResource> video(new VideoResource);
    Kernel::CPtr<VorelGDI::DocResource> applet(new JavaClassResource);
    Kernel::CPtr<VorelGDI::DocResource> plainResource(new VorelGDI::DocResource);

    DrawObject plain;
    PictureObject picture;
    BitmapObject bitmapObject;
    MetaFileObject metafileObject;
    SMetaFileObject ownObject;
    EPSObject epsObject;
    AnimatedGIFObject gifObject;
    // Objects are told apart by address: two of the same kind would still count as different
    // takers.
    const std::vector<const DrawObject*> objects = {&plain,     &picture,   &bitmapObject, &metafileObject,
                                                    &ownObject, &epsObject, &gifObject};
    struct Row
    {
        const VorelGDI::DocResource* resource;
        // The objects above that take it; the GIF object is a bitmap object
        // here, so it takes bitmaps too.
        std::vector<const DrawObject*> takers;
    };
    // Each of the 14 resources is offered to all 7 objects, 98 checks in all, of which 9 expect
    // true. An object missing from a row must refuse, so the GIF row also shows that a plain
    // bitmap object does not take a GIF.
    const Row rows[] = {
        {bitmap.get(), {&bitmapObject, &gifObject}},
        {voz.get(), {&bitmapObject, &gifObject}},
        {wmf.get(), {&metafileObject}},
        {emf.get(), {&metafileObject}},
        {own.get(), {&ownObject}},
        {eps.get(), {&epsObject}},
        {gif.get(), {&gifObject}},
        {pdf.get(), {}},
        {file.get(), {}},
        {sound.get(), {}},
        {video.get(), {}},
        {applet.get(), {}},
        {plainResource.get(), {}},
        {nullptr, {}},
    };
    for (const Row& row : rows) {
        for (const DrawObject* object : objects) {
            const bool taker = std::find(row.takers.begin(), row.takers.end(), object) != row.takers.end();
            // The last row has no resource, so the failure text has to test for null before asking
            // for a class name.
            EXPECT_EQ(object->CanAcceptResource(row.resource), taker)
                << object->GetRuntimeClass()->m_lpszClassName << " "
                << (row.resource ? row.resource->GetRuntimeClass()->m_lpszClassName : "null");
        }
    }
    // The plain object is in no row's takers, so taking a bitmap must report failure as well.
    EXPECT_FALSE(plain.TakeResource(bitmap.get()));
}

TEST(DrawObjectTest, ReplaceResourceRefusesGifsInFrames)
{
    Kernel::CPtr<VorelGDI::DocResource> gif(new AnimatedGIFResource);
    Kernel::CPtr<VorelGDI::DocResource> sound(new SoundResource);
    DrawObject frame;
    // The frame flag is what this case is about; the plain object below leaves it unset, so its
    // null result rests on the sound alone.
    frame.SetIsFrameObject(true);
    EXPECT_EQ(frame.ReplaceResource(gif.get()), nullptr);
    // No picture kind shows a sound: nothing replaces the object.
    DrawObject plain;
    EXPECT_EQ(plain.ReplaceResource(sound.get()), nullptr);
    EXPECT_EQ(DrawObject::CreatePictureObjectForResource(sound.get()), nullptr);
    EXPECT_EQ(DrawObject::CreatePictureObjectForResource(nullptr), nullptr);
}

// ---------------------------------------------------------------------------
// Merge pictures

namespace {

// Records what each import was asked for and returns a fixed answer. Which list grows shows the
// route the merge field took: m_paths for a file name, m_data for bytes held in the field.
class TestFilters : public IFilterManager
{
public:
    Kernel::CPtr<VorelGDI::DocResource> ImportResource(const CString& path, ResourceManager*,
                                                       bool embed) override
    {
        // The path and the embed flag are added together, one of each per call, so equal indexes
        // belong to the same import until a test clears one list.
        m_paths.push_back(path.ToQString());
        m_embed.push_back(embed);
        return m_answer;
    }
    Kernel::CPtr<VorelGDI::DocResource> ImportResourceFromMemory(const QByteArray& data,
                                                                 ResourceManager*) override
    {
        m_data.push_back(data);
        return m_answer;
    }

    // One resource serves every import and is not null, so a test can compare pointers and read a
    // null result as no import.
    Kernel::CPtr<VorelGDI::DocResource> m_answer{new VorelGDI::BitmapResource};
    std::vector<QString> m_paths;
    std::vector<bool> m_embed;
    std::vector<QByteArray> m_data;
};

// The field name is ignored: whichever field is asked for, the answer is the one value, type and
// data the test has set.
class TestSource : public Story::CMailMergeProvider
{
public:
    TestSource() : CMailMergeProvider(u"/data/merge/list.csv") {}
    bool IsOpen() const override { return m_open; }
    CString GetFieldValue(const CString&) override { return m_value; }
    DWORD GetFieldType(const CString&) override { return m_type; }
    QByteArray GetFieldData(const CString&) override { return m_data; }

    bool m_open = true;
    CString m_value;
    // Text is the starting type, so the field's value is read as a file name unless a test sets
    // the binary type.
    DWORD m_type = FieldTypeText;
    QByteArray m_data;
};

class MergePictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModelServices::SetFilterManager(&filters);
        ModelServices::SetAppAttributes(&attributes);
        object.SetIsMergeField(true);
        object.SetMergeField(u"Photo");
    }
    void TearDown() override
    {
        // The services were given addresses of fixture members. They are cleared here, before
        // those members are destroyed, so that no later test reaches a dead object.
        ModelServices::SetFilterManager(nullptr);
        ModelServices::SetAppAttributes(nullptr);
    }

    // A real picture, or any bytes, at the path under the folder.
    QString Write(const QString& relative, bool picture = true)
    {
        const QString path = dir.File(relative);
        // Neither QImage::save nor QFile::open creates missing folders, so the parent has to exist
        // first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (picture) {
            QImage image(3, 2, QImage::Format_RGB32);
            image.fill(Qt::green);
            EXPECT_TRUE(image.save(path, "PNG"));
        } else {
            QFile file(path);
            // A function that returns a value cannot use ASSERT_TRUE, whose failure path is a bare
            // return.
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a picture at all\n");
        }
        return path;
    }

    TempDir dir;
    // The graphics library's filters tell pictures by their content.
    VorelGDI::FilterManager pictures;
    TestFilters filters;
    VCAttributesMgr attributes;
    TestSource source;
    DrawObject object;
};

} // namespace

TEST_F(MergePictureTest, FileNamesNameExistingPicturesInTheDataSourceFolder)
{
    // No list.csv is written; its name serves to place the data source in the merge folder,
    // against which relative names are resolved.
    source.SetFilename(CString(dir.File(u"merge/list.csv"_qs)));
    // This one lies outside the merge folder, yet is expected to import, because its full path is
    // given.
    const QString absolute = Write(u"pictures/a.png"_qs);
    const QString beside = Write(u"merge/b.png"_qs);
    const QString lower = Write(u"merge/c.png"_qs);
    // A real picture one level above the merge folder, so a refusal comes from where it lies and
    // not from its content.
    Write(u"secret.png"_qs);
    Write(u"merge/notes.png"_qs, false);
    struct Case
    {
        QString value;
        QString expected; // empty: nothing imported
    };
    // Relative names are judged after the dots are resolved: "sub/../c.png" becomes c.png inside
    // the folder although sub does not exist, and the filters get the path without sub.
    // "sub/../../secret.png" climbs out and is refused, as are a missing file, a file that is no
    // picture, the folder itself and an empty value.
    const Case cases[] = {
        {absolute, absolute},
        {u"b.png"_qs, beside},
        {u"sub/../c.png"_qs, lower},
        {u"../secret.png"_qs, {}},
        {u"sub/../../secret.png"_qs, {}},
        {u"missing.png"_qs, {}},
        {u"notes.png"_qs, {}},
        {u"."_qs, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the size counts this import alone.
        filters.m_paths.clear();
        source.m_value = CString(c.value);
        Kernel::CPtr<VorelGDI::DocResource> got = object.ImportMergeFieldPicture(nullptr, &source);
        if (!c.expected.isEmpty()) {
            // ASSERT stops here on a wrong count, since the next line reads the first entry.
            ASSERT_EQ(filters.m_paths.size(), 1u) << c.value.toStdString();
            EXPECT_EQ(filters.m_paths[0], c.expected);
            EXPECT_EQ(got, filters.m_answer);
        } else {
            EXPECT_TRUE(filters.m_paths.empty()) << c.value.toStdString();
            EXPECT_EQ(got, nullptr);
        }
    }
}

TEST_F(MergePictureTest, TheEmbedSettingDecides)
{
    source.m_value = CString(Write(u"p/a.png"_qs));
    object.ImportMergeFieldPicture(nullptr, &source);
    attributes.Set(u"Picture Import Embed", true);
    object.ImportMergeFieldPicture(nullptr, &source);
    // The first import ran with the attribute unset and gave false, the second gave true, so the
    // setting is read at each import and defaults to not embedding.
    EXPECT_EQ(filters.m_embed, (std::vector<bool>{false, true}));
}

TEST_F(MergePictureTest, EmbeddedDataLosesItsHeader)
{
    // The length is the 0x89 byte plus the nine characters of "PNG-bytes".
    const QByteArray picture("\x89PNG-bytes", 10);
    // The length must be given because the fourth byte is zero, where a measured string would end.
    // With the picture added the data has 16 bytes, and the filters must receive just the last 10.
    QByteArray withHeader("\x15\x1c\x06\x00xx", 6);
    withHeader += picture;
    // Differs from the good header in its third byte and has no picture after it.
    QByteArray badHeader("\x15\x1c\xff\x00xx", 6);

    struct Case
    {
        QByteArray data;
        DWORD type;
        bool imported;
        QByteArray expected;
    };
    // The second case adds the by-reference flag to the binary type, so the type has to be read as
    // flags and not compared as a whole.
    const Case cases[] = {
        {picture, Story::CMailMergeProvider::FieldTypeBinary, true, picture},
        {withHeader,
         Story::CMailMergeProvider::FieldTypeBinary | Story::CMailMergeProvider::FieldTypeByReference, true,
         picture},
        {badHeader, Story::CMailMergeProvider::FieldTypeBinary, false, {}},
        {QByteArray(), Story::CMailMergeProvider::FieldTypeBinary, false, {}},
    };
    for (const Case& c : cases) {
        filters.m_data.clear();
        source.m_type = c.type;
        source.m_data = c.data;
        Kernel::CPtr<VorelGDI::DocResource> got = object.ImportMergeFieldPicture(nullptr, &source);
        // The message is the index of the case, worked out from its address in the array.
        ASSERT_EQ(filters.m_data.size(), c.imported ? 1u : 0u) << (&c - cases);
        if (c.imported) {
            EXPECT_EQ(filters.m_data[0], c.expected);
        }
        EXPECT_EQ(got != nullptr, c.imported);
    }
    // The path list is not cleared in this test, so this covers all four cases: binary data is
    // never taken for a file name, even when it is refused.
    EXPECT_TRUE(filters.m_paths.empty());
}

TEST_F(MergePictureTest, NothingWithoutAnOpenSourceOrFilters)
{
    // A real picture named by its full path, so the null results below cannot come from the file.
    source.m_value = CString(Write(u"p/a.png"_qs));
    source.m_open = false;
    EXPECT_EQ(object.ImportMergeFieldPicture(nullptr, &source), nullptr);
    EXPECT_EQ(object.ImportMergeFieldPicture(nullptr, nullptr), nullptr);
    // With the source open again, the absent filter manager is the one thing left to stop the
    // import.
    source.m_open = true;
    ModelServices::SetFilterManager(nullptr);
    EXPECT_EQ(object.ImportMergeFieldPicture(nullptr, &source), nullptr);
    EXPECT_TRUE(filters.m_paths.empty());
}

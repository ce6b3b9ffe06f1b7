// The resource kinds an object accepts and the pictures of merge fields.

#include <gtest/gtest.h>

#include <vector>

#include "model/DrawObject.h"
#include "model/DrawObjectTestKinds.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/BitmapResource.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/EPSResource.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

using namespace DrawObjectKinds;

namespace {

class AnimatedGIFObject : public BitmapObject
{
    DECLARE_DYNAMIC(AnimatedGIFObject)
};
IMPLEMENT_DYNAMIC(AnimatedGIFObject, BitmapObject)

class EPSObject : public PictureObject
{
    DECLARE_DYNAMIC(EPSObject)
};
IMPLEMENT_DYNAMIC(EPSObject, PictureObject)

// A resource kind of the web objects, not a bitmap resource.
class AnimatedGIFResource : public VorelGDI::DocResource
{
    DECLARE_DYNAMIC(AnimatedGIFResource)
};
IMPLEMENT_DYNAMIC(AnimatedGIFResource, VorelGDI::DocResource)

} // namespace

// ---------------------------------------------------------------------------
// Resources

TEST(DrawObjectTest, CanAcceptResourceFollowsTheRegisteredKinds)
{
    DrawObject::RegisterResourceKind(RUNTIME_CLASS(BitmapObject), RUNTIME_CLASS(VorelGDI::BitmapResource));
    DrawObject::RegisterResourceKind(RUNTIME_CLASS(EPSObject), RUNTIME_CLASS(VorelGDI::EPSResource));
    DrawObject::RegisterResourceKind(RUNTIME_CLASS(AnimatedGIFObject), RUNTIME_CLASS(AnimatedGIFResource));
    DrawObject::RegisterResourceKind(RUNTIME_CLASS(AnimatedGIFObject), RUNTIME_CLASS(AnimatedGIFResource));
    DrawObject::RegisterResourceKind(nullptr, RUNTIME_CLASS(AnimatedGIFResource));

    Kernel::CPtr<VorelGDI::DocResource> bitmap(new VorelGDI::BitmapResource);
    Kernel::CPtr<VorelGDI::DocResource> eps(new VorelGDI::EPSResource);
    Kernel::CPtr<VorelGDI::DocResource> gif(new AnimatedGIFResource);

    DrawObject plain;
    PictureObject picture;
    BitmapObject bitmapObject;
    EPSObject epsObject;
    AnimatedGIFObject gifObject;
    struct Case
    {
        const DrawObject* object;
        const VorelGDI::DocResource* resource;
        bool accepted;
    };
    const Case cases[] = {
        {&plain, bitmap.get(), false},     {&plain, gif.get(), false},
        {&picture, bitmap.get(), false},   {&bitmapObject, bitmap.get(), true},
        {&bitmapObject, eps.get(), false}, {&bitmapObject, gif.get(), false},
        {&epsObject, eps.get(), true},     {&epsObject, gif.get(), false},
        {&gifObject, gif.get(), true},     {&gifObject, bitmap.get(), true},
        {&gifObject, nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.object->CanAcceptResource(c.resource), c.accepted)
            << c.object->GetRuntimeClass()->m_lpszClassName << " "
            << (c.resource ? c.resource->GetRuntimeClass()->m_lpszClassName : "null");
    }
    EXPECT_FALSE(plain.TakeResource(bitmap.get()));
}

// ---------------------------------------------------------------------------
// Merge pictures

namespace {

class TestFilters : public IFilterManager
{
public:
    Kernel::CPtr<VorelGDI::DocResource> ImportResource(const CString& path, ResourceManager*,
                                                       bool embed) override
    {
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

    Kernel::CPtr<VorelGDI::DocResource> m_answer{new VorelGDI::BitmapResource};
    std::vector<QString> m_paths;
    std::vector<bool> m_embed;
    std::vector<QByteArray> m_data;
};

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
        ModelServices::SetFilterManager(nullptr);
        ModelServices::SetAppAttributes(nullptr);
    }

    TestFilters filters;
    VCAttributesMgr attributes;
    TestSource source;
    DrawObject object;
};

} // namespace

TEST_F(MergePictureTest, FileNamesAreTakenInTheDataSourceFolder)
{
    struct Case
    {
        const char16_t* value;
        const char* expected; // null: nothing imported
    };
    const Case cases[] = {
        {u"/pictures/a.png", "/pictures/a.png"}, {u"b.png", "/data/merge/b.png"},
        {u"sub/../c.png", "/data/merge/c.png"},  {u"../secret.png", nullptr},
        {u"sub/../../secret.png", nullptr},      {u"", nullptr},
    };
    for (const Case& c : cases) {
        filters.m_paths.clear();
        source.m_value = c.value;
        Kernel::CPtr<VorelGDI::DocResource> got = object.ImportMergeFieldPicture(nullptr, &source);
        if (c.expected) {
            ASSERT_EQ(filters.m_paths.size(), 1u) << c.expected;
            EXPECT_EQ(filters.m_paths[0], QString::fromUtf8(c.expected));
            EXPECT_EQ(got, filters.m_answer);
        } else {
            EXPECT_TRUE(filters.m_paths.empty()) << filters.m_paths[0].toStdString();
            EXPECT_EQ(got, nullptr);
        }
    }
}

TEST_F(MergePictureTest, TheEmbedSettingDecides)
{
    source.m_value = u"/p/a.png";
    object.ImportMergeFieldPicture(nullptr, &source);
    attributes.Set(u"Picture Import Embed", true);
    object.ImportMergeFieldPicture(nullptr, &source);
    EXPECT_EQ(filters.m_embed, (std::vector<bool>{false, true}));
}

TEST_F(MergePictureTest, EmbeddedDataLosesItsHeader)
{
    const QByteArray picture("\x89PNG-bytes", 10);
    QByteArray withHeader("\x15\x1c\x06\x00xx", 6);
    withHeader += picture;
    QByteArray badHeader("\x15\x1c\xff\x00xx", 6);

    struct Case
    {
        QByteArray data;
        DWORD type;
        bool imported;
        QByteArray expected;
    };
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
        ASSERT_EQ(filters.m_data.size(), c.imported ? 1u : 0u) << (&c - cases);
        if (c.imported) {
            EXPECT_EQ(filters.m_data[0], c.expected);
        }
        EXPECT_EQ(got != nullptr, c.imported);
    }
    EXPECT_TRUE(filters.m_paths.empty());
}

TEST_F(MergePictureTest, NothingWithoutAnOpenSourceOrFilters)
{
    source.m_value = u"/p/a.png";
    source.m_open = false;
    EXPECT_EQ(object.ImportMergeFieldPicture(nullptr, &source), nullptr);
    EXPECT_EQ(object.ImportMergeFieldPicture(nullptr, nullptr), nullptr);
    source.m_open = true;
    ModelServices::SetFilterManager(nullptr);
    EXPECT_EQ(object.ImportMergeFieldPicture(nullptr, &source), nullptr);
    EXPECT_TRUE(filters.m_paths.empty());
}

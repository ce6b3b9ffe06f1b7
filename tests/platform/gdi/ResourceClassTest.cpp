/*
 * Checks the runtime class data of the picture resource classes. A table pairs one fresh object of
 * each class with the classes it has to count as, and IsKindOf is asked for every pair. The rest
 * looks a class up by name and builds an object from what it finds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/kernel/CPtr.h"

using namespace VorelGDI;

TEST(ResourceClasses, KindOfChains)
{
    // The order here gives the columns of kindOf their meaning: the EnhMetafileResource row is
    // true at 0, 3 and 4, so it counts as DocResource, MetafileResource and itself. A new class
    // needs a column in every row and a higher loop bound.
    const CRuntimeClass* bases[] = {RUNTIME_CLASS(DocResource),         RUNTIME_CLASS(BitmapResource),
                                    RUNTIME_CLASS(VOZBitmapResource),   RUNTIME_CLASS(MetafileResource),
                                    RUNTIME_CLASS(EnhMetafileResource), RUNTIME_CLASS(SMetaFileResource),
                                    RUNTIME_CLASS(EPSResource)};
    struct Row
    {
        Kernel::CPtr<DocResource> resource;
        // One flag per entry of bases.
        bool kindOf[7];
    };
    const Row rows[] = {
        {new BitmapResource, {true, true, false, false, false, false, false}},
        {new VOZBitmapResource, {true, true, true, false, false, false, false}},
        {new MetafileResource, {true, false, false, true, false, false, false}},
        {new EnhMetafileResource, {true, false, false, true, true, false, false}},
        {new SMetaFileResource, {true, false, false, false, false, true, false}},
        {new EPSResource, {true, false, false, false, false, false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.resource->GetRuntimeClass()->m_lpszClassName);
        // A lone CPtr must mean a count of one; a higher count would keep the object alive after
        // its row is gone.
        EXPECT_EQ(row.resource->GetRefCount(), 1);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(row.resource->IsKindOf(bases[i]), row.kindOf[i]) << bases[i]->m_lpszClassName;
    }
    // Known by name, and made by name when a document is read.
    const CRuntimeClass* byName = CRuntimeClass::FromName("EnhMetafileResource");
    ASSERT_EQ(byName, RUNTIME_CLASS(EnhMetafileResource));
    // The cast holds because the assertion above has fixed which class byName creates.
    const Kernel::CPtr<DocResource> made(static_cast<DocResource*>(byName->CreateObject()));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(EnhMetafileResource));
}

// The archive forms of drawable kinds that add parts of their own to the
// drawable's, compared byte for byte with the files kept in
// tests/data/stored/kinds (support/KeptFiles.h), and read back: reading the
// kept bytes and writing the object again gives the same bytes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/pictures/PictureObject.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/KeptFiles.h"
#include "support/RoundTrip.h"

namespace {

void ExpectKeptArchive(const char* name, CObject& object)
{
    const QByteArray written = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&object); });
    ExpectSameAsKept((std::string("kinds/") + name + ".arc").c_str(), written);
    const std::unique_ptr<CObject> again = ArchiveReadObject<CObject>(written);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->GetRuntimeClass(), object.GetRuntimeClass());
    EXPECT_EQ(ArchiveBytes([&](CArchive& ar) { ar.WriteObject(again.get()); }), written)
        << name << " read back writes other bytes";
}

TEST(ArchivedKindsGoldenTest, PictureWithTransparencyAndColourMapping)
{
    PictureObject picture;
    picture.SetSize(CSize(40000, 30000));
    picture.SetTransform(V2DLtTranslate(1000, 2000));
    const VorelGDI::CFillSolid fill(0x3366CCu);
    picture.SetBrushFill(&fill);
    VorelGDI::CTransparencyAttributes transparency;
    transparency.SetTransparencyColour(0x00FF00u);
    transparency.SetOpacity(128);
    picture.SetTransparencyAttributes(transparency);
    VorelGDI::CColourMapper mapper;
    mapper.SetMapping(0x0000FFu, VorelGDI::CRGBColour(0xFF0000u));
    picture.SetColourMapper(&mapper);
    ExpectKeptArchive("picture-mapped", picture);
}

TEST(ArchivedKindsGoldenTest, PlainPicture)
{
    PictureObject picture;
    picture.SetSize(CSize(20000, 10000));
    ExpectKeptArchive("picture-plain", picture);
}

} // namespace

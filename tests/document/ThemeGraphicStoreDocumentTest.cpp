// The theme-graphic store through the document's package: saved with the
// definitions in use, read back before the pages so that their objects
// find them, and cleared of what nothing uses after reading and writing.

#include <gtest/gtest.h>

#include <vector>

#include "support/ThemeGraphicDrawings.h"
#include "support/document/DocumentFixture.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "model/themegraphics/ThemeGraphicVisitor.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "support/TempDir.h"

namespace {

std::vector<ThemeGraphic*> AllGraphics(DornelDoc& document)
{
    std::vector<ThemeGraphic*> graphics;
    ThemeGraphicLookup::FindAllGraphics(graphics, &document);
    return graphics;
}

TEST(ThemeGraphicStoreInDocument, ThePackageKeepsTheDefinitionsItsObjectsUse)
{
    TempDir dir;
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    doc.SetQuiet(true);
    ThemeGraphic* used = RegisterNewThemeGraphic(doc, u"Buttons", u"Home");
    used->GetOwnParams().GetTextMap()[u"Text"] = u"Home";
    RegisterNewThemeGraphic(doc, u"Spare", u"Unused");
    // Something to undo, so that saving keeps the unused one in the open site.
    auto* object = new ThemeGraphicObject(used, true);
    object->SetLabel(u"TG");
    DrawObject* anchor = fixture.Find(u"A");
    ASSERT_TRUE(anchor);
    anchor->GetParent()->AppendChild(object);
    object->NotifyReturnedToDocument();
    ASSERT_EQ(used->GetUseCount(), 1);

    const QString path = dir.File(QStringLiteral("site.tsy"));
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));
    // Nothing to undo: the unused definition and its set went after writing.
    ASSERT_EQ(AllGraphics(doc), std::vector<ThemeGraphic*>{used});

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    const std::vector<ThemeGraphic*> graphics = AllGraphics(opened);
    ASSERT_EQ(graphics.size(), 1u);
    EXPECT_TRUE(graphics[0]->GetID() == used->GetID());
    EXPECT_EQ(graphics[0]->GetSet()->GetName(), CString(u"Buttons"));
    EXPECT_EQ(graphics[0]->GetUseCount(), 1);
    CString text;
    EXPECT_TRUE(graphics[0]->GetParams().LookupText(u"Text", text, false));
    auto* read = dynamic_cast<ThemeGraphicObject*>(DocumentFixture::Find(opened, u"TG"));
    ASSERT_TRUE(read);
    // The object's copy of its definition merged into the stored one.
    EXPECT_EQ(read->GetThemeGraphic(), graphics[0]);
    EXPECT_EQ(read->GetThemeGraphic()->GetDocument(), &opened);
}

TEST(ThemeGraphicStoreInDocument, ASiteWithoutThemeGraphicsWritesNoStore)
{
    TempDir dir;
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    doc.SetQuiet(true);
    const QString path = dir.File(QStringLiteral("plain.tsy"));
    ASSERT_TRUE(doc.SavePackageFile(CString(path)));
    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    ASSERT_TRUE(opened.GetThemeGraphicMgr());
    EXPECT_TRUE(opened.GetThemeGraphicMgr()->IsEmpty());
    EXPECT_EQ(opened.GetThemeGraphicMgr()->GetDocument(), &opened);
}

} // namespace

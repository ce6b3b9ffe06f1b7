// The fixture document's two stored forms, compared byte for byte with the
// files kept in tests/data/stored (support/KeptFiles.h).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QVector>

#include "document/DornelDoc.h"
#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/webinfo/AnchorInfo.h"
#include "platform/common/VCClassProperty.h"
#include "platform/common/VCClassPropertySession.h"
#include "platform/common/VCPropertyXml.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"
#include "support/KeptFiles.h"

namespace {

// Adds to the fixture an object with a value other than the default in
// every attribute both forms carry, so that the kept files cover them.
void AddRichObject(DocumentFixture& fixture)
{
    auto* object = new FixtureBox(90000, 60000);
    object->SetLabel(u"R");
    object->SetTransform(V2DLtTranslate(20000, 500000));
    const VorelGDI::CFillSolid brush(0x0000FF);
    object->SetBrushFill(&brush);
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x00FF00));
    pairs.Add(10000, VorelGDI::CRGBColour(0xFF0000));
    const VorelGDI::CFillLinear pen(pairs);
    object->SetPenFill(&pen);
    const VorelGDI::CTransparencyFlat brushTransparency(128);
    object->SetBrushTransparency(&brushTransparency);
    const VorelGDI::CTransparencyFlat penTransparency(40);
    object->SetPenTransparency(&penTransparency);
    const VorelGDI::CFillSolid extra(0x123456);
    object->SetExtraFill(&extra);
    const VorelGDI::CTransparencyFlat extraTransparency(7);
    object->SetExtraTransparency(&extraTransparency);
    const VorelGDI::CLineStyleSolid line(2250);
    object->SetLineStyle(&line);
    Border border;
    border.SetWidth(3000);
    object->SetBorder(&border);
    DrawObject decoration;
    decoration.SetLabel(u"Glow");
    object->SetFrontDecoration(&decoration);
    object->SetBackDecoration(&decoration);
    V2DCurve clip;
    clip.AddRect(RECT{0, 0, 100, 100});
    V2DPolyCurve clipArea;
    clipArea.AddCurve(clip);
    object->SetClipArea(clipArea, false);
    WrapOutline wrap;
    wrap.SetWrapStyle(1);
    wrap.SetWrapToSide(3);
    wrap.SetBorders(1, 2, 3, 4);
    object->SetCustomWrapOutline(wrap);
    object->SetAnchorName(u"top");
    object->SetAnchorInfo(new AnchorInfo(true, u"Top of page", false, false, CString()), true);
    object->SetIsMergeField(true);
    object->SetMergeField(u"Name");
    object->SetIsFrameObject(true);
    object->SetStretchToFit(true);
    object->SetFrameAlignment(2);
    object->SetOutlineApply(5);
    object->SetAttachedToBottom(true);
    object->SetPossStickiness(3);
    object->SetStickiness(1);
    object->SetRotationCentre(CPoint(10, 20));
    object->SetObjectID(u"obj7");
    object->SetWriteIds(1, 2, 3, 4);
    object->SetResolution(144);
    fixture.GetDocument().GetSpreads().GetAt(2)->GetNextLayer()->AddObject(object, true);
}

QByteArray ArchiveForm(DornelDoc& document)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&document.GetMasterSpreads());
        ar.WriteObject(&document.GetSpreads());
        ar.Close();
    }
    return file.Detach();
}

QByteArray PropertyForm(DornelDoc& document, bool writesAll)
{
    VCClassPropertySession session(nullptr, writesAll, false);
    IClassProperty* root = session.GetRoot();
    for (SpreadArray* spreads : {&document.GetMasterSpreads(), &document.GetSpreads()}) {
        IClassProperty* list = root->AddChild(spreads == &document.GetSpreads() ? u"Spreads" : u"Masters");
        for (INT_PTR i = 0; i < spreads->GetSize(); ++i)
            list->AddChild(u"Spread")->PutObject(spreads->GetAt(i)->GetRuntimeClassName(), spreads->GetAt(i));
    }
    return VCPropertyXml::Write(*session.GetRoot());
}

// The archive form of every object on the spreads' layers, in order.
std::vector<QByteArray> LayerObjectForms(const SpreadArray& spreads)
{
    std::vector<QByteArray> forms;
    for (INT_PTR i = 0; i < spreads.GetSize(); ++i) {
        for (Layer* layer = spreads.GetAt(i)->GetNextLayer(); layer; layer = spreads.GetAt(i)->GetNextLayer(layer)) {
            for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling()) {
                CMemFile file;
                CArchive ar(&file, CArchive::store);
                ar.WriteObject(child);
                ar.Close();
                forms.push_back(file.Detach());
            }
        }
    }
    return forms;
}

class StoredFormsGoldenTest : public ::testing::Test
{
protected:
    StoredFormsGoldenTest()
    {
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        AddRichObject(m_fixture);
    }
    DocumentFixture m_fixture;
};

} // namespace

TEST_F(StoredFormsGoldenTest, ArchiveBytesAreTheKeptOnesAndReadBackEqual)
{
    DornelDoc& document = m_fixture.GetDocument();
    const QByteArray bytes = ArchiveForm(document);
    ExpectSameAsKept("fixture-document.arc", bytes);

    // Read back, the objects write the same bytes again: nothing the form
    // carries was lost or changed on the way.
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<SpreadArray> masters(static_cast<SpreadArray*>(ar.ReadObject(RUNTIME_CLASS(SpreadArray))));
    std::unique_ptr<SpreadArray> spreads(static_cast<SpreadArray*>(ar.ReadObject(RUNTIME_CLASS(SpreadArray))));
    ASSERT_TRUE(masters && spreads);
    EXPECT_EQ(ar.GetRemaining(), 0u);
    // A spread read from the archive keeps the default layer it was made
    // with, so spreads are compared through the objects on their layers.
    for (auto [original, read] : {std::pair{&document.GetMasterSpreads(), masters.get()},
                                  std::pair{&document.GetSpreads(), spreads.get()}}) {
        const std::vector<QByteArray> expected = LayerObjectForms(*original);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(LayerObjectForms(*read), expected);
    }
    masters->DeleteAll();
    spreads->DeleteAll();
}

TEST_F(StoredFormsGoldenTest, PropertyXmlIsTheKeptTextAndReadsBackEqual)
{
    DornelDoc& document = m_fixture.GetDocument();
    for (const bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll ? "write all" : "write changed");
        const QByteArray xml = PropertyForm(document, writesAll);
        ExpectSameAsKept(writesAll ? "fixture-document-all.xml" : "fixture-document.xml", xml);

        // Read back (with and without filling defaults), the spreads write
        // the same text again.
        for (const bool fillsDefaults : {false, true}) {
            VCClassPropertySession read(nullptr, false, fillsDefaults);
            VCPropertyXml::Read(xml, *read.GetRoot());
            VCClassPropertySession rewrite(nullptr, writesAll, false);
            std::vector<std::unique_ptr<Spread>> kept;
            for (const char16_t* listName : {u"Masters", u"Spreads"}) {
                IClassProperty* list = read.GetRoot()->FindChild(listName);
                ASSERT_NE(list, nullptr);
                QVector<IClassProperty*> nodes;
                list->GetChildren(u"Spread", nodes);
                IClassProperty* out = rewrite.GetRoot()->AddChild(listName);
                for (IClassProperty* node : nodes) {
                    IPropHandler* handler = nullptr;
                    ASSERT_TRUE(node->TakeObject(handler, RUNTIME_CLASS(Spread)));
                    kept.emplace_back(dynamic_cast<Spread*>(handler));
                    ASSERT_NE(kept.back(), nullptr);
                    out->AddChild(u"Spread")->PutObject(kept.back()->GetRuntimeClassName(), kept.back().get());
                }
            }
            EXPECT_TRUE(VCPropertyXml::Write(*rewrite.GetRoot()) == xml) << (fillsDefaults ? "filling defaults" : "");
        }
    }
}

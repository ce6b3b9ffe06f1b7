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
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"
#include "support/KeptFiles.h"
#include "support/RichDrawObject.h"
#include "support/RoundTrip.h"

namespace {

// Adds to the fixture the rich drawable, so that the kept files cover
// every attribute both forms carry.
void AddRichObject(DocumentFixture& fixture)
{
    fixture.GetDocument().GetSpreads().GetAt(2)->GetNextLayer()->AddObject(
        RichDrawObject<FixtureBox>(90000, 60000).release(), true);
}

QByteArray ArchiveForm(DornelDoc& document)
{
    return ArchiveBytes([&](CArchive& ar) {
        ar.WriteObject(&document.GetMasterSpreads());
        ar.WriteObject(&document.GetSpreads());
    });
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
            for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
                forms.push_back(ArchiveBytes([&](CArchive& ar) { ar.WriteObject(child); }));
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

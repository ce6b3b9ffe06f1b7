#include <gtest/gtest.h>

#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "DocumentObjects.h"
#include "MessageBoxApp.h"
#include "app/LogoForSite.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewPasteTarget.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "commands/clipboard/ClipboardPaste.h"
#include "commands/clipboard/IInsertDocumentPrompt.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "import/DNFilterManager.h"
#include "model/DrawObject.h"
#include "model/IObjectDuplicator.h"
#include "model/Layer.h"
#include "model/connect/ConnectorFixture.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/CPageHint.h"
#include "model/logo/LogoObject.h"
#include "model/merge/MergeArea.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "support/document/DocumentFixture.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/mfc/CMemFile.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "support/MetafileWriter.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/FixtureBox.h"
#include "support/document/PackageDocument.h"
#include "support/view/ViewHarness.h"
#include "ui/RulerMan.h"

namespace {

using DocumentDump::DumpDocument;

// Every object of the document, hidden layers and the pasteboard too.
// The objects that are new since the list was taken.
std::vector<DrawObject*> Added(DornelDoc& document, const std::vector<DrawObject*>& before)
{
    std::vector<DrawObject*> added;
    for (DrawObject* object : AllObjects(document))
        if (std::find(before.begin(), before.end(), object) == before.end())
            added.push_back(object);
    return added;
}

class PasteTest : public ::testing::Test
{
protected:
    PasteTest() : m_target(m_view.View())
    {
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        ClipboardFormatIds::RegisterAll();
        ModelServices::SetFilterManager(&m_filters);
    }
    ~PasteTest() override
    {
        ModelServices::SetFilterManager(nullptr);
        IInsertDocumentPrompt::Set(nullptr);
    }

    DornelDoc& Doc() { return m_view.Document(); }

    // Our copy of the labelled objects, as the clipboard holds it.
    std::unique_ptr<QMimeData> Copy(const std::vector<const char16_t*>& labels)
    {
        // The data renders from its source, which lives as long as the test.
        m_sources.emplace_back(ClipboardManager::CreateCopyData(&Doc(), m_view.Site().Select(labels)));
        return std::unique_ptr<QMimeData>(m_sources.back()->CreateMimeData());
    }

    bool Paste(const QMimeData& mime, DWORD flags, const CPoint& client = CPoint())
    {
        COleDataObject data;
        data.Attach(&mime);
        return ClipboardPaste(0).Paste(&data, &m_target, &Doc(), flags, client.x, client.y);
    }

    // The centre of the object's box on its spread.
    static CPoint Centre(DrawObject* object)
    {
        CRect box(object->GetBBox(true));
        POINT centre{box.left + box.Width() / 2, box.top + box.Height() / 2};
        object->GetWorldTransform().ApplyTo(centre);
        return CPoint(centre.x, centre.y);
    }

    CPoint ViewCentreOnSpread()
    {
        Spread* spread = m_view.View().GetCurrentSpread();
        POINT centre = m_target.GetClientCentre();
        m_view.View().GetTileEngine()->GetSpreadTransform(spread).GetInverse().ApplyTo(centre);
        return CPoint(centre.x, centre.y);
    }

    QString WritePicture(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_temp.File(name);
        image.save(path, "PNG");
        return path;
    }

    DNFilterManager m_filters;
    ViewHarness m_view;
    ViewPasteTarget m_target;
    MessageBoxApp m_app;
    ScriptedMessageBoxes m_boxes;
    TempDir m_temp;
    std::vector<std::unique_ptr<COleDataSource>> m_sources;
};

// Our objects land on the current spread, centred in the view, as one step
// that undo takes back to the document exactly as it was.
TEST_F(PasteTest, OwnObjectsLandCentredInTheViewAsOneStep)
{
    std::unique_ptr<QMimeData> copied = Copy({u"A", u"B"});
    const std::vector<DrawObject*> before = AllObjects(Doc());
    const std::string beforeDump = DumpDocument(Doc());

    ASSERT_TRUE(Paste(*copied, ClipboardManager::kPastePage));
    const std::vector<DrawObject*> added = Added(Doc(), before);
    ASSERT_EQ(added.size(), 2u);
    Spread* current = m_view.View().GetCurrentSpread();
    Selection pasted(&Doc());
    for (DrawObject* object : added) {
        EXPECT_EQ(object->GetSpread(), current);
        pasted.AddObject(object);
    }
    const CRect bounds = pasted.GetBoundsOnSpread(current, V2DLtGeneral());
    const CPoint centre = ViewCentreOnSpread();
    EXPECT_NEAR(bounds.CenterPoint().x, centre.x, 1);
    EXPECT_NEAR(bounds.CenterPoint().y, centre.y, 1);
    // The paste is what the view now has selected.
    Selection* selected = m_view.View().GetSelection();
    ASSERT_EQ(selected->GetCount(), 2);
    EXPECT_TRUE(selected->Contains(added[0]) && selected->Contains(added[1]));

    DocumentDump::ExpectUndoRedo(Doc(), beforeDump, DumpDocument(Doc()));
    EXPECT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, beforeDump, DumpDocument(Doc()));
    EXPECT_EQ(AllObjects(Doc()).size(), before.size());
}

// A connector copied with the two objects it joins comes out joined to the
// copies, not to the originals.
TEST_F(PasteTest, APastedConnectorJoinsThePastedObjects)
{
    auto* layer = dynamic_cast<Layer*>(m_view.Site().Find(u"A")->GetParent());
    ASSERT_NE(layer, nullptr);
    PolyCurveObject* left = ConnectorTests::MakeRect(CRect(100000, 100000, 200000, 200000));
    PolyCurveObject* right = ConnectorTests::MakeRect(CRect(400000, 300000, 500000, 400000));
    ConnectorObject* connector =
        ConnectorTests::MakeConnector(CPoint(200000, 100000), CPoint(400000, 300000), ConnectorObject::Straight);
    left->SetLabel(CString(u"left"));
    right->SetLabel(CString(u"right"));
    connector->SetLabel(CString(u"connector"));
    for (DrawObject* object : std::initializer_list<DrawObject*>{left, right, connector}) {
        layer->AppendChild(object);
        object->GetBBox(true);
    }
    ConnectorTests::Join(connector, 0, left, 1, CPoint(200000, 100000));
    ConnectorTests::Join(connector, 1, right, 0, CPoint(400000, 300000));
    std::unique_ptr<QMimeData> copied = Copy({u"left", u"right", u"connector"});
    const std::vector<DrawObject*> before = AllObjects(Doc());

    ASSERT_TRUE(Paste(*copied, ClipboardManager::kPastePage));
    const std::vector<DrawObject*> added = Added(Doc(), before);
    ASSERT_EQ(added.size(), 3u);
    ConnectorObject* pasted = nullptr;
    for (DrawObject* object : added)
        if (auto* found = dynamic_cast<ConnectorObject*>(object))
            pasted = found;
    ASSERT_NE(pasted, nullptr);
    ASSERT_GE(pasted->GetLinkCount(), 2);
    for (int i = 0; i < pasted->GetLinkCount(); ++i) {
        DrawObject* other = pasted->GetLink(i)->GetOtherObject();
        EXPECT_NE(std::find(added.begin(), added.end(), other), added.end()) << "joined to an original";
    }
    // The originals keep only their own connector.
    EXPECT_EQ(left->GetLinkCount(), 1);
    EXPECT_EQ(right->GetLinkCount(), 1);
}

// Paste In Place keeps the copies where the originals stand while that
// place is in view; scrolled away, they come to the middle of the view.
TEST_F(PasteTest, PasteInPlaceKeepsVisibleObjectsAndCentresOthers)
{
    DrawObject* a = m_view.Site().Find(u"A");
    const CPoint original = Centre(a);
    std::unique_ptr<QMimeData> copied = Copy({u"A"});

    std::vector<DrawObject*> before = AllObjects(Doc());
    ASSERT_TRUE(Paste(*copied, ClipboardManager::kPastePage | ClipboardManager::kPasteInPlace));
    std::vector<DrawObject*> added = Added(Doc(), before);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(Centre(added[0]), original);

    // Far out on the pasteboard, away from every object.
    Spread* spread = m_view.View().GetCurrentSpread();
    CRect away(original.x + 4000000, original.y + 4000000, original.x + 4100000, original.y + 4100000);
    m_view.View().GetTileEngine()->GetSpreadTransform(spread).ApplyTo(away);
    m_view.View().ZoomToRect(away, true);
    m_view.Settle();
    ASSERT_FALSE(m_view.View().GetVisibleRect().PtInRect(original));
    before = AllObjects(Doc());
    ASSERT_TRUE(Paste(*copied, ClipboardManager::kPastePage | ClipboardManager::kPasteInPlace));
    added = Added(Doc(), before);
    ASSERT_EQ(added.size(), 1u);
    const CPoint centre = ViewCentreOnSpread();
    EXPECT_NEAR(Centre(added[0]).x, centre.x, 1);
    EXPECT_NEAR(Centre(added[0]).y, centre.y, 1);
}

// With the rulers shown, "the middle of the view" is the middle of what
// they leave seen, for a paste and for a Paste In Place whose place is
// scrolled away alike.
TEST_F(PasteTest, PastedObjectsLandInTheMiddleOfTheAreaBesideTheRulers)
{
    DornelView& view = m_view.View();
    view.GetRulerManager()->Show(true);
    view.RecalcLayout();
    m_view.Settle();
    ASSERT_GT(view.GetBorderSizes().left, 0);
    DrawObject* a = m_view.Site().Find(u"A");
    const CPoint original = Centre(a);
    std::unique_ptr<QMimeData> copied = Copy({u"A"});
    Spread* spread = view.GetCurrentSpread();
    const struct
    {
        const char* name;
        DWORD flags;
    } rows[] = {
        {"paste", ClipboardManager::kPastePage},
        {"paste in place, scrolled away", ClipboardManager::kPastePage | ClipboardManager::kPasteInPlace},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CRect away(original.x + 4000000, original.y + 4000000, original.x + 4100000, original.y + 4100000);
        view.GetTileEngine()->GetSpreadTransform(spread).ApplyTo(away);
        view.ZoomToRect(away, true);
        m_view.Settle();
        const std::vector<DrawObject*> before = AllObjects(Doc());
        ASSERT_TRUE(Paste(*copied, row.flags));
        const std::vector<DrawObject*> added = Added(Doc(), before);
        ASSERT_EQ(added.size(), 1u);
        POINT paper = Centre(added[0]);
        view.GetTileEngine()->GetSpreadTransform(spread).ApplyTo(paper);
        const QPoint shown = m_view.ToClient(CPoint(paper.x, paper.y));
        const CPoint middle = view.GetEffectiveClientRect().CenterPoint();
        EXPECT_LE(std::abs(shown.x() - middle.x), 1);
        EXPECT_LE(std::abs(shown.y() - middle.y), 1);
    }
}

// A locked target layer refuses the whole paste before anything goes in,
// and no later handler pastes the data as a picture instead.
TEST_F(PasteTest, LockedLayerRefusesWholePasteAndNothingElseTakesIt)
{
    std::unique_ptr<QMimeData> copied = Copy({u"A", u"B"});
    ASSERT_TRUE(copied->hasImage() || copied->hasFormat(QStringLiteral("image/png")));
    m_view.Site().GetPrintingLayerInfo()->SetLocked(true);
    const std::string beforeDump = DumpDocument(Doc());
    const int steps = Doc().GetCmdStack()->UndoSize();

    EXPECT_FALSE(Paste(*copied, ClipboardManager::kPastePage));
    EXPECT_EQ(m_boxes.GetShownIds(), std::vector<UINT>{1432});
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, beforeDump, DumpDocument(Doc()));
    EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps);
}

// With "Paste To Source Layer" on, a copy goes back to a layer of its old
// layer's name; off, to the primary layer.
TEST_F(PasteTest, SourceLayerSettingChoosesTheLayerByName)
{
    std::unique_ptr<QMimeData> copied = Copy({u"N"});
    struct Row
    {
        int setting;
        const char16_t* layer;
    };
    for (const Row& row : {Row{1, u"Notes"}, Row{0, u"Layer 1"}}) {
        SCOPED_TRACE(row.setting);
        GetAppAttributes()->Set(CString(u"Paste To Source Layer"), CVariant(row.setting));
        const std::vector<DrawObject*> before = AllObjects(Doc());
        ASSERT_TRUE(Paste(*copied, ClipboardManager::kPastePage));
        const std::vector<DrawObject*> added = Added(Doc(), before);
        ASSERT_EQ(added.size(), 1u);
        const auto* layer = dynamic_cast<const Layer*>(added[0]->GetLayer());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->GetInfo()->GetName(), CString(row.layer));
    }
    GetAppAttributes()->Set(CString(u"Paste To Source Layer"), CVariant(0));
}

// A picture from another program becomes a picture at its natural size in
// the middle of the view; data no handler reads changes nothing.
TEST_F(PasteTest, OutsidePictureIsPlacedAtNaturalSizeAndUnreadableDataChangesNothing)
{
    QMimeData picture;
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    picture.setImageData(image);
    const std::vector<DrawObject*> before = AllObjects(Doc());
    ASSERT_TRUE(Paste(picture, ClipboardManager::kPastePage));
    const std::vector<DrawObject*> added = Added(Doc(), before);
    ASSERT_EQ(added.size(), 1u);
    ASSERT_TRUE(added[0]->IsKindOf(RUNTIME_CLASS(BitmapObject)));
    const CRect box(added[0]->GetBBox(true));
    // 96 dpi pixels are 750 units each.
    EXPECT_EQ(box.Width(), 96 * 750);
    EXPECT_EQ(box.Height(), 48 * 750);
    // The first pasted picture is number 1, the next another picture's 2.
    auto* first = dynamic_cast<BitmapObject*>(added[0]);
    ASSERT_TRUE(first && first->GetBitmapResource());
    EXPECT_EQ(first->GetBitmapResource()->GetFileName(), CString(u"Clipboard 1.png"));
    QMimeData other;
    image.fill(Qt::blue);
    other.setImageData(image);
    const std::vector<DrawObject*> beforeSecond = AllObjects(Doc());
    ASSERT_TRUE(Paste(other, ClipboardManager::kPastePage));
    const std::vector<DrawObject*> second = Added(Doc(), beforeSecond);
    ASSERT_EQ(second.size(), 1u);
    auto* next = dynamic_cast<BitmapObject*>(second[0]);
    ASSERT_TRUE(next && next->GetBitmapResource());
    EXPECT_EQ(next->GetBitmapResource()->GetFileName(), CString(u"Clipboard 2.png"));

    QMimeData broken;
    broken.setData(QStringLiteral("image/png"), QByteArray("not a picture"));
    const std::string dump = DumpDocument(Doc());
    EXPECT_FALSE(Paste(broken, ClipboardManager::kPastePage));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, dump, DumpDocument(Doc()));
}

// Metafiles from other programs become metafile pictures; data under a
// metafile type that is none changes nothing.
TEST_F(PasteTest, MetafilesBecomeMetafilePictures)
{
    struct Row
    {
        const char* type;
        QByteArray bytes;
        bool pasted;
    };
    const Row rows[] = {
        {"image/x-emf", MetafileWriter::SampleEmf(), true},
        {"image/x-wmf", MetafileWriter::SampleWmf(), true},
        {"image/x-emf", QByteArray("not a metafile"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        QMimeData mime;
        mime.setData(QString::fromLatin1(row.type), row.bytes);
        const std::vector<DrawObject*> before = AllObjects(Doc());
        const std::string dump = DumpDocument(Doc());
        EXPECT_EQ(Paste(mime, ClipboardManager::kPastePage), row.pasted);
        const std::vector<DrawObject*> added = Added(Doc(), before);
        if (!row.pasted) {
            EXPECT_TRUE(added.empty());
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, dump, DumpDocument(Doc()));
            continue;
        }
        ASSERT_EQ(added.size(), 1u);
        EXPECT_TRUE(DrawObject::IsKindOfNamed(added[0], "MetaFileObject"));
    }
}

// A spreadsheet's cells (CSV offered with their text) become a table.
TEST_F(PasteTest, SpreadsheetCellsBecomeATable)
{
    QMimeData cells;
    cells.setData(QStringLiteral("text/csv"), QByteArray("a,b\n1,2\n"));
    cells.setText(QStringLiteral("a\tb\n1\t2\n"));
    const std::vector<DrawObject*> before = AllObjects(Doc());
    ASSERT_TRUE(Paste(cells, ClipboardManager::kPastePage));
    const std::vector<DrawObject*> added = Added(Doc(), before);
    ASSERT_FALSE(added.empty());
    EXPECT_TRUE(DrawObject::IsKindOfNamed(added[0], "TableObject"));
}

// Two picture files from a file manager both arrive.
TEST_F(PasteTest, TwoPictureFilesAreBothPlaced)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(WritePicture(QStringLiteral("one.png"), 20, 10)),
                   QUrl::fromLocalFile(WritePicture(QStringLiteral("two.png"), 30, 30))});
    const std::vector<DrawObject*> before = AllObjects(Doc());
    ASSERT_TRUE(Paste(files, ClipboardManager::kPastePage));
    const std::vector<DrawObject*> added = Added(Doc(), before);
    ASSERT_EQ(added.size(), 2u);
    for (DrawObject* object : added)
        EXPECT_TRUE(DrawObject::IsKindOfNamed(object, "PictureObject"));
}

// Paste In Place is for our own objects only.
// A pasted copy whose id the document already has gets a fresh one; the
// original keeps its own.
TEST_F(PasteTest, APastedCopyGetsANewIdWhenItsIdIsTaken)
{
    DrawObject* original = m_view.Site().Find(u"A");
    original->SetObjectID(CString(u"obj_5"));
    std::unique_ptr<QMimeData> copied = Copy({u"A"});
    const std::vector<DrawObject*> before = AllObjects(Doc());
    ASSERT_TRUE(Paste(*copied, ClipboardManager::kPastePage));
    const std::vector<DrawObject*> added = Added(Doc(), before);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(original->GetObjectID(), CString(u"obj_5"));
    EXPECT_FALSE(added[0]->GetObjectID().IsEmpty());
    EXPECT_NE(added[0]->GetObjectID(), CString(u"obj_5"));
}

TEST_F(PasteTest, PasteInPlaceIsEnabledForOwnObjectsOnly)
{
    std::unique_ptr<QMimeData> ours = Copy({u"A"});
    QMimeData picture;
    picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
    QMimeData text;
    text.setText(QStringLiteral("words"));
    struct Row
    {
        const QMimeData* data;
        bool enabled;
    };
    for (const Row& row : {Row{ours.get(), true}, Row{&picture, false}, Row{&text, false}}) {
        COleDataObject data;
        data.Attach(row.data);
        EXPECT_EQ(ClipboardPaste::CanPasteInPlace(&data, &Doc(), ClipboardManager::kPastePlaceWithTool), row.enabled);
    }
}

int StyleCount(DornelDoc& document)
{
    ObStyleSheet& sheet = document.GetObjectStyleSheet();
    int count = 0;
    for (int i = 0; i < sheet.GetCategoryCount(); ++i)
        count += int(sheet.GetCategory(i)->GetStyles().size());
    return count;
}

// A repeating area cannot join a master page or a page that has one: the
// paste commands say so; a paste that meets one leaves it out and pastes
// the rest.
TEST_F(PasteTest, RepeatingAreaGoesOnlyWhereThereIsNone)
{
    Spread* page = m_view.View().GetCurrentSpread();
    auto* area = new MergeArea(&Doc());
    area->FitToRect(CRect(20000, 20000, 120000, 120000), false);
    page->GetNextLayer()->AddObject(area, false);
    std::vector<DrawObject*> before = AllObjects(Doc());
    Selection copied(&Doc());
    copied.AddObject(area);
    copied.AddObject(m_view.Site().Find(u"A"));
    m_sources.emplace_back(ClipboardManager::CreateCopyData(&Doc(), copied));
    std::unique_ptr<QMimeData> mime(m_sources.back()->CreateMimeData());
    COleDataObject data;
    data.Attach(mime.get());

    EXPECT_EQ(ClipboardPaste::CheckRepeatingArea(&data, &Doc(), Doc().GetMasterSpread(0)), 1430u);
    EXPECT_EQ(ClipboardPaste::CheckRepeatingArea(&data, &Doc(), page), 1431u);
    EXPECT_EQ(ClipboardPaste::CheckRepeatingArea(&data, &Doc(), Doc().GetSpread(2)), 0u);

    ASSERT_TRUE(Paste(*mime, ClipboardManager::kPastePage));
    const std::vector<DrawObject*> added = Added(Doc(), before);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_FALSE(added[0]->IsKindOf(RUNTIME_CLASS(MergeArea)));
}

// A copied page hint goes onto the current page where it is dropped, as
// one step.
TEST_F(PasteTest, PageHintLandsOnTheCurrentPage)
{
    Spread* page = m_view.View().GetCurrentSpread();
    CPageHint hint(page);
    hint.SetContents(CString(u"check the prices"));
    m_sources.emplace_back(ClipboardManager::CopyPageHint(&Doc(), &hint));
    std::unique_ptr<QMimeData> mime(m_sources.back()->CreateMimeData());
    const int hints = page->GetPageHintCount();
    ASSERT_TRUE(Paste(*mime, ClipboardManager::kPastePage));
    ASSERT_EQ(page->GetPageHintCount(), hints + 1);
    CPageHint* pasted = page->GetPageHint(hints);
    EXPECT_EQ(pasted->GetContents(), CString(u"check the prices"));
    EXPECT_EQ(pasted->GetLocation(), ViewCentreOnSpread());
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_EQ(page->GetPageHintCount(), hints);
}

// Objects of another site that share a style bring one new style along.
TEST_F(PasteTest, OneStyleOfAnotherSiteArrivesOnce)
{
    DocumentFixture other;
    Kernel::CPtr<ObStyle> style(new ObStyle);
    style->SetId(VCCryptoID::GenerateId());
    style->SetLabel(CString(u"Shared"));
    other.GetDocument().GetObjectStyleSheet().GetDefaultCategory(true)->AddStyle(style.get());
    other.Find(u"A")->SetObjectStyle(style.get());
    other.Find(u"B")->SetObjectStyle(style.get());
    m_sources.emplace_back(ClipboardManager::CreateCopyData(&other.GetDocument(), other.Select({u"A", u"B"})));
    std::unique_ptr<QMimeData> mime(m_sources.back()->CreateMimeData());
    const int styles = StyleCount(Doc());
    const std::vector<DrawObject*> before = AllObjects(Doc());
    ASSERT_TRUE(Paste(*mime, ClipboardManager::kPastePage));
    const std::vector<DrawObject*> added = Added(Doc(), before);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(StyleCount(Doc()), styles + 1);
    ASSERT_NE(added[0]->GetObjectStyle(), nullptr);
    EXPECT_EQ(added[0]->GetObjectStyle(), added[1]->GetObjectStyle());
    EXPECT_EQ(added[0]->GetObjectStyle()->GetLabel(), CString(u"Shared"));
    // The style came in the same step.
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_EQ(StyleCount(Doc()), styles);
}

// The application's style sheet, holding one style in a category, for one
// test; the program's own comes back afterwards.
class ApplicationStyles
{
public:
    ApplicationStyles() : m_previous(ObStyleSheet::GetApplicationSheet()), m_sheet(true)
    {
        ObStyleSheet::SetApplicationSheet(&m_sheet);
        ObStyleCategoryPtr shapes(new ObStyleCategory(u"Shapes", VCCryptoID::GenerateId(), true));
        m_sheet.AddCategory(shapes.get());
        Style = ObStylePtr(new ObStyle);
        Style->SetId(VCCryptoID::GenerateId());
        Style->SetLabel(CString(u"Built in"));
        shapes->AddStyle(Style.get());
    }
    ~ApplicationStyles() { ObStyleSheet::SetApplicationSheet(m_previous); }

    ObStylePtr Style;

private:
    ObStyleSheet* m_previous;
    ObStyleSheet m_sheet;
};

// Objects of another site whose style is one of the application's bring
// it into this site inside the paste's step: undo leaves the sheet as it
// was, redo brings it back, and a paste the locked layer refuses brings
// nothing at all.
TEST_F(PasteTest, AnApplicationStyleArrivesInsideThePasteStep)
{
    ApplicationStyles application;
    DocumentFixture other;
    ObStylePtr theirs = other.GetDocument().GetObjectStyleSheet().ResolveStyle(*application.Style);
    ASSERT_TRUE(theirs);
    other.Find(u"A")->SetObjectStyle(theirs.get());
    m_sources.emplace_back(ClipboardManager::CreateCopyData(&other.GetDocument(), other.Select({u"A"})));
    std::unique_ptr<QMimeData> mime(m_sources.back()->CreateMimeData());
    ObStyleSheet& sheet = Doc().GetObjectStyleSheet();
    ASSERT_FALSE(sheet.FindStyle(application.Style->GetId()));
    const std::string before = DumpDocument(Doc());
    const int steps = Doc().GetCmdStack()->UndoSize();

    m_view.Site().GetPrintingLayerInfo()->SetLocked(true);
    EXPECT_FALSE(Paste(*mime, ClipboardManager::kPastePage));
    m_view.Site().GetPrintingLayerInfo()->SetLocked(false);
    EXPECT_FALSE(sheet.FindStyle(application.Style->GetId()));

    const std::vector<DrawObject*> objects = AllObjects(Doc());
    ASSERT_TRUE(Paste(*mime, ClipboardManager::kPastePage));
    const std::vector<DrawObject*> added = Added(Doc(), objects);
    ASSERT_EQ(added.size(), 1u);
    ObStyle* style = added[0]->GetObjectStyle();
    ASSERT_TRUE(style);
    EXPECT_EQ(style->GetId(), application.Style->GetId());
    EXPECT_EQ(sheet.FindStyle(style->GetId()), style);
    EXPECT_TRUE(sheet.IsStyleHidden(style->GetId()));
    EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps + 1);
    DocumentDump::ExpectUndoRedo(Doc(), before, DumpDocument(Doc()));
}

// Copies made for this site from another one (a logo from its design, any
// duplicate) change nothing here until they are inserted; their styles,
// new ones and the application's, then come and go with the insertion.
TEST_F(PasteTest, CopiesForThisSiteBringTheirStylesWithTheirInsertion)
{
    ApplicationStyles application;
    DocumentFixture other;
    ObStyleSheet& theirSheet = other.GetDocument().GetObjectStyleSheet();
    ObStylePtr builtIn = theirSheet.ResolveStyle(*application.Style);
    ObStylePtr theirOwn(new ObStyle);
    theirOwn->SetId(VCCryptoID::GenerateId());
    theirOwn->SetLabel(CString(u"Theirs"));
    theirSheet.GetDefaultCategory(true)->AddStyle(theirOwn.get());
    auto* logo = new LogoObject;
    other.Find(u"A")->GetParent()->AppendChild(logo);
    logo->SetObjectStyle(theirOwn.get());
    other.Find(u"A")->SetObjectStyle(builtIn.get());
    other.Find(u"B")->SetObjectStyle(theirOwn.get());

    struct Row
    {
        const char* name;
        std::function<std::vector<DrawObject*>()> copy;
    };
    const std::vector<Row> rows = {
        {"duplicated", [&] {
             Selection copies(&Doc());
             EXPECT_TRUE(IObjectDuplicator::Get()->DuplicateObjects(copies, other.Select({u"A", u"B"}),
                                                                    &other.GetDocument()));
             std::vector<DrawObject*> made;
             for (int i = 0; i < copies.GetCount(); ++i)
                 made.push_back(copies.GetAt(i));
             return made;
         }},
        {"a logo", [&] {
             std::unique_ptr<LogoObject> copy = CopyLogoForSite(Doc(), other.GetDocument(), *logo);
             return std::vector<DrawObject*>{copy.release()};
         }},
    };
    Layer* layer = m_view.View().GetPrimaryLayer(m_view.View().GetCurrentSpread());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string before = DumpDocument(Doc());
        std::vector<DrawObject*> copies = row.copy();
        ASSERT_FALSE(copies.empty());
        ASSERT_TRUE(copies.front());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(Doc()));
        {
            CmdTransaction transaction(&Doc(), CString());
            for (DrawObject* copy : copies)
                transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(copy, layer, false)));
        }
        for (DrawObject* copy : copies) {
            ObStyle* style = copy->GetObjectStyle();
            ASSERT_TRUE(style);
            EXPECT_EQ(Doc().GetObjectStyleSheet().FindStyle(style->GetId()), style);
        }
        DocumentDump::ExpectUndoRedo(Doc(), before, DumpDocument(Doc()));
        ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    }
}

// A picture pasted from another site joins this site's resources with the
// paste; undone, it is gone from them once nothing can bring it back.
TEST_F(PasteTest, APastedPictureOfAnotherSiteLeavesTheResourcesWithItsStep)
{
    DocumentFixture other;
    DornelDoc& theirs = other.GetDocument();
    Kernel::CPtr<VorelGDI::DocResource> picture = m_filters.ImportResource(
        CString(WritePicture(QStringLiteral("theirs.png"), 8, 8)), theirs.GetResourceManager(), true);
    ASSERT_TRUE(picture);
    DrawObject* object = DrawObject::CreatePictureObjectForResource(picture.get());
    object->FitToRect(CRect(40000, 40000, 100000, 100000), false);
    other.Find(u"A")->GetParent()->AppendChild(object);
    picture.Reset();
    m_sources.emplace_back(ClipboardManager::CreateCopyData(&theirs, Selection(&theirs, object)));
    std::unique_ptr<QMimeData> mime(m_sources.back()->CreateMimeData());
    ResourceManager& resources = *Doc().GetResourceManager();
    const int listed = resources.GetCount();

    const std::vector<DrawObject*> objects = AllObjects(Doc());
    ASSERT_TRUE(Paste(*mime, ClipboardManager::kPastePage));
    const std::vector<DrawObject*> added = Added(Doc(), objects);
    ASSERT_EQ(added.size(), 1u);
    auto* pasted = dynamic_cast<BitmapObject*>(added[0]);
    ASSERT_TRUE(pasted && pasted->GetBitmapResource());
    EXPECT_TRUE(resources.Contains(pasted->GetBitmapResource()));
    EXPECT_EQ(resources.GetCount(), listed + 1);

    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    Doc().GetCmdStack()->ClearRedo();
    EXPECT_EQ(resources.GetCount(), listed);
}

// A package written for a drag that asks for embedding brings linked
// pictures in embedded; an ordinary copy keeps them linked.
TEST_F(PasteTest, ForcedEmbeddingEmbedsLinkedPictures)
{
    Kernel::CPtr<VorelGDI::DocResource> linked = m_filters.ImportResource(
        CString(WritePicture(QStringLiteral("linked.png"), 8, 8)), Doc().GetResourceManager(), false);
    ASSERT_TRUE(linked && !linked->IsEmbedded());
    DrawObject* picture = DrawObject::CreatePictureObjectForResource(linked.get());
    picture->FitToRect(CRect(40000, 40000, 100000, 100000), false);
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(picture, false);
    for (const bool force : {true, false}) {
        SCOPED_TRACE(force);
        CMemFile file(4096);
        ASSERT_TRUE(ClipboardManager::WriteNativePackage(&Doc(), Selection(&Doc(), picture), file, force));
        QMimeData mime;
        mime.setData(ClipboardFormats::MimeType(ClipboardFormatIds::Native), file.Detach());
        const std::vector<DrawObject*> before = AllObjects(Doc());
        ASSERT_TRUE(Paste(mime, ClipboardManager::kPastePage));
        const std::vector<DrawObject*> added = Added(Doc(), before);
        ASSERT_EQ(added.size(), 1u);
        auto* pasted = dynamic_cast<BitmapObject*>(added[0]);
        ASSERT_NE(pasted, nullptr);
        ASSERT_NE(pasted->GetBitmapResource(), nullptr);
        EXPECT_EQ(pasted->GetBitmapResource()->IsEmbedded(), force);
    }
}

// Answers the page-size question from a script and counts the questions.
class ScriptedInsertPrompt : public IInsertDocumentPrompt
{
public:
    ScriptedInsertPrompt() { IInsertDocumentPrompt::Set(this); }
    ~ScriptedInsertPrompt() override { IInsertDocumentPrompt::Set(nullptr); }
    int AskPageSize(const Question& question) override
    {
        Asked.push_back(question);
        return Answer;
    }
    int Answer = 1;
    std::vector<Question> Asked;
};

// A site file from a file manager asks for the page size and inserts its
// pages as one step; Cancel inserts nothing, and two files insert no site.
TEST_F(PasteTest, SiteFileInsertsItsPagesAsOneStepAfterThePageSizeQuestion)
{
    const QString path = m_temp.File(QStringLiteral("other.tsy"));
    {
        DornelDoc other;
        BuildPackageDocument(other, 2, QStringLiteral("other"));
        ASSERT_TRUE(other.OnSaveDocument(CString(path)));
    }
    bool extension = false;
    ASSERT_TRUE(DornelDoc::IsOwnDocumentFile(CString(path), extension));
    ASSERT_TRUE(extension);
    QMimeData one;
    one.setUrls({QUrl::fromLocalFile(path)});
    ScriptedInsertPrompt prompt;
    // New pages name every page, which undo does not take back.
    Doc().EnsurePageNames(false);
    const int pages = Doc().GetPageCount();
    const std::string before = DumpDocument(Doc());
    const int steps = Doc().GetCmdStack()->UndoSize();

    prompt.Answer = -1;
    EXPECT_TRUE(Paste(one, ClipboardManager::kPastePage | ClipboardManager::kPastePlaceWithTool));
    ASSERT_EQ(prompt.Asked.size(), 1u);
    EXPECT_EQ(prompt.Asked[0].insertedPages, 2);
    EXPECT_EQ(Doc().GetPageCount(), pages);
    EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps);

    prompt.Answer = 1;
    EXPECT_TRUE(Paste(one, ClipboardManager::kPastePage | ClipboardManager::kPastePlaceWithTool));
    EXPECT_EQ(Doc().GetPageCount(), pages + 2);
    EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps + 1);
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_EQ(Doc().GetPageCount(), pages);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(Doc()));

    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    prompt.Asked.clear();
    Paste(two, ClipboardManager::kPastePage | ClipboardManager::kPastePlaceWithTool);
    EXPECT_TRUE(prompt.Asked.empty());
    EXPECT_EQ(Doc().GetPageCount(), pages);
}

} // namespace

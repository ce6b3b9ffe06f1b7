#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CurveHookCmds.h"
#include "FixedSnapView.h"
#include "LayerGuideFixtures.h"
#include "LinkCommandFixtures.h"
#include "PictureFixtures.h"
#include "PortPoints.h"
#include "ShapeFixtures.h"
#include "SiteFixtures.h"
#include "TextResourceRows.h"
#include "commands/pages/AddBookmarkCmd.h"
#include "commands/web/AddWebPageCmd.h"
#include "commands/shapes/AdjustImageCmd.h"
#include "commands/objects/AlignItemsCmd.h"
#include "commands/web/AnchorUpdateHyperlinkCmd.h"
#include "commands/shapes/ArcCmd.h"
#include "commands/objects/ArrangeSelectionCmd.h"
#include "commands/text/AutoFlowCmd.h"
#include "commands/objects/BorderCmd.h"
#include "commands/objects/BorderEdgesCmd.h"
#include "commands/objects/CSaveSelectionCmd.h"
#include "commands/pages/ChangeAllPageSizesCmd.h"
#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/pages/ChangePagePropsCmd.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/pages/CloneSpreadCmd.h"
#include "commands/text/CmdChangeCaseDn.h"
#include "commands/styles/CmdRenameTextDefaultStyles.h"
#include "commands/CmdTransaction.h"
#include "commands/styles/ColourMapperCmd.h"
#include "commands/styles/ColourReplaceCmd.h"
#include "commands/shapes/CombineCurvesCmd.h"
#include "commands/objects/ConvertSelectionCmd.h"
#include "commands/text/ConvertToArtTextCmd.h"
#include "commands/pages/CopyPageCmd.h"
#include "commands/shapes/CropCmd.h"
#include "commands/objects/DecorationCmd.h"
#include "commands/pages/DeleteBookmarkCmd.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/pages/DeleteMasterPageCmd.h"
#include "commands/pages/DeletePageCmd.h"
#include "commands/web/DeleteWebPageCmd.h"
#include "commands/pages/DocResourceCmd.h"
#include "commands/objects/EditAnnotationsCmd.h"
#include "commands/web/EditHtmlAttributesCmd.h"
#include "commands/objects/EditObjectCmd.h"
#include "commands/pages/EditObjectResourcesCmd.h"
#include "commands/web/EditWebSiteDirectoryCmd.h"
#include "commands/objects/EffectsCmd.h"
#include "commands/objects/FeatherCmd.h"
#include "commands/objects/FillsSelectionCmd.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "commands/pages/GuideCmd.h"
#include "commands/objects/HideCmd.h"
#include "commands/web/HyperlinkCmd.h"
#include "commands/web/HyperlinkTreeCmd.h"
#include "commands/shapes/ImageAutoFlowCmd.h"
#include "commands/shapes/ImagePreviewCommand.h"
#include "commands/shapes/InsertConnectorCmd.h"
#include "commands/pages/InsertDocumentCmd.h"
#include "commands/pages/InsertMasterPageCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/pages/InsertPageCmd.h"
#include "commands/pages/InsertTemplateCmd.h"
#include "commands/web/InternalHyperlinkCmd.h"
#include "commands/shapes/JoinCurvesCmd.h"
#include "commands/pages/LayerCmd.h"
#include "commands/pages/LayerMergeCmd.h"
#include "commands/pages/LayerReorderCmd.h"
#include "commands/objects/LineSelectionCmd.h"
#include "commands/objects/LineStyleSelectionCmd.h"
#include "commands/web/LinkCmd.h"
#include "commands/objects/LockObjectsCmd.h"
#include "commands/merge/MergeAreaLayoutCmd.h"
#include "commands/pages/ModifyBookmarkCmd.h"
#include "commands/web/ModifyOffsiteLinkCmd.h"
#include "commands/web/ModifyWebPageCmd.h"
#include "commands/pages/MoveBookmarkCmd.h"
#include "commands/pages/MovePageCmd.h"
#include "commands/objects/MoveRotationCentreCmd.h"
#include "commands/web/MoveWebPageCmd.h"
#include "commands/pages/OBLayerMergeCmd.h"
#include "commands/pages/OBLayerReorderCmd.h"
#include "commands/styles/ObStyleCmd.h"
#include "commands/objects/ObjectAnchorCmd.h"
#include "commands/objects/ObjectBrowserCmd.h"
#include "commands/styles/ObjectDefaultCmd.h"
#include "commands/styles/ObjectStyleApplyCmd.h"
#include "commands/styles/ObjectStyleDetachCmd.h"
#include "commands/text/ObjectTextCmd.h"
#include "commands/objects/OutlineEdgesCmd.h"
#include "commands/pages/PageHintCmd.h"
#include "commands/text/PageNumberCmd.h"
#include "commands/pages/PageSizeCmd.h"
#include "commands/text/PathTextEditCmd.h"
#include "commands/shapes/PictureFrameCmd.h"
#include "commands/shapes/PortCmd.h"
#include "commands/web/RSSChannelCmd.h"
#include "commands/web/RSSItemCmd.h"
#include "commands/objects/ReflectionCmd.h"
#include "commands/pages/RegisterResourcesCmd.h"
#include "commands/objects/ReplaceAnnotationsCmd.h"
#include "commands/shapes/ReplaceImageFilterCmd.h"
#include "commands/shapes/ReplacePicResourceCmd.h"
#include "commands/objects/RotateCmd.h"
#include "commands/objects/ShadowCmd.h"
#include "commands/objects/ShowCmd.h"
#include "commands/objects/SizeItemsCmd.h"
#include "commands/text/StoryAnchorCmd.h"
#include "commands/clipboard/TextClipboardImportCmd.h"
#include "commands/text/TextImportCmd.h"
#include "commands/objects/ThreeDCmd.h"
#include "commands/objects/TranAttributesCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/objects/TransparencySelectionCmd.h"
#include "commands/objects/UngroupObjectsCmd.h"
#include "commands/text/UpdateUserDetailsCmd.h"
#include "commands/text/UserDetailsCustomCmd.h"
#include "commands/text/UserDetailsHomeCmd.h"
#include "commands/text/UserDetailsWorkCmd.h"
#include "commands/shapes/WarpApplyCmd.h"
#include "commands/shapes/WarpCmd.h"
#include "commands/shapes/WarpEditCmd.h"
#include "commands/web/WebExportInfoCmd.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "commands/web/WebTreeCmd.h"
#include "commands/text/WordlistSortCmd.h"
#include "commands/text/WrapCmd.h"
#include "commands/text/WrapSettingsCmd.h"
#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "document/text/StoryRoot.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/Border.h"
#include "model/CPageHint.h"
#include "model/DrawObject.h"
#include "model/FillBitmap.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/connect/Link.h"
#include "model/connect/Port.h"
#include "model/docmodel/DocModel.h"
#include "model/merge/MergeArea.h"
#include "model/pictures/PictureObject.h"
#include "model/resources/FileResource.h"
#include "model/resources/ImageFileAlbum.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/settings/PageSize.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleCalligraphic.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/story/cmds/CCmdBaseImport.h"
#include "platform/story/selection/CSelection.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

struct CommandRow
{
    const char* name;
    // Builds the command; the fixture is there for commands that need a
    // selection at construction.
    std::function<Kernel::CPtr<SelectionCmd>(DocumentFixture&)> make;
    std::vector<const char16_t*> selection;
    // False for commands that by design leave the document as it is.
    bool changes = true;
    // Prepares the fixture before the first dump.
    std::function<void(DocumentFixture&)> setup = {};
    // Builds a document command instead, for rows without a selection.
    std::function<Kernel::CPtr<DocumentCmd>(DocumentFixture&)> makeDocumentCmd = {};
    // Builds a text command instead, run on the text selection it comes with.
    std::function<TextStep(DocumentFixture&)> makeTextCmd = {};
    // State kept outside the document that the command changes too.
    std::function<std::string(DocumentFixture&)> outsideState = {};
};

// A text frame "T" filling page 2 (its margins are the page), holding the
// lines given, on the fixture's site.
Frame* PageFrame(DocumentFixture& fixture, int lines)
{
    SiteFixtures::WithSitePages(fixture);
    DornelDoc& doc = fixture.GetDocument();
    Spread* spread = doc.GetSpread(1);
    auto* frame = new Frame;
    frame->SetLabel(u"T");
    frame->FitToRect(spread->GetPage(0)->GetMarginRect(), false);
    frame->AttachStoryLayout(&doc.GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    QString text;
    for (int i = 0; i < lines; ++i)
        text += (i ? QStringLiteral("\n") : QString()) + QStringLiteral("line %1").arg(i);
    frame->SetText(CString(text));
    spread->GetNextLayer()->AddObject(frame, true);
    return frame;
}

// A text import into "T" of the fixture, as the insert-text-file handler
// sets it up.
DocumentCmd* TextImportInto(DocumentFixture& fixture, TextImportCmd* command, const char* text)
{
    command->SetImport(Kernel::CPtr<Story::CCmdBaseImport>(new Story::CCmdBaseImport(QByteArray(text))),
                       CString(u"notes.txt"));
    EXPECT_TRUE(command->SetTarget(static_cast<Frame*>(fixture.Find(u"T"))));
    return command;
}

// A site tree of one plain node, in navigation.
void WithSiteNode(DocumentFixture& fixture)
{
    auto* node = new WebTree;
    node->SetTitle(u"Home");
    fixture.GetDocument().GetWebSiteProperties()->InsertFirst(node);
}

// A site tree of one offsite link, "News", to a web address.
void WithOffsiteLink(DocumentFixture& fixture)
{
    auto* node = new WebTreeExternalLink(&fixture.GetDocument());
    node->SetTitle(u"News");
    auto* link = new Hyperlink;
    link->SetURL(u"https://news.example.org/");
    node->SetHyperlink(link);
    fixture.GetDocument().GetWebSiteProperties()->InsertFirst(node);
}

ModifyOffsiteLinkCmd* EditOfFirstOffsiteLink(DocumentFixture& fixture)
{
    auto* node = dynamic_cast<WebTreeExternalLink*>(fixture.GetDocument().GetFirstSiteNode());
    return new ModifyOffsiteLinkCmd(fixture.GetDocument(), *node);
}

// A carries two HTML code items.
void WithHtmlCode(DocumentFixture& fixture)
{
    DrawObject* a = fixture.Find(u"A");
    a->GetAnnotationPart().AddAnnotation(1);
    *a->GetAnnotationPart().FindAnnotation(1) = u"<b>";
    a->GetAnnotationPart().AddAnnotation(2);
    *a->GetAnnotationPart().FindAnnotation(2) = u"<i>";
}

// A change of the first site node's navigation settings.
WebTreeCmd* NavigationOfFirstNode(DocumentFixture& fixture)
{
    return new WebTreeCmd(fixture.GetDocument(), *fixture.GetDocument().GetFirstSiteNode());
}

void WithGroups(DocumentFixture& fixture)
{
    fixture.UseGroupObjects();
}

// A gives a border, B none.
void WithBorder(DocumentFixture& fixture)
{
    Border border;
    border.SetWidth(4000);
    border.SetStyle(0x1E0);
    border.SetAlign(1);
    fixture.Find(u"A")->SetBorder(&border);
}

// A and D draw a line; C keeps a pen fill but shows no line, as the line
// commands must leave it.
void WithLines(DocumentFixture& fixture)
{
    fixture.UseGroupObjects();
    const VorelGDI::CFillSolid black(0x000000u);
    VorelGDI::CLineStyleSolid line(1500);
    line.SetCap(1);
    fixture.Find(u"A")->SetLineStyle(&line);
    fixture.Find(u"A")->SetPenFill(&black);
    fixture.Find(u"D")->SetLineStyle(&line);
    fixture.Find(u"D")->SetPenFill(&black);
    const VorelGDI::CFillSolid green(0x00FF00u);
    const VorelGDI::CLineStyleNone none;
    fixture.Find(u"C")->RestorePenAndLine(&green, nullptr, &none, nullptr);
}

// A picture "Q" beside A, without transparency attributes.
void WithPicture(DocumentFixture& fixture)
{
    auto* picture = new PictureObject;
    picture->SetLabel(u"Q");
    picture->SetSize(CSize(30000, 20000));
    fixture.Find(u"A")->InsertAfter(picture);
}

// A has a clip area of its own; K wraps on one side.
void WithClipAndWrap(DocumentFixture& fixture)
{
    fixture.Find(u"A")->SetClipArea(RectCurves(1000, 1000, 20000, 20000), false);
    fixture.Find(u"K")->SetWrapOutlineRect(CRect(100, 200, 300, 400), 2, 1);
}

constexpr DWORD BehindDecoration = DecorationCmd::BehindBit;

DecorationObject* NewDecoration(const char16_t* label, DWORD flags, int weight)
{
    auto* decoration = new DecorationObject;
    decoration->SetLabel(label);
    decoration->SetBorderFlags(flags);
    decoration->SetWeight(weight);
    decoration->SetSize(CSize(20000, 10000));
    return decoration;
}

// A decoration object "Z" on the page above A, joined to B by a connector
// link.
void WithDecorationOnPage(DocumentFixture& fixture)
{
    DrawObject* a = fixture.Find(u"A");
    DrawObject* z = NewDecoration(u"Z", 3, 7);
    z->SetTransform(V2DLtTranslate(30000, 30000));
    a->InsertAfter(z);
    DrawObject* b = fixture.Find(u"B");
    z->AddLink(new Link(z, 0, b, 1, CPoint(30000, 30000)));
    b->AddLink(new Link(b, 1, z, 0, CPoint(30000, 30000)));
}

// A has a front decoration fitted to its path box and a back one; G none.
void WithDecorations(DocumentFixture& fixture)
{
    fixture.UseGroupObjects();
    DrawObject* a = fixture.Find(u"A");
    std::unique_ptr<DecorationObject> front(NewDecoration(u"front", 0x301, 5));
    front->FitTo(a->GetPathBBox(true));
    a->SetFrontDecoration(front.get());
    std::unique_ptr<DecorationObject> back(NewDecoration(u"back", BehindDecoration, 2));
    a->SetBackDecoration(back.get());
}

// End 0 of B is joined to a user port of A (A's own point 14000, 14000)
// and end 1 to A's first own port.
void WithConnector(DocumentFixture& fixture)
{
    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    PortArray shapePorts;
    a->AddDefaultPorts(shapePorts);
    a->SetPorts(shapePorts);
    const int user = a->AddUserPort(new Port(a, CPoint(14000, 14000)));
    b->AddLink(new Link(b, 0, a, user, CPoint(50000, 50000)));
    a->AddLink(new Link(a, user, b, 0, CPoint(50000, 50000)));
    CPoint own = a->GetPort(0)->GetPosition();
    a->GetWorldTransform().ApplyTo(own);
    b->AddLink(new Link(b, 1, a, 0, own));
    a->AddLink(new Link(a, 0, b, 1, own));
}

// K and B wrap text around their boxes; nobody crops.
void WithWrapCurves(DocumentFixture& fixture)
{
    fixture.Find(u"K")->SetWrapOutlineRect(CRect(100, 200, 300, 400), 2, 1);
    fixture.Find(u"B")->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
}

// As above, K cropped to its wrap outline.
void WithCropToWrap(DocumentFixture& fixture)
{
    WithWrapCurves(fixture);
    fixture.Find(u"K")->SetCropToWrap(true);
}

// A new box "Z", not yet in the document.
DrawObject* NewBox()
{
    auto* box = new FixtureBox(10000, 8000);
    box->SetLabel(u"Z");
    box->SetTransform(V2DLtTranslate(60000, 90000));
    return box;
}

Layer* LayerOf(DocumentFixture& fixture, const char16_t* label)
{
    return dynamic_cast<Layer*>(fixture.Find(label)->GetParent());
}

// A repeating area "R" after A.
void WithMergeArea(DocumentFixture& fixture)
{
    auto* area = new MergeArea(&fixture.GetDocument());
    area->SetLabel(u"R");
    LayerOf(fixture, u"A")->AddObject(area, true);
}

// An empty group "Y" after A, beside the real groups G and H.
void WithEmptyGroup(DocumentFixture& fixture)
{
    fixture.UseGroupObjects();
    auto* group = new GroupObject;
    group->SetLabel(u"Y");
    fixture.Find(u"A")->InsertAfter(group);
}

// A and B offer their standard ports.
void WithPorts(DocumentFixture& fixture)
{
    for (const char16_t* label : {u"A", u"B"}) {
        DrawObject* object = fixture.Find(label);
        PortArray ports;
        object->AddDefaultPorts(ports);
        object->SetPorts(ports);
    }
}

// A straight connector "L" between the two points.
PolyCurveObject* NewConnector(const CPoint& from, const CPoint& to)
{
    V2DCurve line;
    line.StartCurve(from);
    line.AddLine(to);
    auto* connector = new PolyCurveObject;
    connector->SetLabel(u"L");
    connector->SetSingleCurve(line);
    return connector;
}

FixedSnapView& SnapView()
{
    static FixedSnapView view;
    return view;
}

// S, a shape filled red that wraps text, gives its attributes as defaults.
void WithShapeForDefaults(DocumentFixture& fixture)
{
    auto* shape = new QuickShape;
    shape->SetLabel(u"S");
    shape->SetSize(CSize(20000, 20000));
    const VorelGDI::CFillSolid red(0x0000FFu);
    shape->SetBrushFill(&red);
    shape->SetWrapOutlineRect(CRect(1000, 2000, 3000, 4000), 2, 1);
    fixture.Find(u"A")->InsertAfter(shape);
}

// A node or segment edit of kind 0 to 8 of Q's crop outline: each kind
// swaps the outline the same way.
CommandRow CropEditRow(int kind, const char* name)
{
    return {name,
            [kind](DocumentFixture&) {
                return Kernel::CPtr<SelectionCmd>(new CropCmd(kind, PictureFixtures::Rect(0, 1000 * kind, 15000, 15000), 0));
            },
            {u"Q"},
            true,
            PictureFixtures::WithPictures};
}

// A folder command set up by the call, which must answer true.
Kernel::CPtr<DocumentCmd> FolderCmd(DocumentFixture& fixture,
                                    const std::function<bool(EditWebSiteDirectoryCmd&)>& setUp)
{
    auto* command = new EditWebSiteDirectoryCmd(fixture.GetDocument());
    Kernel::CPtr<DocumentCmd> held(command);
    EXPECT_TRUE(setUp(*command));
    return held;
}

// The fixture's pages as a facing document: page 0 alone, then pages 1
// and 2.
void WithFacingPages(DocumentFixture& fixture)
{
    fixture.GetDocument().GetDocModel()->SetFacing(true);
}

// Every page named, as a document's pages are once it is made: the page
// model names what it inserts.
void WithPageNames(DocumentFixture& fixture)
{
    fixture.GetDocument().EnsurePageNames(false);
}

// Page copies go through the property form, which creates by class name.
void WithCopyableBoxes(DocumentFixture& fixture)
{
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    WithPageNames(fixture);
}

// Master 0 has a guide and a code item beside its box.
void WithMasterCopySource(DocumentFixture& fixture)
{
    WithCopyableBoxes(fixture);
    Spread* master = fixture.GetDocument().GetMasterSpread(0);
    master->GetNextLayer()->AddGuide(1, 30000);
    master->GetAnnotationPart().AddAnnotation(1);
    if (CString* code = master->GetAnnotationPart().FindAnnotation(1))
        *code = u"<meta name=\"copied\">";
}

// M0 is the anchor "top" of the master page 0 shows; B links to it.
void WithMasterAnchor(DocumentFixture& fixture)
{
    fixture.Find(u"M0")->SetAnchorName(u"top");
    fixture.Find(u"B")->SetHyperlink(LinkFixtures::AnchorLink(0, u"top"));
}

// The document that copies come from in rows that copy between documents;
// the row's step keeps it as long as its commands live.
std::shared_ptr<DocumentFixture> MakeSecondDocument()
{
    auto second = std::make_shared<DocumentFixture>();
    second->GetDocument().GetSpread(0)->GetNextLayer()->AddGuide(1, 20000);
    return second;
}

void WithSitePagesToCopy(DocumentFixture& fixture)
{
    WithCopyableBoxes(fixture);
    SiteFixtures::WithSitePages(fixture);
}

// A and N are kept at the bottom of page 0, on the first layer and on the
// notes layer.
void WithBottomObjects(DocumentFixture& fixture)
{
    fixture.Find(u"A")->SetAttachedToBottom(true);
    fixture.Find(u"N")->SetAttachedToBottom(true);
}

// The page model's size is the fixture's pages' size, as in a document
// made by the model.
void WithModelPageSize(DocumentFixture& fixture)
{
    fixture.GetDocument().GetDocModel()->SetPageSizeValues(PageSize(u"Letter", 612000, 792000));
}

// Page 1 carries a hint.
void WithPageHint(DocumentFixture& fixture)
{
    auto* hint = new CPageHint;
    hint->SetLocation(CPoint(5000, 6000));
    fixture.GetDocument().GetSpread(1)->AddPageHint(hint, false);
}

// The page commands of one step, run in order through a transaction of
// their own as a dialog does.
class PageStep : public DocumentCmd
{
public:
    PageStep(DornelDoc& document, std::vector<DocumentCmd*> commands, std::shared_ptr<DocumentFixture> source = {})
        : m_Document(document), m_pSource(std::move(source))
    {
        for (DocumentCmd* command : commands)
            m_Commands.emplace_back(command);
    }
    void Do() override
    {
        CmdTransaction transaction(&m_Document, CString());
        for (const Kernel::CPtr<DocumentCmd>& command : m_Commands)
            transaction.DoDocumentCmd(command);
    }
    void Undo() override {}
    void Redo() override {}

private:
    DornelDoc& m_Document;
    std::vector<Kernel::CPtr<DocumentCmd>> m_Commands;
    std::shared_ptr<DocumentFixture> m_pSource;
};

void WithFacingCopyableBoxes(DocumentFixture& fixture)
{
    WithCopyableBoxes(fixture);
    WithFacingPages(fixture);
}

// A site-tree command on the fixture's site.
CommandRow SiteRow(const char* name, std::function<void(DocumentFixture&)> setup,
                   std::function<DocumentCmd*(DocumentFixture&)> make, bool changes = true)
{
    return {name, {}, {}, changes, std::move(setup),
            [make](DocumentFixture& fixture) { return Kernel::CPtr<DocumentCmd>(make(fixture)); }};
}

// One group of the site settings, set by the call.
CommandRow SiteSetting(const char* name, std::function<void(WebSitePropertiesCmd&, DocumentFixture&)> set)
{
    return SiteRow(name, SiteFixtures::WithSitePages, [set](DocumentFixture& fixture) {
        auto* command = new WebSitePropertiesCmd(fixture.GetDocument());
        set(*command, fixture);
        return command;
    });
}

// The user's details change in a registry of the row's own; the rows
// compare the registry and the fields that show the details.
std::shared_ptr<SiteFixtures::TempRegistry> g_registry;

// Runs the sheet's commands as the menu handler does, inside the row's step;
// the commands it runs stand in the step on their own.
class UserDetailsSheet : public DocumentCmd
{
public:
    UserDetailsSheet(DornelDoc& document, std::vector<Kernel::CPtr<DocumentCmd>> commands)
        : m_Document(document), m_Commands(std::move(commands))
    {
    }
    void Do() override { UpdateUserDetailsCmd::RunStep(m_Document, m_Commands); }
    void Undo() override {}
    void Redo() override {}

private:
    DornelDoc& m_Document;
    std::vector<Kernel::CPtr<DocumentCmd>> m_Commands;
};

CommandRow UserDetailsRow(const char* name, std::function<std::vector<Kernel::CPtr<DocumentCmd>>()> make)
{
    CommandRow row = SiteRow(
        name,
        [](DocumentFixture& fixture) {
            g_registry.reset();
            g_registry = std::make_shared<SiteFixtures::TempRegistry>();
            GlyphFieldUserDetails::WriteDetail(0, CString(u"Ada"));
            GlyphFieldUserDetails::WriteDetail(22, CString(u"blue"), CString(u"Colour"));
            SiteFixtures::WithUserDetailsFields(fixture);
            UpdateUserDetailsCmd(fixture.GetDocument()).Do();
        },
        [make](DocumentFixture& fixture) -> DocumentCmd* {
            return new UserDetailsSheet(fixture.GetDocument(), make());
        });
    row.outsideState = [](DocumentFixture& fixture) {
        return SiteFixtures::RegistryDetails() + "\nfields " + SiteFixtures::FieldValues(fixture);
    };
    return row;
}

const std::vector<CommandRow>& Rows()
{
    static const std::vector<CommandRow> rows = {
        {"give an object a style",
         [](DocumentFixture&) {
             ObStylePtr style(new ObStyle);
             style->SetLabel(u"Boxed");
             style->GetDefinedIds().Add(1);
             return Kernel::CPtr<SelectionCmd>(new ObStyleCmd(style.get()));
         },
         {u"A"}},
        // The fixture's objects have no style, so there is nothing to detach.
        {"detach objects from their styles",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectStyleDetachCmd(true)); },
         {u"G", u"A"},
         false},
        {"size to a rotated reference's width",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new SizeItemsCmd(true, false)); },
         {u"A", u"B"}},
        {"size nested objects to both sides",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new SizeItemsCmd(true, true)); },
         {u"C", u"D", u"A"}},
        {"size height across layers",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new SizeItemsCmd(false, true)); },
         {u"N", u"E"}},
        {"lock a mixed selection",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new LockObjectsCmd(true)); },
         {u"A", u"E", u"P"}},
        {"unlock a mixed selection",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new LockObjectsCmd(false)); },
         {u"E", u"A", u"M0"}},
        {"outline two edges",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new OutlineEdgesCmd(5)); },
         {u"K", u"A", u"D"}},
        {"give objects web export settings",
         [](DocumentFixture&) {
             auto* info = new WebExportInfo;
             info->SetAltText(u"A red barn");
             info->SetUseDefaultAltText(false);
             info->SetOverrideResampler(true, 1);
             return Kernel::CPtr<SelectionCmd>(new WebExportInfoCmd(info));
         },
         {u"A", u"D", u"M0"}},
        {"outline all edges",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new OutlineEdgesCmd(15)); },
         {u"K"}},
        {"replace a curve",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(
                 new ClipCurveCmd(PolyCurveCmd::MoveNodes, RectCurves(1000, 2000, 30000, 40000)));
         },
         {u"C"}},
        {"replace a frame outline that moves the frame",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(
                 new RebasingFrameCmd(PolyCurveCmd::InsertNode, RectCurves(5000, 7000, 15000, 27000)));
         },
         {u"D"}},
        {"edit drop shadows",
         [](DocumentFixture&) {
             DropShadowParams settings;
             settings.SetDistance(12);
             settings.SetAngle(2.0);
             settings.SetIntensity(0.5);
             settings.SetColour(0x0000FF);
             settings.SetBlur(3);
             return Kernel::CPtr<SelectionCmd>(new ShadowCmd(settings));
         },
         {u"A", u"K"}},
        {"edit a reflection",
         [](DocumentFixture&) {
             ReflectionParams settings;
             settings.SetHeight(0.3);
             settings.SetOpacity(0.75);
             return Kernel::CPtr<SelectionCmd>(new ReflectionCmd(settings));
         },
         {u"C"}},
        {"edit feathers",
         [](DocumentFixture&) {
             FeatherParams settings;
             settings.SetOpacity(0.5);
             settings.SetBlur(8);
             return Kernel::CPtr<SelectionCmd>(new FeatherCmd(settings));
         },
         {u"A", u"K"}},
        {"edit effects",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new EffectsCmd(*fixture.Find(u"A")->GetEffects()));
         },
         {u"C", u"K"}},
        {"remove effects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new EffectsCmd(CLayerEffects())); },
         {u"A", u"C"}},
        // B, D and E have no effects set; Undo must leave them without one.
        {"edit drop shadows on an object without effects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ShadowCmd(DropShadowParams())); },
         {u"B", u"A"}},
        {"edit a reflection on an object without effects",
         [](DocumentFixture&) {
             ReflectionParams settings;
             settings.SetHeight(0.4);
             return Kernel::CPtr<SelectionCmd>(new ReflectionCmd(settings));
         },
         {u"D"}},
        {"edit feathers on objects without effects",
         [](DocumentFixture&) {
             FeatherParams settings;
             settings.SetBlur(4);
             return Kernel::CPtr<SelectionCmd>(new FeatherCmd(settings));
         },
         {u"E", u"K"}},
        {"edit effects on objects without effects",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new EffectsCmd(*fixture.Find(u"A")->GetEffects()));
         },
         {u"B", u"C", u"D"}},
        {"remove effects from an object without effects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new EffectsCmd(CLayerEffects())); },
         {u"B"}},
        {"edit an object",
         [](DocumentFixture& fixture) {
             DrawObject* b = fixture.Find(u"B");
             DrawObject* copy = DrawObject::Duplicate(b);
             copy->SetTransform(V2DLtTranslate(5000, 6000));
             copy->SetLocked(true);
             return Kernel::CPtr<SelectionCmd>(new EditObjectCmd(copy, b, 2252));
         },
         {u"B"}},
        {"show after a change",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new ShowCmd(fixture.Select({u"A", u"G"})));
         },
         {u"A", u"G"},
         false},
        {"rotate left about each centre",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(0)); },
         {u"A", u"C"}},
        {"rotate right a rotated object",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(1)); },
         {u"B"}},
        {"flip vertically across containers",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(2)); },
         {u"B", u"D"},
         true,
         WithGroups},
        {"flip horizontally",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(3)); },
         {u"A", u"P"}},
        {"move across layers and into groups",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(4, V2DLtTranslate(1000, 2000), true));
         },
         {u"A", u"C", u"N"}},
        // The group's own fill is put back without wiping its members'.
        {"flip a group",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(2)); },
         {u"G"},
         true,
         WithGroups},
        {"move a group and its member",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(4, V2DLtTranslate(-500, 700), true));
         },
         {u"G", u"D"},
         true,
         WithGroups},
        {"resize one rotated object",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(
                 5, V2DLtTranslate(-200000, -50000) + V2DLtScale(1.5, 0.75) + V2DLtTranslate(200000, 50000),
                 false));
         },
         {u"B"}},
        {"resize a nested object",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(5, V2DLtScale(1.25, 2), false));
         },
         {u"D"}},
        {"resize several objects",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(5, V2DLtScale(2, 0.5), true));
         },
         {u"A", u"E"}},
        {"rotate by a matrix about each centre",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(6, V2DLtRotate(4500), true));
         },
         {u"C", u"K"}},
        // An unknown kind still snapshots and restores, and changes nothing.
        {"transform of an unknown kind",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(7, V2DLtTranslate(100, 100), true));
         },
         {u"A"},
         false},
        {"delete objects of two layers",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)); },
         {u"A", u"N", u"E"}},
        {"delete a group's only member",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)); },
         {u"D"},
         true,
         WithGroups},
        {"delete every member of nested groups",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DeleteCmd(false)); },
         {u"C", u"D"},
         true,
         WithGroups},
        {"group objects of two layers",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd); },
         {u"N", u"A", u"B"}},
        {"group a member with an outside object",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd); },
         {u"D", u"A"}},
        {"group objects of two spreads",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd); },
         {u"A", u"E", u"F", u"B"}},
        {"ungroup nested groups",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new UngroupObjectsCmd); },
         {u"G", u"A"},
         true,
         WithGroups},
        {"ungroup an inner group",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new UngroupObjectsCmd); },
         {u"H"},
         true,
         WithGroups},
        {"send to back across layers",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(0)); },
         {u"B", u"N", u"G"}},
        {"send to back inside a group",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(0)); },
         {u"H"},
         true,
         WithGroups},
        {"bring to front",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(1)); },
         {u"A", u"B"}},
        {"send back one",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(2)); },
         {u"G", u"E"}},
        {"bring forward one",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(3)); },
         {u"A"}},
        {"place in front of another object",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(4, fixture.Find(u"G")));
         },
         {u"A", u"B"}},
        {"place behind reorders nothing",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(5, fixture.Find(u"G")));
         },
         {u"A"},
         false},
        {"send to another layer",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(fixture.GetNotesLayerInfo()));
         },
         {u"A", u"B", u"E"}},
        {"send up and down to a layer",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(fixture.GetPrintingLayerInfo()));
         },
         {u"N", u"A"}},
        {"align left edges to the selection",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new AlignItemsCmd(1, 0, 0)); },
         {u"A", u"B", u"C"}},
        {"centre on the page both ways",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new AlignItemsCmd(5, 6, 2)); },
         {u"A", u"D"}},
        {"align right and bottom to all pages",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new AlignItemsCmd(3, 4, 3)); },
         {u"E", u"F"}},
        {"space by fixed gaps",
         [](DocumentFixture&) {
             auto* command = new AlignItemsCmd(8, 7, 0);
             command->SetHorizontalSpacing(5000);
             command->SetVerticalSpacing(-2000);
             return Kernel::CPtr<SelectionCmd>(command);
         },
         {u"N", u"A", u"B"}},
        {"distribute across the margins",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new AlignItemsCmd(9, 10, 1)); },
         {u"A", u"B", u"N"}},
        {"fill objects and a group itself",
         [](DocumentFixture&) {
             const VorelGDI::CFillSolid red(0x0000FFu);
             return Kernel::CPtr<SelectionCmd>(new FillsSelectionCmd(&red, CRect(0, 0, 0, 0), true));
         },
         {u"A", u"G"},
         true,
         WithGroups},
        {"fill the filled members of a group",
         [](DocumentFixture&) {
             const VorelGDI::CFillSolid red(0x0000FFu);
             return Kernel::CPtr<SelectionCmd>(new FillsSelectionCmd(&red, CRect(0, 0, 0, 0), false));
         },
         {u"G", u"N"},
         true,
         WithGroups},
        {"fill with a gradient given in a reference rectangle",
         [](DocumentFixture&) {
             VorelGDI::CFillLinear gradient;
             gradient.SetControlPoints(CPoint(0, 0), CPoint(1000, 500));
             return Kernel::CPtr<SelectionCmd>(new FillsSelectionCmd(&gradient, CRect(0, 0, 1000, 1000), true));
         },
         {u"A", u"B"}},
        {"change the shade of fills",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new FillsSelectionCmd(40)); },
         {u"A", u"K", u"G"},
         true,
         WithGroups},
        {"give a whole border to objects and a group",
         [](DocumentFixture&) {
             Border border;
             border.SetWidth(9000);
             border.SetScalable(true);
             return Kernel::CPtr<SelectionCmd>(new BorderCmd(&border, BorderCmd::WholeBorder));
         },
         {u"B", u"G"},
         true,
         WithGroups},
        {"change a border's alignment and layering",
         [](DocumentFixture&) {
             Border border;
             border.SetAlign(2);
             border.SetDrawnBeforeFill(true);
             return Kernel::CPtr<SelectionCmd>(new BorderCmd(&border, BorderCmd::Align | BorderCmd::DrawnBeforeFill));
         },
         {u"A", u"B"},
         true,
         WithBorder},
        {"a width-only border without pieces removes the border",
         [](DocumentFixture&) {
             Border border;
             border.SetWidth(1000);
             return Kernel::CPtr<SelectionCmd>(new BorderCmd(&border, BorderCmd::Width));
         },
         {u"A"},
         true,
         WithBorder},
        {"switch border edges on framed and unframed objects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new BorderEdgesCmd(0x40, 0x1E0)); },
         {u"B", u"A"},
         true,
         WithBorder},
        {"create a front decoration",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::Create)); },
         {u"A", u"Z"},
         true,
         WithDecorationOnPage},
        {"create a back decoration",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::Create)); },
         {u"Z", u"B"},
         true,
         WithDecorationOnPage},
        {"remove decorations onto the page",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::Remove)); },
         {u"A"},
         true,
         WithDecorations},
        {"apply a whole decoration template",
         [](DocumentFixture&) {
             std::unique_ptr<DecorationObject> model(NewDecoration(u"model", BehindDecoration | 2, 9));
             return Kernel::CPtr<SelectionCmd>(
                 new DecorationCmd(DecorationCmd::Apply, model.get(), DecorationCmd::WholeTemplate));
         },
         {u"A", u"B", u"G"},
         true,
         WithDecorations},
        // Only the decoration's settings word changes.
        {"apply decoration settings",
         [](DocumentFixture&) {
             std::unique_ptr<DecorationObject> model(NewDecoration(u"model", 0xC, 9));
             return Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::Apply, model.get(), DecorationCmd::TakeBitsF));
         },
         {u"A"},
         true,
         WithDecorations},
        {"unapply decorations",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::UnApply)); },
         {u"A", u"B"},
         true,
         WithDecorations},
        {"rotate about the selection's centre",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new RotateCmd(1500, 8, true)); },
         {u"A", u"B", u"N"}},
        {"rotate members in their parents' space about a corner",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new RotateCmd(-4500, true, 4, false)); },
         {u"C", u"D"}},
        {"rotate about the rotation centre",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new RotateCmd(9000, 9, false)); },
         {u"B"}},
        {"rotate about an unknown anchor",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new RotateCmd(1000, 12, false)); },
         {u"A"}},
        {"move an object's rotation centre",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new MoveRotationCentreCmd(CPoint(210000, 60000), true));
         },
         {u"B"}},
        // Several objects keep their centre on the selection, not in the document.
        {"move a selection's rotation centre",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new MoveRotationCentreCmd(CPoint(1000, 2000), true));
         },
         {u"A", u"B"},
         false},
        {"line colour on lines inside groups",
         [](DocumentFixture&) {
             const VorelGDI::CFillSolid red(0x0000FFu);
             return Kernel::CPtr<SelectionCmd>(new LineSelectionCmd(&red, CRect(0, 0, 0, 0), false));
         },
         {u"G", u"A"},
         true,
         WithLines},
        {"line colour on every object",
         [](DocumentFixture&) {
             VorelGDI::CFillLinear gradient;
             gradient.SetControlPoints(CPoint(0, 0), CPoint(100, 0));
             return Kernel::CPtr<SelectionCmd>(new LineSelectionCmd(&gradient, CRect(0, 0, 100, 100), true));
         },
         {u"C", u"B", u"G"},
         true,
         WithLines},
        {"line width only",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new LineStyleSelectionCmd(VorelGDI::CLineStyleSolid(4000), nullptr,
                                                                         LineStyleSelectionCmd::Width, nullptr, true));
         },
         {u"A", u"B", u"C"},
         true,
         WithLines},
        // Only the cap changes: the dump must show the line style's cap.
        {"line cap only",
         [](DocumentFixture&) {
             VorelGDI::CLineStyleSolid line(1500);
             line.SetCap(2);
             return Kernel::CPtr<SelectionCmd>(
                 new LineStyleSelectionCmd(line, nullptr, LineStyleSelectionCmd::Cap, nullptr, false));
         },
         {u"A"},
         true,
         WithLines},
        {"calligraphic line from the template",
         [](DocumentFixture&) {
             VorelGDI::CLineStyleCalligraphic line(2500, 0.5);
             line.SetStartLineEnd(3);
             line.SetCorner(2, 4.0);
             line.SetScaleWithObject(1);
             const CRect reference(0, 0, 36000, 36000);
             const VorelGDI::CFillSolid blue(0xFF0000u);
             return Kernel::CPtr<SelectionCmd>(new LineStyleSelectionCmd(
                 line, &blue, 0x20 | 0x1 | 0x4 | 0x10 | 0x800 | 0x1000, &reference, false));
         },
         {u"G", u"A"},
         true,
         WithLines},
        {"a zero width takes the line away",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new LineStyleSelectionCmd(VorelGDI::CLineStyleSolid(0), nullptr,
                                                                         LineStyleSelectionCmd::Width, nullptr, true));
         },
         {u"A", u"D"},
         true,
         WithLines},
        {"line shade only",
         [](DocumentFixture&) {
             VorelGDI::CFillSolid shaded(0x0000FFu);
             shaded.SetShade(60);
             return Kernel::CPtr<SelectionCmd>(new LineStyleSelectionCmd(
                 VorelGDI::CLineStyleSolid(1500), &shaded, LineStyleSelectionCmd::TakeShade, nullptr, false));
         },
         {u"A"},
         true,
         WithLines},
        {"transparency of objects and a group",
         [](DocumentFixture&) {
             VorelGDI::CFillSolid half(0x808080u);
             return Kernel::CPtr<SelectionCmd>(new TransparencySelectionCmd(&half, CRect(0, 0, 0, 0)));
         },
         {u"G", u"A", u"E"},
         true,
         WithGroups},
        {"a gradient transparency in a reference rectangle",
         [](DocumentFixture&) {
             VorelGDI::CFillLinear gradient;
             gradient.SetControlPoints(CPoint(0, 0), CPoint(100, 100));
             return Kernel::CPtr<SelectionCmd>(new TransparencySelectionCmd(&gradient, CRect(0, 0, 100, 100)));
         },
         {u"B"}},
        {"a picture's transparent colour",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TranAttributesCmd(0x00FF00, true)); },
         {u"Q"},
         true,
         WithPicture},
        {"a picture's transparent palette index",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TranAttributesCmd(7, false)); },
         {u"Q"},
         true,
         WithPicture},
        {"wrap settings with crop to wrap over an own clip area",
         [](DocumentFixture&) {
             WrapOutline settings;
             settings.SetWrapStyle(2);
             settings.SetWrapToSide(3);
             settings.SetBorders(5000, 6000, 7000, 8000);
             return Kernel::CPtr<SelectionCmd>(new WrapSettingsCmd(settings, true));
         },
         {u"A", u"B", u"K"},
         true,
         WithClipAndWrap},
        {"a wrap style only",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WrapSettingsCmd(LONG(0))); },
         {u"K", u"A"},
         true,
         WithClipAndWrap},
        {"attach a connector end where the target has no port",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::Attach, 1, fixture.Find(u"A"), CPoint(60000, 40000)));
         },
         {u"B"}},
        {"detach a connector end from a user port",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::Detach, 0)); },
         {u"B"},
         true,
         WithConnector},
        {"detach a connector end from an own port",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::Detach, 1)); },
         {u"B"},
         true,
         WithConnector},
        {"a link kind outside 0 and 1",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new LinkCmd(2, 0, fixture.Find(u"A"), CPoint(50000, 50000)));
         },
         {u"B"},
         false,
         WithConnector},
        {"take a site node out of navigation",
         {},
         {},
         true,
         WithSiteNode,
         [](DocumentFixture& fixture) {
             WebTreeCmd* command = NavigationOfFirstNode(fixture);
             command->SetInNavigation(false);
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"a site node's separators and navigation text",
         {},
         {},
         true,
         WithSiteNode,
         [](DocumentFixture& fixture) {
             WebTreeCmd* command = NavigationOfFirstNode(fixture);
             command->SetSeparators(true, false);
             command->SetNavDescription(u"Start here");
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"an offsite link's text, link and navigation flag",
         {},
         {},
         true,
         WithOffsiteLink,
         [](DocumentFixture& fixture) {
             ModifyOffsiteLinkCmd* command = EditOfFirstOffsiteLink(fixture);
             command->SetText(u"Latest news");
             auto* link = new Hyperlink;
             link->SetEmail(u"desk@example.org");
             command->SetLink(link);
             command->SetInNavigation(false);
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"an offsite link's link only",
         {},
         {},
         true,
         WithOffsiteLink,
         [](DocumentFixture& fixture) {
             ModifyOffsiteLinkCmd* command = EditOfFirstOffsiteLink(fixture);
             auto* link = new Hyperlink;
             link->SetURL(u"https://other.example.org/");
             command->SetLink(link);
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"replace an object's HTML code items",
         {},
         {},
         true,
         WithHtmlCode,
         [](DocumentFixture& fixture) {
             DrawObject* a = fixture.Find(u"A");
             HTMLAnnotationList items;
             items.AddElement(&a->GetAnnotationPart(), 3, u"<hr>");
             items.AddElement(&a->GetAnnotationPart(), 1, u"<em>");
             return Kernel::CPtr<DocumentCmd>(new ReplaceAnnotationsCmd(a->GetAnnotationPart(), items));
         }},
        {"edit a wrap curve's nodes",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new WrapCmd(PolyCurveCmd::MoveNodes, RectCurves(1000, 2000, 50000, 30000)));
         },
         {u"K"},
         true,
         WithWrapCurves},
        // The crop follows the curve, both ways.
        {"edit the wrap curve of an object cropped to it",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new WrapCmd(PolyCurveCmd::InsertNode, RectCurves(0, 0, 40000, 60000)));
         },
         {u"K"},
         true,
         WithCropToWrap},
        // The outline was not custom before: Undo must say so again.
        {"pan a rotated object's wrap curve",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(
                 new WrapCmd(WrapCmd::PanCurve, RectCurves(0, 0, 36000, 72000), V2DLtTranslate(5000, -3000)));
         },
         {u"B"},
         true,
         WithWrapCurves},
        {"pan the wrap curve of an object cropped to it",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(
                 new WrapCmd(WrapCmd::PanCurve, RectCurves(0, 0, 90000, 45000), V2DLtTranslate(-2000, 1000)));
         },
         {u"K"},
         true,
         WithCropToWrap},
        {"a wrap curve edit needs a single object",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new WrapCmd(PolyCurveCmd::MoveNodes, RectCurves(0, 0, 10, 10)));
         },
         {u"K", u"B"},
         false,
         WithWrapCurves},
        {"insert an object into a layer",
         {},
         {},
         true,
         {},
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(new InsertObject(NewBox(), LayerOf(fixture, u"A"), false));
         }},
        {"insert an object into a repeating area",
         {},
         {},
         true,
         WithMergeArea,
         [](DocumentFixture& fixture) {
             auto* area = dynamic_cast<MergeArea*>(fixture.Find(u"R"));
             return Kernel::CPtr<DocumentCmd>(new InsertObject(NewBox(), area));
         }},
        {"insert before the group holding the target",
         {},
         {},
         true,
         WithGroups,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new InsertObject(NewBox(), fixture.Find(u"D"), InsertObject::BeforeTargetsParent, false));
         }},
        {"insert as a group's first child",
         {},
         {},
         true,
         WithGroups,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new InsertObject(NewBox(), fixture.Find(u"G"), InsertObject::FirstChild, true));
         }},
        {"insert into an empty group",
         {},
         {},
         true,
         WithEmptyGroup,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new InsertObject(NewBox(), fixture.Find(u"Y"), InsertObject::FirstChild, false));
         }},
        {"insert before a target",
         {},
         {},
         true,
         {},
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new InsertObject(NewBox(), fixture.Find(u"B"), InsertObject::BeforeTarget, false));
         }},
        {"insert after a target in a group",
         {},
         {},
         true,
         WithGroups,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new InsertObject(NewBox(), fixture.Find(u"C"), InsertObject::AfterTarget, false));
         }},
        // The object is never placed: the command still frees it.
        {"an insertion mode outside 0 to 4 places nothing",
         {},
         {},
         false,
         {},
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(new InsertObject(NewBox(), fixture.Find(u"B"), 7, false));
         }},
        {"an insertion with nowhere to go",
         {},
         {},
         false,
         {},
         [](DocumentFixture&) {
             return Kernel::CPtr<DocumentCmd>(new InsertObject(NewBox(), static_cast<Layer*>(nullptr), false));
         }},
        // End 0 over A's own port; end 1 over B's rotated one, which the
        // join takes as a user port of B (and gives back on Undo).
        {"insert a connector joined to two ports",
         {},
         {},
         true,
         WithPorts,
         [](DocumentFixture& fixture) {
             PolyCurveObject* connector =
                 NewConnector(PortOnSpread(fixture.Find(u"A"), 0), PortOnSpread(fixture.Find(u"B"), 3));
             return Kernel::CPtr<DocumentCmd>(
                 new InsertConnectorCmd(SnapView(), connector, LayerOf(fixture, u"A"), false));
         }},
        {"update the object defaults from a shape",
         {},
         {},
         true,
         WithShapeForDefaults,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(new ObjectDefaultCmd(fixture.GetDocument(), *fixture.Find(u"S")));
         }},
        {"an object that gives no defaults",
         {},
         {},
         false,
         {},
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(new ObjectDefaultCmd(fixture.GetDocument(), *fixture.Find(u"A")));
         }},
        {"hide feedback",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new HideCmd); },
         {u"A", u"G"},
         false},
        // ---- pictures: crops, frames, resources, adjustments and colours
        {"a node edit of a picture's crop outline",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new CropCmd(0, PictureFixtures::Rect(0, 0, 15000, 15000), 0));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        CropEditRow(1, "a crop outline's segment moved"),
        CropEditRow(2, "a crop outline's node deleted"),
        CropEditRow(3, "a node inserted in a crop outline"),
        CropEditRow(4, "a crop outline closed"),
        CropEditRow(5, "a crop outline broken"),
        CropEditRow(6, "a crop outline broken at a segment"),
        CropEditRow(7, "a crop outline's node type changed"),
        CropEditRow(8, "the crop outline's curves reversed"),
        {"a crop outline kept in place while its picture pans",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::PanCropped, fixture.Find(u"Q")->GetClipArea(),
                                                           V2DLtTranslate(10000, 0), 0));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a crop outline kept in place while its picture scales",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::ScaleCropped, fixture.Find(u"Q")->GetClipArea(),
                                                           V2DLtScale(2, 2), 0));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a crop outline and its feather set",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(
                 new CropCmd(CropCmd::SetCropAndFeather, PictureFixtures::Rect(0, 0, 30000, 15000), 1500));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a crop outline kept in place while its picture turns",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::RotateCropped, fixture.Find(u"Q")->GetClipArea(),
                                                           V2DLtRotate(9000), 0));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a crop's feather only",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::SetFeather, 800)); },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a picture frame's fit cleared",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::ClearFit)); },
         {u"Q", u"A"},
         true,
         [](DocumentFixture& fixture) {
             PictureFixtures::WithPictures(fixture);
             fixture.Find(u"Q")->SetStretchToFit(true);
         }},
        {"a picture shown at its own size in the frame's centre",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::NoScale, 0x22)); },
         {u"Q", u"A"},
         true,
         PictureFixtures::WithPictures},
        {"a picture stretched to its frame",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::StretchToFit, 0));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a picture fitted inside its frame at the bottom right",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::ScaleToFitMin, 0x44));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a picture filling its frame from the top left",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::ScaleToFitMax, 0x11));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a picture zoomed in its frame",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::Zoom, 2.0)); },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a picture panned in its frame",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::Pan, CSize(5000, -2000)));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a picture turned in its frame",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::Rotate)); },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a bitmap's picture replaced by a larger one",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new ReplacePicResourceCmd(PictureFixtures::Pixels(80, 40, u"big.png").get()));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        // Only the resource changes: the dump must show which one is installed.
        {"a metafile picture's file replaced",
         [](DocumentFixture&) {
             Kernel::CPtr<VorelGDI::MetafileResource> other(new VorelGDI::MetafileResource);
             other->SetFileName(u"other.wmf");
             return Kernel::CPtr<SelectionCmd>(new ReplacePicResourceCmd(other.get()));
         },
         {u"W"},
         true,
         PictureFixtures::WithPictures},
        {"a drawing-file picture's file replaced",
         [](DocumentFixture&) {
             Kernel::CPtr<VorelGDI::SMetaFileResource> other(new VorelGDI::SMetaFileResource);
             other->SetFileName(u"other.smf");
             return Kernel::CPtr<SelectionCmd>(new ReplacePicResourceCmd(other.get()));
         },
         {u"V"},
         true,
         PictureFixtures::WithPictures},
        {"an EPS picture's file replaced",
         [](DocumentFixture&) {
             Kernel::CPtr<VorelGDI::EPSResource> other(new VorelGDI::EPSResource);
             other->SetFileName(u"other.eps");
             return Kernel::CPtr<SelectionCmd>(new ReplacePicResourceCmd(other.get()));
         },
         {u"X"},
         true,
         PictureFixtures::WithPictures},
        {"a metafile offered to a bitmap",
         [](DocumentFixture&) {
             Kernel::CPtr<VorelGDI::MetafileResource> other(new VorelGDI::MetafileResource);
             return Kernel::CPtr<SelectionCmd>(new ReplacePicResourceCmd(other.get()));
         },
         {u"Q"},
         false,
         PictureFixtures::WithPictures},
        // Only the filters change: the dump must show them.
        {"image adjustments of a bitmap beside a box",
         [](DocumentFixture&) {
             const CBrightnessContrastParams params(30, 0);
             return Kernel::CPtr<SelectionCmd>(new AdjustImageCmd(&params, nullptr));
         },
         {u"A", u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a brightness filter added to a bitmap",
         [](DocumentFixture&) {
             auto* filter = new CBrightnessContrastParams(-20, 0);
             return Kernel::CPtr<SelectionCmd>(new ReplaceImageFilterCmd(filter));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        // Only the preview flag changes.
        {"a drawing-file picture's preview shown",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new ImagePreviewCommand(fixture.Select({u"V"}), 1));
         },
         {u"V"},
         true,
         PictureFixtures::WithPictures},
        // Only the mapping changes.
        {"a metafile picture's colour mapping",
         [](DocumentFixture&) {
             VorelGDI::CColourMapper mapper;
             mapper.SetMapping(PictureFixtures::Red, VorelGDI::CRGBColour(PictureFixtures::Blue));
             return Kernel::CPtr<SelectionCmd>(new ColourMapperCmd(&mapper));
         },
         {u"W"},
         true,
         PictureFixtures::WithPictures},
        {"red replaced by blue where blue was already",
         [](DocumentFixture&) {
             auto* command = new ColourReplaceCmd;
             command->AddPair(VorelGDI::CRGBColour(PictureFixtures::Red), VorelGDI::CRGBColour(PictureFixtures::Blue));
             return Kernel::CPtr<SelectionCmd>(command);
         },
         {u"A", u"B", u"G"},
         true,
         PictureFixtures::WithRedFills},
        {"a bitmap given another document resource",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new DocResourceCmd(PictureFixtures::Pixels(10, 10, u"swatch.png").get()));
         },
         {u"Q", u"A"},
         true,
         PictureFixtures::WithPictures},
        // Text, resource, feed, scheme, object-text, style-apply and path
        // text commands.
        {"put another object in an anchored object's place", {}, {}, true, WithAnchoredBox,
         [](DocumentFixture& fixture) { return ReplaceAnchoredBox(fixture, 5040); }},
        {"give a picture another resource", {}, {}, true, WithBitmap,
         [](DocumentFixture& fixture) { return ModifyResourceOf(fixture, u"Q"); }},
        // A box takes no picture resource: nothing changes, the hints still go.
        {"give an object of another kind a resource", {}, {}, false, WithBitmap,
         [](DocumentFixture& fixture) { return ModifyResourceOf(fixture, u"A"); }},
        {"a feed channel's link", {}, {}, true, WithFeeds,
         [](DocumentFixture& fixture) { return EditChannel(fixture, RSSChannelCmd::Link); }},
        {"a feed channel's image", {}, {}, true, WithFeeds,
         [](DocumentFixture& fixture) { return EditChannel(fixture, RSSChannelCmd::Image); }},
        {"a feed item's link", {}, {}, true, WithFeeds,
         [](DocumentFixture& fixture) { return EditItem(fixture, RSSItemCmd::Link); }},
        {"a feed item's enclosure", {}, {}, true, WithFeeds,
         [](DocumentFixture& fixture) { return EditItem(fixture, RSSItemCmd::Enclosure); }},
        {"another feed collection", {}, {}, true, WithFeeds, ReplaceFeeds},
        {"feeds for a document without any", {}, {}, true, {}, ReplaceFeeds},
        {"a colour scheme's colours", {}, {}, true, WithScheme,
         [](DocumentFixture& fixture) { return SetScheme(fixture, 3); }},
        {"a whole colour scheme", {}, {}, true, WithScheme,
         [](DocumentFixture& fixture) { return SetScheme(fixture, 7); }},
        {"a colour scheme's name", {}, {}, true, WithScheme,
         [](DocumentFixture& fixture) { return SetScheme(fixture, 1); }},
        {"a colour scheme for a document without one", {}, {}, true, {},
         [](DocumentFixture& fixture) { return SetScheme(fixture, 3); }},
        {"a frame's text from the logo text bar",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectTextCmd(CString(u"Logo"))); },
         {u"T", u"A"},
         true,
         WithTextFrame},
        {"object text on an object without text",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectTextCmd(CString(u"Logo"))); },
         {u"A"},
         false},
        {"a repeating area's provider on an object without a merge part",
         [](DocumentFixture&) {
             auto* command = new MergeAreaLayoutCmd;
             command->SetProvider(new FieldTable);
             return Kernel::CPtr<SelectionCmd>(command);
         },
         {u"A"},
         false},
        {"apply an object style with effects", MakeStyleApply, {u"A", u"B"}},
        {"apply an object style to a group", MakeStyleApply, {u"G"}, true, WithGroups},
        {"apply no object style",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(nullptr, nullptr, 0)); },
         {u"A"},
         false},
        {"break a text path",
         [](DocumentFixture& fixture) { return BreakPathText(fixture); },
         {u"PT"},
         true,
         WithPathText},
        {"close a text path",
         [](DocumentFixture& fixture) { return ClosePathText(fixture); },
         {u"PT"},
         true,
         WithPathText},
        {"fit text to a curve, taking the curve away",
         [](DocumentFixture&) { return FitText(PathTextEditCmd::FitTextToCurve, true, 0, true); },
         {u"AT", u"S"},
         true,
         WithArtText},
        {"fit text to a curve, keeping the curve",
         [](DocumentFixture&) { return FitText(PathTextEditCmd::FitTextToCurve, false, 0, true); },
         {u"S", u"AT"},
         true,
         WithArtText},
        {"take text off its path",
         [](DocumentFixture&) { return FitText(PathTextEditCmd::RemovePathFromText, true, 0, true); },
         {u"PT"},
         true,
         WithPathText},
        {"fit artistic text to a preset, sized to the text",
         [](DocumentFixture&) { return FitText(PathTextEditCmd::FitTextToPreset, true, 2, true); },
         {u"AT"},
         true,
         WithArtText},
        {"fit path text to another preset",
         [](DocumentFixture&) { return FitText(PathTextEditCmd::FitTextToPresetAgain, true, 5, false); },
         {u"PT"},
         true,
         WithPathText},
        {"fit text to a preset past the list",
         [](DocumentFixture&) { return FitText(PathTextEditCmd::FitTextToPreset, true, 8, false); },
         {u"AT"},
         false,
         WithArtText},
        {"text colour on the visible text", {}, {}, true, WithColouredText, {}, ColourVisibleText},
        {"change the case of the text", {}, {}, true, WithTextFrame, {},
         [](DocumentFixture& fixture) {
             return OnTextOf(fixture, new CmdChangeCaseDn(Story::ChangeCase::Title, nullptr), 0, -1);
         }},
        {"rename the style of the default text settings", {}, {}, true, WithTextDefaults, {},
         [](DocumentFixture& fixture) {
             return TextStep{Kernel::CPtr<Story::CCmd>(new CmdRenameTextDefaultStyles(
                                 fixture.GetDocument(), CString(u"Body"), CString(u"Main"))),
                             nullptr};
         }},
        {"record the text selection", {}, {}, false, WithTextFrame, {},
         [](DocumentFixture& fixture) { return OnTextOf(fixture, new CSaveSelectionCmd, 2, 5); }},
        {"sort numbers and words", {}, {}, true, WithNumberLines, {},
         [](DocumentFixture& fixture) {
             return OnTextOf(fixture,
                             new WordlistSortCmd(WordlistSortCmd::MakeFlags(true, true, false), CString(u"Normal")),
                             0, 0);
         }},
        {"sort by the month list, descending", {}, {}, true, WithMonthLines, {},
         [](DocumentFixture& fixture) {
             return OnTextOf(fixture,
                             new WordlistSortCmd(WordlistSortCmd::MakeFlags(false, false, true),
                                                 LoadResString(5490)),
                             0, -1);
         }},
        // --- hyperlinks, numbered links, anchors, connection points, bookmarks
        {"give an object a hyperlink",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(LinkFixtures::PageLink(2))); },
         {u"A"}},
        {"clear an object's hyperlink",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(nullptr)); },
         {u"B"},
         true,
         LinkFixtures::WithAnchorAndLinks},
        {"a hyperlink for two objects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(LinkFixtures::PageLink(2))); },
         {u"A", u"B"},
         false},
        // Only a numbered link changes: the dump must show them.
        {"set a numbered link",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new InternalHyperlinkCmd(1, LinkFixtures::PageLink(0)));
         },
         {u"I"},
         true,
         LinkFixtures::WithIndexedLinks},
        {"clear a numbered link",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new InternalHyperlinkCmd(0, nullptr)); },
         {u"I"},
         true,
         LinkFixtures::WithIndexedLinks},
        {"a number the object does not have",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new InternalHyperlinkCmd(2, LinkFixtures::PageLink(0)));
         },
         {u"I"},
         false,
         LinkFixtures::WithIndexedLinks},
        {"replace a link held in an item",
         [](DocumentFixture& fixture) {
             auto* bookmark = static_cast<Bookmark*>(fixture.GetDocument().GetBookmarkManager().GetFirstChild());
             return Kernel::CPtr<SelectionCmd>(new HyperlinkTreeCmd(&bookmark->GetLink(), LinkFixtures::PageLink(1)));
         },
         {u"A"},
         true,
         LinkFixtures::WithAnchorsAndBookmark},
        {"add a connection point",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new PortCmd(PortCmd::Add, new Port(fixture.Find(u"A"), CPoint(500, 700))));
         },
         {u"A"}},
        {"delete a connection point before another",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new PortCmd(PortCmd::Delete, fixture.Find(u"A")->GetUserPort(0)));
         },
         {u"A"},
         true,
         [](DocumentFixture& fixture) {
             LinkFixtures::WithUserPorts(fixture);
             // The joined port is the later one: it is renumbered.
             DrawObject* a = fixture.Find(u"A");
             a->InsertUserPort(0, new Port(a, CPoint(4000, 4000)));
         }},
        {"a connection point a connector uses stays",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new PortCmd(PortCmd::Delete, fixture.Find(u"A")->GetUserPort(0)));
         },
         {u"A"},
         false,
         LinkFixtures::WithUserPorts},
        {"move a connection point",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(
                 new PortCmd(PortCmd::Move, fixture.Find(u"A")->GetUserPort(1), CPoint(9000, 8000)));
         },
         {u"A"},
         true,
         LinkFixtures::WithUserPorts},
        {"make an object an anchor",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(u"intro", 0)); },
         {u"C"}},
        // Only the exported id changes: the dump must show it.
        {"an anchor's name becomes its exported id",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(u"top", 0)); },
         {u"A"},
         true,
         LinkFixtures::WithAnchorsAndBookmark},
        {"rename an anchor and the links to it",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(u"head")); },
         {u"A"},
         true,
         LinkFixtures::WithAnchorAndLinks},
        {"rename an anchor and give it settings",
         [](DocumentFixture&) {
             auto* info = new AnchorInfo;
             info->SetAnchorTitle(u"Top of the page");
             return Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(u"head", info));
         },
         {u"A"},
         true,
         LinkFixtures::WithAnchorAndLinks},
        {"remove an anchor and the links to it",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(true, false)); },
         {u"A"},
         true,
         LinkFixtures::WithAnchorAndLinks},
        {"remove an anchor, its links going to its page",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(false, true)); },
         {u"A"},
         true,
         LinkFixtures::WithAnchorAndLinks},
        {"delete a bookmark with the anchors only it named",
         {},
         {},
         true,
         LinkFixtures::WithAnchorsAndBookmark,
         [](DocumentFixture& fixture) {
             DornelDoc& doc = fixture.GetDocument();
             auto* bookmark = static_cast<Bookmark*>(doc.GetBookmarkManager().GetFirstChild());
             return Kernel::CPtr<DocumentCmd>(new DeleteBookmarkCmd(&doc, bookmark, true));
         }},
        // --- site tree, site settings and user details
        SiteRow("add a blank web page as the home page", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    return new AddWebPageCmd(fixture.GetDocument(), nullptr, nullptr, nullptr, false, -1, false, false);
                }),
        SiteRow("add a web page as the last child of a page", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    DornelDoc& doc = fixture.GetDocument();
                    return new AddWebPageCmd(doc, doc.GetMasterSpread(1), nullptr, SiteFixtures::PageNode(fixture, 0),
                                             true, -1, true, false);
                }),
        SiteRow("add a web page copying a page, its guides and HTML code", SiteFixtures::WithTemplatePage,
                [](DocumentFixture& fixture) {
                    return new AddWebPageCmd(fixture.GetDocument(), nullptr, nullptr, SiteFixtures::PageNode(fixture, 0),
                                             false, 0, false, true);
                }),
        SiteRow("add a web page copying master page 0", SiteFixtures::WithTemplatePage,
                [](DocumentFixture& fixture) {
                    DornelDoc& doc = fixture.GetDocument();
                    return new AddWebPageCmd(doc, doc.GetMasterSpread(1), nullptr, nullptr, false,
                                             doc.GetSpreadCount(), false, false);
                }),
        SiteRow("add an offsite link after a page", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    auto* link = new WebTreeExternalLink(&fixture.GetDocument());
                    link->SetTitle(u"Shop");
                    return new AddWebPageCmd(fixture.GetDocument(), nullptr, link, SiteFixtures::PageNode(fixture, 1),
                                             false, -1, false, false);
                }),
        SiteRow("delete a page whose children stay", SiteFixtures::WithNestedSite,
                [](DocumentFixture& fixture) {
                    return new DeleteWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 0), nullptr,
                                                false);
                }),
        SiteRow("delete a page with links following another", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    return new DeleteWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 1),
                                                SiteFixtures::PageNode(fixture, 2), false);
                }),
        SiteRow("delete a page and the anchor links to it", SiteFixtures::WithLinksToHomeAnchors,
                [](DocumentFixture& fixture) {
                    return new DeleteWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 0),
                                                SiteFixtures::PageNode(fixture, 2), true);
                }),
        SiteRow("delete the home page before an offsite link", SiteFixtures::WithOffsiteLinkSecond,
                [](DocumentFixture& fixture) {
                    return new DeleteWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 0), nullptr,
                                                false);
                }),
        SiteRow("delete an offsite link", SiteFixtures::WithOffsiteLinkSecond,
                [](DocumentFixture& fixture) {
                    WebTree* link = fixture.GetDocument().GetWebSiteProperties()->GetFirstNode();
                    return new DeleteWebPageCmd(fixture.GetDocument(), static_cast<WebTree*>(link->GetNextSibling()),
                                                nullptr, false);
                }),
        SiteRow("modify a page node's settings", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    auto* values = new WebTree(*SiteFixtures::PageNode(fixture, 1));
                    values->SetInNavigation(false);
                    values->SetNavDescription(u"About us");
                    values->SetSeparatorAfter(true);
                    values->SetChildAdded(1);
                    return new ModifyWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 1), values);
                }),
        SiteRow("move a page to be the first child of another", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    return new MoveWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 2),
                                              SiteFixtures::PageNode(fixture, 0), true, false);
                }),
        SiteRow("move a page under its own child", SiteFixtures::WithNestedSite,
                [](DocumentFixture& fixture) {
                    return new MoveWebPageCmd(fixture.GetDocument(), SiteFixtures::PageNode(fixture, 0),
                                              SiteFixtures::PageNode(fixture, 1), true, true);
                },
                false),
        SiteSetting("the site's favicon",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        Kernel::CPtr<VorelGDI::DocResource> icon(new FileResource);
                        icon->SetFileName(u"favicon.ico");
                        command.SetFavIcon(ResourceOutputPair(icon, nullptr));
                    }),
        SiteSetting("the site's base address",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        command.SetBaseUrl(u"https://example.org/site", true);
                    }),
        SiteSetting("the site's analytics",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        command.SetAnalytics(true, 2, u"UA-1", u"abc");
                    }),
        SiteSetting("the site's code page and ids",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        command.SetCodePage(1252, false, true, false, true);
                    }),
        SiteSetting("the site's hyphenation tag",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetWriteWbrTag(false); }),
        SiteSetting("the navigation script's path",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetNavTreeFile(u"menu.js"); }),
        SiteSetting("the page file extension",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetPageFileExt(u"htm"); }),
        SiteSetting("the site's centring",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetCentre(false); }),
        SiteSetting("the resource name rules",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        command.SetResourceNameRules(true, true, false);
                    }),
        SiteSetting("the scheme match",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetSchemeMatch(true); }),
        SiteSetting("the site's author texts",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        command.SetAuthorInfo(u"Ada", u"(c) Ada", true);
                    }),
        SiteSetting("the upper-case warning",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetWarnUpperCase(false); }),
        SiteSetting("text lengths in points",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetTextAsPictures(false); }),
        SiteSetting("the picture optimisation",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetOptimise(3); }),
        SiteSetting("the sitemap's file name",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetSitemapFile(u"map.xml"); }),
        SiteSetting("the site's description",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        command.SetSiteDescription(u"A shop", u"shop, tea");
                    }),
        SiteSetting("the site's language",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetLanguage(u"de"); }),
        SiteSetting("the site's search-engine options",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetSearchEngineOptions(7, 2, 9); }),
        SiteSetting("the maps key",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) { command.SetMapsKey(true, u"k-123"); }),
        SiteSetting("every site setting at once",
                    [](WebSitePropertiesCmd& command, DocumentFixture&) {
                        command.SetBaseUrl(u"https://example.org", false);
                        command.SetPageFileExt(u"php");
                        command.SetSchemeMatch(true);
                        command.SetCentre(false);
                        command.SetLanguage(u"fr");
                        command.SetMapsKey(true, u"k");
                    }),
        UserDetailsRow("the user's home details",
                       [] {
                           auto* home = new UserDetailsHomeCmd;
                           home->SetNewValue(0, u"Grace");
                           home->SetNewValue(8, u"grace@example.org");
                           home->SetNewWizardFlag(false);
                           return std::vector<Kernel::CPtr<DocumentCmd>>{Kernel::CPtr<DocumentCmd>(home)};
                       }),
        UserDetailsRow("the user's home, work and custom details",
                       [] {
                           auto* home = new UserDetailsHomeCmd;
                           home->SetNewValue(0, u"Grace");
                           auto* work = new UserDetailsWorkCmd;
                           work->SetNewValue(0, u"G. Hopper");
                           work->SetNewValue(19, u"desk@example.org");
                           auto* custom = new UserDetailsCustomCmd;
                           custom->SetNewDetail(22, u"Colour", u"green");
                           custom->SetNewDetail(23, u"Pet", u"cat");
                           return std::vector<Kernel::CPtr<DocumentCmd>>{Kernel::CPtr<DocumentCmd>(home),
                                                                         Kernel::CPtr<DocumentCmd>(work),
                                                                         Kernel::CPtr<DocumentCmd>(custom)};
                       }),
        // --- HTML code, HTML identity, attached files, site folders
        {"edit the HTML code of two owners",
         {},
         {},
         true,
         WithHtmlCode,
         [](DocumentFixture& fixture) {
             HTMLAnnotationList items;
             items.AddElement(&fixture.Find(u"A")->GetAnnotationPart(), 1, u"<u>");
             items.AddElement(&fixture.Find(u"B")->GetAnnotationPart(), 6830, u"<!-- B -->");
             return Kernel::CPtr<DocumentCmd>(new EditAnnotationsCmd(items));
         }},
        {"edit an object's exported id",
         {},
         {},
         true,
         {},
         [](DocumentFixture& fixture) {
             auto* command = new EditHtmlAttributesCmd;
             command->SetObjectId(fixture.Find(u"A"), u"hero");
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"make an object a form label",
         {},
         {},
         true,
         {},
         [](DocumentFixture& fixture) {
             auto* command = new EditHtmlAttributesCmd;
             command->SetFormLabel(fixture.Find(u"A"), true);
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"edit an object's id writing",
         {},
         {},
         true,
         {},
         [](DocumentFixture& fixture) {
             auto* command = new EditHtmlAttributesCmd;
             command->SetWriteIds(fixture.Find(u"A"), 1, 1, 0, 1);
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"an HTML attribute edit of no kind",
         {},
         {},
         false,
         {},
         [](DocumentFixture&) { return Kernel::CPtr<DocumentCmd>(new EditHtmlAttributesCmd); }},
        // A's fill uses a resource that no list holds yet.
        {"list a made resource",
         {},
         {},
         true,
         [](DocumentFixture& fixture) {
             FillBitmap fill;
             fill.SetResource(PictureFixtures::Pixels(10, 10, u"made.png").get());
             fixture.Find(u"A")->SetBrushFill(&fill);
         },
         [](DocumentFixture& fixture) {
             const auto* fill = dynamic_cast<const FillBitmap*>(fixture.Find(u"A")->GetBrushFill());
             std::vector<Kernel::CPtr<VorelGDI::DocResource>> made;
             if (fill)
                 made.emplace_back(fill->GetResource());
             return Kernel::CPtr<DocumentCmd>(
                 new RegisterResourcesCmd(fixture.GetDocument().GetResourceManager(), std::move(made)));
         }},
        {"replace an object's attached files",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             ResourceOutputPairList files;
             Kernel::CPtr<FileResource> style(new FileResource());
             style->SetFileName(u"site.css");
             files.Add(new ResourceOutputPair(Kernel::CPtr<VorelGDI::DocResource>(style.get()), nullptr));
             return Kernel::CPtr<DocumentCmd>(
                 new EditObjectResourcesCmd(fixture.Find(u"A")->GetAnnotationPart(), files));
         }},
        {"replace one attached file",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             Kernel::CPtr<FileResource> script(new FileResource());
             script->SetFileName(u"b.js");
             return Kernel::CPtr<DocumentCmd>(
                 new EditObjectResourcesCmd(fixture.Find(u"A")->GetAnnotationPart(), 0,
                                            Kernel::CPtr<VorelGDI::DocResource>(script.get())));
         }},
        {"an attached file past the end",
         {},
         {},
         false,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             Kernel::CPtr<FileResource> script(new FileResource());
             return Kernel::CPtr<DocumentCmd>(
                 new EditObjectResourcesCmd(fixture.Find(u"A")->GetAnnotationPart(), 1,
                                            Kernel::CPtr<VorelGDI::DocResource>(script.get())));
         }},
        {"add a site folder",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return c.SetAdd(LinkFixtures::Folder(fixture, u"img/"), u"new");
             });
         }},
        {"delete a site folder",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             return FolderCmd(fixture,
                              [&](EditWebSiteDirectoryCmd& c) { return c.SetDelete(LinkFixtures::Folder(fixture, u"img/")); });
         }},
        {"rename a site folder with its output",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return c.SetRename(LinkFixtures::Folder(fixture, u"img/"), u"pics");
             });
         }},
        {"move a site folder with its output",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return c.SetMove(LinkFixtures::Folder(fixture, u"img/sub/"), fixture.GetDocument().GetWebRootDir());
             });
         }},
        {"make a folder the pictures' folder",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return c.SetImageFolder(LinkFixtures::Folder(fixture, u"img/"));
             });
         }},
        {"make a folder the scripts' folder",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return c.SetScriptFolder(LinkFixtures::Folder(fixture, u"img/sub/"));
             });
         }},
        // Only the folder's mark changes: the dump must show the folders.
        {"hide a folder from search engines",
         {},
         {},
         true,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return c.SetSearchExclusion(LinkFixtures::Folder(fixture, u"img/sub/"));
             });
         }},
        {"a folder name that leaves the site is refused",
         {},
         {},
         false,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return !c.SetRename(LinkFixtures::Folder(fixture, u"img/"), u"../x");
             });
         }},
        {"insert an anchor in text",
         {},
         {},
         true,
         LinkFixtures::WithTextAnchorAndLink,
         [](DocumentFixture& fixture) {
             return LinkFixtures::OnText(fixture,
                                         new StoryAnchorCmd(&fixture.GetDocument(), true, fixture.Find(u"T"),
                                                            CString(), u"end", AnchorInfo()),
                                         5, 5);
         }},
        {"modify an anchor in text and the links to it",
         {},
         {},
         true,
         LinkFixtures::WithTextAnchorAndLink,
         [](DocumentFixture& fixture) {
             AnchorInfo info;
             info.SetAnchorTitle(u"Head");
             return LinkFixtures::OnText(
                 fixture, new StoryAnchorCmd(&fixture.GetDocument(), false, fixture.Find(u"T"), u"top", u"head", info),
                 0, 1);
         }},
        {"remove an anchor from text",
         {},
         {},
         true,
         LinkFixtures::WithTextAnchorAndLink,
         [](DocumentFixture& fixture) {
             return LinkFixtures::OnText(
                 fixture, new StoryAnchorCmd(&fixture.GetDocument(), fixture.Find(u"T"), u"top", false, false), 0, 1);
         }},
        {"remove an anchor from text and its links",
         {},
         {},
         true,
         LinkFixtures::WithTextAnchorAndLink,
         [](DocumentFixture& fixture) {
             return LinkFixtures::OnText(
                 fixture, new StoryAnchorCmd(&fixture.GetDocument(), fixture.Find(u"T"), u"top", true, false), 0, 1);
         }},
        {"remove an anchor from text, its links going to its page",
         {},
         {},
         true,
         LinkFixtures::WithTextAnchorAndLink,
         [](DocumentFixture& fixture) {
             return LinkFixtures::OnText(
                 fixture, new StoryAnchorCmd(&fixture.GetDocument(), fixture.Find(u"T"), u"top", false, true), 0, 1);
         }},
        {"a sibling's name in other case is refused",
         {},
         {},
         false,
         LinkFixtures::WithFolders,
         [](DocumentFixture& fixture) {
             return FolderCmd(fixture, [&](EditWebSiteDirectoryCmd& c) {
                 return !c.SetAdd(fixture.GetDocument().GetWebRootDir(), u"IMG");
             });
         }},
        // --- text flowed into frames and new pages, text imported, images flowed
        SiteRow("flow text on into new pages with frames",
                [](DocumentFixture& fixture) { PageFrame(fixture, 160); },
                [](DocumentFixture& fixture) {
                    auto* command = new AutoFlowCmd(&fixture.GetDocument(), nullptr);
                    command->SetLayoutFromFrame(static_cast<Frame*>(fixture.Find(u"T")));
                    return command;
                }),
        SiteRow("flow text that fits", [](DocumentFixture& fixture) { PageFrame(fixture, 3); },
                [](DocumentFixture& fixture) {
                    auto* command = new AutoFlowCmd(&fixture.GetDocument(), nullptr);
                    command->SetLayoutFromFrame(static_cast<Frame*>(fixture.Find(u"T")));
                    return command;
                },
                false),
        SiteRow("import a text file into a frame", [](DocumentFixture& fixture) { PageFrame(fixture, 2); },
                [](DocumentFixture& fixture) {
                    return TextImportInto(fixture, new TextImportCmd(&fixture.GetDocument(), nullptr),
                                          "caf\xE9\r\nsecond line");
                }),
        SiteRow("paste text into a frame", [](DocumentFixture& fixture) { PageFrame(fixture, 2); },
                [](DocumentFixture& fixture) {
                    return TextImportInto(fixture, new TextClipboardImportCmd(&fixture.GetDocument(), nullptr),
                                          "\xEF\xBB\xBFpasted");
                }),
        SiteRow("flow an album without images into no frames", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    return new ImageAutoFlowCmd(&fixture.GetDocument(), ImageFileAlbum(CString(u"empty")));
                },
                false),
        // ---- 3-D effects, mesh warps, curves and arcs
        {"give plain objects a 3-D effect",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ShapeFixtures::Deep(5000))); },
         {u"A", u"B"}},
        // Only the parameter set changes: the dump must show it.
        {"a 3-D object's parameters",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ShapeFixtures::Deep(9000))); },
         {u"S"},
         true,
         ShapeFixtures::WithThreeD},
        {"3-D on a plain and a 3-D object",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ShapeFixtures::Deep(4000))); },
         {u"S", u"B"},
         true,
         ShapeFixtures::WithThreeD},
        {"remove 3-D effects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ThreeDCmd::Remove)); },
         {u"A", u"S"},
         true,
         ShapeFixtures::WithThreeD},
        {"put a removed 3-D effect back",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ThreeDCmd::PutBack)); },
         {u"B", u"A"},
         true,
         ShapeFixtures::WithParkedThreeD},
        {"warp an object with layer effects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::Apply, 0)); },
         {u"A"}},
        {"warp an object into an envelope",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::Apply, WarpObject::IdMeshWarpRectangle + 5));
         },
         {u"B"}},
        {"remove a warp",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::Remove, 0)); },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"remove and park a warp",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::RemoveAndPark, 0)); },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"put a parked warp back",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::PutBack, 0)); },
         {u"B"},
         true,
         ShapeFixtures::WithParkedWarp},
        {"a warp on two objects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::Apply, 0)); },
         {u"A", u"B"},
         false},
        // Only the mesh changes: the dump must show it.
        {"move mesh nodes",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new WarpEditCmd(WarpCmd::MoveNodes, ShapeFixtures::EditMesh(fixture, 2)));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"add a mesh node",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new WarpEditCmd(WarpCmd::AddNode, ShapeFixtures::EditMesh(fixture, 6)));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"delete mesh nodes",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new WarpEditCmd(WarpCmd::DeleteNodes, ShapeFixtures::EditMesh(fixture, 8)));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"change a mesh node's type",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(
                 new WarpEditCmd(WarpCmd::ChangeNodeType, ShapeFixtures::EditMesh(fixture, 10)));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"reset a mesh",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new WarpEditCmd(WarpCmd::ResetMesh, ShapeFixtures::EditMesh(fixture, 1)));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"reset a mesh outline",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(
                 new WarpEditCmd(WarpCmd::ResetMeshOutline, ShapeFixtures::EditMesh(fixture, 12)));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"apply a mesh to a plain object",
         [](DocumentFixture&) {
             VorelGDI::CWarpMesh mesh;
             mesh.Create(3, 2, CRect(0, 0, 100, 100), true);
             mesh.SetFromV2DEnvelopeStyle(4);
             return Kernel::CPtr<SelectionCmd>(new WarpApplyCmd(&mesh));
         },
         {u"B"}},
        {"apply a mesh to a warped object",
         [](DocumentFixture&) {
             VorelGDI::CWarpMesh mesh;
             mesh.Create(3, 3, CRect(0, 0, 100, 100), true);
             return Kernel::CPtr<SelectionCmd>(new WarpApplyCmd(&mesh));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"drag an arc's start angle",
         [](DocumentFixture&) {
             ArcParameters parameters;
             parameters.SetStartAngle(0.75);
             return Kernel::CPtr<SelectionCmd>(new ArcCmd(parameters));
         },
         {u"R"},
         true,
         ShapeFixtures::WithArc},
        {"an arc's sweep and pie flag beside another object",
         [](DocumentFixture&) {
             ArcParameters parameters;
             parameters.SetSweep(1.5);
             parameters.SetPie(true);
             return Kernel::CPtr<SelectionCmd>(new ArcCmd(parameters));
         },
         {u"A", u"R"},
         true,
         ShapeFixtures::WithArc},
        {"combine curves on two spreads",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new CombineCurvesCmd); },
         {u"Q1", u"Q3", u"Q2"},
         true,
         ShapeFixtures::WithSquares},
        {"add overlapping squares",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Add)); },
         {u"Q1", u"Q2"},
         true,
         ShapeFixtures::WithSquares},
        {"subtract a square",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Subtract)); },
         {u"Q2", u"Q1"},
         true,
         ShapeFixtures::WithSquares},
        {"intersect squares",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Intersect)); },
         {u"Q1", u"Q2"},
         true,
         ShapeFixtures::WithSquares},
        {"exclude squares",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Exclude)); },
         {u"Q1", u"Q2"},
         true,
         ShapeFixtures::WithSquares},
        {"add a box to a square",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Add)); },
         {u"Q1", u"B"},
         true,
         ShapeFixtures::WithSquares},
        // Nothing is left, so nothing changes.
        {"intersect shapes that do not overlap",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Intersect)); },
         {u"Q1", u"Q3"},
         false,
         ShapeFixtures::WithSquares},
        {"convert objects on two spreads to pictures",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new ConvertSelectionCmd(&ShapeFixtures::PngFilters()));
         },
         {u"A", u"E", u"B"}},
        {"convert one object that crops to its wrap",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new ConvertSelectionCmd(&ShapeFixtures::PngFilters()));
         },
         {u"K"},
         true,
         WithClipAndWrap},
        {"remove a warp from an object without one",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::Remove, 0)); },
         {u"A"},
         false},
        {"remove the outer of two warps",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::Remove, 0)); },
         {u"WW"},
         true,
         ShapeFixtures::WithNestedWarp},
        // The 3-D object's content keeps its own fill when the 3-D object
        // comes back.
        {"combine a curve with a 3-D object",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new CombineCurvesCmd); },
         {u"Q1", u"S"},
         true,
         ShapeFixtures::WithThreeDAndSquares},
        {"join a 3-D object and a square",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Add)); },
         {u"S", u"Q1"},
         true,
         ShapeFixtures::WithThreeDAndSquares},
        // --- guides, bookmarks and layers
        {"move a vertical guide", {}, {}, true, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new GuideCmd(GuideCmd::Move, 2, 10000, 0, 1, LayerGuideFixtures::PrintingLayer(fixture)));
         }},
        {"add a horizontal guide", {}, {}, true, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new GuideCmd(GuideCmd::Add, 0, 7000, 0, 0, LayerGuideFixtures::PrintingLayer(fixture)));
         }},
        // The hidden guide there stays, hidden, through Undo.
        {"add a guide where one lies", {}, {}, false, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new GuideCmd(GuideCmd::Add, 0, 20000, 0, 1, LayerGuideFixtures::PrintingLayer(fixture)));
         }},
        {"delete a hidden guide between two", {}, {}, true, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new GuideCmd(GuideCmd::Delete, 1, 0, 0, 1, LayerGuideFixtures::PrintingLayer(fixture)));
         }},
        {"add a bookmark before all others", {}, {}, true, LayerGuideFixtures::WithBookmarks,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(new AddBookmarkCmd(&fixture.GetDocument().GetBookmarkManager(),
                                                                 new Bookmark(CString(u"New")), nullptr, false));
         }},
        {"add a bookmark as a sub-entry", {}, {}, true, LayerGuideFixtures::WithBookmarks,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new AddBookmarkCmd(&fixture.GetDocument().GetBookmarkManager(), new Bookmark(CString(u"Two.a")),
                                    LayerGuideFixtures::BookmarkNamed(fixture, u"Two"), true));
         }},
        {"rename a bookmark and give it another link", {}, {}, true, LayerGuideFixtures::WithBookmarks,
         [](DocumentFixture& fixture) {
             Bookmark state(CString(u"First"));
             state.GetLink().SetAnchor(1, CString(u"elsewhere"));
             return Kernel::CPtr<DocumentCmd>(new ModifyBookmarkCmd(&fixture.GetDocument().GetBookmarkManager(),
                                                                    LayerGuideFixtures::BookmarkNamed(fixture, u"One"),
                                                                    state));
         }},
        {"move a bookmark with its sub-entry after another", {}, {}, true, LayerGuideFixtures::WithBookmarks,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(new MoveBookmarkCmd(&fixture.GetDocument().GetBookmarkManager(),
                                                                  LayerGuideFixtures::BookmarkNamed(fixture, u"One"),
                                                                  LayerGuideFixtures::BookmarkNamed(fixture, u"Two"),
                                                                  false));
         }},
        {"add a layer below all others", {}, {}, true, {},
         [](DocumentFixture& fixture) {
             LayerInfo info;
             info.SetName(u"Background");
             return Kernel::CPtr<DocumentCmd>(
                 new LayerCmd(LayerGuideFixtures::FirstSpread(fixture), LayerCmd::AddLayer, -1, &info));
         }},
        {"add a layer after the first", {}, {}, true, {},
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new LayerCmd(LayerGuideFixtures::FirstSpread(fixture), LayerCmd::AddLayer, 0, nullptr));
         }},
        {"add a layer after a layer that is not there", {}, {}, false, {},
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new LayerCmd(LayerGuideFixtures::FirstSpread(fixture), LayerCmd::AddLayer, 5, nullptr));
         }},
        {"delete a layer with its objects and guides", {}, {}, true, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new LayerCmd(LayerGuideFixtures::FirstSpread(fixture), LayerCmd::DeleteLayer, 0, nullptr));
         }},
        {"delete a layer that is not there", {}, {}, false, {},
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new LayerCmd(LayerGuideFixtures::FirstSpread(fixture), LayerCmd::DeleteLayer, 4, nullptr));
         }},
        {"lock and recolour a layer on every spread", {}, {}, true, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             LayerInfo settings(*fixture.GetPrintingLayerInfo());
             settings.SetLocked(true);
             settings.SetVisible(false);
             settings.SetColour(0x102030);
             return Kernel::CPtr<DocumentCmd>(new LayerCmd(LayerGuideFixtures::FirstSpread(fixture),
                                                           LayerCmd::EditOptions, fixture.GetPrintingLayerInfo(),
                                                           settings));
         }},
        {"reorder layers", {}, {}, true, LayerGuideFixtures::WithFourLayers,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(new LayerReorderCmd(
                 LayerGuideFixtures::FirstSpread(fixture),
                 {LayerGuideFixtures::LayerNamed(fixture, u"Top")->GetInfo(), fixture.GetNotesLayerInfo(),
                  LayerGuideFixtures::LayerNamed(fixture, u"Under")->GetInfo(), fixture.GetPrintingLayerInfo()}));
         }},
        {"merge layers above and below into one", {}, {}, true, LayerGuideFixtures::WithFourLayers,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(new LayerMergeCmd(
                 LayerGuideFixtures::FirstSpread(fixture),
                 {LayerGuideFixtures::LayerNamed(fixture, u"Under")->GetInfo(), fixture.GetNotesLayerInfo(),
                  LayerGuideFixtures::LayerNamed(fixture, u"Top")->GetInfo()},
                 fixture.GetPrintingLayerInfo()));
         }},
        {"objects panel: add a layer", {}, {}, true, {},
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new ObjectBrowserCmd(LayerGuideFixtures::FirstSpread(fixture), LayerCmd::AddLayer, 1, nullptr));
         }},
        {"objects panel: delete a layer and an object", {}, {}, true, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             Selection selection = fixture.Select({u"K"});
             selection.AddObject(LayerGuideFixtures::PrintingLayer(fixture), true);
             return Kernel::CPtr<DocumentCmd>(
                 new ObjectBrowserCmd(LayerGuideFixtures::FirstSpread(fixture), selection));
         }},
        {"objects panel: edit layer options", {}, {}, true, {},
         [](DocumentFixture& fixture) {
             LayerInfo settings(*fixture.GetNotesLayerInfo());
             settings.SetName(u"Comments");
             settings.SetPrintable(true);
             return Kernel::CPtr<DocumentCmd>(new ObjectBrowserCmd(LayerGuideFixtures::FirstSpread(fixture),
                                                                   LayerCmd::EditOptions,
                                                                   fixture.GetNotesLayerInfo(), settings));
         }},
        {"objects panel: reorder layers", {}, {}, true, {},
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(
                 new OBLayerReorderCmd(LayerGuideFixtures::FirstSpread(fixture),
                                       {fixture.GetNotesLayerInfo(), fixture.GetPrintingLayerInfo()}));
         }},
        {"insert two template pages that share a master", {}, {}, true, LayerGuideFixtures::WithSiteForTemplates,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(LayerGuideFixtures::TemplateInsertion(fixture, {0, 1}, 0));
         }},
        {"insert a template page, reusing a master of its origin", {}, {}, true,
         [](DocumentFixture& fixture) {
             LayerGuideFixtures::WithSiteForTemplates(fixture);
             fixture.GetDocument().GetMasterSpread(1)->SetMasterSpreadName(LayerGuideFixtures::TemplateMasterOrigin());
         },
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(LayerGuideFixtures::TemplateInsertion(fixture, {1}, 1));
         }},
        {"insert a template page, taking the name of a master", {}, {}, true,
         [](DocumentFixture& fixture) {
             LayerGuideFixtures::WithSiteForTemplates(fixture);
             fixture.GetDocument().GetMasterSpread(1)->SetMasterSpreadName(LayerGuideFixtures::TemplateMasterOrigin());
         },
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(LayerGuideFixtures::TemplateInsertion(fixture, {0, 2}, 0));
         }},
        {"insert template pages without their masters", {}, {}, true, LayerGuideFixtures::WithSiteForTemplates,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(LayerGuideFixtures::TemplateInsertion(fixture, {2, 0}, 2));
         }},
        {"insert a document's pages after page 2", {}, {}, true, WithPageNames,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(LayerGuideFixtures::DocumentInsertion(fixture, 2, 2, false, false));
         }},
        {"insert a document onto page 1, keeping its page size", {}, {}, true,
         [](DocumentFixture& fixture) {
             WithPageNames(fixture);
             fixture.GetDocument().GetSpread(1)->GetPage(0)->SetRect(CRect(0, 0, 500000, 600000));
         },
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(LayerGuideFixtures::DocumentInsertion(fixture, 1, 1, false, true));
         }},
        {"insert a document before page 0, a group per page, into facing pages", {}, {}, true, WithFacingPages,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(LayerGuideFixtures::DocumentInsertion(fixture, 0, 0, true, false));
         }},
        {"objects panel: merge layers", {}, {}, true, LayerGuideFixtures::WithFourLayers,
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<DocumentCmd>(new OBLayerMergeCmd(
                 LayerGuideFixtures::FirstSpread(fixture),
                 {fixture.GetPrintingLayerInfo(), LayerGuideFixtures::LayerNamed(fixture, u"Top")->GetInfo()},
                 fixture.GetNotesLayerInfo()));
         }},
        // Pages and master pages.
        {"insert two pages at 1", {}, {}, true, WithPageNames,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             return Kernel::CPtr<DocumentCmd>(new InsertPageCmd(&doc, doc.GetMasterSpread(1), 1, -1, 0, 2, true));
         }},
        {"insert a page copying page 0", {}, {}, true, WithCopyableBoxes,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             return Kernel::CPtr<DocumentCmd>(
                 new InsertPageCmd(&doc, doc.GetMasterSpread(0), 3, 0, InsertPageCmd::CopyObjects, 1, true));
         }},
        {"insert three facing pages at 2 copying page 1", {}, {}, true, WithFacingCopyableBoxes,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             return Kernel::CPtr<DocumentCmd>(new InsertPageCmd(&doc, nullptr, 2, 1, InsertPageCmd::CopyObjects, 3, true));
         }},
        {"delete page 1", {}, {}, true, {},
         [](DocumentFixture& f) { return Kernel::CPtr<DocumentCmd>(new DeletePageCmd(&f.GetDocument(), 1, 1, true)); }},
        {"delete the page whose site node holds the others", {}, {}, true, SiteFixtures::WithNestedSite,
         [](DocumentFixture& f) { return Kernel::CPtr<DocumentCmd>(new DeletePageCmd(&f.GetDocument(), 0, 1, true)); }},
        {"delete every page", {}, {}, true, {},
         [](DocumentFixture& f) { return Kernel::CPtr<DocumentCmd>(new DeletePageCmd(&f.GetDocument(), 0, 3, true)); }},
        {"delete a facing spread and a lone page", {}, {}, true, WithFacingPages,
         [](DocumentFixture& f) { return Kernel::CPtr<DocumentCmd>(new DeletePageCmd(&f.GetDocument(), 0, 3, false)); }},
        // Text frames into artistic text.
        {"convert a text frame to artistic text",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ConvertToArtTextCmd); },
         {u"T"},
         true,
         WithTextFrame},
        {"convert a scaled, bottom-aligned frame with effects to artistic text",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ConvertToArtTextCmd); },
         {u"T"},
         true,
         WithScaledTextFrame},
        {"convert a frame selected with another object",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ConvertToArtTextCmd); },
         {u"T", u"A"},
         false,
         WithTextFrame},
        {"convert an object that is not a frame",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ConvertToArtTextCmd); },
         {u"A"},
         false},
        {"insert a master copying master 0 with its code", {}, {}, true, WithMasterCopySource,
         [](DocumentFixture& f) {
             return Kernel::CPtr<DocumentCmd>(new InsertMasterPageCmd(&f.GetDocument(), u"Copy", false, 2, 0, true, 1, true));
         }},
        {"insert two plain masters first", {}, {}, true, {},
         [](DocumentFixture& f) {
             return Kernel::CPtr<DocumentCmd>(new InsertMasterPageCmd(&f.GetDocument(), u"New", false, 0, -1, false, 2, false));
         }},
        {"insert a master taking only master 1's size and layers", {}, {}, true, {},
         [](DocumentFixture& f) {
             return Kernel::CPtr<DocumentCmd>(new InsertMasterPageCmd(&f.GetDocument(), u"Bare", false, 1, 1, false, 1, false));
         }},
        {"delete master 0 with the links to its anchor", {}, {}, true, WithMasterAnchor,
         [](DocumentFixture& f) { return Kernel::CPtr<DocumentCmd>(new DeleteMasterPageCmd(&f.GetDocument(), 0, 1, true)); }},
        {"delete every master", {}, {}, true, {},
         [](DocumentFixture& f) { return Kernel::CPtr<DocumentCmd>(new DeleteMasterPageCmd(&f.GetDocument(), 0, 2, false)); }},
        {"give page 1 master 1", {}, {}, true, {},
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             return Kernel::CPtr<DocumentCmd>(
                 new ChangeMasterPageCmd(&doc, doc.GetSpread(1)->GetNextLayer(), 0, doc.GetMasterSpread(1)));
         }},
        // The page keeps its note of master 0, from the layer now above.
        {"give page 1's notes layer, reordered first, master 1", {}, {}, true,
         [](DocumentFixture& f) {
             Spread* spread = f.GetDocument().GetSpread(1);
             Layer* notes = spread->GetNextLayer(spread->GetNextLayer());
             notes->Unlink();
             spread->InsertFirstChild(notes);
         },
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             return Kernel::CPtr<DocumentCmd>(
                 new ChangeMasterPageCmd(&doc, doc.GetSpread(1)->GetNextLayer(), 0, doc.GetMasterSpread(1)));
         }},
        {"remove the links to an anchor of page 0", {}, {}, true, LinkFixtures::WithAnchorAndLinks,
         [](DocumentFixture& f) {
             return Kernel::CPtr<DocumentCmd>(new AnchorUpdateHyperlinkCmd(&f.GetDocument(), 0, u"top", false));
         }},
        {"copy page 0 of a second document into a new page", {}, {}, true, WithCopyableBoxes,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             std::shared_ptr<DocumentFixture> second = MakeSecondDocument();
             return Kernel::CPtr<DocumentCmd>(new PageStep(
                 doc,
                 {new InsertPageCmd(&doc, nullptr, 3, -1, 0, 1, true),
                  new CopyPageCmd(&second->GetDocument(), 0, &doc, 3)},
                 second));
         }},
        {"copy a facing left page onto a new first page", {}, {}, true, WithFacingCopyableBoxes,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             return Kernel::CPtr<DocumentCmd>(new PageStep(
                 doc, {new InsertPageCmd(&doc, nullptr, 3, -1, 0, 1, true), new CopyPageCmd(&doc, 1, &doc, 3)}));
         }},
        {"clone page 1 of the site", {}, {}, true, WithSitePagesToCopy,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             return Kernel::CPtr<DocumentCmd>(new CloneSpreadCmd(&doc, doc.GetSpread(1)));
         }},
        {"clone a page outside the site tree", {}, {}, true, WithCopyableBoxes,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             return Kernel::CPtr<DocumentCmd>(new CloneSpreadCmd(&doc, doc.GetSpread(0)));
         }},
        {"make page 0 taller", {}, {}, true, WithBottomObjects,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             return Kernel::CPtr<DocumentCmd>(new ChangePageSizeCmd(&doc, doc.GetSpread(0), 612000, 850000));
         }},
        {"make master 1 smaller", {}, {}, true, {},
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             return Kernel::CPtr<DocumentCmd>(new ChangePageSizeCmd(&doc, doc.GetMasterSpread(1), 400000, 500000));
         }},
        {"resize and rename master 0", {}, {}, true, {},
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             return Kernel::CPtr<DocumentCmd>(
                 new ChangePagePropsCmd(&doc, doc.GetMasterSpread(0), 500000, 700000, u"Renamed"));
         }},
        {"turn every page to landscape A4", {}, {}, true, WithModelPageSize,
         [](DocumentFixture& f) {
             return Kernel::CPtr<DocumentCmd>(
                 new ChangeAllPageSizesCmd(&f.GetDocument(), PageSize(u"A4", 595276, 841890), false));
         }},
        {"move page 0 to page 2", {}, {}, true, WithPageNames,
         [](DocumentFixture& f) { return Kernel::CPtr<DocumentCmd>(new MovePageCmd(&f.GetDocument(), 0, 2)); }},
        {"swap the two pages of a facing spread", {}, {}, true, WithFacingPages,
         [](DocumentFixture& f) { return Kernel::CPtr<DocumentCmd>(new MovePageCmd(&f.GetDocument(), 2, 1)); }},
        {"add a page hint", {}, {}, true, {},
         [](DocumentFixture& f) {
             auto* hint = new CPageHint;
             hint->SetLocation(CPoint(1000, 2000));
             return Kernel::CPtr<DocumentCmd>(new PageHintCmd(PageHintCmd::Add, f.GetDocument().GetSpread(0), hint, 0));
         }},
        {"delete a page hint", {}, {}, true, WithPageHint,
         [](DocumentFixture& f) {
             Spread* spread = f.GetDocument().GetSpread(1);
             return Kernel::CPtr<DocumentCmd>(
                 new PageHintCmd(PageHintCmd::Delete, spread, spread->GetPageHint(0), 0));
         }},
        {"move a page hint", {}, {}, true, WithPageHint,
         [](DocumentFixture& f) {
             Spread* spread = f.GetDocument().GetSpread(1);
             auto* moved = new CPageHint;
             moved->SetLocation(CPoint(90000, 80000));
             return Kernel::CPtr<DocumentCmd>(new PageHintCmd(PageHintCmd::Move, spread, moved, 0));
         }},
        {"number pages from 5", {}, {}, true, {},
         [](DocumentFixture& f) {
             PageNumberFormat format;
             format.m_nFirst = 5;
             format.m_bPad = true;
             return Kernel::CPtr<DocumentCmd>(new PageNumberCmd(&f.GetDocument(), format));
         }},
        {"turn the pages to landscape", {}, {}, true, WithModelPageSize,
         [](DocumentFixture& f) { return Kernel::CPtr<DocumentCmd>(new PageSizeCmd(&f.GetDocument(), false)); }},
        {"give the pages the A5 size", {}, {}, true, WithModelPageSize,
         [](DocumentFixture& f) {
             return Kernel::CPtr<DocumentCmd>(new PageSizeCmd(&f.GetDocument(), PageSize(u"A5", 419528, 595276)));
         }},
        {"print the pages tiled with margins", {}, {}, true, WithModelPageSize,
         [](DocumentFixture& f) {
             PageSizeCmd::Setup setup;
             setup.autoMargins = false;
             setup.margins[0] = setup.margins[1] = setup.margins[2] = setup.margins[3] = 9000;
             setup.gaps[0] = 3000;
             setup.tileOverlap = 500;
             setup.printMode = 2;
             return Kernel::CPtr<DocumentCmd>(new PageSizeCmd(&f.GetDocument(), PageSizeCmd::ArrangementAndPrint,
                                                              PageSize(u"Letter", 612000, 792000), true, setup));
         }},
        {"give page 1 a size of its own", {}, {}, true, WithModelPageSize,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             return Kernel::CPtr<DocumentCmd>(new PageSizeCmd(&doc, PageSizeCmd::SpreadSize,
                                                              PageSize(u"Custom", 300000, 500000), true,
                                                              PageSizeCmd::Setup(), 0, 0, doc.GetSpread(1)));
         }},
    };
    return rows;
}

// The text selection of the last text command made.
std::shared_ptr<Story::CSelection> g_textSelection;

Kernel::CPtr<Story::CCmd> MakeCommand(DocumentFixture& fixture, const CommandRow& row)
{
    g_textSelection = nullptr;
    if (row.makeTextCmd) {
        TextStep step = row.makeTextCmd(fixture);
        g_textSelection = step.selection;
        return step.command;
    }
    if (row.makeDocumentCmd)
        return Kernel::CPtr<Story::CCmd>(row.makeDocumentCmd(fixture).get());
    return Kernel::CPtr<Story::CCmd>(row.make(fixture).get());
}

std::string Dump(DocumentFixture& fixture, const CommandRow& row)
{
    std::string out = DocumentDump::DumpDocument(fixture.GetDocument());
    if (row.outsideState)
        out += "outside\n" + row.outsideState(fixture);
    return out;
}

void RunStep(DocumentFixture& fixture, const Kernel::CPtr<Story::CCmd>& command, Selection& selection)
{
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    if (auto* selectionCmd = dynamic_cast<SelectionCmd*>(command.get()))
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(selectionCmd), &selection);
    else if (auto* documentCmd = dynamic_cast<DocumentCmd*>(command.get()))
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(documentCmd));
    else
        transaction.DoCmd(Kernel::CPtr<VCCmd>(command.get()), g_textSelection.get());
}

} // namespace

// Do, Undo, Redo, Undo: each undo gives back the document exactly as it was
// before, each redo exactly as after the Do.
TEST(CommandUndoRedoTest, EveryCommandUndoesAndRedoesExactly)
{
    for (const CommandRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        if (row.setup)
            row.setup(fixture);
        DornelDoc& doc = fixture.GetDocument();
        VCCmdStack* stack = doc.GetCmdStack();
        const std::string before = Dump(fixture, row);

        Selection selection = fixture.Select(row.selection);
        ASSERT_EQ(selection.GetCount(), static_cast<int>(row.selection.size()));
        RunStep(fixture, MakeCommand(fixture, row), selection);
        const std::string after = Dump(fixture, row);
        if (row.changes)
            EXPECT_TRUE(before != after) << "the command changed nothing";
        else
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, after);
        ASSERT_EQ(stack->UndoSize(), 1);

        ASSERT_TRUE(stack->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture, row));
        ASSERT_TRUE(stack->Redo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, Dump(fixture, row));
        ASSERT_TRUE(stack->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture, row));
    }
}

// The stack lets go of commands in both states: when a new step clears the
// redo list (undone) and when history is dropped (done). The document must
// stay whole either way; the sanitizers see any leak or double delete.
TEST(CommandUndoRedoTest, EveryCommandIsReleasedDoneAndUndone)
{
    for (const CommandRow& row : Rows()) {
        for (const bool undone : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (undone ? ", undone" : ", done"));
            DocumentFixture fixture;
            if (row.setup)
                row.setup(fixture);
            DornelDoc& doc = fixture.GetDocument();
            VCCmdStack* stack = doc.GetCmdStack();
            const std::string before = Dump(fixture, row);

            Kernel::CPtr<Story::CCmd> command = MakeCommand(fixture, row);
            Selection selection = fixture.Select(row.selection);
            RunStep(fixture, command, selection);
            const std::string after = Dump(fixture, row);
            if (undone) {
                ASSERT_TRUE(stack->Undo());
            }
            stack->Clear();
            EXPECT_EQ(command->GetRefCount(), 1) << "the stack still holds the command";
            command = nullptr;
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, undone ? before : after,
                                Dump(fixture, row));
        }
    }
}

namespace {

// Fails on its N-th hint, once.
class FailingListener : public IDornelDocListener
{
public:
    explicit FailingListener(int failAt) : m_nFailAt(failAt) {}
    void OnDocumentUpdate(CView*, LONG, CObject*) override
    {
        if (++m_nSeen == m_nFailAt)
            throw CInvalidArgException(u"listener failed");
    }

private:
    int m_nSeen = 0;
    int m_nFailAt;
};

} // namespace

// A failure at any hint of Do abandons the step: the document is as
// before, the stack unchanged and the document's lock free.
TEST(CommandUndoRedoTest, EveryCommandAbandonsCleanlyWhenAHintFails)
{
    for (const CommandRow& row : Rows()) {
        bool completed = false;
        for (int failAt = 1; !completed && failAt < 40; ++failAt) {
            SCOPED_TRACE(std::string(row.name) + ", failing at hint " + std::to_string(failAt));
            DocumentFixture fixture;
            if (row.setup)
                row.setup(fixture);
            DornelDoc& doc = fixture.GetDocument();
            const std::string before = Dump(fixture, row);
            Selection selection = fixture.Select(row.selection);
            Kernel::CPtr<Story::CCmd> command = MakeCommand(fixture, row);
            FailingListener listener(failAt);
            doc.AddListener(&listener);
            try {
                RunStep(fixture, command, selection);
                completed = true;
            } catch (const CException&) {
            }
            doc.RemoveListener(&listener);
            if (completed)
                break;
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture, row));
            EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 0);
            EXPECT_FALSE(doc.IsTransactionLocked());
        }
        EXPECT_TRUE(completed) << row.name;
    }
}

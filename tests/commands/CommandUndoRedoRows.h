#pragma once

// The rows of the do/undo/redo test, split by family, and the fixtures they share.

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

namespace CommandUndoRedo {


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
inline Frame* PageFrame(DocumentFixture& fixture, int lines)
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
inline DocumentCmd* TextImportInto(DocumentFixture& fixture, TextImportCmd* command, const char* text)
{
    command->SetImport(Kernel::CPtr<Story::CCmdBaseImport>(new Story::CCmdBaseImport(QByteArray(text))),
                       CString(u"notes.txt"));
    EXPECT_TRUE(command->SetTarget(static_cast<Frame*>(fixture.Find(u"T"))));
    return command;
}

// A site tree of one plain node, in navigation.
inline void WithSiteNode(DocumentFixture& fixture)
{
    auto* node = new WebTree;
    node->SetTitle(u"Home");
    fixture.GetDocument().GetWebSiteProperties()->InsertFirst(node);
}

// A site tree of one offsite link, "News", to a web address.
inline void WithOffsiteLink(DocumentFixture& fixture)
{
    auto* node = new WebTreeExternalLink(&fixture.GetDocument());
    node->SetTitle(u"News");
    auto* link = new Hyperlink;
    link->SetURL(u"https://news.example.org/");
    node->SetHyperlink(link);
    fixture.GetDocument().GetWebSiteProperties()->InsertFirst(node);
}

inline ModifyOffsiteLinkCmd* EditOfFirstOffsiteLink(DocumentFixture& fixture)
{
    auto* node = dynamic_cast<WebTreeExternalLink*>(fixture.GetDocument().GetFirstSiteNode());
    return new ModifyOffsiteLinkCmd(fixture.GetDocument(), *node);
}

// A carries two HTML code items.
inline void WithHtmlCode(DocumentFixture& fixture)
{
    DrawObject* a = fixture.Find(u"A");
    a->GetAnnotationPart().AddAnnotation(1);
    *a->GetAnnotationPart().FindAnnotation(1) = u"<b>";
    a->GetAnnotationPart().AddAnnotation(2);
    *a->GetAnnotationPart().FindAnnotation(2) = u"<i>";
}

// A change of the first site node's navigation settings.
inline WebTreeCmd* NavigationOfFirstNode(DocumentFixture& fixture)
{
    return new WebTreeCmd(fixture.GetDocument(), *fixture.GetDocument().GetFirstSiteNode());
}

inline void WithGroups(DocumentFixture& fixture)
{
    fixture.UseGroupObjects();
}

// A gives a border, B none.
inline void WithBorder(DocumentFixture& fixture)
{
    Border border;
    border.SetWidth(4000);
    border.SetStyle(0x1E0);
    border.SetAlign(1);
    fixture.Find(u"A")->SetBorder(&border);
}

// A and D draw a line; C keeps a pen fill but shows no line, as the line
// commands must leave it.
inline void WithLines(DocumentFixture& fixture)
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
inline void WithPicture(DocumentFixture& fixture)
{
    auto* picture = new PictureObject;
    picture->SetLabel(u"Q");
    picture->SetSize(CSize(30000, 20000));
    fixture.Find(u"A")->InsertAfter(picture);
}

// A has a clip area of its own; K wraps on one side.
inline void WithClipAndWrap(DocumentFixture& fixture)
{
    fixture.Find(u"A")->SetClipArea(RectCurves(1000, 1000, 20000, 20000), false);
    fixture.Find(u"K")->SetWrapOutlineRect(CRect(100, 200, 300, 400), 2, 1);
}

inline constexpr DWORD BehindDecoration = DecorationCmd::BehindBit;

inline DecorationObject* NewDecoration(const char16_t* label, DWORD flags, int weight)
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
inline void WithDecorationOnPage(DocumentFixture& fixture)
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
inline void WithDecorations(DocumentFixture& fixture)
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
inline void WithConnector(DocumentFixture& fixture)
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
inline void WithWrapCurves(DocumentFixture& fixture)
{
    fixture.Find(u"K")->SetWrapOutlineRect(CRect(100, 200, 300, 400), 2, 1);
    fixture.Find(u"B")->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
}

// As above, K cropped to its wrap outline.
inline void WithCropToWrap(DocumentFixture& fixture)
{
    WithWrapCurves(fixture);
    fixture.Find(u"K")->SetCropToWrap(true);
}

// A new box "Z", not yet in the document.
inline DrawObject* NewBox()
{
    auto* box = new FixtureBox(10000, 8000);
    box->SetLabel(u"Z");
    box->SetTransform(V2DLtTranslate(60000, 90000));
    return box;
}

inline Layer* LayerOf(DocumentFixture& fixture, const char16_t* label)
{
    return dynamic_cast<Layer*>(fixture.Find(label)->GetParent());
}

// A repeating area "R" after A.
inline void WithMergeArea(DocumentFixture& fixture)
{
    auto* area = new MergeArea(&fixture.GetDocument());
    area->SetLabel(u"R");
    LayerOf(fixture, u"A")->AddObject(area, true);
}

// An empty group "Y" after A, beside the real groups G and H.
inline void WithEmptyGroup(DocumentFixture& fixture)
{
    fixture.UseGroupObjects();
    auto* group = new GroupObject;
    group->SetLabel(u"Y");
    fixture.Find(u"A")->InsertAfter(group);
}

// A and B offer their standard ports.
inline void WithPorts(DocumentFixture& fixture)
{
    for (const char16_t* label : {u"A", u"B"}) {
        DrawObject* object = fixture.Find(label);
        PortArray ports;
        object->AddDefaultPorts(ports);
        object->SetPorts(ports);
    }
}

// A straight connector "L" between the two points.
inline PolyCurveObject* NewConnector(const CPoint& from, const CPoint& to)
{
    V2DCurve line;
    line.StartCurve(from);
    line.AddLine(to);
    auto* connector = new PolyCurveObject;
    connector->SetLabel(u"L");
    connector->SetSingleCurve(line);
    return connector;
}

inline FixedSnapView& SnapView()
{
    static FixedSnapView view;
    return view;
}

// S, a shape filled red that wraps text, gives its attributes as defaults.
inline void WithShapeForDefaults(DocumentFixture& fixture)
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
inline CommandRow CropEditRow(int kind, const char* name)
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
inline Kernel::CPtr<DocumentCmd> FolderCmd(DocumentFixture& fixture,
                                    const std::function<bool(EditWebSiteDirectoryCmd&)>& setUp)
{
    auto* command = new EditWebSiteDirectoryCmd(fixture.GetDocument());
    Kernel::CPtr<DocumentCmd> held(command);
    EXPECT_TRUE(setUp(*command));
    return held;
}

// The fixture's pages as a facing document: page 0 alone, then pages 1
// and 2.
inline void WithFacingPages(DocumentFixture& fixture)
{
    fixture.GetDocument().GetDocModel()->SetFacing(true);
}

// Every page named, as a document's pages are once it is made: the page
// model names what it inserts.
inline void WithPageNames(DocumentFixture& fixture)
{
    fixture.GetDocument().EnsurePageNames(false);
}

// Page copies go through the property form, which creates by class name.
inline void WithCopyableBoxes(DocumentFixture& fixture)
{
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    WithPageNames(fixture);
}

// Master 0 has a guide and a code item beside its box.
inline void WithMasterCopySource(DocumentFixture& fixture)
{
    WithCopyableBoxes(fixture);
    Spread* master = fixture.GetDocument().GetMasterSpread(0);
    master->GetNextLayer()->AddGuide(1, 30000);
    master->GetAnnotationPart().AddAnnotation(1);
    if (CString* code = master->GetAnnotationPart().FindAnnotation(1))
        *code = u"<meta name=\"copied\">";
}

// M0 is the anchor "top" of the master page 0 shows; B links to it.
inline void WithMasterAnchor(DocumentFixture& fixture)
{
    fixture.Find(u"M0")->SetAnchorName(u"top");
    fixture.Find(u"B")->SetHyperlink(LinkFixtures::AnchorLink(0, u"top"));
}

// The document that copies come from in rows that copy between documents;
// the row's step keeps it as long as its commands live.
inline std::shared_ptr<DocumentFixture> MakeSecondDocument()
{
    auto second = std::make_shared<DocumentFixture>();
    second->GetDocument().GetSpread(0)->GetNextLayer()->AddGuide(1, 20000);
    return second;
}

inline void WithSitePagesToCopy(DocumentFixture& fixture)
{
    WithCopyableBoxes(fixture);
    SiteFixtures::WithSitePages(fixture);
}

// A and N are kept at the bottom of page 0, on the first layer and on the
// notes layer.
inline void WithBottomObjects(DocumentFixture& fixture)
{
    fixture.Find(u"A")->SetAttachedToBottom(true);
    fixture.Find(u"N")->SetAttachedToBottom(true);
}

// The page model's size is the fixture's pages' size, as in a document
// made by the model.
inline void WithModelPageSize(DocumentFixture& fixture)
{
    fixture.GetDocument().GetDocModel()->SetPageSizeValues(PageSize(u"Letter", 612000, 792000));
}

// Page 1 carries a hint.
inline void WithPageHint(DocumentFixture& fixture)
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

inline void WithFacingCopyableBoxes(DocumentFixture& fixture)
{
    WithCopyableBoxes(fixture);
    WithFacingPages(fixture);
}

// A site-tree command on the fixture's site.
inline CommandRow SiteRow(const char* name, std::function<void(DocumentFixture&)> setup,
                   std::function<DocumentCmd*(DocumentFixture&)> make, bool changes = true)
{
    return {name, {}, {}, changes, std::move(setup),
            [make](DocumentFixture& fixture) { return Kernel::CPtr<DocumentCmd>(make(fixture)); }};
}

// One group of the site settings, set by the call.
inline CommandRow SiteSetting(const char* name, std::function<void(WebSitePropertiesCmd&, DocumentFixture&)> set)
{
    return SiteRow(name, SiteFixtures::WithSitePages, [set](DocumentFixture& fixture) {
        auto* command = new WebSitePropertiesCmd(fixture.GetDocument());
        set(*command, fixture);
        return command;
    });
}

// The user's details change in a registry of the row's own; the rows
// compare the registry and the fields that show the details.
inline std::shared_ptr<SiteFixtures::TempRegistry> g_registry;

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

inline CommandRow UserDetailsRow(const char* name, std::function<std::vector<Kernel::CPtr<DocumentCmd>>()> make)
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

std::vector<CommandRow> ObjectCommandRows();
std::vector<CommandRow> PictureAndTextCommandRows();
std::vector<CommandRow> LinkAndSiteCommandRows();
std::vector<CommandRow> FlowAndEffectCommandRows();
std::vector<CommandRow> PageAndLayerCommandRows();

} // namespace CommandUndoRedo

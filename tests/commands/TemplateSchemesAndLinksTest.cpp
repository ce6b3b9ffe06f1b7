#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "LayerGuideFixtures.h"
#include "LinkCommandFixtures.h"
#include "commands/styles/CmdCopyDocumentSchemeTable.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/InsertTemplateCmd.h"
#include "commands/web/TemplateUpdateHyperlinkVisitor.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "model/text/frames/Frame.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

using LayerGuideFixtures::FindOnSpread;

namespace {

void AddScheme(DornelDoc& document, const char16_t* name, DWORD firstColour)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetName(name);
    const VorelGDI::CRGBColour colour(firstColour);
    scheme->SetColour(0, &colour);
    document.GetSchemes().push_back(scheme);
}

std::vector<std::string> SchemeNames(DornelDoc& document)
{
    std::vector<std::string> names;
    for (const auto& scheme : document.GetSchemes())
        names.push_back(scheme->GetName().ToUtf8().toStdString());
    return names;
}

// A template with A and B; a document with another A and no B.
struct SchemeDocuments
{
    SchemeDocuments()
    {
        AddScheme(source.GetDocument(), u"A", 0x0000FF);
        AddScheme(source.GetDocument(), u"B", 0x00FF00);
        AddScheme(target.GetDocument(), u"A", 0xFF0000);
    }
    DocumentFixture source;
    DocumentFixture target;
};

} // namespace

// A different A arrives as A_1, B as itself; from the same template again
// only A_2 (A_1 differs from A by its name), B being found equal.
TEST(TemplateSchemesTest, SchemesArriveUnderTheFirstFreeName)
{
    SchemeDocuments docs;
    DornelDoc& target = docs.target.GetDocument();
    HintLog log;
    target.AddListener(&log);
    CmdCopyDocumentSchemeTable first(&docs.source.GetDocument(), &target);
    first.Do();
    target.RemoveListener(&log);
    EXPECT_EQ(SchemeNames(target), (std::vector<std::string>{"A", "A_1", "B"}));
    ASSERT_EQ(log.hints.size(), 1u);
    EXPECT_EQ(log.hints[0], (RecordedHint{22, &target}));
    EXPECT_TRUE(target.GetSchemes()[2]->IsEqual(*docs.source.GetDocument().GetSchemes()[1]));

    CmdCopyDocumentSchemeTable second(&docs.source.GetDocument(), &target);
    second.Do();
    EXPECT_EQ(SchemeNames(target), (std::vector<std::string>{"A", "A_1", "B", "A_2"}));
    EXPECT_EQ(second.GetAddedCount(), 1);
}

// Undo takes out exactly the additions; Redo puts them back at the end.
TEST(TemplateSchemesTest, UndoRemovesTheAdditionsAndRedoAppendsThem)
{
    SchemeDocuments docs;
    DornelDoc& target = docs.target.GetDocument();
    const std::string before = DocumentDump::DumpDocument(target);
    CmdCopyDocumentSchemeTable copy(&docs.source.GetDocument(), &target);
    copy.Do();
    const std::string after = DocumentDump::DumpDocument(target);
    AddScheme(target, u"C", 0x123456);
    copy.Undo();
    EXPECT_EQ(SchemeNames(target), (std::vector<std::string>{"A", "C"}));
    copy.Redo();
    EXPECT_EQ(SchemeNames(target), (std::vector<std::string>{"A", "C", "A_1", "B"}));
    target.GetSchemes().erase(target.GetSchemes().begin() + 1);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(target));
    copy.Undo();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(target));
}

TEST(TemplateSchemesTest, WithoutBothDocumentsNothingHappens)
{
    SchemeDocuments docs;
    CmdCopyDocumentSchemeTable copy(nullptr, &docs.target.GetDocument());
    copy.Do();
    EXPECT_EQ(SchemeNames(docs.target.GetDocument()), std::vector<std::string>{"A"});
}

namespace {

Hyperlink* UrlLink(const char16_t* address)
{
    auto* link = new Hyperlink;
    link->SetURL(address);
    return link;
}

std::string Describe(const Hyperlink* link)
{
    if (!link || link->GetType() == Hyperlink::NoLink)
        return "none";
    if (link->GetType() == Hyperlink::SitePage)
        return "page " + std::to_string(link->GetTargetPage());
    return "type " + std::to_string(link->GetType());
}

void LinkText(Frame* frame, int from, int to, int type, const char16_t* text)
{
    auto* link = new HyperLinkAttProxy(type);
    link->SetString(text);
    Story::CStory* story = frame->GetStory(0);
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link));
    Story::CSelection selection(story->ToLogPos(from), story->ToLogPos(to));
    Story::CCmdApplyGlyphDelta command(&delta);
    command.Do(&selection);
}

std::string TextLinkAt(Frame* frame, int offset)
{
    Story::CStory* story = frame->GetStory(0);
    const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(
        story->GetState(offset).GetAtts()->Get(Story::GlyphAtt::HyperLink));
    return !link || link->IsNone()
               ? "none"
               : std::to_string(link->GetType()) + " " + link->GetString().ToUtf8().toStdString();
}

} // namespace

// Site-page links follow the map: a mapped page to its new index, a page
// mapped to -1 loses its link, others stay; other kinds are never touched.
TEST(TemplateLinksTest, SitePageLinksFollowThePageMap)
{
    DocumentFixture source;
    DocumentFixture target;
    target.Find(u"A")->SetHyperlink(LinkFixtures::PageLink(3));
    target.Find(u"B")->SetHyperlink(LinkFixtures::PageLink(1));
    target.Find(u"C")->SetHyperlink(LinkFixtures::PageLink(5));
    target.Find(u"D")->SetHyperlink(UrlLink(u"https://example.org/"));
    // "to three, to one, to five, web" with a link on each of the four.
    Frame* frame = LinkFixtures::AddFrame(target, u"to three, to one, to five, web");
    LinkText(frame, 0, 8, Story::GlyphHyperLink::PageIndex, u"3");
    LinkText(frame, 10, 16, Story::GlyphHyperLink::PageIndex, u"1");
    LinkText(frame, 18, 25, Story::GlyphHyperLink::PageIndex, u"5");
    LinkText(frame, 27, 30, Story::GlyphHyperLink::Url, u"3");

    TemplateUpdateHyperlinkVisitor visitor(&source.GetDocument(), &target.GetDocument(), {{3, 7}, {1, -1}});
    visitor.VisitSpread(target.GetDocument().GetSpread(0));

    EXPECT_EQ(Describe(target.Find(u"A")->GetHyperlink()), "page 7");
    EXPECT_EQ(Describe(target.Find(u"B")->GetHyperlink()), "none");
    EXPECT_EQ(Describe(target.Find(u"C")->GetHyperlink()), "page 5");
    EXPECT_EQ(Describe(target.Find(u"D")->GetHyperlink()), "type 1");
    EXPECT_EQ(TextLinkAt(frame, 0), "2 7");
    EXPECT_EQ(TextLinkAt(frame, 7), "2 7");
    EXPECT_EQ(TextLinkAt(frame, 8), "none");
    EXPECT_EQ(TextLinkAt(frame, 12), "none");
    EXPECT_EQ(TextLinkAt(frame, 20), "2 5");
    EXPECT_EQ(TextLinkAt(frame, 28), "1 3");
}

namespace {

void RunStep(DocumentFixture& fixture, DocumentCmd* command)
{
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
}

Spread* MasterOfPage(DornelDoc& document, int spread)
{
    return document.GetSpread(spread)->GetNextLayer()->GetMasterSpread(0);
}

std::string FileOf(DornelDoc& document, int spread)
{
    return document.GetSpread(spread)->GetPageProperties()->GetFileName().ToUtf8().toStdString();
}

std::string MasterName(DornelDoc& document, int master)
{
    return document.GetMasterSpread(master)->GetMasterSpreadName().ToUtf8().toStdString();
}

} // namespace

// Two pages on one template master make one new master, used by both.
TEST(InsertTemplateCmdTest, SharedTemplateMasterGivesOneMaster)
{
    DocumentFixture target;
    LayerGuideFixtures::WithSiteForTemplates(target);
    DornelDoc& doc = target.GetDocument();
    RunStep(target,
            LayerGuideFixtures::TemplateInsertion(target, {0, 1}, InsertTemplateCmd::CopyMastersRenaming));
    ASSERT_EQ(doc.GetSpreadCount(), 5);
    ASSERT_EQ(doc.GetMasterSpreadCount(), 3);

    EXPECT_EQ(MasterName(doc, 2), "%_0_m");
    EXPECT_EQ(MasterOfPage(doc, 3), doc.GetMasterSpread(2));
    EXPECT_EQ(MasterOfPage(doc, 4), doc.GetMasterSpread(2));
    // The master's content came along.
    EXPECT_NE(FindOnSpread(doc.GetMasterSpread(2), u"M0"), nullptr);
    EXPECT_NE(FindOnSpread(doc.GetSpread(3), u"A"), nullptr);
    doc.GetCmdStack()->Undo();
    EXPECT_EQ(doc.GetSpreadCount(), 3);
    EXPECT_EQ(doc.GetMasterSpreadCount(), 2);
}

TEST(InsertTemplateCmdTest, MasterModes)
{
    struct Row
    {
        const char* name;
        int mode;
        int masters;
        // The master the new page uses, by index; -1 for none.
        int usedMaster;
        std::string formerName;
    };
    const std::vector<Row> rows = {
        {"0: the named master loses its name to a copy", InsertTemplateCmd::CopyMastersRenaming, 3, 2, ""},
        {"1: the named master is used", InsertTemplateCmd::CopyMastersReusing, 2, 1, "%_0_m"},
        {"2: no master from the template", InsertTemplateCmd::NoMasters, 2, -1, "%_0_m"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture target;
        LayerGuideFixtures::WithSiteForTemplates(target);
        DornelDoc& doc = target.GetDocument();
        doc.GetMasterSpread(1)->SetMasterSpreadName(LayerGuideFixtures::TemplateMasterOrigin());
        RunStep(target, LayerGuideFixtures::TemplateInsertion(target, {0}, row.mode));
        EXPECT_EQ(doc.GetMasterSpreadCount(), row.masters);
        EXPECT_EQ(MasterOfPage(doc, 3), row.usedMaster < 0 ? nullptr : doc.GetMasterSpread(row.usedMaster));
        EXPECT_EQ(MasterName(doc, 1), row.formerName);
        // The displaced name is back before the pages go, and gone again
        // once they are back.
        doc.GetCmdStack()->Undo();
        EXPECT_EQ(MasterName(doc, 1), "%_0_m");
        doc.GetCmdStack()->Redo();
        EXPECT_EQ(MasterName(doc, 1), row.formerName);
        EXPECT_EQ(MasterOfPage(doc, 3), row.usedMaster < 0 ? nullptr : doc.GetMasterSpread(row.usedMaster));
    }
}

// A taken output file name gets the first free counter; names given in the
// run count as taken too.
TEST(InsertTemplateCmdTest, EveryNewPageGetsAFileNameOfItsOwn)
{
    DocumentFixture target;
    LayerGuideFixtures::WithSiteForTemplates(target);
    DornelDoc& doc = target.GetDocument();
    doc.GetSpread(1)->GetPageProperties()->SetFileName(u"index0.html");
    RunStep(target, LayerGuideFixtures::TemplateInsertion(target, {0, 1, 0}, InsertTemplateCmd::NoMasters));
    EXPECT_EQ(FileOf(doc, 3), "index1.html");
    EXPECT_EQ(FileOf(doc, 4), "about.html");
    EXPECT_EQ(FileOf(doc, 5), "index2.html");
}

// Undo takes the pages out last first and Redo puts them back first to
// last, so each page comes back where it was, with its file.
TEST(InsertTemplateCmdTest, UndoAndRedoKeepThePagesInOrder)
{
    DocumentFixture target;
    LayerGuideFixtures::WithSiteForTemplates(target);
    DornelDoc& doc = target.GetDocument();
    RunStep(target, LayerGuideFixtures::TemplateInsertion(target, {2, 1, 0}, InsertTemplateCmd::NoMasters));
    const std::vector<std::string> files = {FileOf(doc, 3), FileOf(doc, 4), FileOf(doc, 5)};
    EXPECT_EQ(files, (std::vector<std::string>{"news.html", "about.html", "index0.html"}));
    for (int i = 0; i < 2; ++i) {
        doc.GetCmdStack()->Undo();
        ASSERT_EQ(doc.GetSpreadCount(), 3);
        doc.GetCmdStack()->Redo();
        ASSERT_EQ(doc.GetSpreadCount(), 6);
        EXPECT_EQ((std::vector<std::string>{FileOf(doc, 3), FileOf(doc, 4), FileOf(doc, 5)}), files);
    }
}

// A link to a template page follows it to the page of its file name in the
// target; one to a page whose file the target lacks is emptied.
TEST(InsertTemplateCmdTest, CopiedLinksFollowTheInsertedPages)
{
    DocumentFixture target;
    LayerGuideFixtures::WithSiteForTemplates(target);
    DornelDoc& doc = target.GetDocument();
    RunStep(target, LayerGuideFixtures::TemplateInsertion(target, {0, 2}, InsertTemplateCmd::NoMasters));
    DrawObject* a = FindOnSpread(doc.GetSpread(3), u"A");
    DrawObject* b = FindOnSpread(doc.GetSpread(3), u"B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Describe(a->GetHyperlink()), "page 4");
    EXPECT_EQ(Describe(b->GetHyperlink()), "none");
    // The template itself is left as it was.
    Spread* templatePage = LayerGuideFixtures::TemplateDocument().GetSpread(0);
    EXPECT_EQ(Describe(FindOnSpread(templatePage, u"A")->GetHyperlink()), "page 2");
}

// The template content's style comes into the target as the target's own
// style, with the command: undo takes it out of the sheet, redo back.
TEST(InsertTemplateCmdTest, TheContentsStylesComeAndGoWithTheCommand)
{
    DocumentFixture target;
    LayerGuideFixtures::WithSiteForTemplates(target);
    DornelDoc& doc = target.GetDocument();
    DornelDoc& source = LayerGuideFixtures::TemplateDocument();
    DrawObject* original = FindOnSpread(source.GetSpread(0), u"A");
    ASSERT_NE(original, nullptr);
    ObStyleSheet& theirs = source.GetObjectStyleSheet();
    const bool hadDefaults = theirs.GetDefaultCategory(false) != nullptr;
    ObStyleCategory* defaults = theirs.GetDefaultCategory(true);
    ObStylePtr style(new ObStyle);
    style->SetId(VCCryptoID::GenerateId());
    style->SetLabel(CString(u"Template"));
    defaults->AddStyle(style.get());
    original->SetObjectStyle(style.get());
    // The template is shared by the other tests: it is left as it was.
    struct Restore
    {
        ObStyleSheet& sheet;
        ObStyleCategory* category;
        bool keepCategory;
        DrawObject* object;
        ObStyle* style;
        ~Restore()
        {
            object->SetObjectStyle(nullptr);
            category->RemoveStyle(style);
            if (!keepCategory)
                sheet.RemoveCategory(category, true);
        }
    } restore{theirs, defaults, hadDefaults, original, style.get()};

    const std::string before = DocumentDump::DumpDocument(doc);
    RunStep(target, LayerGuideFixtures::TemplateInsertion(target, {0}, InsertTemplateCmd::NoMasters));
    DrawObject* copy = FindOnSpread(doc.GetSpread(3), u"A");
    ASSERT_NE(copy, nullptr);
    ObStyle* own = copy->GetObjectStyle();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, style.get());
    EXPECT_EQ(own->GetLabel(), CString(u"Template"));
    EXPECT_EQ(doc.GetObjectStyleSheet().FindStyle(own->GetId()), own);
    DocumentDump::ExpectUndoRedo(doc, before, DocumentDump::DumpDocument(doc));
}

// The site remembers the template its pages came from: the category, "%",
// then the template's path without the templates folder in front (in any
// case), and the same rule names the copied masters.
TEST(InsertTemplateCmdTest, TheSiteTakesTheTemplatesName)
{
    DocumentFixture target;
    LayerGuideFixtures::WithSiteForTemplates(target);
    DornelDoc& doc = target.GetDocument();
    DornelDoc& source = LayerGuideFixtures::TemplateDocument();
    const CString kept = source.GetPathName();
    const CString keptTitle = source.GetTitle();
    source.SetPathName(CString(u"/usr/share/Templates/Shop/shop.dnt"), false);
    auto* command = LayerGuideFixtures::TemplateInsertion(target, {0}, InsertTemplateCmd::CopyMastersRenaming);
    command->SetCategory(CString(u"SHOPS"));
    command->SetStripPrefix(CString(u"/usr/share/templates/"));
    RunStep(target, command);
    source.SetPathName(kept, false);
    source.SetTitle(keptTitle);
    ASSERT_EQ(source.GetPathName(), kept);
    EXPECT_EQ(doc.GetTemplateName(), CString(u"SHOPS%Shop/shop.dnt"));
    EXPECT_EQ(MasterName(doc, 2), "SHOPS%Shop/shop.dnt_0_m");
}

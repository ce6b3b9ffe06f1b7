/*
 * Prepares documents for command tests and finds things in them again. The With functions add
 * guides, layers, bookmarks or site pages to a fixture that the caller owns, and the lookups then
 * reach the results by name, label or settings. One shared template document serves as the source
 * for the two insertion commands, which are built here but left for the caller to run.
 */
#include "LayerGuideFixtures.h"

#include "LinkCommandFixtures.h"
#include "SiteFixtures.h"
#include "commands/pages/InsertDocumentCmd.h"
#include "commands/pages/InsertTemplateCmd.h"

#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "model/site/WebSiteProperties.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace LayerGuideFixtures {

namespace {

// Searches depth first and returns the first match, so of two equal names the one met earlier
// wins. Each child is tested before its own sub-entries: One comes before One.a. The start itself
// is not tested.
Bookmark* FindIn(Tree* parent, const CString& name)
{
    for (Tree* child = parent->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* bookmark = dynamic_cast<Bookmark*>(child);
        if (bookmark && bookmark->GetName() == name)
            return bookmark;
        if (Bookmark* below = FindIn(child, name))
            return below;
    }
    return nullptr;
}

Bookmark* NewBookmark(const char16_t* name, const char16_t* anchor)
{
    auto* bookmark = new Bookmark(CString(name));
    bookmark->GetLink().SetAnchor(0, CString(anchor));
    return bookmark;
}

// The layer comes back outside the spread, which only supplies the page count. The caller inserts
// it and so picks its place in the stack. Its single box carries the label by which tests
// recognise the layer's content.
Layer* NewLayer(Spread* spread, const char16_t* name, const char16_t* box, int x)
{
    LayerInfo info;
    info.SetName(name);
    info.SetPrimaryLayer(false);
    auto* layer = new Layer(info, spread->GetPageCount());
    auto* object = new FixtureBox(8000, 6000);
    object->SetLabel(box);
    object->SetTransform(V2DLtTranslate(x, 20000));
    layer->AddObject(object, true);
    return layer;
}

} // namespace

Spread* FirstSpread(DocumentFixture& fixture)
{
    return fixture.GetDocument().GetSpread(0);
}

// Looked up by the shared settings and not by name, so it still works after the layer has been
// renamed.
Layer* PrintingLayer(DocumentFixture& fixture)
{
    return FirstSpread(fixture)->FindLayerWithInfo(fixture.GetPrintingLayerInfo());
}

Layer* LayerNamed(DocumentFixture& fixture, const char16_t* name)
{
    return FirstSpread(fixture)->FindLayerByName(CString(name));
}

// Goes through the layers from the bottom up and looks at their direct children only; an object
// inside another is not found. Gives null if no label matches.
DrawObject* FindOnSpread(Spread* spread, const char16_t* label)
{
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling()) {
            auto* object = dynamic_cast<DrawObject*>(child);
            if (object && object->GetLabel() == CString(label))
                return object;
        }
    }
    return nullptr;
}

void WithGuides(DocumentFixture& fixture)
{
    Layer* layer = PrintingLayer(fixture);
    for (const int x : {10000, 20000, 30000})
        layer->AddGuide(1, x);
    // Hides by position, not by index, so the guide must exist by now. Direction 1 then holds
    // 10000, a hidden 20000 and 30000.
    layer->SetGuideVisible(1, 20000, false);
    layer->AddGuide(0, 5000);
}

void WithBookmarks(DocumentFixture& fixture)
{
    BookmarkManager& manager = fixture.GetDocument().GetBookmarkManager();
    Bookmark* one = NewBookmark(u"One", u"one");
    Bookmark* two = NewBookmark(u"Two", u"two");
    // Without a reference each bookmark goes to the front, so placing Two and then One gives the
    // order One, Two. One has to be in the tree before One.a is put under it.
    manager.PlaceBookmark(two, nullptr, false);
    manager.PlaceBookmark(one, nullptr, false);
    manager.PlaceBookmark(NewBookmark(u"One.a", u"onea"), one, true);
}

Bookmark* BookmarkNamed(DocumentFixture& fixture, const char16_t* name)
{
    return FindIn(&fixture.GetDocument().GetBookmarkManager(), CString(name));
}

// Leaves the stack as Under, Layer 1, Notes, Top, so the printing layer has neighbours on both
// sides. Under's guide at 10000 repeats one that WithGuides gave the printing layer, while its
// hidden 40000 is new to it.
void WithFourLayers(DocumentFixture& fixture)
{
    WithGuides(fixture);
    Spread* spread = FirstSpread(fixture);
    Layer* under = NewLayer(spread, u"Under", u"U1", 2000);
    under->AddGuide(1, 40000);
    under->SetGuideVisible(1, 40000, false);
    under->AddGuide(1, 10000);
    spread->InsertFirstChild(under);
    Layer* top = NewLayer(spread, u"Top", u"T1", 4000);
    top->AddGuide(0, 6000);
    spread->AppendChild(top);
}

// Built on the first call and shared by all later ones, so a caller that changed it would change
// the source for every test that follows in the same run.
DornelDoc& TemplateDocument()
{
    // Reachable to the end, never destroyed: every row reads the same one.
    static DocumentFixture* fixture = [] {
        // Copies go through the property form, which creates by class name.
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        auto* made = new DocumentFixture;
        SiteFixtures::WithSitePages(*made);
        const char16_t* names[] = {u"index.html", u"about.html", u"news.html"};
        for (int i = 0; i < 3; ++i)
            made->GetDocument().GetSpread(i)->GetPageProperties()->SetFileName(names[i]);
        made->Find(u"A")->SetHyperlink(LinkFixtures::PageLink(2));
        made->Find(u"B")->SetHyperlink(LinkFixtures::PageLink(1));
        return made;
    }();
    return fixture->GetDocument();
}

// The first page gets the same file name as the template's first page, so inserting that page
// meets a name already in use.
void WithSiteForTemplates(DocumentFixture& fixture)
{
    SiteFixtures::WithSitePages(fixture);
    fixture.GetDocument().GetSpread(0)->GetPageProperties()->SetFileName(u"index.html");
}

const char16_t* TemplateMasterOrigin()
{
    return u"%_0_m";
}

// The pages are spread indexes in the template document, each turned into its node in the site
// tree and added in the order given. The command is returned without being run, and the caller has
// to take it over.
InsertTemplateCmd* TemplateInsertion(DocumentFixture& fixture, const std::vector<int>& pages, int masterMode)
{
    DornelDoc& source = TemplateDocument();
    auto* command = new InsertTemplateCmd(&source, &fixture.GetDocument());
    command->SetMasterMode(masterMode);
    for (const int page : pages)
        command->AddPage(
            source.GetWebSiteProperties()->FindPageNode(source.GetSpread(page)->GetPageProperties()));
    return command;
}

InsertDocumentCmd* DocumentInsertion(DocumentFixture& fixture, int pageIndex, int placement,
                                     bool groupPerPage, bool keepPageSize)
{
    return new InsertDocumentCmd(&fixture.GetDocument(), pageIndex, placement, groupPerPage, keepPageSize,
                                 &TemplateDocument());
}

} // namespace LayerGuideFixtures

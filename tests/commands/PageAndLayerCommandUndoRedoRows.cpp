/*
 * Builds the table of cases that put document commands through Undo and Redo, and returns it by
 * value. A row holds a title, a factory for a selection command with the names of the objects to
 * select, a flag, a setup and a factory for a document command. Document rows leave the selection
 * part as {}, while the rows that convert text frames fill it and stop at the setup. The setup has
 * to run before the factory, because factories look up layers, bookmarks and spreads that the
 * setup made or moved. The flag is false where the command has no valid target or nothing to add.
 */
#include "CommandUndoRedoRows.h"

namespace CommandUndoRedo {

// Guides, bookmarks, layers, pages, artistic text.
std::vector<CommandRow> PageAndLayerCommandRows()
{
    // Rows are filled by position, so a new field in the middle of CommandRow would shift the
    // values of every row here. The lambdas capture nothing: a factory reaches the document
    // through the fixture it is given, so a row can be run on a fresh fixture without carrying
    // anything over.
    return {
        // --- guides, bookmarks and layers
        {"move a vertical guide", {}, {}, true, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             // Guide 2 goes to 10000. The argument before the layer gives the direction, 1 for
             // vertical and 0 for horizontal, as the next row shows.
             return Kernel::CPtr<DocumentCmd>(
                 new GuideCmd(GuideCmd::Move, 2, 10000, 0, 1, LayerGuideFixtures::PrintingLayer(fixture)));
         }},
        {"add a horizontal guide", {}, {}, true, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             // An added guide is described by its position, 7000, and its direction, 0. The first
             // 0 picks no existing guide here.
             return Kernel::CPtr<DocumentCmd>(
                 new GuideCmd(GuideCmd::Add, 0, 7000, 0, 0, LayerGuideFixtures::PrintingLayer(fixture)));
         }},
        // The hidden guide there stays, hidden, through Undo.
        {"add a guide where one lies", {}, {}, false, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             // The row is false only as long as WithGuides puts a vertical guide at 20000 on this
             // layer. Moving that guide in the setup would turn this into an ordinary, successful
             // add.
             return Kernel::CPtr<DocumentCmd>(
                 new GuideCmd(GuideCmd::Add, 0, 20000, 0, 1, LayerGuideFixtures::PrintingLayer(fixture)));
         }},
        {"delete a hidden guide between two", {}, {}, true, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             // Only index 1 and the direction are passed, with 0 for the position. Where the guide
             // lay and that it was hidden must therefore come from the layer, or Undo could not
             // put it back between guides 0 and 2.
             return Kernel::CPtr<DocumentCmd>(
                 new GuideCmd(GuideCmd::Delete, 1, 0, 0, 1, LayerGuideFixtures::PrintingLayer(fixture)));
         }},
        {"add a bookmark before all others", {}, {}, true, LayerGuideFixtures::WithBookmarks,
         [](DocumentFixture& fixture) {
             // With nullptr there is no bookmark to place the new one by, and it goes to the
             // front. The row keeps no pointer to the new bookmark, so from here on it is
             // reachable only through the command.
             return Kernel::CPtr<DocumentCmd>(new AddBookmarkCmd(&fixture.GetDocument().GetBookmarkManager(),
                                                                 new Bookmark(CString(u"New")), nullptr, false));
         }},
        {"add a bookmark as a sub-entry", {}, {}, true, LayerGuideFixtures::WithBookmarks,
         [](DocumentFixture& fixture) {
             // The final true puts the new bookmark inside "Two". The move row further down passes
             // false to place a bookmark after "Two" on the same level.
             return Kernel::CPtr<DocumentCmd>(
                 new AddBookmarkCmd(&fixture.GetDocument().GetBookmarkManager(), new Bookmark(CString(u"Two.a")),
                                    LayerGuideFixtures::BookmarkNamed(fixture, u"Two"), true));
         }},
        {"rename a bookmark and give it another link", {}, {}, true, LayerGuideFixtures::WithBookmarks,
         [](DocumentFixture& fixture) {
             // state carries the wanted values and is not itself put among the bookmarks. It ends
             // with this lambda, so the row relies on the command not keeping its address. Name
             // and link change together, which gives a single Undo two things to restore.
             Bookmark state(CString(u"First"));
             state.GetLink().SetAnchor(1, CString(u"elsewhere"));
             return Kernel::CPtr<DocumentCmd>(new ModifyBookmarkCmd(&fixture.GetDocument().GetBookmarkManager(),
                                                                    LayerGuideFixtures::BookmarkNamed(fixture, u"One"),
                                                                    state));
         }},
        {"move a bookmark with its sub-entry after another", {}, {}, true, LayerGuideFixtures::WithBookmarks,
         [](DocumentFixture& fixture) {
             // Only "One" is named; its sub-entry has to travel with it, and come back under it on
             // Undo.
             return Kernel::CPtr<DocumentCmd>(new MoveBookmarkCmd(&fixture.GetDocument().GetBookmarkManager(),
                                                                  LayerGuideFixtures::BookmarkNamed(fixture, u"One"),
                                                                  LayerGuideFixtures::BookmarkNamed(fixture, u"Two"),
                                                                  false));
         }},
        {"add a layer below all others", {}, {}, true, {},
         [](DocumentFixture& fixture) {
             // The new layer goes after the layer whose index is given, so -1 means below layer 0,
             // 0 means right after it, and an index past the last layer is refused. info is a
             // local passed by address, so it is valid only until the factory returns.
             LayerInfo info;
             info.SetName(u"Background");
             return Kernel::CPtr<DocumentCmd>(
                 new LayerCmd(LayerGuideFixtures::FirstSpread(fixture), LayerCmd::AddLayer, -1, &info));
         }},
        {"add a layer after the first", {}, {}, true, {},
         [](DocumentFixture& fixture) {
             // nullptr gives no layer settings, unlike the row above, so the name and options of
             // the new layer are left to the command.
             return Kernel::CPtr<DocumentCmd>(
                 new LayerCmd(LayerGuideFixtures::FirstSpread(fixture), LayerCmd::AddLayer, 0, nullptr));
         }},
        {"add a layer after a layer that is not there", {}, {}, false, {},
         [](DocumentFixture& fixture) {
             // The default page has a printing and a notes layer, at 0 and 1, so there is no layer
             // 5 to add after. Giving the default document more layers could make this row
             // succeed.
             return Kernel::CPtr<DocumentCmd>(
                 new LayerCmd(LayerGuideFixtures::FirstSpread(fixture), LayerCmd::AddLayer, 5, nullptr));
         }},
        {"delete a layer with its objects and guides", {}, {}, true, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             // WithGuides is used so that the deleted layer carries guides as well as objects;
             // Undo has to bring back both along with the layer.
             return Kernel::CPtr<DocumentCmd>(
                 new LayerCmd(LayerGuideFixtures::FirstSpread(fixture), LayerCmd::DeleteLayer, 0, nullptr));
         }},
        {"delete a layer that is not there", {}, {}, false, {},
         [](DocumentFixture& fixture) {
             // Index 4 is past the two default layers, so there is nothing to delete and the flag
             // is false.
             return Kernel::CPtr<DocumentCmd>(
                 new LayerCmd(LayerGuideFixtures::FirstSpread(fixture), LayerCmd::DeleteLayer, 4, nullptr));
         }},
        {"lock and recolour a layer on every spread", {}, {}, true, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             // The settings start as a copy of the layer's present ones, so whatever is not set
             // below stays as it was. Changing the fixture's LayerInfo directly would alter the
             // document before the command ran and leave Undo no old values to return to.
             LayerInfo settings(*fixture.GetPrintingLayerInfo());
             settings.SetLocked(true);
             settings.SetVisible(false);
             settings.SetColour(0x102030);
             // The layer is named by its LayerInfo rather than by an index, which is what lets one
             // command reach the same layer on spreads other than the first.
             return Kernel::CPtr<DocumentCmd>(new LayerCmd(LayerGuideFixtures::FirstSpread(fixture),
                                                           LayerCmd::EditOptions, fixture.GetPrintingLayerInfo(),
                                                           settings));
         }},
        {"reorder layers", {}, {}, true, LayerGuideFixtures::WithFourLayers,
         [](DocumentFixture& fixture) {
             // The list is the complete new order and names all four layers. The added layers are
             // found by name when the factory runs, since they exist only after WithFourLayers.
             return Kernel::CPtr<DocumentCmd>(new LayerReorderCmd(
                 LayerGuideFixtures::FirstSpread(fixture),
                 {LayerGuideFixtures::LayerNamed(fixture, u"Top")->GetInfo(), fixture.GetNotesLayerInfo(),
                  LayerGuideFixtures::LayerNamed(fixture, u"Under")->GetInfo(), fixture.GetPrintingLayerInfo()}));
         }},
        {"merge layers above and below into one", {}, {}, true, LayerGuideFixtures::WithFourLayers,
         [](DocumentFixture& fixture) {
             // The listed layers are merged into the last argument, which is not in the list
             // itself. The sources lie on both sides of the target, so their objects have to end
             // up in the right stacking order below and above its own.
             return Kernel::CPtr<DocumentCmd>(new LayerMergeCmd(
                 LayerGuideFixtures::FirstSpread(fixture),
                 {LayerGuideFixtures::LayerNamed(fixture, u"Under")->GetInfo(), fixture.GetNotesLayerInfo(),
                  LayerGuideFixtures::LayerNamed(fixture, u"Top")->GetInfo()},
                 fixture.GetPrintingLayerInfo()));
         }},
        {"objects panel: add a layer", {}, {}, true, {},
         [](DocumentFixture& fixture) {
             // The objects panel has its own command class but takes the same LayerCmd operations.
             // Index 1 is the second default layer, so the new one goes behind both.
             return Kernel::CPtr<DocumentCmd>(
                 new ObjectBrowserCmd(LayerGuideFixtures::FirstSpread(fixture), LayerCmd::AddLayer, 1, nullptr));
         }},
        {"objects panel: delete a layer and an object", {}, {}, true, LayerGuideFixtures::WithGuides,
         [](DocumentFixture& fixture) {
             // This constructor takes no operation: the selection says what to delete. The layer
             // is added to it as an object in its own right, next to the object "K", so one
             // command handles both kinds.
             Selection selection = fixture.Select({u"K"});
             selection.AddObject(LayerGuideFixtures::PrintingLayer(fixture), true);
             return Kernel::CPtr<DocumentCmd>(
                 new ObjectBrowserCmd(LayerGuideFixtures::FirstSpread(fixture), selection));
         }},
        {"objects panel: edit layer options", {}, {}, true, {},
         [](DocumentFixture& fixture) {
             // As in the row that locks a layer, a changed copy is passed beside the original
             // LayerInfo, which still identifies the layer although the name changes.
             LayerInfo settings(*fixture.GetNotesLayerInfo());
             settings.SetName(u"Comments");
             settings.SetPrintable(true);
             return Kernel::CPtr<DocumentCmd>(new ObjectBrowserCmd(LayerGuideFixtures::FirstSpread(fixture),
                                                                   LayerCmd::EditOptions,
                                                                   fixture.GetNotesLayerInfo(), settings));
         }},
        {"objects panel: reorder layers", {}, {}, true, {},
         [](DocumentFixture& fixture) {
             // The default document needs no setup here, because the list covers both of its
             // layers.
             return Kernel::CPtr<DocumentCmd>(
                 new OBLayerReorderCmd(LayerGuideFixtures::FirstSpread(fixture),
                                       {fixture.GetNotesLayerInfo(), fixture.GetPrintingLayerInfo()}));
         }},
        {"insert two template pages that share a master", {}, {}, true, LayerGuideFixtures::WithSiteForTemplates,
         [](DocumentFixture& fixture) {
             // The list holds the template pages to insert, and the last argument says what
             // happens to their masters: 0 brings them in, 1 reuses one already there, 2 leaves
             // them out. Pages 0 and 1 want the same master.
             return Kernel::CPtr<DocumentCmd>(LayerGuideFixtures::TemplateInsertion(fixture, {0, 1}, 0));
         }},
        {"insert a template page, reusing a master of its origin", {}, {}, true,
         [](DocumentFixture& fixture) {
             // Renaming master 1 after the common setup makes the document look as if the
             // template's master had come in earlier. It is done in the setup so that the name
             // belongs to the state before the command.
             LayerGuideFixtures::WithSiteForTemplates(fixture);
             fixture.GetDocument().GetMasterSpread(1)->SetMasterSpreadName(LayerGuideFixtures::TemplateMasterOrigin());
         },
         [](DocumentFixture& fixture) {
             // Mode 1 can find master 1 by the name given in the setup, so page 1 can use it
             // instead of bringing its own.
             return Kernel::CPtr<DocumentCmd>(LayerGuideFixtures::TemplateInsertion(fixture, {1}, 1));
         }},
        {"insert a template page, taking the name of a master", {}, {}, true,
         [](DocumentFixture& fixture) {
             LayerGuideFixtures::WithSiteForTemplates(fixture);
             fixture.GetDocument().GetMasterSpread(1)->SetMasterSpreadName(LayerGuideFixtures::TemplateMasterOrigin());
         },
         [](DocumentFixture& fixture) {
             // The setup is the same as in the row above, but mode 0 brings the masters in, so the
             // name already held by master 1 is met by an incoming one.
             return Kernel::CPtr<DocumentCmd>(LayerGuideFixtures::TemplateInsertion(fixture, {0, 2}, 0));
         }},
        {"insert template pages without their masters", {}, {}, true, LayerGuideFixtures::WithSiteForTemplates,
         [](DocumentFixture& fixture) {
             // The pages are listed as 2, 0, against their order in the template, so the row also
             // depends on the order of the list being followed.
             return Kernel::CPtr<DocumentCmd>(LayerGuideFixtures::TemplateInsertion(fixture, {2, 0}, 2));
         }},
        {"insert a document's pages after page 2", {}, {}, true, WithPageNames,
         [](DocumentFixture& fixture) {
             // Page number and placement are the same figure in each of the three document rows:
             // 2, 2 is after page 2, 1, 1 is onto page 1 and 0, 0 is before page 0. The two flags
             // ask for a group per page and for keeping the page size.
             return Kernel::CPtr<DocumentCmd>(LayerGuideFixtures::DocumentInsertion(fixture, 2, 2, false, false));
         }},
        {"insert a document onto page 1, keeping its page size", {}, {}, true,
         [](DocumentFixture& fixture) {
             WithPageNames(fixture);
             // Page 1 gets a size unlike the others, so that it shows which size wins when the
             // document is placed on it.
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
             // "Top" and the printing layer go into the notes layer while "Under" is left out, so
             // this merge must leave a layer untouched.
             return Kernel::CPtr<DocumentCmd>(new OBLayerMergeCmd(
                 LayerGuideFixtures::FirstSpread(fixture),
                 {fixture.GetPrintingLayerInfo(), LayerGuideFixtures::LayerNamed(fixture, u"Top")->GetInfo()},
                 fixture.GetNotesLayerInfo()));
         }},
        // Pages and master pages.
        {"insert two pages at 1", {}, {}, true, WithPageNames,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             // After the master come the index of the first new page, the page to copy (-1 for
             // none), the copy options and the number of pages. Here two pages become 1 and 2, and
             // the old page 1 becomes page 3.
             return Kernel::CPtr<DocumentCmd>(new InsertPageCmd(&doc, doc.GetMasterSpread(1), 1, -1, 0, 2, true));
         }},
        {"insert a page copying page 0", {}, {}, true, WithCopyableBoxes,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             // Index 3 is behind pages 0 to 2, so page 0 keeps its number while it is copied.
             return Kernel::CPtr<DocumentCmd>(
                 new InsertPageCmd(&doc, doc.GetMasterSpread(0), 3, 0, InsertPageCmd::CopyObjects, 1, true));
         }},
        {"insert three facing pages at 2 copying page 1", {}, {}, true, WithFacingCopyableBoxes,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             // Three is an odd number on purpose for facing pages: the old page 2 becomes page 5,
             // so the pages behind the insertion change sides. No master is given, only page 1 to
             // copy from.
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
             // Index 2 is behind the two default masters, and 0 is the one to copy. The first true
             // copies its objects and the last its code; the 1 between them is the number of
             // masters.
             return Kernel::CPtr<DocumentCmd>(new InsertMasterPageCmd(&f.GetDocument(), u"Copy", false, 2, 0, true, 1, true));
         }},
        {"insert two plain masters first", {}, {}, true, {},
         [](DocumentFixture& f) {
             // Inserting two at 0 turns the old masters 0 and 1 into 2 and 3. Pages that use them
             // must go on using the same masters under the new numbers.
             return Kernel::CPtr<DocumentCmd>(new InsertMasterPageCmd(&f.GetDocument(), u"New", false, 0, -1, false, 2, false));
         }},
        {"insert a master taking only master 1's size and layers", {}, {}, true, {},
         [](DocumentFixture& f) {
             // Master 1 is both the place and the source, so the insertion pushes the source to 2.
             // The source number is meant as it stood before that. With false for the objects,
             // only size and layers are taken.
             return Kernel::CPtr<DocumentCmd>(new InsertMasterPageCmd(&f.GetDocument(), u"Bare", false, 1, 1, false, 1, false));
         }},
        {"delete master 0 with the links to its anchor", {}, {}, true, WithMasterAnchor,
         [](DocumentFixture& f) { return Kernel::CPtr<DocumentCmd>(new DeleteMasterPageCmd(&f.GetDocument(), 0, 1, true)); }},
        {"delete every master", {}, {}, true, {},
         [](DocumentFixture& f) { return Kernel::CPtr<DocumentCmd>(new DeleteMasterPageCmd(&f.GetDocument(), 0, 2, false)); }},
        {"give page 1 master 1", {}, {}, true, {},
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             // The master is given to a layer, not to the page as a whole; GetNextLayer without an
             // argument returns the first layer of the spread.
             return Kernel::CPtr<DocumentCmd>(
                 new ChangeMasterPageCmd(&doc, doc.GetSpread(1)->GetNextLayer(), 0, doc.GetMasterSpread(1)));
         }},
        // The page keeps its note of master 0, from the layer now above.
        {"give page 1's notes layer, reordered first, master 1", {}, {}, true,
         [](DocumentFixture& f) {
             Spread* spread = f.GetDocument().GetSpread(1);
             // The inner call gives the first layer and the outer one the layer after it, the
             // notes. It has to be found before Unlink, and unlinked before it is inserted again,
             // so that it does not hang in two places of the tree.
             Layer* notes = spread->GetNextLayer(spread->GetNextLayer());
             notes->Unlink();
             spread->InsertFirstChild(notes);
         },
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             // The call is the same as in the row above, but after the setup the first layer is
             // the notes layer, so that is the one given master 1.
             return Kernel::CPtr<DocumentCmd>(
                 new ChangeMasterPageCmd(&doc, doc.GetSpread(1)->GetNextLayer(), 0, doc.GetMasterSpread(1)));
         }},
        {"remove the links to an anchor of page 0", {}, {}, true, LinkFixtures::WithAnchorAndLinks,
         [](DocumentFixture& f) {
             // The anchor is found by page and name, so WithAnchorAndLinks has to give page 0 an
             // anchor called exactly "top".
             return Kernel::CPtr<DocumentCmd>(new AnchorUpdateHyperlinkCmd(&f.GetDocument(), 0, u"top", false));
         }},
        {"copy page 0 of a second document into a new page", {}, {}, true, WithCopyableBoxes,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             std::shared_ptr<DocumentFixture> second = MakeSecondDocument();
             // The steps depend on their order: page 3 exists only once the insertion has run. The
             // copy is built before that, so it names its target by index. It also holds a plain
             // pointer to the second document, which is why the shared pointer is handed to
             // PageStep; otherwise that document would be gone when this lambda returns.
             return Kernel::CPtr<DocumentCmd>(new PageStep(
                 doc,
                 {new InsertPageCmd(&doc, nullptr, 3, -1, 0, 1, true),
                  new CopyPageCmd(&second->GetDocument(), 0, &doc, 3)},
                 second));
         }},
        {"copy a facing left page onto a new first page", {}, {}, true, WithFacingCopyableBoxes,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             // Source and target are in the same document, so there is no second one to keep
             // alive. Pages 1 and 2 share a spread, and the new page 3 starts another.
             return Kernel::CPtr<DocumentCmd>(new PageStep(
                 doc, {new InsertPageCmd(&doc, nullptr, 3, -1, 0, 1, true), new CopyPageCmd(&doc, 1, &doc, 3)}));
         }},
        {"clone page 1 of the site", {}, {}, true, WithSitePagesToCopy,
         [](DocumentFixture& f) {
             DornelDoc& doc = f.GetDocument();
             // This row and the next are a pair: here the cloned page has a place in the site
             // tree, there it has none, and the clone has to be undone in both cases.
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
             // Sizes are in thousandths of a point, so this page is 612 by 850 points. A change of
             // height is what can displace objects at the bottom of a page, hence the setup.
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
             // Size and name are changed by one command, so a single Undo has to restore both.
             return Kernel::CPtr<DocumentCmd>(
                 new ChangePagePropsCmd(&doc, doc.GetMasterSpread(0), 500000, 700000, u"Renamed"));
         }},
        {"turn every page to landscape A4", {}, {}, true, WithModelPageSize,
         [](DocumentFixture& f) {
             // The size is given upright and the false turns it: pages become 841890 wide and
             // 595276 high. Passing the sides already swapped would mix up the two ways of saying
             // landscape.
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
             // The hint is passed both as a pointer and as index 0, and the two have to mean the
             // same hint. The pointer is looked up here because the hint exists only after
             // WithPageHint.
             return Kernel::CPtr<DocumentCmd>(
                 new PageHintCmd(PageHintCmd::Delete, spread, spread->GetPageHint(0), 0));
         }},
        {"move a page hint", {}, {}, true, WithPageHint,
         [](DocumentFixture& f) {
             Spread* spread = f.GetDocument().GetSpread(1);
             // This hint only carries the new location. The one to be moved is picked by the index
             // 0 in the command below.
             auto* moved = new CPageHint;
             moved->SetLocation(CPoint(90000, 80000));
             return Kernel::CPtr<DocumentCmd>(new PageHintCmd(PageHintCmd::Move, spread, moved, 0));
         }},
        {"number pages from 5", {}, {}, true, {},
         [](DocumentFixture& f) {
             PageNumberFormat format;
             // The three default pages, 0 to 2, are then numbered 5, 6 and 7.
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
             // The margins are set by hand below, so the automatic ones are switched off. Whatever
             // is not set here, such as the other gap values, keeps the default of Setup.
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
             // The last argument limits the new size to the spread of page 1; the other pages keep
             // the size from the setup. The default Setup and the two zeros are there to reach
             // that argument.
             return Kernel::CPtr<DocumentCmd>(new PageSizeCmd(&doc, PageSizeCmd::SpreadSize,
                                                              PageSize(u"Custom", 300000, 500000), true,
                                                              PageSizeCmd::Setup(), 0, 0, doc.GetSpread(1)));
         }},
    };
}

} // namespace CommandUndoRedo

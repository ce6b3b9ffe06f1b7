// Seeds of the documents and packages: the trees and stories in both
// stored forms, packages, whole sites, compound files, the clipboard, the
// site's pages and links, books and the open dialog's previews.

#include "SeedFamilies.h"
#include "SeedWriting.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "document/DocFillTableSolid.h"
#include "document/DocSignature.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "document/EmbeddedFonts.h"
#include "document/book/Book.h"
#include "document/book/Chapter.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardManager.h"
#include "document/clipboard/NativeClipboardObjects.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/CPageHint.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/Guides.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/Tree.h"
#include "model/docmodel/DocModelFolding.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/docmodel/DocModelSingle.h"
#include "model/docmodel/DocModelSpecialFolding.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/merge/MergeArea.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/SpreadSecurityAttributes.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebPopupInfo.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCryptoID.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFBitmapPreview.h"
#include "platform/common/files/VCFFDocBase.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/VCSideStore.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fonts/VCFontEnumerator.h"
#include "platform/gdi/lines/CLineStyleCalligraphic.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionArray.h"
#include "web/navbars/options/ScriptNavBarOptionBackground.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionBorder.h"
#include "web/navbars/options/ScriptNavBarOptionColour.h"
#include "web/navbars/options/ScriptNavBarOptionCombo.h"
#include "web/navbars/options/ScriptNavBarOptionCursor.h"
#include "web/navbars/options/ScriptNavBarOptionFixedStyle.h"
#include "web/navbars/options/ScriptNavBarOptionFontCombo.h"
#include "web/navbars/options/ScriptNavBarOptionHR.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/options/ScriptNavBarOptionMarginPadding.h"
#include "web/navbars/options/ScriptNavBarOptionOpacity.h"
#include "web/navbars/options/ScriptNavBarOptionPixelLength.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverBorder.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverPadding.h"
#include "web/navbars/options/ScriptNavBarOptionSeparator.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"
#include "web/navbars/options/ScriptNavBarOptionTextDecoration.h"
#include "web/navbars/options/ScriptNavBarOptionTextStyle.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/options/ScriptNavBarOptionUnderline.h"

// Each seed is a tree built in memory and stored through its own archive writer. Trees that are
// needed again are held in a variable; the others live as temporaries.
void TreeSeeds()
{
    const auto tree = DocumentTree();
    Seed("tree_archive", "drawables", ArchiveObject(tree.get()), 0);
    // The temporary that GroupTree returns lives until the end of the statement, so the pointer
    // taken from it is good for as long as ArchiveObject and Seed run.
    Seed("tree_archive", "groups", ArchiveObject(GroupTree().get()), 0);
    Seed("tree_archive", "logos", ArchiveObject(LogoTree().get()), 0);
    Tree plain;
    // Here the root is a bare Tree with another bare Tree and a DrawObject below it, so the class
    // changes between siblings.
    plain.AppendChild(new Tree);
    plain.AppendChild(new DrawObject);
    Seed("tree_archive", "plain", ArchiveObject(&plain), 0);
    Spread spread;
    Seed("tree_archive", "spread", ArchiveObject(&spread), 0);
    SpreadArray spreads(nullptr, false);
    spreads.Add(new Spread);
    spreads.Add(new Spread);
    // An array of spreads is not a tree, so it goes under number 1, while the other tree_archive
    // seeds use 0.
    Seed("tree_archive", "spreads", ArchiveObject(&spreads), 1);
    const auto shapes = ShapeTree();
    Seed("tree_archive", "shapes", ArchiveObject(shapes.get()), 0);
    Seed("tree_archive", "hot-spots", ArchiveObject(HotSpotTree().get()), 0);
    Seed("tree_archive", "connectors", ArchiveObject(ConnectorTree().get()), 0);
    // Code items with placeholder words and the files the code needs, on
    // an object and on a page.
    Tree coded;
    auto* object = new DrawObject;
    *object->GetAnnotationPart().FindAnnotation(6838) = u"title=\"%sitetitle%\"";
    *object->GetAnnotationPart().FindAnnotation(6830) = u"<script src=\"%scripts%menu.js\"></script>";
    // Item 7777 is added first, because the next line writes straight through the pointer that
    // FindAnnotation returns.
    object->GetAnnotationPart().AddAnnotation(7777);
    *object->GetAnnotationPart().FindAnnotation(7777) = u"<!-- kept -->";
    // The resource, the output file and the script tag above all name menu.js, and the saved path
    // "scripts" matches the %scripts% placeholder, so code and file belong together.
    Kernel::CPtr<VorelGDI::DocResource> script(new FileResource);
    script->SetFileName(u"menu.js");
    WebOutputFile scriptFile;
    scriptFile.SetSavedPath(u"scripts");
    scriptFile.SetName(u"menu.js");
    object->GetAnnotationPart().AddResource(script, &scriptFile);
    coded.AppendChild(object);
    auto* page = new Spread;
    *page->GetAnnotationPart().FindAnnotation(6811) = u"<meta name=\"x\" content=\"%thistitle%\">";
    coded.AppendChild(page);
    Seed("tree_archive", "code-items", ArchiveObject(&coded), 0);
    // This form holds the object alone. The archive seed before it holds the whole tree, the page
    // and its code item included.
    Seed("property_xml", "code-items.xml", PropertiesObject(*object), 0);
    // Line styles with a shape of their own: ends, corner, cap, alignment,
    // and a nib.
    Tree lined;
    auto* outlined = new DrawObject;
    VorelGDI::CLineStyleCalligraphic nib(2500, 0.75);
    // Settings that come in pairs get unlike values, such as 2 and 5 for the two ends and 1 and 0
    // for the width scalars, so a stored record shows which is which.
    nib.SetStartLineEnd(2);
    nib.SetFinishLineEnd(5);
    nib.SetCorner(1, 4.5);
    nib.SetCap(2);
    nib.SetLineEndScale(1.5);
    nib.SetIsInternalEnds(true);
    nib.SetScaleWithObject(1);
    nib.SetBehindContents(1);
    nib.SetInnerWidthScalar(1);
    nib.SetOuterWidthScalar(0);
    outlined->SetLineStyle(&nib);
    lined.AppendChild(outlined);
    Seed("tree_archive", "line-shapes", ArchiveObject(&lined), 0);
    Seed("property_xml", "line-shapes.xml", PropertiesObject(*outlined), 0);
}

// Drawables go under number 0 and story roots under 1. The long and the escaped seeds are built
// node by node, because no real object would hold such keys or so many children.
void PropertySeeds()
{
    const auto tree = DocumentTree();
    Seed("property_xml", "drawables.xml", PropertiesObject(*tree), 0);
    Seed("property_xml", "shapes.xml", PropertiesObject(*ShapeTree()), 0);
    Seed("property_xml", "hot-spots.xml", PropertiesObject(*HotSpotTree()), 0);
    Seed("property_xml", "connectors.xml", PropertiesObject(*ConnectorTree()), 0);
    Seed("property_xml", "groups.xml", PropertiesObject(*GroupTree()), 0);
    Seed("property_xml", "logos.xml", PropertiesObject(*LogoTree()), 0);
    // A root starts bare and is filled by one helper for each theme, so text, attributes, fields
    // and anchors can mutate in separate, smaller seeds.
    Story::CRoot root;
    FillRoot(root);
    Seed("property_xml", "stories.xml", PropertiesObject(root), 1);
    Story::CRoot effects;
    FillEffectsRoot(effects);
    Seed("property_xml", "text-atts.xml", PropertiesObject(effects), 1);
    Story::CRoot fields;
    FillFieldsRoot(fields);
    Seed("property_xml", "fields.xml", PropertiesObject(fields), 1);
    Story::CRoot anchors;
    FillAnchorsRoot(anchors);
    Seed("property_xml", "text-anchors.xml", PropertiesObject(anchors), 1);
    // Every escape and reference the written layout holds, in keys, class
    // names and texts.
    Seed("property_xml", "escapes.xml", Properties([](VCClassProperty& node) {
             node.SetClassName(u"DrawObject");
             // Each piece tests one rule of XML text: markup characters and quotes need
             // references, "]]>" may not stand bare, the emoji takes two UTF-16 units, and a plain
             // carriage return would come back from a parser as a line feed.
             node.SetValue(u"Label", CVariant(u"<&>\"' tab\tline\n\\ \U0001F600 ]]> \u00e9\r"));
             // XML 1.0 does not allow character 1 even as a numeric reference, so a key that holds
             // it needs an escape of the writer's own.
             node.SetValue(CString(u"key \"with\" <marks>\t&\n") + char16_t(0x0001), CVariant(1));
             VCClassProperty* child = node.AddChildNode(u"odd\\key\t");
             // 0xD800 is the first half of a surrogate pair with no second half, so it has no
             // valid UTF-8 form. The class name therefore cannot be written as plain text.
             child->SetClassName(CString(u"Class<&>") + char16_t(0xD800));
             child->SetValue(u"", CVariant());
         }), 0);
    // A drawable of children enough to be read in parts on several threads.
    Seed("property_xml", "long-root.xml", Properties([](VCClassProperty& node) {
             node.SetClassName(u"DrawObject");
             node.SetValue(u"Label", CVariant(u"a long list"));
             // The children are labelled "drawable 0" to "drawable 2999" and all use the key
             // "_item", so a reader can tell them apart just by order and label.
             for (int i = 0; i < 3000; ++i) {
                 VCClassProperty* item = node.AddChildNode(u"_item");
                 item->SetClassName(u"DrawObject");
                 item->SetValue(u"Label", CVariant(CString(QStringLiteral("drawable %1 of a long list").arg(i))));
             }
         }), 0);
}

void PackageSeeds()
{
    const auto tree = DocumentTree();
    Story::CRoot root;
    FillRoot(root);
    // The lambda fills the forks that Package hands it. The drawables and the stories go into
    // forks of their own, each stored under the class name its object reports.
    Seed("package", "forks.zip", Package([&](VCPropertyForkStore& store) {
             store.GetFork(u"document")->PutObject(tree->GetOutputRuntimeClassName(), tree.get());
             store.GetFork(u"story1")->PutObject(root.GetOutputRuntimeClassName(), &root);
         }));
    // The fork is asked for and then left alone, so the package carries a fork with no object in
    // it.
    Seed("package", "empty-fork.zip", Package([](VCPropertyForkStore& store) { store.GetFork(u"summary"); }));
}

// A package whose "fonts" fork carries a free font under a face no machine
// has, with the font bytes in the side store.
void EmbeddedFontSeeds()
{
    DornelDoc doc;
    VCSideStore side;
    // The store is declared after the document and so is destroyed before it. That is why the
    // pointer is taken back with SetSideStore(nullptr) further down; otherwise the document would
    // end its life holding a dead pointer.
    doc.SetSideStore(&side);
    VCEnumeratedFont font;
    font.filePath = CString(u"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    font.fullName = CString(u"Seed Mono");
    font.logFont.lfFaceName = CString(u"Tessary Seed Face");
    FontRecords records;
    // The same font is passed twice, so the collector also meets a duplicate.
    EmbeddedFonts::CollectRecords({font, font}, records);
    CMemFile file;
    VCCompressionArchive archive;
    archive.NewArchive(&file);
    VCClassPropertySession session(&doc);
    VCPropertyForkStore store(&session);
    EmbeddedFonts::WriteRecords(*store.GetFork(u"fonts"), records);
    // The forks go in first and the side store's font bytes after them. Both must be in before the
    // archive is closed, since a ZIP file ends with the directory of its entries.
    XMLSaveAllUsedForksToArchive(store, archive);
    side.WriteToArchive(archive);
    // A package without any font record would still be a valid file but a useless seed, so an
    // empty list fails the run just as a failed close does.
    if (records.empty() || !archive.CloseArchive())
        g_failed = true;
    doc.SetSideStore(nullptr);
    const QByteArray package = file.Detach();
    // One package serves two seeds. The bytes are the same and just the number differs, 0 for
    // install and 1 for extract.
    Seed("embedded_font", "install.zip", package, 0);
    Seed("embedded_font", "extract.zip", package, 1);
}

// A hint with every field set, guides of both kinds and a layer with its
// settings and guides.
void PageHintSeeds()
{
    // The numbers pair the two forms: 0 and 3 for the hint, 1 and 4 for the guides, 2 and 5 for
    // the layer, so the XML number is the archive number plus three.
    CPageHint hint;
    hint.SetContents(u"Check the prices\nbefore Friday");
    hint.SetAuthorName(u"Ann");
    hint.SetLocation(CPoint(7200, 14400));
    hint.SetWindowLocation(CPoint(30000, 40000));
    hint.SetWindowSize(CSize(200, 120));
    hint.SetIcon(Key);
    // ToggleOpen flips a state and does not set one. This call and the one further down cancel
    // out, so the two pairs of hint seeds differ in that state alone.
    hint.ToggleOpen();
    Seed("page_hint", "hint", ArchiveObject(&hint), 0);
    Seed("page_hint", "hint.xml", PropertiesObject(hint), 3);
    // Open, so that the target lays it out and draws its window.
    hint.ToggleOpen();
    Seed("page_hint", "hint-open", ArchiveObject(&hint), 0);
    Seed("page_hint", "hint-open.xml", PropertiesObject(hint), 3);

    Guides guides;
    guides.SetDirection(true);
    guides.AddGuide(36000);
    guides.AddGuide(72000);
    // A guide is named by its position, not by an index, so the value must equal one added above.
    // After this 36000 is visible and 72000 is hidden.
    guides.SetVisible(72000, false);
    Seed("page_hint", "guides", ArchiveObject(&guides), 1);
    Seed("page_hint", "guides.xml", PropertiesObject(guides), 4);

    Layer layer;
    CPtr<LayerInfo> info(new LayerInfo);
    info->SetName(u"Notes");
    info->SetPrintable(false);
    info->SetColour(0x3366CC);
    layer.SetInfo(info.get());
    layer.AddGuide(0, 18000);
    layer.AddGuide(1, 54000);
    // On a layer a guide is found by its first number and its position together: the pair 1 and
    // 54000 is the one added just before, and the guide at 18000 keeps its state.
    layer.SetGuideVisible(1, 54000, false);
    Seed("page_hint", "layer", ArchiveObject(&layer), 2);
    Seed("page_hint", "layer.xml", PropertiesObject(layer), 5);
}

// Covers links, bookmarks and the texts of the hyperlink dialog. Numbers 0 and 1 are a link in
// archive and XML form, 2 and 3 the bookmarks, and 4, 5 and 6 the three sorts of text.
void LinkSeeds()
{
    const CPtr<VorelGDI::DocResource> file(new VorelGDI::DocResource);
    file->SetFileName(u"/data/report.pdf");
    file->SetEmbedding(false);
    NameValueList values;
    values.SetValue(u"item_name", u"cup");
    ECommActionInfo action;
    action.m_strScriptUrl = u"https://cart.example/s";
    action.SetAdvancedOptions(&values);
    WebPopupInfo popup;
    popup.m_nWidth = 400;
    // Just the width is flagged as valid, so the popup record mixes a set field with unset ones.
    popup.m_nValidFlags = WebPopupInfo::WidthValid;
    // Each entry turns a fresh link into one kind. Some lambdas capture file, values and action by
    // reference, so those locals have to stay in scope until the loop below is done.
    const std::pair<const char*, std::function<void(Hyperlink&)>> kinds[] = {
        {"url", [](Hyperlink& l) { l.SetURL(u"http://example.com"); }},
        {"file", [&](Hyperlink& l) { l.SetFile(file.get(), u"files"); }},
        {"anchor", [](Hyperlink& l) { l.SetAnchor(1, u"top"); }},
        {"ecommerce", [&](Hyperlink& l) { l.SetECommAction(&values, &action); }},
        {"nav", [](Hyperlink& l) { l.SetNavElement(Hyperlink::NavRight); }},
        {"database-field", [](Hyperlink& l) { l.SetDatabaseField(u"Photo", false, u"db"); }},
        {"hosted-feed", [](Hyperlink& l) { l.SetVwrFeed(u"feed"); }},
    };
    for (const auto& [name, set] : kinds) {
        Hyperlink link;
        set(link);
        // Target, title, access key and popup are the same for all kinds and are set after the
        // kind, so the seeds of this loop differ in the link itself and in nothing else.
        link.m_Target = HyperlinkTarget(HyperlinkTarget::IFrame, u"box", 2, u"inner");
        link.m_strTitle = u"Title";
        link.m_cAccessKey = u'k';
        link.SetPopup(Hyperlink::PopupFixed, &popup);
        Seed("hyperlink", name, ArchiveObject(&link), 0);
        // "url" becomes the pair "url" and "url.xml". The joined name is a temporary that lives
        // until the call is over, so its constData pointer holds that long.
        Seed("hyperlink", (QByteArray(name) + ".xml").constData(), PropertiesObject(link), 1);
    }
    BookmarkManager manager;
    auto* intro = new Bookmark(u"Intro");
    // Intro is placed first with no reference bookmark, because Detail is then placed relative to
    // it. The pointer is used again afterwards to give the bookmark a link.
    manager.PlaceBookmark(intro, nullptr, false);
    manager.PlaceBookmark(new Bookmark(u"Detail"), intro, true);
    intro->GetLink().SetSitePage(1);
    manager.GetAutoBookmarkStyles()[u"Heading 1"] = 1;
    Seed("hyperlink", "bookmarks", ArchiveObject(&manager), 2);
    Seed("hyperlink", "bookmarks.xml", PropertiesObject(manager), 3);
    // The link texts the hyperlink dialog reads, in each of their forms.
    const char* emails[] = {"ann@example.org", "ann@example.org?subject=Q%26A%3F%20%231&body=a%0D%0Ab",
                            "a@example.org,b@example.org?cc=c@example.org&bcc=d@example.org",
                            "old@example.org?subject=Tom %26 Jerry%3F"};
    // The texts cover a bare address, escaped fields, lists with cc and bcc, and a subject with
    // plain spaces. "Q%26A%3F%20%231" stands for "Q&A? #1": an escaped & must not end the field
    // and an escaped # must not start a fragment. The counter names them email-0 to email-3.
    int n = 0;
    for (const char* text : emails)
        Seed("hyperlink", ("email-" + std::to_string(n++)).c_str(), QByteArray(text), 4);
    n = 0;
    // A number alone, a number with mail fields after the question mark, and last a text with no
    // number at all, which a reader must cope with too.
    for (const char* text : {"21", "8?subject=Hello", "19?cc=c@example.org&body=Hi%0D%0Athere", "x"})
        Seed("hyperlink", ("user-data-" + std::to_string(n++)).c_str(), QByteArray(text), 5);
    n = 0;
    // The part before the first # is a number and the rest a name. "-3#x#y" brings a negative
    // number and a second #, and "7" has no # at all.
    for (const char* text : {"0#top", "12#contact", "-3#x#y", "7"})
        Seed("hyperlink", ("anchor-" + std::to_string(n++)).c_str(), QByteArray(text), 6);
}

// A site with a page node, an HTML page below it and an external link; the
// page's properties go first, as the spreads store them.
void SiteTreeSeeds()
{
    // Declared before the site, so it is destroyed after it and is still there while the site with
    // the node that was given its address goes away.
    WebPageProperties properties;
    properties.SetPageName(u"Home");
    properties.SetFileName(u"index.html");
    WebSiteProperties site;
    auto* home = new WebSiteDocPage;
    home->SetPageProperties(&properties);
    site.AddNode(home, nullptr, false, false);
    auto* html = new WebTreeHtmlPage;
    html->SetId(1);
    html->SetTitle(u"Code");
    html->SetFileName(u"code.html");
    // The HTML page and the external link both name home as their node to hang from, so home must
    // be in the site before either is added.
    site.AddNode(html, home, true, true);
    auto* external = new WebTreeExternalLink;
    external->SetTitle(u"Away");
    auto* link = new Hyperlink;
    link->SetURL(u"https://away.example/");
    external->SetHyperlink(link);
    external->SetInNavigation(false);
    site.AddNode(external, home, false, false);
    // Both objects go into one archive. As in MFC, an object already written is stored again just
    // as a back reference, so the page can point to the properties written ahead of it.
    Seed("site_tree", "site", Archive([&](CArchive& ar) {
             ar.WriteObject(&properties);
             ar.WriteObject(&site);
         }),
         0);
    // The XML form starts at the site and has no separate properties object in front.
    Seed("site_tree", "site.xml", PropertiesObject(site), 1);

    // A page with every setting away from its default, its protection,
    // redirect link and background picture settings included.
    WebPageProperties full;
    // The names hold placeholders (%thisname%, %sitetitle%), so the stored page carries text that
    // has to be expanded as well as plain text.
    full.SetPageName(u"%thisname%");
    full.SetUseTitle(true);
    full.SetTitleText(u"About %sitetitle%");
    full.SetFileName(u"about.html");
    full.GetDirectoryConnection().SetSavedPath(u"sub");
    full.SetTarget(HyperlinkTarget(HyperlinkTarget::Named, u"main", 2, u"frame"));
    full.SetWebLanguage(u"en-gb");
    // 0x33 sets bits 0, 1, 4 and 5 and leaves 2 and 3 clear, so set and unset flags stand next to
    // each other.
    full.SetSearchEngineFlags(0x33);
    full.SetSecurityAttributes(SpreadSecurityAttributes(true, u"Members", u"ab12", "key"));
    auto* redirect = new Hyperlink;
    redirect->SetURL(u"https://away.example/");
    full.SetRedirect(redirect, 5, true);
    full.SetEntryTransition(true, 33, 2000);
    full.GetBackgroundInfo()->GetExportInfo().SetOverrideResampler(true, 1);
    WebSiteProperties fullSite;
    auto* about = new WebSiteDocPage;
    about->SetPageProperties(&full);
    fullSite.AddNode(about, nullptr, false, false);
    // Stored in the same order as the first site, properties and then site, so both seeds suit the
    // same reader under number 0.
    Seed("site_tree", "page-settings", Archive([&](CArchive& ar) {
             ar.WriteObject(&full);
             ar.WriteObject(&fullSite);
         }),
         0);
    Seed("site_tree", "page-settings.xml", PropertiesObject(fullSite), 1);
}

// A root with two folders, one nested and kept out of search engines.
void SiteFoldersSeeds()
{
    WebSiteDirectory root;
    // Giving the parent to the constructor is all that links a folder in; no further call adds it.
    // The result is images and more below the root, and deep below more.
    auto* images = new WebSiteDirectory(&root, CString(u"images"));
    auto* more = new WebSiteDirectory(&root, CString(u"more"));
    auto* deep = new WebSiteDirectory(more, CString(u"deep"));
    deep->SetAddToRobot(true);
    (void)images;
    Seed("site_folders", "folders", ArchiveObject(&root), 0);
    Seed("site_folders", "folders.xml", PropertiesObject(root), 1);
}

// Three kinds of document model, each in both forms. The table holds base class pointers to
// locals, and the stored class is that of the object behind the pointer.
void DocModelSeeds()
{
    DocModelMultiple facing;
    facing.SetFacing(true);
    facing.SetLeftStart(true);
    DocModelFolding booklet(DocModelFolding::TopFoldBooklet, false);
    DocModelSpecialFolding menu(DocModelSpecialFolding::TopMenuFold);
    const std::pair<const char*, DocModel*> models[] = {{"multiple", &facing}, {"folding", &booklet}, {"special", &menu}};
    for (const auto& [name, model] : models) {
        Seed("doc_model", name, ArchiveObject(model), 0);
        Seed("doc_model", (QByteArray(name) + ".xml").constData(), PropertiesObject(*model), 1);
    }
}

// One record for each of three print modes, each with the settings that belong to it, and one
// short record of five plain numbers written by hand.
void PrintSettingsSeeds()
{
    DNDocPrintInfo labels;
    labels.SetPrintMode(DNDocPrintInfo::ModeLabels);
    labels.SetGaps(3600, 7200);
    labels.Set_InsertedBlanks(2);
    DNDocPrintInfo tiled;
    tiled.SetPrintMode(DNDocPrintInfo::ModeTiled);
    tiled.SetTileOverlap(36000);
    tiled.SetScale(2.5);
    DNDocPrintInfo thumbnails;
    // Thumbnails need two settings: the mode says that an override applies, and the override says
    // which one.
    thumbnails.SetPrintMode(DNDocPrintInfo::ModeOverride);
    thumbnails.SetPrintOverride(DNDocPrintInfo::OverrideThumbnails);
    thumbnails.SetNumThumbnails(6);
    thumbnails.SetFillPage(true);
    const std::pair<const char*, DNDocPrintInfo*> settings[] = {
        {"labels", &labels}, {"tiled", &tiled}, {"thumbnails", &thumbnails}};
    for (const auto& setting : settings) {
        // Named copies: clang's lambdas cannot capture structured bindings.
        const char* name = setting.first;
        DNDocPrintInfo* info = setting.second;
        // Calls the record writer directly and not WriteObject, so the seed starts with the record
        // itself and no class name comes before it.
        Seed("print_settings", name, Archive([&](CArchive& ar) { info->SerializeRecord(ar, 3); }), 0);
        Seed("print_settings", (QByteArray(name) + ".xml").constData(), PropertiesObject(*info), 1);
    }
    // The older record: a page range and copies.
    Seed("print_settings", "range", Archive([](CArchive& ar) { ar << LONG(1) << LONG(1) << LONG(2) << LONG(3) << LONG(4); }), 0);
}

// The signature is stored before a history entry and product ids are added, so it is the plain
// one; the summary fork is written after and can show both.
void DocSignatureSeeds()
{
    DornelDoc document;
    // The document is passed to the archive as well, so code that asks the archive for its
    // document while writing finds this one.
    Seed("doc_signature", "signature", Archive([&](CArchive& ar) { document.SerializeSignature(ar); }, &document),
         0);
    document.GetSignature().AddToHistory(u"Vorel Dornel 9");
    document.GetSignature().m_strCompatibleProductIds = u"AllApps";
    Seed("doc_signature", "summary.xml",
         Properties([&](VCClassProperty& fork) { document.GetSummary().WriteSummaryFork(fork, 7); }), 1);
}

// Whole site packages as the document writes them: a small site with text,
// and the same with a wizard sub-document and a fewer-objects count.
void DocumentPackageSeeds()
{
    // Builds a small site in place: model, one master spread, the pages, text, server settings and
    // one stored picture. The document must be new, as the spreads are added to whatever it
    // already has.
    const auto build = [](DornelDoc& doc, int pages) {
        doc.SetQuiet(true);
        doc.SetDocModel(std::make_unique<DocModelSingle>());
        auto* master = new Spread(&doc, 0);
        // The master's page has no master of its own, hence the null; the pages in the loop name
        // this spread instead, so it has to exist before them.
        master->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        doc.GetMasterSpreads().Add(master);
        for (int i = 0; i < pages; ++i) {
            auto* spread = new Spread(&doc, i);
            spread->InsertPage(new Page(0, 0, 612000, 792000), master, -1);
            // release() hands the tree over to the layer. With get() the temporary would delete it
            // at the end of the statement and leave the layer with a dead pointer.
            spread->GetNextLayer()->AddObject(DocumentTree().release(), true);
            doc.GetSpreads().Add(spread);
        }
        FillRoot(*doc.GetStoryRoot());
        doc.GetFTPInfo().SetStoredInDocument(true);
        doc.GetFTPInfo().SetServer(CString(u"ftp.example.org"));
        // The bytes are not a real PNG. The seed is about carrying stored data through a package,
        // so what the data holds does not matter here.
        doc.GetCloakroom()->Store(QByteArray("picture bytes"), CString(u"png"));
    };
    // A negative result means that saving failed, and then the archive is not closed either.
    // Closing comes before Detach because the ZIP directory is written last; bytes taken earlier
    // could not be opened.
    const auto save = [](DornelDoc& doc) {
        CMemFile file;
        VCCompressionArchive archive;
        archive.NewArchive(&file);
        if (doc.SavePackage(archive, nullptr, false) < 0 || !archive.CloseArchive())
            Failed("document_package");
        return file.Detach();
    };
    DornelDoc site;
    build(site, 2);
    Seed("document_package", "site.zip", save(site));
    DornelDoc outer;
    build(outer, 1);
    // The inner site is built and given its mode before the move, since the pointer is null
    // afterwards.
    auto wizard = std::make_unique<DornelDoc>();
    build(*wizard, 1);
    wizard->SetDocumentMode(4);
    outer.SetWizardDocument(std::move(wizard));
    Seed("document_package", "wizard.zip", save(outer));
    // A repeating area placed on the page, so that it tiles the real page.
    DornelDoc merge;
    build(merge, 1);
    auto* area = new MergeArea(&merge);
    merge.GetSpreads().GetAt(0)->GetNextLayer()->AddObject(area, true);
    area->GetLayoutManager().SetGap(false, 10000);
    // The area is 100000 wide and 50000 high, on a page of 612000 by 792000, which leaves room for
    // repeats in both directions.
    area->FitToRect(CRect(60000, 60000, 160000, 110000), true);
    // The object goes into the area and not onto the layer, so it is part of what gets repeated.
    area->AddObject(new DrawObject, true);
    area->GetLayoutManager().SetExtendPage(true);
    Seed("document_package", "merge-area.zip", save(merge));
    // A template's own colour schemes, and a palette read from a file.
    DornelDoc schemes;
    build(schemes, 1);
    for (const char16_t* name : {u"Harbour", u"Meadow"}) {
        Kernel::CPtr<ColourScheme> scheme(new ColourScheme());
        scheme->SetName(CString(name));
        // Each step adds 8 to red, green and blue: slot 0 is 0x203040, slot 1 is 0x283848 and slot
        // 2 is 0x304050. No two slots share a colour, while the two schemes differ just in name.
        for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
            const VorelGDI::CRGBColour colour(0x203040u + i * 0x080808u);
            scheme->SetColour(i, &colour);
        }
        schemes.GetSchemes().push_back(scheme);
    }
    // Clearing first leaves exactly one fill in the table, the named colour added on the next
    // line.
    schemes.GetColourTable()->Clear();
    schemes.GetColourTable()->Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x336699u, CString(u"Slate"))));
    schemes.SetPaletteName(CString(u"/palettes/Slate.plt"));
    Seed("document_package", "schemes-palette.zip", save(schemes));
    // A navigation-bar type file: a script bar holding one option of every
    // type, with a style and a custom navigation tree.
    DornelDoc types;
    build(types, 1);
    auto* bar = new ScriptNavBarObject;
    bar->SetScriptName(CString(u"every_option"));
    bar->SetNavBarDescription(CString(u"Every option"));
    bar->SetCategoryId(2);
    bar->SetCategoryPriority(CString(u"10"));
    bar->SetEntryPoint(CString(u"TzListBar"));
    bar->SetFactoryType(NavBarObject::Custom);
    // The root is an option class itself and holds one each of the other 24 included above. A new
    // option class needs a line here as well, or no seed will contain it.
    auto options = std::make_unique<ScriptNavBarOptionTreeRoot>();
        options->GetOptionList().Append(new ScriptNavBarOptionArray);
        options->GetOptionList().Append(new ScriptNavBarOptionBackground);
        options->GetOptionList().Append(new ScriptNavBarOptionBool);
        options->GetOptionList().Append(new ScriptNavBarOptionBorder);
        options->GetOptionList().Append(new ScriptNavBarOptionColour);
        options->GetOptionList().Append(new ScriptNavBarOptionCombo);
        options->GetOptionList().Append(new ScriptNavBarOptionCursor);
        options->GetOptionList().Append(new ScriptNavBarOptionFixedStyle);
        options->GetOptionList().Append(new ScriptNavBarOptionFontCombo);
        options->GetOptionList().Append(new ScriptNavBarOptionHR);
        options->GetOptionList().Append(new ScriptNavBarOptionImage);
        options->GetOptionList().Append(new ScriptNavBarOptionInt);
        options->GetOptionList().Append(new ScriptNavBarOptionMarginPadding);
        options->GetOptionList().Append(new ScriptNavBarOptionOpacity);
        options->GetOptionList().Append(new ScriptNavBarOptionPixelLength);
        options->GetOptionList().Append(new ScriptNavBarOptionRolloverBorder);
        options->GetOptionList().Append(new ScriptNavBarOptionRolloverPadding);
        options->GetOptionList().Append(new ScriptNavBarOptionSeparator);
        options->GetOptionList().Append(new ScriptNavBarOptionSlidingDoors);
        options->GetOptionList().Append(new ScriptNavBarOptionString);
        options->GetOptionList().Append(new ScriptNavBarOptionSwitch);
        options->GetOptionList().Append(new ScriptNavBarOptionTextDecoration);
        options->GetOptionList().Append(new ScriptNavBarOptionTextStyle);
        options->GetOptionList().Append(new ScriptNavBarOptionUnderline);
    bar->SetOptionTree(options.get());
    Kernel::CPtr<NavBarStyleDocAsset> typeStyle(new NavBarStyleDocAsset);
    auto* styleOfType = new NavBarStyle;
    styleOfType->SetName(CString(u"Plain"));
    // The style's type repeats the bar's script name, which is what ties a style to its kind of
    // bar.
    styleOfType->SetType(CString(u"every_option"));
    // The style gets a clone, so its options are separate objects from the tree given to the bar.
    styleOfType->SetOptionTree(options->Clone(), true);
    typeStyle->SetStyle(styleOfType, true);
    bar->SetNavBarStyleDocAsset(typeStyle.get());
    Kernel::CPtr<NavTreeDocAsset> typeTree(new NavTreeDocAsset);
    auto* customTree = new NavTree;
    customTree->SetName(CString(u"customnavtree-1"));
    typeTree->SetNavTree(customTree, true);
    bar->SetNavTreeDocAsset(typeTree.get());
    // The bar joins the page once its options, style and tree are all set, and is told of its
    // return to the document only when it is in the layer.
    types.GetSpreads().GetAt(0)->GetNextLayer()->AddObject(bar, true);
    bar->OnReturnedToDocument();
    Seed("document_package", "navbar-types.zip", save(types));
}

// Clipboard data: our package of a page's objects, the archive form of the
// older versions (7, 9, 10, 12) written with the same layout, hand-made
// HTML format headers and a copied page hint.
void ClipboardSeeds()
{
    // The numbers run on across the forms: 0 for the package, 1 to 6 for the archive versions, 7
    // for HTML and 8 for the page hint.
    DornelDoc doc;
    doc.SetQuiet(true);
    doc.SetDocModel(std::make_unique<DocModelSingle>());
    auto* spread = new Spread(&doc, 0);
    spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
    doc.GetSpreads().Add(spread);
    Selection selection(&doc);
    for (int i = 0; i < 2; ++i) {
        // Ownership goes to the layer with release(), and the selection then refers to the same
        // object, so the document has to outlive the selection. It does, being declared first.
        DrawObject* tree = DocumentTree().release();
        spread->GetNextLayer()->AddObject(tree, true);
        selection.AddObject(tree);
    }
    CMemFile package;
    if (!ClipboardManager::WriteNativePackage(&doc, selection, package, true))
        Failed("clipboard_data");
    Seed("clipboard_data", "package.zip", package.Detach(), 0);
    for (const int version : {7, 9, 10, 12}) {
        NativeClipboardObjects objects(&doc, version);
        for (int i = 0; i < selection.GetCount(); ++i)
            objects.AddObject(selection.GetAt(i), VCCryptoID(), nullptr, CString(u"Layer 1"));
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store, &doc);
            // MapObject gives the scheme a number in the archive without writing it, so objects
            // that use it store just a reference. A reader has to map its own scheme at the same
            // point, or the numbers that follow no longer match.
            if (ColourScheme* scheme = doc.GetColourScheme())
                ar.MapObject(scheme);
            objects.Serialize(ar);
            ar.Close();
        }
        objects.RemoveAll();
        // The number is the version less 6, so versions 7, 9, 10 and 12 come under 1, 3, 4 and 6.
        Seed("clipboard_data", ("archive-" + std::to_string(version)).c_str(), file.Detach(), version - 6);
    }
    const QByteArray html = "<html><body><p>Hi</p></body></html>";
    // Builds the header with offsets that count from the first byte. The two shifts falsify them
    // on purpose, so one function makes both the right headers and the broken ones.
    const auto header = [&html](const QByteArray& source, qint64 startShift, qint64 endShift) {
        const QByteArray tail = source.isEmpty() ? QByteArray() : "SourceURL:" + source + "\r\n";
        // 55 is the fixed part: 13 bytes of version line, 22 of StartHTML and 20 of EndHTML, line
        // ends included. It stays so because both offsets are padded to ten digits. Without a
        // source the 35 bytes of HTML run from 55 to 90; a source line of 43 bytes moves them to
        // 98 and 133.
        const qint64 start = 55 + tail.size();
        return "Version:0.9\r\nStartHTML:" + QByteArray::number(start + startShift).rightJustified(10, '0') +
               "\r\nEndHTML:" + QByteArray::number(start + html.size() + endShift).rightJustified(10, '0') + "\r\n" +
               tail + html;
    };
    Seed("clipboard_data", "html", header("", 0, 0), 7);
    Seed("clipboard_data", "html-source", header("https://example.org/a/page.html", 0, 0), 7);
    // The start becomes 65 and the end 60, so the range runs backwards.
    Seed("clipboard_data", "html-backwards", header("", 10, -30), 7);
    // The end becomes 130 while the data stops at 90, so a reader that believes the header would
    // run 40 bytes too far.
    Seed("clipboard_data", "html-past-end", header("", 0, 40), 7);
    CPageHint hint;
    hint.SetContents(CString(u"Check the prices"));
    std::unique_ptr<COleDataSource> copied(ClipboardManager::CopyPageHint(&doc, &hint));
    QByteArray hintBytes;
    // The pointer is tested first, so GetData is not called when nothing was copied.
    if (!copied || !copied->GetData(ClipboardFormatIds::PageHint, hintBytes))
        Failed("clipboard_data");
    Seed("clipboard_data", "page-hint", hintBytes, 8);
}

namespace {

// The document written as a compound file at the schema: the whole file,
// and its "contents" stream alone.
void SeedCompoundFile(DornelDoc& document, const QTemporaryDir& dir, const QByteArray& name, int schema)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    std::unique_ptr<VCFFStorage> storage;
    // The order counts: the document writes the file, then it is opened and parsed. The first step
    // that fails skips the rest, and no seed is written for that schema.
    if (!document.SaveToNewCompoundFile(path, schema) || !file.open(QIODevice::ReadOnly) ||
        !(storage = VCFFStorage::FromBytes(file.readAll()))) {
        Failed("compound document");
        return;
    }
    Seed("compound_document", name.constData(), storage->ToBytes(), 0);
    // The stream is taken out of the parsed storage, so the archive code can be fuzzed without the
    // container around it.
    Seed("compound_document", (name + ".contents").constData(), storage->GetStreamData(u"contents"), 1);
}

} // namespace

// Compound documents from the document's own writer at the current schema
// and at older ones (whole files, even), and their "contents" streams
// alone (odd), which the target puts into a sound file.
void CompoundDocumentSeeds()
{
    QTemporaryDir dir;
    DornelDoc document;
    // The document is given its model before the description, the page number start and the
    // external link, and one document then serves all five schemas.
    document.ChangeDocModel(2, 0, nullptr, true, true);
    document.GetKeyValues().m_strWebSiteDescription = u"A site";
    document.GetSummary().GetPageNumberFormat().m_nFirst = 3;
    auto* link = new WebTreeExternalLink(&document);
    link->SetTitle(u"Elsewhere");
    document.GetWebSiteProperties()->AddNode(link, nullptr, false, true);
    // Each schema gives two seeds, for example "schema-53" and "schema-53.contents". A feature
    // that an old schema lacks can simply be absent from its file.
    for (int schema : {53, 44, 30, 20, 12})
        SeedCompoundFile(document, dir, "schema-" + QByteArray::number(schema), schema);
    // Sites of versions 12 and 14 with the older style sheet, as the
    // document tests keep them (no writer of ours makes that sheet).
    for (const char* name : {"style-sheet-v12", "style-sheet-v14"}) {
        // TESSARY_OLDER_SITES is a string literal supplied by the build; the compiler joins it to
        // the pattern, so the path ends in "/style-sheet-v12.tzd" for the first name.
        QFile kept(QStringLiteral(TESSARY_OLDER_SITES "/%1.tzd").arg(QLatin1String(name)));
        std::unique_ptr<VCFFStorage> storage;
        if (!kept.open(QIODevice::ReadOnly) || !(storage = VCFFStorage::FromBytes(kept.readAll()))) {
            Failed("older compound document");
            // Goes on to the next file, so one missing site does not cost the seeds of the other.
            continue;
        }
        const QByteArray seed = QByteArray("older-") + name;
        Seed("compound_document", seed.constData(), storage->ToBytes(), 0);
        Seed("compound_document", (seed + ".contents").constData(), storage->GetStreamData(u"contents"), 1);
    }
    // With text: one story through two frames, at the current
    // schema and at one that still names stories "Untitled".
    {
        DornelDoc text;
        text.ChangeDocModel(2, 0, nullptr, true, true);
        // The second frame on the next spread when there is one: either
        // way its layer names it after the layout has read it.
        SpreadArray& spreads = text.GetSpreads();
        // With two spreads the layers come from spreads 0 and 1; with one, both come from spread
        // 0. Either may be null, which is checked before any frame is made.
        Layer* layers[2] = {spreads.GetAt(0)->GetNextLayer(),
                            spreads.GetAt(spreads.GetSize() > 1 ? 1 : 0)->GetNextLayer()};
        if (!layers[0] || !layers[1]) {
            Failed("compound document with text");
        } else {
            auto* first = new Frame;
            first->SetSize(CSize(300000, 100000));
            first->AttachStoryLayout(text.GetStoryRoot(), nullptr);
            first->SetColumnCount(1);
            auto* second = new Frame;
            second->SetSize(CSize(300000, 100000));
            // The second frame is chained to the first one's layout, so the first must be attached
            // before it. This is what makes one story flow through both.
            second->AttachStoryLayout(text.GetStoryRoot(), first->GetFrameLayout());
            second->SetColumnCount(2);
            // The text is set once both frames are chained, and the story can be named only after
            // that, when there is a story 0 to fetch. One column and two make the three the text
            // speaks of.
            first->SetText(CString(u"A story over two pages\nin three columns."));
            first->GetStory(0)->SetName(CString(u"Untitled"));
            layers[0]->AddObject(first, true);
            layers[1]->AddObject(second, true);
            for (int schema : {53, 19})
                SeedCompoundFile(text, dir, "text-schema-" + QByteArray::number(schema), schema);
        }
    }
    // An older file with a resource list that the document archive refers
    // back to.
    CPtr<FileResource> resource(new FileResource());
    resource->SetFileName(u"/pictures/old.png");
    // The same resource goes into the manager's list and becomes the site's icon, so the document
    // holds a reference that the stored list has to satisfy.
    document.GetResourceManager()->AddResource(resource.get());
    document.GetFavIcon()->SetResource(resource);
    const QString path = dir.filePath(QStringLiteral("resources"));
    QFile file(path);
    std::unique_ptr<VCFFStorage> storage;
    if (!document.SaveToNewCompoundFile(path) || !file.open(QIODevice::ReadOnly) ||
        !(storage = VCFFStorage::FromBytes(file.readAll()))) {
        Failed("compound document with resources");
        return;
    }
    // Writes the list as a count of 1 followed by the object. Closing the archive puts the data
    // into the storage, so it has to come before the storage is turned into bytes.
    CArchive* list = storage->OpenArchive(u"Resources", nullptr, VCFFStorage::kModeWrite);
    list->WriteCount(1);
    list->WriteObject(resource.get());
    storage->CloseArchive(list);
    CMemFile contents;
    {
        CArchive ar(&contents, CArchive::store, &document);
        // Mapped before the document is written, the resource gets its number first and the
        // document stores a reference to it. This suits a reader that loads the Resources stream
        // before the contents.
        ar.MapObject(resource.get());
        document.Serialize(ar);
        ar.Close();
    }
    // Swaps in the new contents and keeps the other streams of the saved file, so the list and the
    // references to it arrive together.
    storage->SetStreamData(u"contents", contents.Detach());
    Seed("compound_document", "resources", storage->ToBytes(), 0);
}

// Books as our writer makes them: two chapters, one beside the book and one
// by its full path, in the package and the older archive; a package cut
// short must be refused.
void BookFileSeeds()
{
    QTemporaryDir folder;
    auto first = std::make_unique<Chapter>();
    // This chapter lies in the folder the book is saved to, while the second one names a folder
    // elsewhere that need not exist.
    first->SetPath(CString(folder.filePath(QStringLiteral("a.dnd"))));
    // A fixed time and not the clock, so this field is the same each time the seeds are made.
    first->m_SynchronizedTime = 1700000000;
    auto second = std::make_unique<Chapter>();
    second->SetPath(CString(u"/nonexistent/chapters/b.dnd"));
    second->m_bModifiedExternally = true;
    Book book;
    book.AddChapter(std::move(first));
    book.AddChapter(std::move(second));
    // The local pointers are null after the moves, so the second chapter is fetched back from the
    // book, by index 1.
    book.SetStyleSource(book.GetChapter(1));
    book.SetContinuePageNumbering(Book::kOdd);
    book.SetInsertBlankPage(false);
    const QString package = folder.filePath(QStringLiteral("book.dnb"));
    const QString archive = folder.filePath(QStringLiteral("archive.dnb"));
    if (!book.SaveBookFile(CString(package)))
        return Failed("book_file/package.dnb");
    {
        CFile file;
        if (!file.Open(CString(archive), CFile::modeCreate | CFile::modeWrite))
            return Failed("book_file/archive.dnb");
        // The archive is closed inside the block and the file at its end, so the bytes are all on
        // disk when they are read back below.
        CArchive ar(&file, CArchive::store);
        book.Serialize(ar);
        ar.Close();
    }
    Book empty;
    const QString none = folder.filePath(QStringLiteral("empty.dnb"));
    if (!empty.SaveBookFile(CString(none)))
        return Failed("book_file/empty.dnb");
    // A file that cannot be opened gives an empty array and not an error of its own.
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    Seed("book_file", "package.dnb", bytes(package));
    Seed("book_file", "archive.dnb", bytes(archive));
    Seed("book_file", "empty.dnb", bytes(none));
    const QByteArray whole = bytes(package);
    // Half the file, rounded down, loses the ZIP directory at its end, so the start looks like a
    // package but no entry can be looked up.
    RefusedSeed("book_file", "package-cut.dnb", whole.left(whole.size() / 2));
}

// The open dialog's previews: a saved site package (its stored picture), a
// compound document with a preview stream, one without, and a bare PNG.
void FilePreviewSeeds()
{
    // Two seeds must show a picture and two must be refused, so a previewer that answers yes to
    // everything or no to everything is caught either way.
    DornelDoc site;
    site.SetQuiet(true);
    auto* spread = new Spread(&site, 0);
    spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
    spread->GetNextLayer()->AddObject(DocumentTree().release(), true);
    site.GetSpreads().Add(spread);
    CMemFile file;
    VCCompressionArchive archive;
    archive.NewArchive(&file);
    // Saved just as a full site package, so the picture is the one the document stores by itself
    // and is not supplied here.
    if (site.SavePackage(archive, nullptr, false) < 0 || !archive.CloseArchive())
        Failed("file_preview");
    Seed("file_preview", "site.tsy", file.Detach());

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(30, 120, 200));
    VCFFBitmapPreview preview;
    preview.SetBitmap(picture);
    VCFFStorage storage;
    // In write mode the call puts the preview into the storage. The picture is one flat colour of
    // 40 by 30, enough for a valid bitmap in a small seed.
    VCFFDocBase::StoragePreview(storage, VCFFStorage::kModeWrite, preview);
    Seed("file_preview", "storage.tsy", storage.ToBytes());
    VCFFStorage bare;
    // A storage with a contents stream alone is well formed as a container, so the refusal has to
    // come from the missing preview.
    bare.SetStreamData(CString(u"Contents"), QByteArray("no preview"));
    // A document without a preview, and a picture that is no document,
    // show none.
    RefusedSeed("file_preview", "bare.tsy", bare.ToBytes());

    QByteArray png;
    QBuffer buffer(&png);
    // The buffer must be open for writing before save, which otherwise has nowhere to put the PNG;
    // the bytes end up in png.
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    RefusedSeed("file_preview", "picture.png", png);
}

/*
 * Runs a table of problem kinds through the site checker. A row builds a site with one problem,
 * states the title, group and offers expected of it, and checks the document after its fixes.
 * KindsTest takes the rows as parameters and covers finding, fixing with undo, scanning again,
 * display and editing. Editing also reads EditCases, so a row that can be edited needs an entry
 * there too. Display and editing install a scripted host through a static setter, which its
 * destructor clears again.
 */
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <utility>
#include <string>

#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "commands/CmdTransaction.h"
#include "document/web/CRSSFeeds.h"
#include "model/links/RSSFeed.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/docmodel/DocModel.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/Frame.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DCurve.h"
#include "platform/inet/InetUrl.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/document/SquarePath.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/RSSFeedObject.h"
#include "web/sitecheck/errors/WebSiteError.h"

namespace {

// Places a text field relative to the form's box, 20000 units per row and 10000 high: row 2 runs
// from 40000 to 50000 below the form's top, row 3 from 60000 to 70000. The gaps keep fields from
// covering each other, which would be reported as a problem of its own.
WebFormEditObject* Edit(CheckerSite& site, WebFormObject* form, const char16_t* name, int row)
{
    auto* edit = new WebFormEditObject;
    edit->SetName(CString(name));
    const CRect rect = form->GetBBox(true);
    edit->FitToRect(CRect(rect.left + 40000, rect.top + 20000 * row, rect.left + 90000, rect.top + 20000 * row + 10000),
                    false);
    site.AddToForm(form, edit);
    return edit;
}

// A text frame that will be published as a graphic already, so the font
// kinds leave it alone on a machine without web-safe fonts.
void MarkPublishedAsGraphic(DrawObject* object)
{
    // The same value that the primary fix of kind 18 is expected to leave on a text frame.
    object->GetWebExportInfo(true)->SetWebErrorAction(1);
}

QString Title(WebSiteError* problem)
{
    CString title;
    problem->GetTitle(title);
    return title.ToQString();
}

QString Description(WebSiteError* problem)
{
    CString text;
    problem->GetDescription(text);
    return text.ToQString();
}

// One row of the table. The tests read the plain fields as expectations and call the functions on
// a fresh site, so a row must not keep anything between calls. The site from make may hold no
// problem besides its own kind and kind 18, or the first test fails.
struct KindCase
{
    int kind;
    // Makes the problem on the site; returns the object concerned (or null).
    std::function<DrawObject*(CheckerSite&)> make;
    // Compared in full, including an object's name or excerpt where the title quotes one.
    const char* title;
    int group;
    // A problem of the whole site has no object to compare, so the object check is skipped for it.
    bool siteWide;
    bool canDisplay;
    bool canEdit;
    // These two say what the problem offers. They go together with the functions below: a row that
    // offers a fix without a check for it would have that fix skipped and never tried.
    bool primary;
    bool secondary;
    // Checks the document after the primary fix (null: no fix to try).
    std::function<void(CheckerSite&, DrawObject*)> afterPrimary;
    // And after the secondary fix.
    std::function<void(CheckerSite&, DrawObject*)> afterSecondary;
    // Only a Full Scan looks for the kind.
    bool fullScan = false;
};

// googletest finds this overload by the argument's type. Without it a failing row would be printed
// as the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* out)
{
    *out << "kind " << c.kind;
}

// Builds the rows anew for the suite. The kind number becomes the test's name, so a kind may
// appear only once here; googletest rejects two tests of the same name.
std::vector<KindCase> Cases()
{
    return {
        {1,
         [](CheckerSite& s) {
             // The home page is always called index, but it may stand in a
             // folder, and "index.html" in a folder does not count.
             auto* folder = new WebSiteDirectory(s.GetDocument().GetWebRootDir(), CString(u"sub"));
             // Moves the home page into the folder "sub". Its file name stays index.html, but the
             // root no longer holds one, so the fix is expected to leave the name alone and empty
             // the folder path.
             s.Page(0)->GetPageProperties()->GetDirectoryConnection().SetDirectory(folder);
             return nullptr;
         },
         "Filename index.html does not exist in the root directory", 1, true, false, true, true, false,
         [](CheckerSite& s, DrawObject*) {
             EXPECT_EQ(s.GetDocument().GetPageFileName(0), CString(u"index.html"));
             EXPECT_TRUE(s.GetDocument().GetPageFolderPath(0).IsEmpty());
         },
         nullptr},
        {2,
         [](CheckerSite& s) {
             auto* node = s.AddHtmlPage(CString(u"Index Page"));
             // The capitals are deliberate: the clash with the home page must be found without
             // regard to case.
             node->SetFileName(CString(u"INDEX.html"));
             return nullptr;
         },
         "Filename index.html does not belong to home page", 1, false, false, false, true, false,
         [](CheckerSite& s, DrawObject*) {
             // The new name comes from the page's title, in lower case and without the blank:
             // "Index Page" gives indexpage.html. The home page must keep its own name.
             EXPECT_EQ(s.HtmlPage()->GetFileName(), CString(u"indexpage.html"));
             EXPECT_EQ(s.GetDocument().GetPageFileName(0), CString(u"index.html"));
         },
         nullptr},
        {3,
         [](CheckerSite& s) {
             // A fourth page that no link, bar or master leads to.
             s.GetDocument().GetDocModel()->InsertPage(-1, nullptr, s.GetDocument().GetMasterSpread(0));
             return nullptr;
         },
         "Page 'Page 4' cannot be reached from any other page", 1, false, true, false, false, false, nullptr, nullptr},
        {4,
         [](CheckerSite& s) { return s.AddTwinIds(1); },
         "Multiple objects have the same HTML ID ('twin')", 1, false, true, true, true, false,
         [](CheckerSite&, DrawObject* object) { EXPECT_NE(object->GetObjectID(), CString(u"twin")); }, nullptr},
        {5,
         [](CheckerSite& s) { return s.AddLinkToMissingAnchor(1); },
         "Hyperlink points to a non-existent anchor", 1, false, true, true, true, true,
         [](CheckerSite&, DrawObject* object) { EXPECT_EQ(object->GetHyperlink(), nullptr); },
         [](CheckerSite&, DrawObject* object) {
             // The second way out keeps the link and gives up only the anchor: it becomes a plain
             // link to page 2.
             ASSERT_NE(object->GetHyperlink(), nullptr);
             EXPECT_EQ(object->GetHyperlink()->GetType(), Hyperlink::SitePage);
             EXPECT_EQ(object->GetHyperlink()->GetTargetPage(), 2);
         }},
        {6,
         [](CheckerSite& s) {
             QuickShape* box = s.AddBox(1, CRect(36000, 36000, 60000, 60000));
             auto* link = new Hyperlink;
             link->SetSitePage(2);
             // Page 2 exists, so the frame name is the only thing wrong with this link.
             link->m_Target = HyperlinkTarget(HyperlinkTarget::IFrame, u"news");
             box->SetHyperlink(link);
             return box;
         },
         "Hyperlink targets non-existent or in-active IFrame", 1, false, true, true, true, false,
         [](CheckerSite&, DrawObject* object) {
             // The link itself must survive the fix with its page; just the target name is
             // cleared.
             ASSERT_NE(object->GetHyperlink(), nullptr);
             EXPECT_EQ(object->GetHyperlink()->GetTargetPage(), 2);
             EXPECT_TRUE(object->GetHyperlink()->m_Target.GetTargetName().IsEmpty());
         },
         nullptr},
        {7,
         [](CheckerSite& s) {
             // The document holds a feed, but not the one the box names.
             s.GetDocument().GetRSSFeeds()->AddFeed(std::make_unique<RSSFeed>(CString(u"kept")));
             QuickShape* box = s.AddBox(1, CRect(36000, 36000, 60000, 60000));
             auto* link = new Hyperlink;
             // The feed added above keeps the document's feed list from being empty, so the name
             // has to be looked up and not found.
             link->SetRSSFeed(CString(u"gone_0"));
             box->SetHyperlink(link);
             return box;
         },
         "Hyperlink points to an RSS Feed/Podcast that no longer exists", 1, false, true, true, true, false,
         [](CheckerSite&, DrawObject* object) { EXPECT_EQ(object->GetHyperlink(), nullptr); }, nullptr},
        {8,
         [](CheckerSite& s) {
             // The button names a feed the document no longer holds.
             s.GetDocument().GetRSSFeeds()->AddFeed(std::make_unique<RSSFeed>(CString(u"kept")));
             auto* button = new RSSFeedObject;
             button->SetFeedData(CString(u"gone"), RSSFeedObject::PlainFeed, 0);
             button->FitToRect(CRect(36000, 36000, 60000, 60000), false);
             s.Add(1, button);
             return button;
         },
         "Icon represents an RSS Feed/Podcast that no longer exists", 1, false, true, true, true, false,
         [](CheckerSite& s, DrawObject*) {
             // The fix takes the button off the page, so the pointer made earlier is not touched
             // here. The page is searched for feed buttons instead and must hold none.
             DrawObjectListVisitor buttons(RUNTIME_CLASS(RSSFeedObject));
             buttons.Walk(s.Page(1));
             EXPECT_EQ(buttons.Objects.GetSize(), 0);
         },
         nullptr},
        {9,
         [](CheckerSite& s) { return s.AddBadlyOptimisedGroup(1); },
         "Group has incorrect export options", 1, false, true, true, true, false,
         [](CheckerSite&, DrawObject* object) {
             EXPECT_EQ(object->GetWebExportInfo(false)->GetTreeOutputType(), WebExportInfo::TreeOptimise);
         },
         nullptr},
        {10,
         [](CheckerSite& s) {
             // A box laid over a text field of the page.
             auto* field = new WebFormEditObject;
             // The field is added first and therefore lies under the box, whose rectangle encloses
             // it by at least 5000 units on each side. After the fix it must have no next sibling,
             // which means nothing lies above it any more.
             field->SetName(CString(u"name"));
             field->FitToRect(CRect(36000, 500000, 120000, 520000), false);
             s.Add(1, field);
             s.AddBox(1, CRect(30000, 495000, 130000, 525000));
             return field;
         },
         "Active Object has been overlapped", 1, false, true, false, true, false,
         [](CheckerSite&, DrawObject* object) { EXPECT_EQ(object->GetNextSibling(), nullptr); }, nullptr},
        {12,
         [](CheckerSite& s) { return s.AddPngWithHack(1); },
         "Compatibility hack for PNGs will fail W3C validation", 1, true, false, false, true, false,
         [](CheckerSite& s, DrawObject*) {
             // The fix changes a setting of the whole document and not the picture, which is why
             // the problem counts as site-wide.
             EXPECT_FALSE(s.GetDocument().GetWebPictureOptions()->GetUseTransparentPNGHack());
         },
         nullptr, true},
        {13,
         [](CheckerSite& s) { return s.AddJpegAsPng(1, 200000, 150000); },
         "Large JPEG image exported as PNG", 1, false, true, true, true, false,
         [](CheckerSite&, DrawObject* object) {
             EXPECT_EQ(object->GetWebExportInfo(false)->GetWebPicType(), WebExportInfo::PicJpg);
         },
         nullptr},
        {14,
         [](CheckerSite& s) {
             // A hosted counter copied from a template, not yet registered.
             auto* service = new IWebServiceObject;
             service->SetName(CString(u"Counter"));
             service->SetTarget(CString(u"https://resources.example.com/counter"));
             service->FitToRect(CRect(36000, 300000, 150000, 360000), false);
             // This flag alone raises the problem. There is no automatic fix for it; the matching
             // entry in EditCases clears the flag as the user would.
             service->SetNeedsReplacement(true);
             s.Add(1, service);
             return service;
         },
         "Vorel Web Resource Object needs registering", 1, false, true, true, false, false, nullptr, nullptr},
        {15,
         [](CheckerSite& s) {
             Frame* frame = s.AddText(1, QStringLiteral("Wide words"), CRect(500000, 36000, 700000, 90000));
             // This flag makes the frame HTML text, as in row 17. Row 18 leaves it unset and its
             // text is reported as creative text.
             frame->SetStoryProxyFlag(true);
             // Keeps the font kinds away from a frame that is here only for its position.
             MarkPublishedAsGraphic(frame);
             return frame;
         },
         "HTML Text Frame overlaps the page boundary", 1, false, true, false, true, false,
         [](CheckerSite& s, DrawObject* object) {
             // Only the edge beyond the page may move: the left stays at 500000 while the right
             // comes in to 500 units before the page's edge, with one unit allowed for rounding.
             const CRect page = s.Page(1)->GetPageRect(0);
             const CRect box = object->GetWorldBBox();
             EXPECT_LE(box.right, page.right - 500 + 1);
             EXPECT_EQ(box.left, 500000);
         },
         nullptr},
        {16,
         [](CheckerSite& s) {
             // The problem is the page's; Display shows the page. The
             // site's PNG hack is off, so the PNG is no problem of its own.
             s.AddHeavyPicture(1);
             // The options are copied, changed and stored back as a whole. With the hack left on,
             // kind 12 would turn up beside kind 16 and the row would fail.
             WebPictureOptions options(*s.GetDocument().GetWebPictureOptions());
             options.SetUseTransparentPNGHack(false);
             s.GetDocument().SetWebPictureOptions(options);
             return static_cast<DrawObject*>(nullptr);
         },
         "Large Page that will be slow to download", 1, false, true, false, false, false, nullptr, nullptr, true},
        {17,
         [](CheckerSite& s) {
             // The title quotes the text shortened to ten characters, so "HTML words in a face"
             // appears as "HTML words..".
             Frame* frame = s.AddText(1, QStringLiteral("HTML words in a face"), CRect(36000, 36000, 300000, 100000),
                                      QStringLiteral("No Such Face"));
             frame->SetStoryProxyFlag(true);
             return frame;
         },
         "HTML text (HTML words..) contains unsafe fonts", 2, false, true, true, true, false,
         [](CheckerSite&, DrawObject* object) {
             // A glyph inside the text is read to see that the face really changed. The new face
             // is not web-safe on the test machine either, so a later scan still reports the
             // frame.
             auto* frame = static_cast<Frame*>(object);
             EXPECT_EQ((*frame->GetStory(0)->GetParagraph(0))[2].GetAtts()->Get(Story::GlyphString::FontName),
                       CString(u"DejaVu Sans"));
         },
         nullptr},
        {18,
         [](CheckerSite& s) {
             // The blanks at both ends test the excerpt in the title: they are dropped before ten
             // characters are counted, which gives "Creative t..".
             return s.AddText(1, QStringLiteral("  Creative text in a face  "), CRect(36000, 36000, 300000, 100000),
                              QStringLiteral("No Such Face"));
         },
         "Creative text (Creative t..) contains unsafe fonts", 2, false, true, true, true, true,
         [](CheckerSite&, DrawObject* object) {
             // The primary fix leaves the font as it is and marks the frame to be published as a
             // graphic. The secondary fix below replaces the face.
             EXPECT_EQ(object->GetWebExportInfo(false)->GetWebErrorAction(), 1u);
         },
         [](CheckerSite&, DrawObject* object) {
             auto* frame = static_cast<Frame*>(object);
             EXPECT_EQ((*frame->GetStory(0)->GetParagraph(0))[2].GetAtts()->Get(Story::GlyphString::FontName),
                       CString(u"DejaVu Sans"));
         }},
        {19,
         [](CheckerSite& s) {
             Frame* frame = s.AddText(1, QStringLiteral("Turned"));
             // The quarter turn is applied after the frame is placed, so the text itself is
             // ordinary and the rotation is the only cause.
             frame->ApplyTransform(V2DLtGeneral(V2DLtRotate(9000)), 0);
             return frame;
         },
         "Text (Turned) has been rotated", 2, false, true, false, true, true,
         [](CheckerSite&, DrawObject* object) {
             // The error action is a set of bits, one per cause: 1 for fonts, 2 for rotation, 4
             // for cropping, 8 for graphical attributes and 16 for overlap. Masking lets the row
             // pass when another cause has set its bit as well.
             EXPECT_EQ(object->GetWebExportInfo(false)->GetWebErrorAction() & 2u, 2u);
         },
         [](CheckerSite&, DrawObject* object) {
             // The secondary fix turns the frame back upright. The angle is computed, so it is
             // compared with a small tolerance and not for equality.
             EXPECT_NEAR(object->GetWorldTransform().GetRotation(), 0.0, 1e-6);
         }},
        {20,
         [](CheckerSite& s) {
             Frame* frame = s.AddText(1, QStringLiteral("Cropped"));
             // Cropping to a small square leaves the text and its frame alone, which lets the
             // secondary fix cure it simply by removing the clip area.
             frame->SetClipArea(SquarePath(20000), false);
             return frame;
         },
         "Text (Cropped) has been cropped", 2, false, true, false, true, true,
         [](CheckerSite&, DrawObject* object) {
             EXPECT_EQ(object->GetWebExportInfo(false)->GetWebErrorAction() & 4u, 4u);
         },
         [](CheckerSite&, DrawObject* object) { EXPECT_FALSE(object->HasClipArea()); }},
        {21,
         [](CheckerSite& s) {
             // A gradient no browser paints on text.
             auto* art = new ArtTextObject;
             // The story has to exist before it can be given text, and the text before the colour
             // is laid over its glyphs below.
             art->CreateStory(s.GetDocument().GetStoryRoot());
             art->GetArtStory()->SetText(CString(u"Shiny"));
             // Two stops, black at 0 and white at 10000, make a true gradient; a single colour
             // would be no problem on text.
             VorelGDI::ColourIntPairs pairs;
             pairs.Add(0, VorelGDI::CRGBColour(0x000000));
             pairs.Add(10000, VorelGDI::CRGBColour(0xFFFFFF));
             Story::CGlyphAttsDelta delta;
             delta.Add(Story::GlyphAtt::Colour,
                       Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CFillLinear(pairs))));
             art->ApplyGlyphDelta(delta);
             art->SetTransform(V2DLtTranslate(50000, 100000));
             s.Add(1, art);
             return art;
         },
         "Text (Shiny) has graphical attributes applied", 2, false, true, false, true, false,
         [](CheckerSite&, DrawObject* object) {
             EXPECT_EQ(object->GetWebExportInfo(false)->GetWebErrorAction() & 8u, 8u);
         },
         nullptr},
        {22,
         [](CheckerSite& s) {
             // The frame is 54000 wide and 14000 high, too small for the sentence. The problem
             // offers no fix and no editor, only Display, so both checks are null.
             return s.AddText(1, QStringLiteral("Far more words than this small frame can ever show at once"),
                              CRect(36000, 36000, 90000, 50000));
         },
         "Story contains unused text", 2, false, true, false, false, false, nullptr, nullptr},
        {23,
         [](CheckerSite& s) { return s.AddCoveredText(1); },
         "Text has been overlapped", 2, false, true, false, true, true,
         [](CheckerSite&, DrawObject* object) {
             // The primary fix marks the text as a graphic and leaves the covering object where it
             // is; the secondary fix brings the text to the front, so that no sibling follows it.
             EXPECT_EQ(object->GetWebExportInfo(false)->GetWebErrorAction() & 16u, 16u);
         },
         [](CheckerSite&, DrawObject* object) { EXPECT_EQ(object->GetNextSibling(), nullptr); }},
        {24,
         [](CheckerSite& s) {
             // The hyphen in "well-known" is what brings the tag into play. The fix turns off the
             // document's setting and leaves the word alone.
             return s.AddText(1, QStringLiteral("A well-known word"));
         },
         "<WBR> tags for hyphens will fail W3C validation", 2, true, false, false, true, false,
         [](CheckerSite& s, DrawObject*) { EXPECT_FALSE(s.GetDocument().GetKeyValues().m_bWriteWBRtag); }, nullptr},
        {25,
         [](CheckerSite& s) {
             // The link covers only blanks.
             Frame* frame = s.AddText(1, QStringLiteral("Words      words"));
             // "Words" takes glyphs 0 to 4 and the second word starts only after the end of the
             // link at 10, so the link lies wholly on blanks.
             s.LinkText(frame, Story::GlyphHyperLink::PageIndex, CString(u"2"), 6, 10);
             return frame;
         },
         "Hyperlink will not be printed", 2, false, true, false, true, false,
         [](CheckerSite&, DrawObject* object) {
             // Glyph 7 lay inside the old link. It may now have no link attribute, or one that
             // says there is no link; the cast gives null in the first case, so both count as
             // removed.
             const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(
                 (*static_cast<Frame*>(object)->GetStory(0)->GetParagraph(0))[7].GetAtts()->Get(
                     Story::GlyphAtt::HyperLink));
             EXPECT_TRUE(!link || link->IsNone());
         },
         nullptr},
        {26,
         [](CheckerSite& s) {
             WebFormObject* form = s.AddForm(1);
             // The submit button stays in the form, so only the method of submission is lacking
             // and kind 28 is not reported as well.
             form->SetSubmitType(WebFormSubmitType::None);
             return form;
         },
         "Form has no method of submission", 3, false, true, true, false, false, nullptr, nullptr},
        {28,
         [](CheckerSite& s) {
             WebFormObject* form = s.AddForm(1);
             // The cast relies on the first control of a form from AddForm being its submit
             // button. Made a normal button, it leaves the form with nothing to submit it.
             static_cast<WebFormButtonObject*>(ListFormControls(form).at(0))->SetButtonType(WebFormButtonType::Normal);
             return form;
         },
         "Form appears to have no submit button", 3, false, true, true, false, false, nullptr, nullptr},
        {29,
         [](CheckerSite& s) {
             WebFormObject* form = s.AddForm(1);
             // Two fields share one name on different rows. The second is returned because it is
             // the one the problem is reported on and the one the fix renames.
             Edit(s, form, u"name", 2);
             return Edit(s, form, u"name", 3);
         },
         "Form contains items with the same name ('name')", 3, false, true, true, true, false,
         [](CheckerSite&, DrawObject* object) {
             // The name is expected exactly, so a change in how free names are numbered shows up
             // here.
             EXPECT_EQ(static_cast<WebFormEditObject*>(object)->GetName(), CString(u"FormElem_1"));
         },
         nullptr},
        {30,
         [](CheckerSite& s) { return s.AddLooseSubmitButton(1); },
         "Submit or reset button is not connected to its form", 3, false, true, false, false, false, nullptr, nullptr},
        {31,
         [](CheckerSite& s) {
             WebFormObject* form = s.AddForm(1);
             // A captcha is put into a form that keeps the submission type AddForm gave it. The
             // fix switches the type and leaves the captcha in place.
             auto* captcha = new WebFormCaptchaObject;
             captcha->FitToRect(CRect(100000, 250000, 150000, 280000), false);
             s.AddToForm(form, captcha);
             return form;
         },
         "Captcha used without Vorel Web Resources", 3, false, true, true, true, false,
         [](CheckerSite&, DrawObject* object) {
             EXPECT_EQ(static_cast<WebFormObject*>(object)->GetSubmitType(), WebFormSubmitType::WebResources);
         },
         nullptr},
        {32,
         [](CheckerSite& s) {
             WebFormObject* form = s.AddForm(1);
             // The type and the action have to be set together: with another type the address
             // would not be asked for.
             form->SetSubmitType(WebFormSubmitType::WebResources);
             form->SetAction(CString(u"|"));
             return form;
         },
         "Vorel Web Resources require a submission email address", 3, false, true, true, false, false, nullptr,
         nullptr},
        {33,
         [](CheckerSite& s) {
             WebFormObject* form = s.AddForm(1);
             // With this submission type the captcha is acceptable by itself, so kind 31 stays
             // quiet and only the clash with the gateway is left.
             form->SetSubmitType(WebFormSubmitType::WebResources);
             form->SetUseCaptchaGateway(true);
             auto* captcha = new WebFormCaptchaObject;
             captcha->FitToRect(CRect(100000, 250000, 150000, 280000), false);
             s.AddToForm(form, captcha);
             return form;
         },
         "Form contains a Captcha control and a Captcha Gateway", 3, false, true, true, true, false,
         [](CheckerSite&, DrawObject* object) {
             // The fix drops the gateway and keeps the captcha control.
             EXPECT_FALSE(static_cast<WebFormObject*>(object)->GetUseCaptchaGateway());
         },
         nullptr},
        {34,
         [](CheckerSite& s) {
             QuickShape* box = s.AddBox(1, CRect(36000, 36000, 60000, 60000));
             box->GetWebFormObjectInfo(true)->SetImageButton(true);
             auto* link = new Hyperlink;
             // The link leads to an existing page, so nothing is wrong with it except that it sits
             // on an image button.
             link->SetSitePage(0);
             box->SetHyperlink(link);
             return box;
         },
         "Object with image button style, contains a hyperlink", 3, false, true, true, true, false,
         [](CheckerSite&, DrawObject* object) { EXPECT_EQ(object->GetHyperlink(), nullptr); }, nullptr},
        {35,
         [](CheckerSite& s) {
             // Either style alone would be fine. The two fixes are mirror images: the primary
             // keeps the label, the secondary keeps the image button, and each is checked for what
             // it keeps as well as for what it removes.
             QuickShape* box = s.AddBox(1, CRect(36000, 36000, 60000, 60000));
             box->GetWebFormObjectInfo(true)->SetImageButton(true);
             box->GetWebFormObjectInfo(true)->SetLabelNextWebFormItem(true);
             return box;
         },
         "Object with both form label and image button styles", 3, false, true, false, true, true,
         [](CheckerSite&, DrawObject* object) {
             EXPECT_FALSE(object->GetWebFormObjectInfo(false)->GetImageButton());
             EXPECT_TRUE(object->GetWebFormObjectInfo(false)->GetLabelNextWebFormItem());
         },
         [](CheckerSite&, DrawObject* object) {
             EXPECT_TRUE(object->GetWebFormObjectInfo(false)->GetImageButton());
             EXPECT_FALSE(object->GetWebFormObjectInfo(false)->GetLabelNextWebFormItem());
         }},
        {36,
         [](CheckerSite& s) {
             WebFormObject* form = s.AddForm(1);
             // Three fields named a, b and c on rows 2 to 4 are all flagged, two more than the
             // form may have.
             for (int row = 2; row <= 4; ++row)
                 Edit(s, form, row == 2 ? u"a" : row == 3 ? u"b" : u"c", row)->SetConfTargetEmail(true);
             return form;
         },
         "Too many confirmation target emails", 3, false, true, true, true, false,
         [](CheckerSite&, DrawObject* object) {
             // Counting alone would accept a fix that kept b or c, so the field named a is also
             // checked by name: the first flag is the one that must stay.
             int flagged = 0;
             bool firstKept = false;
             for (DrawObject* control : ListFormControls(static_cast<WebFormObject*>(object)))
                 if (auto* edit = dynamic_cast<WebFormEditObject*>(control))
                 {
                     flagged += edit->GetConfTargetEmail() ? 1 : 0;
                     if (edit->GetName() == CString(u"a"))
                         firstKept = edit->GetConfTargetEmail();
                 }
             EXPECT_EQ(flagged, 1);
             EXPECT_TRUE(firstKept);
         },
         nullptr},
    };
}

// Runs one fix in its own transaction, checks the document, then undoes
// every step it made and expects the document as before.
void TryFix(const KindCase& c, bool secondary, const std::function<void(CheckerSite&, DrawObject*)>& check)
{
    CheckerSite site;
    DrawObject* object = c.make(site);
    // Rows of kind 12 and 16 carry fullScan; a Quick Scan would find nothing for them and the size
    // check below would fail.
    WebSiteChecker engine(&site.GetDocument(), c.fullScan);
    site.Check(engine);
    ASSERT_EQ(site.Of(c.kind).size(), 1u);
    WebSiteError* problem = site.Of(c.kind)[0];
    // Taken after the check and right before the fix, so the comparison at the end covers the fix
    // and its undo and not what building the site did.
    const std::string before = DocumentDump::DumpDocument(site.GetDocument());
    const int steps = site.UndoCount();
    {
        // The transaction must end before the document is checked and its undo steps are counted,
        // hence the block.
        CmdTransaction transaction(&site.GetDocument(), CString(u"Fix Error"));
        EXPECT_TRUE(secondary ? problem->SecondaryFix(transaction, false) : problem->PrimaryFix(transaction, false));
    }
    check(site, object);
    // A fix that changed the document without recording a step would leave the loop below with
    // nothing to undo, and the dump would differ.
    EXPECT_GT(site.UndoCount(), steps);
    // Going back to the old count, and not by a fixed number, lets a fix take more than one step.
    while (site.UndoCount() > steps)
        site.Undo();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(site.GetDocument()));
}

// The page view and the editors as the checker meets them: records what
// Display shows and which editor Edit opens, where the user then makes the
// change the test gives (or none).
class ScriptedEditHost : public IWebEditHost
{
public:
    // Registers itself as the host the program asks for editors and views, and withdraws on
    // destruction. Only one can be in place at a time: a second would take over from the first and
    // leave none behind when it goes.
    ScriptedEditHost() { IWebEditHost::Set(this); }
    ~ScriptedEditHost() override { IWebEditHost::Set(nullptr); }
    // A copy would not register itself, but its destructor would still clear the host while the
    // original was in use.
    ScriptedEditHost(const ScriptedEditHost&) = delete;
    ScriptedEditHost& operator=(const ScriptedEditHost&) = delete;

    // With missing empty the comparison is true for whichever editor is asked about, so the host
    // has them all until a test names one.
    bool HasEditor(Editor editor) const override { return editor != missing; }
    bool ShowObject(StoryNavigator*, DrawObject* object) override
    {
        objects.push_back(object);
        return true;
    }
    bool ShowSpread(StoryNavigator*, Spread* spread) override
    {
        spreads.push_back(spread);
        return true;
    }
    bool GoToPosition(StoryNavigator*, const Story::CLogPos& position) override
    {
        positions.push_back(position);
        return true;
    }
    bool OpenEditor(StoryNavigator*, Request& request) override
    {
        // Recorded before the user's change runs, so the request is kept as it was when the editor
        // opened.
        requests.push_back(request);
        // Runs within the call, as if the user had worked in the editor before it closed. The
        // problem is then tested again on the changed document. Left empty, it stands for closing
        // the editor without a change.
        if (userEdit)
            userEdit();
        return true;
    }
    UINT GetEditCommandId(const DrawObject*) const override { return 0; }
    void PostCommand(UINT) override {}
    std::unique_ptr<StoryNavigator> MakeNavigator(DornelDoc*) override { return nullptr; }

    void ClearShown()
    {
        objects.clear();
        spreads.clear();
        positions.clear();
    }

    std::vector<DrawObject*> objects;
    std::vector<Spread*> spreads;
    std::vector<Story::CLogPos> positions;
    std::vector<Request> requests;
    std::function<void()> userEdit;
    // The one editor the program lacks, if any.
    std::optional<Editor> missing;
};

// A view that shows nothing but notes the text ranges it is asked to select.
class RangeRecorder : public NoViewNavigator
{
public:
    using NoViewNavigator::NoViewNavigator;
    // Only records the two ends; the row for links in text compares them with the glyphs of its
    // link.
    bool SelectRange(const Story::CLogPos& from, const Story::CLogPos& to) override
    {
        ranges.emplace_back(from, to);
        return true;
    }
    std::vector<std::pair<Story::CLogPos, Story::CLogPos>> ranges;
};

using Editor = IWebEditHost::Editor;

// The editor a kind's Edit opens, and whether a change made in it can
// remove the problem on the test machine; with no change given, the
// kind's primary fix stands for what the user does in the editor.
struct EditCase
{
    Editor editor;
    bool curable;
    std::function<void(CheckerSite&, DrawObject*)> userChange;
};

const std::map<int, EditCase>& EditCases()
{
    // Built on the first call and kept, then returned by reference. The edit test compares an
    // iterator from one call with end() from another, which is valid only because both belong to
    // the same map.
    static const std::map<int, EditCase> cases = {
        {1, {Editor::PageSheet, true, nullptr}},
        {4, {Editor::HtmlAttributes, true, nullptr}},
        {5, {Editor::ObjectHyperlink, true, nullptr}},
        {6, {Editor::ObjectHyperlink, true, nullptr}},
        {7, {Editor::ObjectHyperlink, true, nullptr}},
        {8,
         {Editor::RSSFeedObject, true,
          [](CheckerSite&, DrawObject* object) {
              // Names the feed that the row added to the document, which cures the button without
              // removing it as the primary fix would.
              static_cast<RSSFeedObject*>(object)->SetFeedData(CString(u"kept"), RSSFeedObject::PlainFeed, 0);
          }}},
        {9, {Editor::ObjectSheet, true, nullptr}},
        {13,
         {Editor::PictureExportInfo, true,
          [](CheckerSite&, DrawObject* object) {
              // Sets the export type directly, as a choice in the picture's settings would,
              // without going through the fix.
              object->GetWebExportInfo(true)->SetWebPicType(WebExportInfo::PicJpg);
          }}},
        {14,
         {Editor::WebService, true,
          [](CheckerSite&, DrawObject* object) { static_cast<IWebServiceObject*>(object)->SetNeedsReplacement(false); }}},
        // No face of the test machine is web-safe: whatever the user picks,
        // the text still holds an unsafe font.
        {17, {Editor::TextStyle, false, nullptr}},
        {18, {Editor::TextStyle, false, nullptr}},
        {26,
         {Editor::FormSheet, true,
          [](CheckerSite&, DrawObject* object) {
              static_cast<WebFormObject*>(object)->SetSubmitType(WebFormSubmitType::Email);
          }}},
        {28,
         {Editor::FormWizard, true,
          [](CheckerSite&, DrawObject* object) {
              // Puts back what the row took away: the same first control becomes the submit button
              // again.
              static_cast<WebFormButtonObject*>(ListFormControls(static_cast<WebFormObject*>(object)).at(0))
                  ->SetButtonType(WebFormButtonType::Submit);
          }}},
        {29, {Editor::FormWizard, true, nullptr}},
        {31, {Editor::FormSheet, true, nullptr}},
        {32,
         {Editor::FormSheet, true,
          [](CheckerSite&, DrawObject* object) {
              // Supplies an address in place of the bare "|" from the row.
              static_cast<WebFormObject*>(object)->SetAction(CString(u"me@example.com"));
          }}},
        {33, {Editor::FormSheet, true, nullptr}},
        {34, {Editor::ObjectHyperlink, true, nullptr}},
        {36, {Editor::FormSheet, true, nullptr}},
    };
    return cases;
}

// The row's problem made on its site and checked, with the page view and
// the editors of a scripted host.
struct CheckedRow
{
    // The row's function runs first and the engine is bound to the finished site. The check waits
    // for the body, when the host is already registered.
    explicit CheckedRow(const KindCase& c) : object(c.make(site)), engine(&site.GetDocument(), c.fullScan)
    {
        site.Check(engine);
        const std::vector<WebSiteError*> found = site.Of(c.kind);
        // An ASSERT cannot be used in a constructor, since it returns from the function. The
        // failure is noted here, problem stays null, and the test that made the row stops on its
        // own check.
        EXPECT_EQ(found.size(), 1u) << "kind " << c.kind;
        problem = found.size() == 1 ? found[0] : nullptr;
    }
    // The order of these members matters. The site comes first because making the object and the
    // engine needs it, whatever order the initialisers are written in. The host comes last, so it
    // is withdrawn before the engine and the site are destroyed.
    CheckerSite site;
    DrawObject* object;
    WebSiteChecker engine;
    WebSiteError* problem = nullptr;
    ScriptedEditHost host;
};

} // namespace

// One instance per row of Cases. The tests build their own sites, so a fix made in one cannot be
// seen in another.
class KindsTest : public ::testing::TestWithParam<KindCase>
{
protected:
    // The sites hold no external link: a Full Scan sends nothing.
    void SetUp() override { InetUrl::ForceConnectedState(true); }
    void TearDown() override { InetUrl::ForceConnectedState(std::nullopt); }
};

TEST_P(KindsTest, FoundWithItsTextsAndOffers)
{
    const KindCase& c = GetParam();
    CheckerSite site;
    DrawObject* object = c.make(site);
    WebSiteChecker engine(&site.GetDocument(), c.fullScan);
    site.Check(engine);
    ASSERT_EQ(site.Of(c.kind).size(), 1u);
    // Valid to use because exactly one problem was just asserted.
    WebSiteError* problem = site.Of(c.kind)[0];
    EXPECT_EQ(Title(problem), QString::fromUtf8(c.title));
    EXPECT_FALSE(Description(problem).isEmpty());
    // Catches a text whose placeholder for a name or number was never filled in.
    EXPECT_FALSE(Description(problem).contains(QStringLiteral("%s")));
    EXPECT_EQ(problem->GetGroup(), c.group);
    EXPECT_EQ(problem->IsSiteWide(), c.siteWide);
    EXPECT_EQ(problem->CanDisplay(), c.canDisplay);
    EXPECT_EQ(problem->CanEdit(), c.canEdit);
    // Offering Edit and having a command for it must not drift apart, whatever the row expects.
    EXPECT_EQ(problem->CanEdit(), problem->GetEditCommand() != nullptr);
    EXPECT_EQ(problem->HasPrimaryFix(), c.primary);
    EXPECT_EQ(problem->HasSecondaryFix(), c.secondary);
    EXPECT_TRUE(problem->IsActive());
    // Rows may return null when the problem belongs to a page or to the site. Otherwise the
    // problem must name the object itself or at least lie on the same spread.
    if (object && !c.siteWide && c.kind != 1 && c.kind != 2)
        EXPECT_TRUE(problem->GetObject() == object || problem->GetSpread() == object->GetSpread());
    // Nothing else is reported on the site.
    for (int i = 0; i < engine.GetProblemCount(); ++i)
        // No face of the test machine is web-safe, so text is always
        // creative text with unsafe fonts as well.
        if (const int other = engine.GetProblem(i)->GetKind(); other != c.kind && other != 18)
            ADD_FAILURE() << "also kind " << engine.GetProblem(i)->GetKind() << ": "
                          << Title(engine.GetProblem(i)).toStdString();
    // Once fixed, the base offers neither a fix nor Edit.
    problem->SetFixed(true);
    EXPECT_FALSE(problem->HasPrimaryFix());
    EXPECT_FALSE(problem->CanEdit());
}

TEST_P(KindsTest, PrimaryFixChangesTheDocumentAndUndoes)
{
    const KindCase& c = GetParam();
    // A row without a check has no fix to run, so it is reported as skipped and not as passed.
    if (!c.afterPrimary)
        GTEST_SKIP() << "kind " << c.kind << " has no automatic fix";
    TryFix(c, false, c.afterPrimary);
}

TEST_P(KindsTest, SecondaryFixChangesTheDocumentAndUndoes)
{
    const KindCase& c = GetParam();
    // Only a few rows offer a second way out, such as turning text back upright in place of
    // publishing it as a graphic.
    if (!c.afterSecondary)
        GTEST_SKIP() << "kind " << c.kind << " has no secondary fix";
    TryFix(c, true, c.afterSecondary);
}

TEST_P(KindsTest, FixedSiteChecksClean)
{
    const KindCase& c = GetParam();
    // Kind 17 still has a face that is not web-safe after its fix, and 18, 19 and 23 only mark the
    // text as a graphic. Kinds 20 and 21 set such a mark too but are not skipped: there the mark
    // has to silence the problem.
    if (!c.afterPrimary || c.kind == 17 || c.kind == 18 || c.kind == 19 || c.kind == 23)
        GTEST_SKIP() << "kind " << c.kind
                      << ": the fix publishes as a graphic, leaves the cause, or needs a web-safe face the test "
                         "machine lacks";
    CheckerSite site;
    c.make(site);
    WebSiteChecker engine(&site.GetDocument(), c.fullScan);
    site.Check(engine);
    ASSERT_EQ(site.Of(c.kind).size(), 1u);
    {
        CmdTransaction transaction(&site.GetDocument(), CString(u"Fix Error"));
        // The result is left aside because the second check decides: what counts here is that the
        // same engine no longer finds the kind.
        site.Of(c.kind)[0]->PrimaryFix(transaction, false);
    }
    site.Check(engine);
    EXPECT_TRUE(site.Of(c.kind).empty());
}

TEST_P(KindsTest, DisplayShowsWhereTheProblemLies)
{
    const KindCase& c = GetParam();
    CheckedRow row(c);
    ASSERT_NE(row.problem, nullptr);
    // Takes text selections, while row.host takes objects and pages, so between them they show
    // which of the three ways Display chose.
    RangeRecorder navigator(&row.site.GetDocument());
    row.problem->Display(navigator);
    if (!c.canDisplay)
    {
        // A problem that cannot be displayed must do nothing when asked all the same.
        EXPECT_TRUE(row.host.objects.empty() && row.host.spreads.empty() && navigator.ranges.empty());
        return;
    }
    if (c.kind == 25)
    {
        // A link in text: its glyphs are selected, not the frame.
        EXPECT_TRUE(row.host.objects.empty());
        ASSERT_EQ(navigator.ranges.size(), 1u);
        const auto& [from, to] = navigator.ranges[0];
        EXPECT_EQ(from.GetStory(), static_cast<Frame*>(row.object)->GetStory(0));
        // The link was laid from glyph 6 to 10, so the selection must start exactly there, hold
        // something and not run past the end.
        EXPECT_EQ(from.GetIGlyph(), 6);
        EXPECT_GT(to.GetIGlyph(), 6);
        EXPECT_LE(to.GetIGlyph(), 10);
        return;
    }
    // Reached by rows 3 and 16, which can be displayed but return no object because the problem is
    // the page's own.
    if (!row.object)
    {
        // A page of its own: the page is shown.
        EXPECT_TRUE(row.host.objects.empty() && navigator.ranges.empty());
        EXPECT_EQ(row.host.spreads, std::vector<Spread*>{row.problem->GetSpread()});
        return;
    }
    EXPECT_TRUE(navigator.ranges.empty());
    // Exactly one object, and the right one; showing it twice or showing a neighbour as well would
    // fail.
    EXPECT_EQ(row.host.objects, std::vector<DrawObject*>{row.object});
}

TEST_P(KindsTest, EditOpensItsEditorAndTestsAgain)
{
    const KindCase& c = GetParam();
    if (!c.canEdit)
        GTEST_SKIP() << "kind " << c.kind << " has no editor";
    const auto found = EditCases().find(c.kind);
    // Keeps the two tables in step: a row marked as editable fails here until EditCases has an
    // entry for it.
    ASSERT_NE(found, EditCases().end()) << "kind " << c.kind << " can be edited but has no row here";
    const EditCase& edit = found->second;
    CheckedRow row(c);
    ASSERT_NE(row.problem, nullptr);
    NoViewNavigator navigator(&row.site.GetDocument());
    // Without its editor Edit is not offered.
    EXPECT_TRUE(row.problem->CanOpenEditor());
    // Takes away just the editor this kind needs. CanOpenEditor must follow, while CanEdit speaks
    // for the kind and stays true.
    row.host.missing = edit.editor;
    EXPECT_FALSE(row.problem->CanOpenEditor());
    EXPECT_TRUE(row.problem->CanEdit()) << "the kind can still be edited where the editor exists";
    row.host.missing.reset();

    // The user closes the editor without a change: the problem stays.
    row.problem->Edit(navigator);
    // One call of Edit must open one editor, and the request is then compared with the entry.
    ASSERT_EQ(row.host.requests.size(), 1u);
    EXPECT_EQ(row.host.requests[0].editor, edit.editor);
    // Two kinds do not open the editor on the row's own object. Kind 1 has none and passes the
    // home page's spread; kind 29 reports a control but edits the form around it.
    if (c.kind == 1)
        EXPECT_EQ(row.host.requests[0].spread, row.site.Page(0)) << "the home page's properties";
    else if (c.kind == 29)
        EXPECT_NE(dynamic_cast<WebFormObject*>(row.host.requests[0].object), nullptr) << "the control's form";
    else
        EXPECT_EQ(row.host.requests[0].object, row.object);
    EXPECT_FALSE(row.problem->IsFixed());
    // Kinds 17 and 18 end here, since no face on the test machine would remove their problem.
    if (!edit.curable)
        return;

    // This time the user removes the cause in the editor.
    row.host.userEdit = [&] {
        // An entry with its own change writes to the object directly; the others let the kind's
        // primary fix stand in for the user.
        if (edit.userChange)
        {
            edit.userChange(row.site, row.object);
            return;
        }
        // Closes when the callback returns, so the change is complete before Edit tests the
        // problem again.
        CmdTransaction transaction(&row.site.GetDocument(), CString(u"Edit"));
        EXPECT_TRUE(row.problem->PrimaryFix(transaction, false));
    };
    row.problem->Edit(navigator);
    EXPECT_TRUE(row.problem->IsFixed());
    // A problem cured in the editor must stop offering it, just as one cured by a fix does.
    EXPECT_FALSE(row.problem->CanEdit());
}

// The name function gives tests such as Kind12 in place of a running index, so a test keeps its
// name when rows are added before it.
INSTANTIATE_TEST_SUITE_P(Kinds, KindsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return "Kind" + std::to_string(info.param.kind);
                         });

// Kinds the program cannot make or edit yet keep their rows here,
// each saying why, so that the table still runs from 0 to 36.
struct MissingKind
{
    // Used both for the test's name and in the skip message.
    int kind;
    const char* why;
};

// Needs no set-up, because its test never builds a site.
class KindsWithoutObjects : public ::testing::TestWithParam<MissingKind>
{
};

// Skipping keeps the kind visible in the test report, together with the reason, where leaving it
// out would hide it.
TEST_P(KindsWithoutObjects, WaitForTheirObjects)
{
    GTEST_SKIP() << "kind " << GetParam().kind << ": " << GetParam().why;
}

// Shares the prefix Kinds with the suite above, which is allowed because the suite names differ.
// Once kind 27 can be made and edited, its entry moves from here to Cases and EditCases.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindsWithoutObjects,
    ::testing::Values(MissingKind{27, "its editor, the e-commerce configuration wizard, does not exist yet"}),
    [](const ::testing::TestParamInfo<MissingKind>& info) { return "Kind" + std::to_string(info.param.kind); });

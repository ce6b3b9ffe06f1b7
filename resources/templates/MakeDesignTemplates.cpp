// Writes the program's design templates, at build time, with the program's
// own document classes and package writer: make_design_templates <folder>.
// Each template is a site of a few pages on one master page (a header with
// the site's name, a logo and a footer of text links to every page) with
// two or three colour schemes of its own. The logo template beside them
// holds one logo a page.

#include <QDir>
#include <QString>

#include <cstdio>
#include <vector>

#include "../DocumentGeneratorMain.h"
#include "DefaultTextStyles.h"
#include "commands/web/AddWebPageCmd.h"
#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/Layer.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/Spread.h"
#include "model/logo/LogoObject.h"
#include "model/pictures/BitmapObject.h"
#include "model/shapes/QuickShape.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/geom/V2DLtTranslate.h"
#include "document/IDocumentHost.h"
#include "settings/SchemeColour.h"
#include "settings/TextStyleDefaults.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {

// Builds whole sites in memory from the tables in Templates and saves each as a package.
// WriteTemplate fills a document in a fixed order: text styles, spreads, colour schemes, then
// pages and master, because the text helpers look up both the style sheet and the current scheme
// while they work. Frames are composed after their text is final and before the save.
// WriteLogoTemplate follows the same path with its own tables, and WriteTextStyles saves the style
// sheet alone. All of it runs while main's host object is installed, and the first failure ends
// the run.
constexpr int kPx = 750;
// Passed to the constructor of the document that WriteTemplate nests inside a template, and to no
// other document here.
constexpr int kWizardSubDocument = 4;
constexpr int kPageWidth = 780 * kPx;

// A scheme as six 0xRRGGBB numbers. MakeScheme spreads them over eleven slots, so some are used
// more than once.
struct SchemeSpec
{
    const char16_t* name;
    // Main, four accents, then the page's own colour.
    unsigned colours[6];
};

// One page of a site. Its place in the list is its spread number, and so the target of its footer
// link.
struct PageSpec
{
    // Used as page name, title, heading, footer text and, in lower case, file name, so names in
    // one site should differ by more than case. A name that starts with ___ gets no text on its
    // page, and ___blank is left out of the footer as well.
    const char16_t* name;
    const char16_t* text;
    bool includeByDefault = true;
};

// One site and the file it is saved to. The two flags come last and default to false, so a plain
// template leaves them out.
struct TemplateSpec
{
    const char* file;
    const char16_t* siteName;
    std::vector<PageSpec> pages;
    // At least one is needed, because WriteTemplate takes the first as the current scheme without
    // checking for an empty list.
    std::vector<SchemeSpec> schemes;
    // A user-details field (the user's name) on the home page.
    bool userDetails = false;
    // The site carries its template as a wizard sub-document.
    bool wizardDocument = false;
};

// Each BYTE cast keeps the low eight bits, which drops the higher parts left by the shift.
// 0x1B2A41 gives red 0x1B (27), green 0x2A (42) and blue 0x41 (65), with full opacity.
VorelGDI::CRGBColour Rgb(unsigned rgb)
{
    return VorelGDI::CRGBColour(BYTE(rgb >> 16), BYTE(rgb >> 8), BYTE(rgb), 255);
}

// Returns a new scheme on each call, so the schemes in a document's list and its current scheme
// start as separate objects even when they come from the same spec. The first five colours go to
// slots 0 to 4 in order.
Kernel::CPtr<ColourScheme> MakeScheme(const SchemeSpec& spec)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetName(CString(spec.name));
    for (UINT i = 0; i < 5; ++i) {
        const VorelGDI::CRGBColour colour = Rgb(spec.colours[i]);
        scheme->SetColour(i, &colour);
    }
    // Links in the footer's own mid tone; the lightest colour, nearly the
    // page's, only around the page.
    const unsigned others[6] = {spec.colours[2], spec.colours[1], spec.colours[3], spec.colours[4],
                                spec.colours[1], spec.colours[5]};
    // Fills the six slots from Hyperlink upwards, in the order of others. For Harbour Blue they
    // become 3A7CA5, 2F6690, D9DCD6, 81C3D7, 2F6690 and FFFFFF. Changing the order of that array
    // moves colours to other roles.
    for (UINT i = 0; i < 6; ++i) {
        const VorelGDI::CRGBColour colour = Rgb(others[i]);
        scheme->SetColour(ColourScheme::Hyperlink + i, &colour);
    }
    scheme->SetTransparentPageBackground(false);
    return scheme;
}

// A frame of the text in that paragraph style, not yet in the document's
// tree. The font, size and colour are the text's own, over the style.
Frame* MakeText(DornelDoc& document, const CRect& rect, const QString& text, int size, const VorelGDI::CColour& ink,
                const char16_t* style = u"Body")
{
    // The style is looked up by name in the document's sheet, so FillDefaultTextStyles must have
    // run first. The rectangle is split into a size and a shift: 30 to 400 by 110 to 150 pixels
    // becomes a 370 by 40 frame moved to (30, 110). The caller has to add the frame to a tree and
    // have it composed.
    auto* frame = new Frame;
    frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
    frame->SetSize(CSize(rect.Width(), rect.Height()));
    frame->SetTransform(V2DLtTranslate(rect.left, rect.top));
    // A frame's text lives in its columns.
    frame->SetColumnCount(1);
    // Holds just font, size and colour. Whatever else the style sets shows through, such as the
    // 700 weight of the headings.
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
    glyphs.Add(Story::GlyphInt::Size, size);
    const Kernel::CPtr<const ColourAtt> colour(new ColourAtt(ink));
    glyphs.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(colour.get()));
    const Story::CStyleSheet& sheet = *document.GetStoryRoot()->GetStyleSheet();
    Story::CStory* story = frame->GetStory(0);
    // This sets the characters' attributes only. The paragraph side of the style, such as the
    // space after a heading and its HTML level, is applied by the loop below.
    story->SetText(CString(text), sheet.ResolveGlyphAtts(CString(style), sheet.GetDefaultCharStyleName(), &glyphs));
    for (int i = 0; i < story->GetParagraphCount(); ++i)
        story->GetParagraph(i)->SetAtts(sheet.ResolveParaAtts(CString(style)));
    return frame;
}

// The text's colour is the document's scheme colour of that index, so that
// another scheme chosen for the site recolours it.
Frame* AddText(DornelDoc& document, Spread* spread, const CRect& rect, const QString& text, int size,
               ColourScheme::ColourIndex colour, const char16_t* style = u"Body")
{
    // Takes the scheme that is current at this moment, so the document's scheme has to be set
    // before any text is added.
    Frame* frame = MakeText(document, rect, text, size, SchemeColour(colour, document.GetColourScheme()), style);
    spread->GetNextLayer()->AddObject(frame, true);
    return frame;
}

// Works on the first paragraph of the frame's first story, so the linked text must not be split
// over paragraphs. The callers' last is the position just after the run: a leading "Home" is 0 to
// 4.
void LinkRun(Frame* frame, int first, int last, int page)
{
    const Kernel::CPtr<Story::CHyperLinkAtt> link(new Story::CHyperLinkAtt(Story::GlyphHyperLink::PageIndex));
    // The target page travels as decimal text, counted from 0. It is a position, so moving a page
    // in a template's list changes what the link must say; BuildMaster works it out from that
    // list.
    link->SetString(CString(QString::number(page)));
    Story::CGlyphAttsDelta linked;
    linked.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link.get()));
    frame->GetStory(0)->GetParagraph(0)->ApplyGlyphDelta(first, last, linked);
}

// A plain shape labelled as the logo, 60 pixels square, not one of the LogoObject groups that
// WriteLogoTemplate makes. Its fill refers to the document's current scheme, which must already be
// set.
void AddLogo(DornelDoc& document, Spread* spread)
{
    auto* logo = new QuickShape;
    logo->SetSize(CSize(60 * kPx, 60 * kPx));
    const VorelGDI::CFillSolid fill(SchemeColour(ColourScheme::Accent1, document.GetColourScheme()));
    logo->SetBrushFill(&fill);
    logo->SetTransform(V2DLtTranslate(30 * kPx, 20 * kPx));
    logo->SetLabel(u"Logo");
    spread->GetNextLayer()->AddObject(logo, true);
}

// Puts logo, site name and footer on the first master. The footer is made in two passes: the first
// joins the names and notes where each one falls, and the second turns those places into links
// once a frame holds the finished text.
void BuildMaster(DornelDoc& document, const TemplateSpec& spec)
{
    Spread* master = document.GetMasterSpread(0);
    AddLogo(document, master);
    AddText(document, master, CRect(110 * kPx, 30 * kPx, 700 * kPx, 80 * kPx), QString::fromUtf16(spec.siteName),
            24000, ColourScheme::Main, u"Heading 1");
    // The footer: one link to each page that the site shows.
    QString footer;
    // Start and end of each name in the footer, with entries for listed pages only. "Home | About"
    // gives (0, 4) and (7, 12).
    std::vector<std::pair<int, int>> runs;
    for (std::size_t i = 0; i < spec.pages.size(); ++i) {
        const QString name = QString::fromUtf16(spec.pages[i].name);
        if (name.compare(QLatin1String("___blank"), Qt::CaseInsensitive) == 0)
            continue;
        if (!footer.isEmpty())
            footer += QStringLiteral(" | ");
        // Noted after the separator is added and before the name is, so that the run covers the
        // name alone and the bars between links stay plain text.
        runs.emplace_back(int(footer.size()), int(footer.size() + name.size()));
        footer += name;
    }
    Frame* links = AddText(document, master, CRect(30 * kPx, 540 * kPx, 750 * kPx, 570 * kPx), footer, 10000,
                           ColourScheme::Accent2);
    // Counts listed pages, while i counts all of them. In the ledger site ___blank is page 3, so
    // Contact uses run 3 but links to page 4. This loop must skip exactly the pages that the first
    // one skipped, or names and targets drift apart.
    int linked = 0;
    for (std::size_t i = 0; i < spec.pages.size(); ++i) {
        if (QString::fromUtf16(spec.pages[i].name).compare(QLatin1String("___blank"), Qt::CaseInsensitive) == 0)
            continue;
        LinkRun(links, runs[std::size_t(linked)].first, runs[std::size_t(linked)].second, int(i));
        ++linked;
    }
}

// Pages on the first master up to the count.
void AddPages(DornelDoc& document, int count)
{
    // The document may already hold spreads from CreateDefaultSpreads; they count towards the
    // total, and any beyond it are left alone. The loop ends only because each command adds a
    // spread.
    Spread* master = document.GetMasterSpread(0);
    WebSiteProperties* site = document.GetWebSiteProperties();
    while (document.GetSpreadCount() < count) {
        // The site node of the last page so far, looked up again each time round, which gives the
        // command the page the new one is to go with. It is null for a document with no spreads.
        WebTree* last = document.GetSpreadCount() > 0
                            ? site->FindPageNode(document.GetSpread(document.GetSpreadCount() - 1)->GetPageProperties())
                            : nullptr;
        AddWebPageCmd add(document, master, nullptr, last, false, -1, true, false);
        add.Do();
    }
}

// Makes sure there are enough pages, then fills spread i from page i of the spec. Styles and
// colour scheme must be in place, as the headings and body text use both.
void BuildPages(DornelDoc& document, const TemplateSpec& spec)
{
    AddPages(document, int(spec.pages.size()));
    for (std::size_t i = 0; i < spec.pages.size(); ++i) {
        const PageSpec& page = spec.pages[i];
        Spread* spread = document.GetSpread(int(i));
        const QString name = QString::fromUtf16(page.name);
        WebPageProperties* properties = spread->GetPageProperties();
        properties->SetPageName(CString(name));
        properties->SetTitleText(CString(name));
        // The first page becomes index.html whatever its name; Services in any later place becomes
        // services.html.
        properties->SetFileName(CString(i == 0 ? QStringLiteral("index.html") : name.toLower() + QStringLiteral(".html")));
        spread->SetIncludeByDefault(page.includeByDefault);
        // By now the page has its name, title, file name and include flag; only its text is left
        // out. The test is for the prefix, which is wider than BuildMaster's test for ___blank: a
        // page with another ___ name would have no text but would keep its footer link.
        if (name.startsWith(QLatin1String("___")))
            continue;
        AddText(document, spread, CRect(30 * kPx, 110 * kPx, 400 * kPx, 150 * kPx), name, 18000,
                ColourScheme::Accent1, u"Heading 2");
        Frame* body = AddText(document, spread, CRect(30 * kPx, 160 * kPx, 700 * kPx, 500 * kPx),
                              QString::fromUtf16(page.text), 11000, ColourScheme::Main);
        if (i == 0 && spec.userDetails) {
            // "Made by <name>" at the end of the home page's words.
            Story::CStory* story = body->GetStory(0);
            // The position of the story's last glyph. The field goes in ahead of it and takes over
            // its attributes, so it matches the font, size and colour of the words before it. The
            // garden's home text ends in "Made by " with its space for this reason.
            const int at = story->size() - 1;
            Kernel::CPtr<const Story::CGlyph> field(new GlyphFieldUserDetails(0));
            story->Insert(at, {Story::CLogGlyphState(field, story->GetState(at).GetAttsPtr())});
        }
    }
}

// Writes one template file. The styles come before the pages because MakeText resolves style
// names, and the scheme comes before them because AddText and AddLogo read the current one. A
// failure to save is reported on stderr and returned as false.
bool WriteTemplate(const TemplateSpec& spec, const QString& folder)
{
    DornelDoc document;
    document.SetQuiet(true);
    FillDefaultTextStyles(*document.GetStoryRoot()->GetStyleSheet());
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    for (const SchemeSpec& scheme : spec.schemes)
        document.GetSchemes().push_back(MakeScheme(scheme));
    document.SetColourScheme(MakeScheme(spec.schemes.front()).get(), 0);
    BuildPages(document, spec);
    BuildMaster(document, spec);
    document.GetKeyValues().m_bIsTemplateDocument = true;
    document.GetKeyValues().m_bWizardSavedPrevious = true;
    if (spec.wizardDocument) {
        // A second complete site built from the same spec by the same two functions, so it has the
        // same pages and footer. It gets the first scheme as its current one but no list of
        // schemes. After the move below the outer document owns it.
        auto wizard = std::make_unique<DornelDoc>(nullptr, kWizardSubDocument);
        wizard->SetQuiet(true);
        FillDefaultTextStyles(*wizard->GetStoryRoot()->GetStyleSheet());
        wizard->SetDocModel(std::make_unique<DocModelMultiple>());
        wizard->GetDocModel()->CreateDefaultSpreads();
        wizard->SetColourScheme(MakeScheme(spec.schemes.front()).get(), 0);
        BuildPages(*wizard, spec);
        BuildMaster(*wizard, spec);
        document.SetWizardDocument(std::move(wizard));
    }
    // Composes the frames now that their text is final, including the field that BuildPages may
    // have inserted. It looks at direct children of the layer only, so a frame inside a group
    // would need its own call, as in WriteLogoTemplate.
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        for (Tree* node = document.GetSpread(i)->GetNextLayer()->GetFirstChild(); node; node = node->GetNextSibling())
            if (auto* frame = dynamic_cast<Frame*>(node))
                frame->Compose();
    // The header and footer frames sit on the master, which the loop over the pages does not
    // visit.
    for (Tree* node = document.GetMasterSpread(0)->GetNextLayer()->GetFirstChild(); node; node = node->GetNextSibling())
        if (auto* frame = dynamic_cast<Frame*>(node))
            frame->Compose();
    const QString path = QDir(folder).filePath(QString::fromLatin1(spec.file));
    if (!document.SavePackageFile(CString(path))) {
        std::fprintf(stderr, "make_design_templates: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The logo template: one logo a page, each of artwork in the scheme's
// colours, a labelled name and a labelled picture, so that inserting one
// asks for both.
struct LogoSpec
{
    // Serves as both the page's name and its title.
    const char16_t* page;
    // Width of the artwork in pixels; its height is 60 for every logo.
    int width;
    // Sample company name shown in the labelled text frame.
    const char16_t* name;
};

// Builds one document with a page for each entry in logos. It needs no BuildMaster, as these pages
// carry nothing but their logo. The styles and scheme still come first, for the same reasons as in
// WriteTemplate.
bool WriteLogoTemplate(const QString& folder)
{
    const std::vector<SchemeSpec> schemes = {
        {u"Emblem Ink", {0x102A43, 0x486581, 0xD64545, 0xF0F4F8, 0x829AB1, 0xFFFFFF}},
        {u"Emblem Leaf", {0x1F3A2D, 0x3F7D58, 0xE9B44C, 0xF1F7ED, 0x9BC53D, 0xFFFFFF}},
    };
    const std::vector<LogoSpec> logos = {
        {u"Badge", 60, u"Northwind"},
        {u"Banner", 280, u"Blue Harbour"},
        {u"Seal", 80, u"Old Mill"},
    };
    DornelDoc document;
    document.SetQuiet(true);
    FillDefaultTextStyles(*document.GetStoryRoot()->GetStyleSheet());
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    for (const SchemeSpec& scheme : schemes)
        document.GetSchemes().push_back(MakeScheme(scheme));
    document.SetColourScheme(MakeScheme(schemes.front()).get(), 0);
    AddPages(document, int(logos.size()));
    // Fetched once, after the current scheme is set, and used for the colours of every logo below.
    ColourScheme* scheme = document.GetColourScheme();
    for (std::size_t i = 0; i < logos.size(); ++i) {
        Spread* spread = document.GetSpread(int(i));
        WebPageProperties* properties = spread->GetPageProperties();
        properties->SetPageName(CString(logos[i].page));
        properties->SetTitleText(CString(logos[i].page));
        auto* logo = new LogoObject;
        auto* art = new QuickShape;
        art->SetSize(CSize(logos[i].width * kPx, 60 * kPx));
        // Slot 1 is the second colour of the spec and slot 2, used for the name, is the third. In
        // Emblem Ink that means artwork in 486581 and lettering in D64545.
        const VorelGDI::CFillSolid fill(SchemeColour(1, scheme));
        art->SetBrushFill(&fill);
        logo->AddObject(art, true);
        auto* picture = new BitmapObject;
        picture->SetSize(CSize(40 * kPx, 40 * kPx));
        picture->SetTransform(V2DLtTranslate(10 * kPx, 10 * kPx));
        picture->SetLabel(u"Picture");
        logo->AddObject(picture, true);
        // MakeText rather than AddText, because the frame belongs in the logo and not directly on
        // the page's layer. It is 200 by 30 pixels, set to the right of the picture, which ends at
        // 50.
        Frame* name = MakeText(document, CRect(70 * kPx, 15 * kPx, 270 * kPx, 45 * kPx),
                               QString::fromUtf16(logos[i].name), 16000, SchemeColour(2, scheme));
        name->SetLabel(u"Company Name");
        logo->AddObject(name, true);
        logo->SetTransform(V2DLtTranslate(40 * kPx, 40 * kPx));
        spread->GetNextLayer()->AddObject(logo, true);
        // Composed by hand, since the frame lies inside the logo. It comes before the box is
        // measured so that the measurement sees laid-out text.
        name->Compose();
        const VCRect box = logo->GetPathBBox(true);
        // Takes only the width and height of the box, so the 40 pixel shift of the logo on its
        // page does not affect the natural size.
        logo->SetNaturalSize(box.Width(), box.Height());
    }
    document.GetKeyValues().m_bIsTemplateDocument = true;
    const QString path = QDir(folder).filePath(QStringLiteral("emblems.tsy"));
    if (!document.SavePackageFile(CString(path))) {
        std::fprintf(stderr, "make_design_templates: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Positional lists in the field order of the specs. Contact in the first site is given false for
// includeByDefault. The closing false and true of the ledger site mean no user details but a
// wizard document, and the single true of the garden site turns user details on.
std::vector<TemplateSpec> Templates()
{
    return {
        {"harbour.tsy",
         u"Harbour Consulting",
         {{u"Home", u"Welcome to our harbour-side office. We help small firms plan, build and grow."},
          {u"About", u"Founded by two friends, we have worked with local firms for twelve years."},
          {u"Services", u"Planning, bookkeeping and training, each at a fixed price."},
          {u"Contact", u"Write to us or call in: the door is open every weekday.", false}},
         {{u"Harbour Blue", {0x1B2A41, 0x2F6690, 0x3A7CA5, 0xD9DCD6, 0x81C3D7, 0xFFFFFF}},
          {u"Harbour Sand", {0x3D2B1F, 0xC2A878, 0x8C6A4F, 0xF4EBD9, 0xE0C097, 0xFFFDF8}}}},
        {"ledger.tsy",
         u"Ledger & Sons",
         {{u"Home", u"Fine stationery since the day the shop first opened its doors."},
          {u"Products", u"Notebooks, ledgers and letter paper, cut and bound in our workshop."},
          {u"Prices", u"Every item is priced by the sheet; ask us for a quote on large orders."},
          {u"___blank", u""},
          {u"Contact", u"Visit the shop on the corner of Mill Lane and Quay Street."}},
         {{u"Ledger Green", {0x1E3D2F, 0x3E7C59, 0x6DA67A, 0xEEF3EC, 0xA7C957, 0xFFFFFF}},
          {u"Ledger Slate", {0x22223B, 0x4A4E69, 0x9A8C98, 0xF2E9E4, 0xC9ADA7, 0xFFFFFF}}},
         false,
         true},
        {"garden.tsy",
         u"Our Garden",
         {{u"Home", u"Notes from a small garden, season by season. Made by "},
          {u"Photos", u"The borders in spring, the roses in June and the first frost."},
          {u"Friends", u"The people who swap seeds and cuttings with us every year."}},
         {{u"Garden Rose", {0x4A1C2B, 0xB23A48, 0xF08A98, 0xFCEFF1, 0x6A994E, 0xFFFFFF}},
          {u"Garden Moss", {0x283618, 0x606C38, 0xBC6C25, 0xFEFAE0, 0xDDA15E, 0xFFFFFF}},
          {u"Garden Dusk", {0x14213D, 0x5E548E, 0x9F86C0, 0xE0B1CB, 0xBE95C4, 0xFFFFFF}}},
         true},
    };
}

// The text styles a new site takes while the user has saved none of their
// own, written through the same code that saves the user's.
bool WriteTextStyles(const QString& path)
{
    // A bare story root is enough here, because the style sheet is all that gets filled. It is the
    // same FillDefaultTextStyles that the templates use, so both start from identical styles.
    Story::CRoot root;
    FillDefaultTextStyles(*root.GetStyleSheet());
    if (!TextStyleDefaults().SaveFromDocument(root, CString(path))) {
        std::fprintf(stderr, "make_design_templates: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Design templates are written as the wizard writes them, so that a site
// made from one is known for a design's copy until it is saved.
class DesignAuthoringHost : public IDocumentHost
{
public:
    // Wizard mode is on while template mode is off, even though the documents themselves are
    // marked as templates through their key values.
    bool IsWizardMode() const override { return true; }
    bool IsTemplateMode() const override { return false; }
    // Left empty, so that no name from the machine doing the build is supplied through this
    // setting.
    CString GetAuthorNameSetting() const override { return CString(); }
    // Gives the same answer whatever the argument, so a build never waits for somebody to reply.
    int AskSaveOverOtherVersion(bool) override { return 25947; }
};

} // namespace

int main(int argc, char** argv)
{
    // Lives on main's stack and must stay installed for the whole run, as the documents are
    // created and saved inside the callback.
    DesignAuthoringHost host;
    IDocumentHost::Set(&host);
    // The callback is handed only the folder, so the optional second argument is read here and
    // captured. Without it the string is empty and the text styles file is skipped.
    const QString textStyles = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const int result = RunDocumentGenerator(argc, argv, "make_design_templates <folder> [<text styles file>]",
                                [&textStyles](const QString& folder) {
                                    // The order is templates, text styles, logos. A false from any
                                    // step leaves the later ones undone, so the logo file is
                                    // written only if everything before it succeeded.
                                    for (const TemplateSpec& spec : Templates())
                                        if (!WriteTemplate(spec, folder))
                                            return false;
                                    if (!textStyles.isEmpty() && !WriteTextStyles(textStyles))
                                        return false;
                                    return WriteLogoTemplate(folder);
                                });
    // Clears the pointer before the host goes out of scope. The result is kept in a variable first
    // so that this happens after failure as well as success.
    IDocumentHost::Set(nullptr);
    return result;
}

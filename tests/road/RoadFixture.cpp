/*
 * Builds small sites in memory and saves them as package files for the road tests to open. A
 * writer starts a DornelDoc, adds pages with StartEmptySite or StartTwoPageSite, makes objects,
 * positions them in pixels from the page corner and hands them to the page's layer. It then sets
 * the document quiet and returns what SavePackageFile returns; where a needed part cannot be had
 * it gives false before saving. The document lives inside the call, so nothing but the file
 * outlasts it. Two functions write no site: RoadSitePagePixels measures a new page and
 * StoryTextOfSite reads a saved file back.
 */
#include "RoadFixture.h"

#include <QFile>
#include <QString>

#include <utility>

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/Layer.h"
#include "model/merge/MergeArea.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/Selection.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "model/pictures/BitmapObjectTestSupport.h"
#include "model/pictures/CalendarObject.h"
#include "model/settings/CalendarData.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/SoundResource.h"
#include "model/shapes/HotSpot.h"
#include "model/shapes/QuickShape.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/CalendarTableObject.h"
#include "model/tables/TableObject.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/objects/ComboboxNavBarObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/SiteMapNavBarObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/atts/CTabStopsDelta.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CCell.h"
#include "platform/table/CRange.h"
#include "settings/SchemeColour.h"

// WriteSiteWithPictureCalendar calls this before its CalendarTableObject makes its content.
void RegisterTablesClasses();

namespace {

// Document units in one pixel. At 96 pixels to the inch that makes 96 * 750 = 72000 units, the
// same inch the tab stop in WriteTabbedSite uses. Sizes and offsets given in pixels must be
// multiplied by it before they reach the model.
constexpr int kPx = 750;

// Repeats the twelve words in turn, parted by spaces, with a paragraph break in place of the space
// before each 40th word. Words(200) breaks before words 40, 80, 120 and 160, counted from 0, and
// so gives five paragraphs of 40 words. A count of 0 gives an empty text.
CString Words(int count)
{
    static const char16_t* const words[] = {u"garden", u"roses", u"under", u"the", u"old", u"apple",
                                            u"tree", u"bloom", u"every", u"summer", u"morning", u"again"};
    QString text;
    for (int i = 0; i < count; ++i) {
        // The first word gets no separator. Without this test 0 % 40 == 0 would open the text with
        // an empty paragraph.
        if (i)
            text += i % 40 == 0 ? u'\r' : u' ';
        text += QString::fromUtf16(words[i % 12]);
    }
    return CString(text);
}

// A new site of that many pages with nothing on them.
void StartEmptySite(DornelDoc& document, int pages)
{
    document.OnNewDocument();
    // The count is asked again after each insertion, so pages the new document already has are
    // counted in. The loop only adds: a request for fewer pages than a new site has leaves them
    // all.
    while (document.GetNumPages() < pages)
        document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
}

// A one-column frame of the size in pixels holding the text, placed nowhere
// yet.
Frame* NewTextFrame(DornelDoc& document, int width, int height, const CString& text)
{
    auto* frame = new Frame;
    // The frame is tied to the document's story root before any text goes in, since SetText and
    // the later GetStory(0) work on the story it lays out. The caller receives a bare pointer and
    // passes it to a layer with AddObject once the text is finished.
    frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
    frame->SetSize(CSize(width * kPx, height * kPx));
    frame->SetColumnCount(1);
    frame->SetText(text);
    return frame;
}

// Sets the object's whole transform, replacing any earlier one, so that its own origin lands at
// the given pixels from the corner of the spread's first page. For 60, 160 the shift is 45000 and
// 120000 units plus that corner. The object needs its size set from 0, 0 beforehand, as SetSize
// and the FitToRect calls here do.
void Place(DrawObject* object, const Spread& spread, int left, int top)
{
    const CRect page = spread.GetPageRect(0);
    object->SetTransform(V2DLtGeneral(V2DLtTranslate(page.left + left * kPx, page.top + top * kPx)));
}

// "This is page n." near the page's top left corner.
void AddPageNote(DornelDoc& document, int page)
{
    // The page index counts from 0 and the note's words from 1: page 0 reads "This is page 1.".
    // The page must exist, as its spread is used without a check. The note covers 60 to 120 pixels
    // down the page, which is why objects placed at 160 or lower stand clear of it.
    Spread& spread = *document.GetSpreadOfPage(page);
    auto* note = new Frame;
    note->AttachStoryLayout(document.GetStoryRoot(), nullptr);
    note->SetSize(CSize(300 * kPx, 60 * kPx));
    note->SetColumnCount(1);
    note->SetText(CString(QStringLiteral("This is page %1.").arg(page + 1)));
    Place(note, spread, 60, 60);
    spread.GetNextLayer()->AddObject(note, true);
}

} // namespace

// Fills page 1 with text, a picture and a table that do not overlap: the text takes 40 to 460
// pixels across and 40 to 340 down, the picture starts at 500 across, and the table at 380 down.
// Keep those gaps when changing a size. The result is false when page 1 has no layer or the save
// fails.
bool WriteRoadSite(const QString& path)
{
    DornelDoc document;
    document.OnNewDocument();
    while (document.GetNumPages() < 3)
        document.GetDocModel()->InsertPage(-1, nullptr, nullptr);

    // Page 1: text in two columns, a picture and a table.
    Spread& first = *document.GetSpreadOfPage(0);
    Layer* layer = first.GetNextLayer();
    if (!layer)
        return false;
    // The site's own styles only, not the program's a new site takes, so
    // that the Text Styles tab lists its heading right after its two
    // command rows.
    const Story::CStyleSheet none;
    document.GetStoryRoot()->GetStyleSheet()->CopyFrom(none);
    // A heading style no text uses yet, for the Text Styles tab to apply.
    Story::CStyle heading(CString(u"Road Heading"), true);
    Story::CGlyphAttsDelta big;
    big.Add(Story::GlyphInt::Size, 28000);
    big.Add(Story::GlyphInt::Weight, 700);
    heading.SetGlyphAttsDelta(&big);
    // Added after the sheet was emptied above; the other way round the heading would be wiped with
    // the rest.
    document.GetStoryRoot()->GetStyleSheet()->Add(heading);
    auto* text = new Frame;
    text->AttachStoryLayout(document.GetStoryRoot(), nullptr);
    text->SetSize(CSize(420 * kPx, 300 * kPx));
    text->SetColumnCount(2);
    text->SetText(Words(200));
    Place(text, first, 40, 40);
    layer->AddObject(text, true);

    const Kernel::CPtr<VorelGDI::BitmapResource> photo = BitmapTests::Embedded(BitmapTests::Photo(160, 120));
    auto picture = BitmapTests::PictureOf(photo.get());
    Place(picture.get(), first, 500, 40);
    // The smart pointer gives the picture up here, so that it does not delete an object the layer
    // now holds.
    layer->AddObject(picture.release(), true);

    auto* table = new TableObject;
    layer->AddObject(table, true);
    table->SetSize(CSize(300 * kPx, 90 * kPx));
    table->InitTable(&document, 3, 3, false);
    // The cells are reached only after InitTable has made the three columns and rows; borders,
    // fills and texts below all go through this reference.
    CTableProxy& cells = *table->GetTable();
    const VorelGDI::CFillSolid black(0x000000, CString(), 255);
    // Colour words keep red in the low byte: 0x40E0FF is red 0xFF, green 0xE0, blue 0x40.
    const VorelGDI::CFillSolid yellow(0x40E0FF, CString(), 255);
    const VorelGDI::CLineStyleSolid thin(750);
    cells.SetBorder(cells.GetCellRange(), Table::BorderApply::All, &black, &thin);
    // The head row in a scheme colour (the site's own scheme, in place of
    // the one a new site starts with, gives it yellow), so that a new
    // scheme shows on the page.
    {
        ColourScheme site;
        const VorelGDI::CRGBColour darkBlue(kRoadCellTextColour);
        site.SetColour(0, &darkBlue);
        site.SetColour(1, &yellow.GetColour());
        // The scheme has to be in place before the head fill and the cell text colour are made,
        // because both read the document's current scheme. Entry 0 is the dark blue for the second
        // row's text and entry 1 the yellow for the head row.
        document.ApplyColourScheme(site, 7);
    }
    const VorelGDI::CFillSolid head{SchemeColour(1, document.GetColourScheme())};
    // The range covers columns 0 to 2 of row 0 and nothing below it.
    cells.SetFill(Table::CRange(0, 0, 3, 1), &head, nullptr, true);
    for (int column = 0; column < 3; ++column)
        cells.GetCell(column, 0)->SetText(CString(QStringLiteral("Head %1").arg(column + 1)));
    // The second row's text in the scheme's main colour (dark blue here).
    for (int column = 0; column < 3; ++column) {
        Table::CCell& cell = *cells.GetCell(column, 1);
        cell.SetText(CString(QStringLiteral("Cell %1").arg(column + 1)));
        Story::CGlyphAttsDelta delta;
        // The colour is given as entry 0 of the scheme and not as a plain colour word, so that the
        // text belongs to the scheme as the head row does.
        delta.Add(Story::GlyphAtt::Colour,
                  Kernel::CPtr<const Story::CAtt>(new ColourAtt(SchemeColour(0, document.GetColourScheme()))));
        // Applied once the cell has its text, so that the colour covers the words just set.
        cell.GetStory()->ApplyDelta(delta);
    }
    table->Recompose();
    Place(table, first, 40, 380);

    // Pages 2 and 3: a line of text each, so that every page has something.
    for (int page = 1; page < 3; ++page)
        AddPageNote(document, page);
    // Page 2: two linked boxes, the second mostly over the first, which the
    // site publishes as one picture with an area for each link.
    {
        Spread& second = *document.GetSpreadOfPage(1);
        // The left edge also gives the top, ten pixels more: the boxes start at 400, 410 and 420,
        // 430. With a size of 120 by 100 they share 100 by 80 pixels, two thirds of each. Moving
        // one clear of the other would end the overlap this page is there to give.
        const std::pair<int, const char16_t*> boxes[] = {{400, u"http://example.org/road-lower"},
                                                         {420, u"http://example.org/road-upper"}};
        DWORD colour = 0xF0D0A0;
        for (const auto& [left, url] : boxes) {
            auto* box = new QuickShape;
            box->SetShapeType(0);
            box->SetSize(CSize(120 * kPx, 100 * kPx));
            const VorelGDI::CFillSolid fill(colour);
            box->SetBrushFill(&fill);
            const VorelGDI::CLineStyleNone none;
            box->SetLineStyle(&none);
            auto* link = new Hyperlink;
            link->SetURL(CString(url));
            box->SetHyperlink(link);
            Place(box, second, left, left + 10);
            second.GetNextLayer()->AddObject(box, true);
            // Gives the second box another fill, so that the two can be told apart where they
            // overlap.
            colour = 0xA0F0D0;
        }
    }
    // An object style with a wide drop shadow, for the Styles tab to apply.
    {
        ObStyleSheet& sheet = document.GetObjectStyleSheet();
        auto* category = new ObStyleCategory(CString(u"Road Styles"), sheet.NewId(), true);
        CLayerEffects effects;
        CShadowEffect shadow;
        shadow.SetAngleAndDistance(0.8, 12.0);
        effects.SetEffect(shadow);
        // A glow the style carries but does not define: the attribute
        // editor's step ticks it.
        COuterGlowEffect glow;
        glow.SetRadius(12.0);
        effects.SetEffect(glow);
        ObStylePtr style(new ObStyle);
        style->SetLabel(CString(u"Road Shadow"));
        auto* attribute = new ObStyleAtt_FilterEffect(&effects);
        style->AddAttribute(attribute);
        // Sync first, remove after: the sync takes the style's defined ids from the effects,
        // shadow and glow alike, and the removal then leaves the glow carried but undefined. A
        // sync run later would define it again.
        attribute->SyncIdsFromEffects(*style);
        style->GetDefinedIds().RemoveRange(475, 481);
        // The styles show in the order of their ids: the shadow first.
        VCCryptoID first = VCCryptoID::GenerateId();
        VCCryptoID second = VCCryptoID::GenerateId();
        // Two fresh ids can come in either order, so the smaller goes to the shadow style and the
        // larger to the fill style. If the first drawn is the larger, the two change places.
        // Within this block the names mean ids, not the spreads they name elsewhere.
        if (second < first)
            std::swap(first, second);
        style->SetId(first);
        category->AddStyle(style.get());
        // A style captured from a filled shape with a thick line, as
        // Create captures it: its fill, line colour and line style defined.
        QuickShape shape;
        shape.SetShapeType(0);
        shape.SetSize(CSize(120 * kPx, 100 * kPx));
        const VorelGDI::CFillSolid fill(0x3050E0);
        shape.SetBrushFill(&fill);
        const VorelGDI::CFillSolid blue(0xA02010);
        shape.SetPenFill(&blue);
        // 6000 units are 8 pixels, against the single pixel of the table's borders.
        const VorelGDI::CLineStyleSolid thick(6000);
        shape.SetLineStyle(&thick);
        // The shape is a local that joins no page; it exists only to be captured. The selection is
        // declared after it and so is destroyed before it.
        Selection captured(nullptr, &shape);
        ObStylePtr filled(new ObStyle(&captured, true));
        filled->SetLabel(CString(u"Road Fill"));
        filled->SetId(second);
        category->AddStyle(filled.get());
        sheet.AddCategory(category);
    }
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

// A new site of two pages, each with its note.
void StartTwoPageSite(DornelDoc& document)
{
    // Both pages must exist before the notes go in, as AddPageNote uses the page's spread
    // unchecked.
    StartEmptySite(document, 2);
    for (int page = 0; page < 2; ++page)
        AddPageNote(document, page);
}

bool WriteSiteWithRefusedPageName(const QString& path)
{
    DornelDoc document;
    StartTwoPageSite(document);
    WebPageProperties* first = document.GetSpreadOfPage(0)->GetPageProperties();
    if (!first)
        return false;
    // A question mark starts the query part of a web address, so a page cannot be reached under
    // this name. The document has to take and save it as it is, for the objection to come at
    // publishing.
    first->SetFileName(CString(u"what?.html"));
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

// Writes the sound file first, since the import below needs it on disk. The folder of soundPath
// must exist already, as QFile makes none, and a file of that name is overwritten. A file that
// cannot be written, a page without properties or a failed import gives false with no site saved.
bool WriteSiteWithBackgroundSound(const QString& path, const QString& soundPath)
{
    QFile sound(soundPath);
    // Sixteen bytes that only look like the start of a WAV file, with dots where the length
    // belongs and no samples. That is enough to be imported and published, but there is nothing to
    // hear.
    if (!sound.open(QIODevice::WriteOnly) || sound.write("RIFF....WAVEfmt ") < 0)
        return false;
    // Closing flushes the bytes, so that the import finds the file complete.
    sound.close();
    DornelDoc document;
    StartTwoPageSite(document);
    WebPageProperties* second = document.GetSpreadOfPage(1)->GetPageProperties();
    auto tune =
        document.GetResourceManager()->FindOrImportResource(CString(soundPath), true, RUNTIME_CLASS(SoundResource));
    if (!second || !tune)
        return false;
    WebOutputFile inRoot;
    // The default WebOutputFile is what sends the sound to the site root.
    second->SetSound(ResourceOutputPair(tune, &inRoot));
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

bool WriteSiteWithPictureCalendar(const QString& path)
{
    // The table calendar is built by the tables library's builders.
    RegisterTablesClasses();
    DornelDoc document;
    StartTwoPageSite(document);
    Spread& spread = *document.GetSpreadOfPage(0);
    auto* calendar = new CalendarObject;
    CalendarData style;
    style.Parse(CString(u"1,-,Arial,Arial,Arial,0,0,0,0,ffffff,1"));
    style.SetStyleName(CString(u"Plain White"));
    calendar->ApplyStyle(style);
    calendar->SetYear(2030);
    // Months count from 0: 0 is January here, and the 1 given to the table calendar below is
    // February.
    calendar->SetMonth(0);
    calendar->FitToRect(CRect(0, 0, 240 * kPx, 200 * kPx), false);
    Place(calendar, spread, 200, 120);
    // The picture calendar is the page's last object.
    auto* table = new CalendarTableObject;
    table->SetYear(2024);
    table->SetMonth(1);
    table->SetSize(table->GetDefaultSize());
    // The content is made after the year, month and size are set, so that it is built for February
    // 2024 and not for whatever month the object starts with.
    table->CreateContent(&document);
    Place(table, spread, 60, 380);
    // The order of these two calls decides the order on the layer: the table goes in first so that
    // the picture calendar ends up last.
    spread.GetNextLayer()->AddObject(table, true);
    spread.GetNextLayer()->AddObject(calendar, true);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

namespace {

// Builds the site for both tabbed text writers; the flag adds the anchor and its bookmark and
// changes nothing else.
bool WriteTabbedSite(const QString& path, bool bookmarkedAnchor)
{
    DornelDoc document;
    StartEmptySite(document, 3);
    Spread& first = *document.GetSpreadOfPage(0);
    Frame* text = NewTextFrame(document, 420, 200,
                               CString(u"Name\tgarden roses\runder the old apple tree\rbloom every summer morning"));
    Story::CStory* story = text->GetStory(0);
    // The two paragraph breaks in the text must have made three paragraphs. Checking it here keeps
    // the tab stop from landing on a line that holds more than the first.
    if (!story || story->GetParagraphCount() != 3)
        return false;
    Story::CTabStops tabs;
    tabs.Add(Story::CTabStop(72000));
    Story::CParaAttsDelta delta;
    delta.SetTabStopsDelta(Story::CTabStopsDelta::Difference(&tabs, nullptr));
    Story::CParagraph* tabbed = story->GetParagraph(0);
    // The delta goes onto a copy of the attributes, which is then set on paragraph 0 alone; the
    // other two paragraphs keep theirs and have no tab stop.
    tabbed->SetAtts(tabbed->GetAtts()->ApplyToCopy(delta));
    if (bookmarkedAnchor) {
        // "Name" fills positions 0 to 3 and the tab 4, so 5 is the "g" of "garden" and the anchor
        // lands just before it. The anchor takes the attributes of that letter, read before the
        // insertion shifts the text. A change to the first word moves this position.
        story->Insert(5, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphAnchor(u"roses", 1)),
                                                story->GetState(5).GetAttsPtr())});
        auto* bookmark = new Bookmark(CString(u"Roses"));
        // This name must match the anchor's "roses" exactly, small first letter included; the
        // "Roses" above is the bookmark's own name.
        bookmark->GetLink().SetAnchor(CString(u"roses"));
        document.GetBookmarkManager().PlaceBookmark(bookmark, nullptr, false);
    }
    Place(text, first, 60, 60);
    first.GetNextLayer()->AddObject(text, true);
    for (int page = 1; page < 3; ++page)
        AddPageNote(document, page);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

} // namespace

bool WriteSiteWithTabbedText(const QString& path)
{
    return WriteTabbedSite(path, false);
}

bool WriteSiteWithBookmarkedAnchor(const QString& path)
{
    return WriteTabbedSite(path, true);
}

bool WriteSiteWithAttachedObject(const QString& path)
{
    DornelDoc document;
    StartTwoPageSite(document);
    Spread& first = *document.GetSpreadOfPage(0);
    Frame* text = NewTextFrame(document, 420, 160, CString(u"Roses grow by the old garden wall"));
    Story::CStory* story = text->GetStory(0);
    if (!story)
        return false;
    auto* box = new QuickShape;
    box->SetShapeType(0);
    box->SetSize(CSize(30 * kPx, 20 * kPx));
    const VorelGDI::CFillSolid fill(kRoadAttachedBoxColour);
    box->SetBrushFill(&fill);
    const VorelGDI::CLineStyleNone none;
    box->SetLineStyle(&none);
    // After "Roses ".
    constexpr int kAfterFirstWord = 6;
    // Inline: it takes its place in the line like a large character.
    auto* glyph = new GlyphObject(box, &document);
    glyph->SetInline(InlineAlign::Bottom);
    // The box enters the page through the text: the glyph holds it and it is not added to the
    // layer itself. Position 6 is the "g" of "grow", whose attributes the glyph takes.
    story->Insert(kAfterFirstWord, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph),
                                                          story->GetState(kAfterFirstWord).GetAttsPtr())});
    // Below the page's note.
    Place(text, first, 60, 160);
    first.GetNextLayer()->AddObject(text, true);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

bool WriteSiteWithFootnote(const QString& path)
{
    DornelDoc document;
    // No page notes: the frame's are the page's only words.
    StartEmptySite(document, 2);
    Spread& first = *document.GetSpreadOfPage(0);
    Frame* text = NewTextFrame(document, 420, 160, CString(u"Roses grow by the old garden wall"));
    Story::CStory* story = text->GetStory(0);
    if (!story)
        return false;
    Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(0));
    // The note's text is written while the pointer still allows changes; the story is given it as
    // a const glyph.
    note->GetBody()->SetText(CString(u"Planted in the spring of 1920"));
    // After "Roses".
    constexpr int kAfterFirstWord = 5;
    // Position 5 is the space after "Roses", so the note's mark stands right against the word,
    // where the attached box of the site above comes after the space.
    story->Insert(kAfterFirstWord, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(note.get()),
                                                          story->GetState(kAfterFirstWord).GetAttsPtr())});
    Place(text, first, 60, 160);
    first.GetNextLayer()->AddObject(text, true);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

bool WriteSiteWithListNavigationBar(const QString& path)
{
    DornelDoc document;
    StartTwoPageSite(document);
    Spread& first = *document.GetSpreadOfPage(0);
    auto* bar = new ComboboxNavBarObject(NavBarObject::TopLevel, true, false, false, false, true,
                                         NavBarObject::AnchorTopLeft, nullptr, HyperlinkTarget(), true, true, true);
    first.GetNextLayer()->AddObject(bar, true);
    // The bar is on its page before it is regenerated, and regenerated before it is moved, so that
    // the parts it is made of exist when the move has to carry them along.
    bar->Regenerate();
    // Moved as a drag moves it, its list and button with it.
    const CRect page = first.GetPageRect(0);
    // Unlike Place, this shifts the bar from where it stands instead of setting its transform
    // anew. 200 pixels down puts it below the note, which ends at 120.
    bar->ApplyTransform(V2DLtGeneral(V2DLtTranslate(page.left + 60 * kPx, page.top + 200 * kPx)), 0);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

bool WriteSiteWithInlineFrame(const QString& path)
{
    DornelDoc document;
    StartTwoPageSite(document);
    Spread& first = *document.GetSpreadOfPage(0);
    auto* box = new QuickShape;
    box->SetShapeType(0);
    box->SetSize(CSize(120 * kPx, 80 * kPx));
    const VorelGDI::CFillSolid fill(kRoadFramedBoxColour);
    box->SetBrushFill(&fill);
    const VorelGDI::CLineStyleNone none;
    box->SetLineStyle(&none);
    Place(box, first, 60, 160);
    first.GetNextLayer()->AddObject(box, true);
    auto* frame = new IFrameObject;
    frame->SetObjectID(CString(u"news"));
    frame->FitToRect(CRect(0, 0, 200 * kPx, 150 * kPx), false);
    Place(frame, first, 300, 160);
    first.GetNextLayer()->AddObject(frame, true);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

void RoadSitePagePixels(int& width, int& height)
{
    DornelDoc document;
    document.OnNewDocument();
    const CRect page = document.GetSpreadOfPage(0)->GetPagesRect();
    // Adding half a pixel before the division rounds to the nearest pixel where plain integer
    // division would cut off: 1124 units give 1 and 1125 give 2.
    width = (page.Width() + kPx / 2) / kPx;
    height = (page.Height() + kPx / 2) / kPx;
}

bool WriteSiteWithMasterFooter(const QString& path)
{
    DornelDoc document;
    StartTwoPageSite(document);
    Spread* first = document.GetSpreadOfPage(0);
    Spread* second = document.GetSpreadOfPage(1);
    Spread* master = document.GetMasterSpread(0);
    // The two pages must lie on separate spreads, the second holding a single page, or making page
    // 2 taller would also touch the spread of page 1.
    if (!first || !second || first == second || !master || second->GetPageCount() != 1)
        return false;
    // A spread that already uses the master is left alone, so that it is not given it twice.
    for (Spread* page : {first, second})
        if (page->GetMaster() != master)
            page->GetNextLayer()->SetMasterSpread(0, master);
    Page* taller = second->GetPage(0);
    CRect rect = taller->GetRect();
    rect.bottom += 300 * kPx;
    taller->SetRect(rect);
    auto* footer = new QuickShape;
    footer->SetShapeType(0);
    footer->SetSize(CSize(200 * kPx, 40 * kPx));
    const VorelGDI::CFillSolid fill(kRoadFooterBoxColour);
    footer->SetBrushFill(&fill);
    const VorelGDI::CLineStyleNone none;
    footer->SetLineStyle(&none);
    // Half way down the page, where the view shows it at first.
    Place(footer, *master, 60, 500);
    // The footer is placed 500 pixels from the master's top and then tied to the bottom. Keeping
    // its distance from the bottom puts it 300 pixels lower, at 800, on a page 300 pixels taller
    // than the master.
    footer->SetAttachedToBottom(true);
    master->GetNextLayer()->AddObject(footer, true);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

bool WriteSiteWithRepeatingArea(const QString& path)
{
    DornelDoc document;
    StartTwoPageSite(document);
    Spread& second = *document.GetSpreadOfPage(1);
    auto* area = new MergeArea;
    area->SetSize(CSize(200 * kPx, 100 * kPx));
    Place(area, second, 60, 200);
    second.GetNextLayer()->AddObject(area, true);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

bool WriteSiteWithSiteMap(const QString& path)
{
    DornelDoc document;
    StartTwoPageSite(document);
    Spread& first = *document.GetSpreadOfPage(0);
    auto* map = new SiteMapNavBarObject;
    first.GetNextLayer()->AddObject(map, true);
    // Same order as for the list navigation bar: onto the page, regenerated, then moved as a
    // whole.
    map->Regenerate();
    const CRect page = first.GetPageRect(0);
    map->ApplyTransform(V2DLtGeneral(V2DLtTranslate(page.left + 60 * kPx, page.top + 200 * kPx)), 0);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

bool WriteSiteWithHotSpotAndEllipse(const QString& path)
{
    DornelDoc document;
    document.OnNewDocument();
    Spread& first = *document.GetSpreadOfPage(0);
    auto* ellipse = new QuickShape;
    // Type 1 gives the ellipse, where the boxes of the other sites use 0. No page note is added,
    // so that the ellipse and the hot spot are all the page holds.
    ellipse->SetShapeType(1);
    ellipse->SetSize(CSize(160 * kPx, 100 * kPx));
    const VorelGDI::CFillSolid fill(kRoadAttachedBoxColour);
    ellipse->SetBrushFill(&fill);
    const VorelGDI::CLineStyleNone none;
    ellipse->SetLineStyle(&none);
    Place(ellipse, first, 300, 300);
    first.GetNextLayer()->AddObject(ellipse, true);
    auto* spot = new HotSpot;
    spot->FitToRect(CRect(0, 0, 60 * kPx, 40 * kPx), false);
    Place(spot, first, 60, 60);
    first.GetNextLayer()->AddObject(spot, true);
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

bool WriteSiteWithManyLinkedPages(const QString& path, int pages)
{
    DornelDoc document;
    document.OnNewDocument();
    while (document.GetNumPages() < pages)
        document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
    for (int page = 0; page < pages; ++page) {
        AddPageNote(document, page);
        Spread& spread = *document.GetSpreadOfPage(page);
        auto* spot = new HotSpot;
        spot->FitToRect(CRect(0, 0, 60 * kPx, 40 * kPx), false);
        Place(spot, spread, 60, 160);
        spread.GetNextLayer()->AddObject(spot, true);
        auto* link = new Hyperlink;
        // The number falls as the page rises, padded to at least three digits: with 120 pages,
        // page 0 links to link-120 and page 119 to link-001. Sorting by address therefore reverses
        // the page order. From 1000 pages on the numbers grow to four digits and no longer sort as
        // text.
        link->SetURL(CString(QStringLiteral("http://example.org/link-%1").arg(pages - page, 3, 10, QLatin1Char('0'))));
        spot->SetHyperlink(link);
    }
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

QString StoryTextOfSite(const QString& path)
{
    DornelDoc document;
    document.SetQuiet(true);
    // A file that does not open gives a null QString, for which isEmpty holds as well.
    if (!document.OnOpenDocument(CString(path)))
        return QString();
    CString text;
    document.GetAllStoryText(text);
    return text.ToQString();
}

// Flowing text: frames, runs, breaks, list items and links.
#include "import/html/WebImportHtml.h"

#include <algorithm>
#include <climits>

#include "document/DornelDoc.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/WrapOutline.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/gdi/colour/CRGBColour.h"

namespace
{
// An inverted rectangle that marks "no box yet"; HasBounds recognises it by its left side of
// INT_MAX.
const CRect kNoBounds(INT_MAX, INT_MAX, 0, 0);

bool HasBounds(const CRect& bounds)
{
    // Equal sides pass, so a box of no width such as (5, 5, 5, 20) still counts as bounds.
    return bounds.left <= bounds.right && bounds.top <= bounds.bottom && bounds.left != INT_MAX;
}

// Faces the machine lacks: the generic families become faces it has.
CString MappedFace(const CString& face)
{
    // The installed check comes first, so a machine that has a face really called "serif" keeps
    // it. An empty face goes back empty, and AppendText then sets no font name.
    if (face.IsEmpty() || VCInstalledFonts::HasFont(face))
        return face;
    QString lower = face.ToQString().toLower();
    if (lower == u"serif")
        return CString(u"Times New Roman");
    if (lower == u"sans-serif")
        return CString(u"Arial");
    if (lower == u"monospace")
        return CString(u"Courier New");
    // An unknown face keeps its name, even though this machine lacks the font.
    return face;
}

Story::CStory* StoryOf(Frame* frame)
{
    return frame ? frame->GetStory(0) : nullptr;
}

// Changes only what the delta names and keeps the paragraph's other attributes. It acts on the
// paragraph holding the story's end, so callers must insert any paragraph break before calling it.
void ApplyToLastParagraph(Story::CStory* story, const Story::CParaAttsDelta& delta)
{
    if (!story || story->GetParagraphCount() == 0)
        return;
    Story::CParagraph* paragraph = story->GetParagraph(story->GetParagraphCount() - 1);
    paragraph->SetAtts(paragraph->GetAtts()->ApplyToCopy(delta));
}
} // namespace

void WebImportHtml::AddToBounds(const CRect& box)
{
    // Only an all-zero box is skipped: (40, 10, 40, 30) is empty but not null, so it still counts.
    if (box.IsRectEmpty() && box.IsRectNull())
        return;
    // The first box replaces the marker outright. Merging with it would keep the marker's 0 as
    // right and bottom for a box lying wholly at negative coordinates.
    if (!HasBounds(m_textBounds)) {
        m_textBounds = box;
        return;
    }
    m_textBounds.left = std::min(m_textBounds.left, box.left);
    m_textBounds.top = std::min(m_textBounds.top, box.top);
    m_textBounds.right = std::max(m_textBounds.right, box.right);
    m_textBounds.bottom = std::max(m_textBounds.bottom, box.bottom);
}

// The frame comes back without size or place, and the caller owns it until it is inserted or
// deleted.
Frame* WebImportHtml::NewTextFrame()
{
    auto* frame = new Frame;
    frame->AttachStoryLayout(m_document->GetStoryRoot(), nullptr);
    frame->SetStoryProxyFlag(true);
    // A frame without a column keeps no story when the site is saved.
    if (frame->HasNoColumns())
        frame->SetColumnCount(1);
    return frame;
}

// Takes pixels and stores document units, with each side at least one pixel. It composes at once,
// so an overflow check made afterwards answers for this box.
void WebImportHtml::PlaceFrame(Frame* frame, const CRect& box)
{
    frame->SetSize(CSize(std::max<LONG>(1, box.Width()) * kUnitsPerPixel,
                         std::max<LONG>(1, box.Height()) * kUnitsPerPixel));
    frame->SetTransform(V2DLtGeneral(V2DLtTranslate(box.left * kUnitsPerPixel, box.top * kUnitsPerPixel)));
    frame->Compose();
}

void WebImportHtml::CreateTextFrame()
{
    if (!HasOption(OptionText))
        return;
    if (InFormLabel()) {
        LabelFrame();
        return;
    }
    // This leaves m_frame as it was, possibly null, so callers go through StoryOf and helpers that
    // accept a null story.
    if (m_standaloneTextArea)
        return;
    // The frame still open is placed and inserted, or dropped, before its pointer is replaced.
    CloseTextFrame();
    m_frame = NewTextFrame();
    m_textBounds = kNoBounds;
}

void WebImportHtml::CloseTextFrame()
{
    if (InFormLabel())
        CloseLabelFrameFromFlow();
    Frame* frame = m_frame;
    if (!frame)
        return;
    // From here the local pointer alone holds the frame, which ends either deleted or handed to
    // Insert.
    m_frame = nullptr;
    Story::CStory* story = StoryOf(frame);
    if (!story || story->IsClientEmpty() || !HasBounds(m_textBounds)) {
        // The story leaves the document's root before the frame that shows it is deleted.
        if (story)
            story->RemoveFromRoot();
        delete frame;
        m_textBounds = kNoBounds;
        return;
    }
    CRect bounds = m_textBounds;
    // Only the left side moves: a box from -30 to 200 becomes 0 to 200, so it gets narrower rather
    // than shifting.
    bounds.left = std::max<LONG>(0, bounds.left);
    PlaceFrame(frame, bounds);
    // Our faces are not the browser's: let the box grow until the text
    // fits, downwards first, then to the right.
    Story::CLayout* layout = frame->GetLayout(0);
    // Each try starts again from the original bounds, so growth does not add up and a box is never
    // both taller and wider. The last try adds 476 pixels of height, then 77 of width. Text that
    // still overflows is inserted in that last widened box.
    for (int attempt = 0; attempt < 20 && layout && layout->IsOverflowed(); ++attempt) {
        CRect taller = bounds;
        taller.bottom += 1 + 25 * attempt;
        PlaceFrame(frame, taller);
        if (!layout->IsOverflowed())
            break;
        CRect wider = bounds;
        wider.right += 1 + 4 * attempt;
        PlaceFrame(frame, wider);
    }
    m_textBounds = kNoBounds;
    Insert(frame);
}

// Adds a run just before the story's end mark. Its attributes build on the defaults, not on the
// preceding run, so each style the text needs must be in the delta.
void WebImportHtml::AppendText(Story::CStory* story, const CString& text, const HtmlTextStyle& style, bool link)
{
    if (!story)
        return;
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphBool::Italic, style.style2 != 0);
    glyphs.Add(Story::GlyphBool::Bold, style.style1 != 0);
    // Inside a link the underline is carried by the link attribute instead, set further down.
    glyphs.Add(Story::GlyphBool::Underline, !m_inLink && style.underline != 0);
    CString face = style.face;
    if (face.CompareNoCase(CString(u"Courier")) == 0)
        face = u"Courier New";
    else
        face = MappedFace(face);
    if (!face.IsEmpty())
        glyphs.Add(Story::GlyphString::FontName, face);
    // The clamp keeps the product within int: 200000 * 1000 still fits. A size of 240 becomes
    // 12000; zero or less leaves the default size.
    if (style.size > 0)
        glyphs.Add(Story::GlyphInt::Size, std::clamp(style.size, 1, 200000) * 1000 / 20);
    glyphs.Add(Story::GlyphInt::LetterSpacing, style.spacing);
    glyphs.Add(Story::GlyphAtt::Colour,
               Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CRGBColour(style.colour))));
    Kernel::CPtr<HyperLinkAttProxy> hyperlink = AnchorLinkAtt(link);
    if (link && m_inLink) {
        // The link's own colour is turned off so that the colour the page gave the text shows.
        hyperlink->SetUsingHyperLinkColour(false);
        hyperlink->SetUnderlined(style.underline != 0);
    }
    glyphs.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(hyperlink.get()));
    Kernel::CPtr<const Story::CGlyphAtts> atts = Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs);
    // The end mark's position becomes the run's start once the text pushes the mark along.
    const int start = story->size() - 1;
    story->InsertText(start, text, atts);
    KeepLinkRun(story, start, *hyperlink);
    if (style.alignment >= 1 && style.alignment <= 3) {
        // Maps the page's 1, 2, 3 to 2, 1, 3; entry 0 is never read. Alignment belongs to the
        // whole paragraph, so its last aligned run decides.
        static const int kAlignments[] = {0, 2, 1, 3};
        Story::CParaAttsDelta paragraph;
        paragraph.Add(Story::ParaInt::Alignment, kAlignments[style.alignment]);
        ApplyToLastParagraph(story, paragraph);
    }
}

Kernel::CPtr<HyperLinkAttProxy> WebImportHtml::AnchorLinkAtt(bool link) const
{
    // Never returns null: text outside a link gets an explicit "none" attribute, so callers can
    // use the result unchecked.
    if (!link || !m_inLink)
        return Kernel::CPtr<HyperLinkAttProxy>(new HyperLinkAttProxy(Story::GlyphHyperLink::None));
    const QString address = m_linkAddress.ToQString();
    if (address.startsWith(u"mailto:", Qt::CaseInsensitive)) {
        Kernel::CPtr<HyperLinkAttProxy> mail(new HyperLinkAttProxy(Story::GlyphHyperLink::Email));
        // Drops the seven characters of "mailto:"; whatever follows the address, such as a
        // subject, stays in the string.
        mail->SetString(CString(address.mid(7)));
        return mail;
    }
    Kernel::CPtr<HyperLinkAttProxy> page(new HyperLinkAttProxy(Story::GlyphHyperLink::Url));
    page->SetString(m_linkAddress);
    return page;
}

// Must run after the insertion, because the run's end is read from the story's new size. If five
// characters take the size from 11 to 16, the run is 10 up to, not including, 15. Mail links are
// not recorded.
void WebImportHtml::KeepLinkRun(Story::CStory* story, int start, const HyperLinkAttProxy& link)
{
    if (m_inLink && link.GetType() == Story::GlyphHyperLink::Url)
        m_linkRuns.push_back({Kernel::CPtr<Story::CStory>(story), start, story->size() - 1, m_linkAddress});
}

// An open cell wins, then a form label, then the flowing frame, which is opened on demand. The
// result can be null when no frame may be opened.
Story::CStory* WebImportHtml::CurrentLayout(HtmlTableHandle table)
{
    if (table) {
        auto it = m_tables.find(table);
        if (it != m_tables.end() && it->second.cell)
            return it->second.cell;
    }
    if (HasOption(OptionForms) && InFormLabel())
        return StoryOf(LabelFrame());
    if (!m_frame)
        CreateTextFrame();
    return StoryOf(m_frame);
}

// Takes ownership of the object: with no layout to hold it, the object is deleted here.
void WebImportHtml::InsertInlineObject(Story::CStory* layout, DrawObject* object, int horizontalAlignment,
                                       int verticalAlignment)
{
    if (!layout || !object) {
        delete object;
        return;
    }
    // The object takes the end's attributes less the text's own styles,
    // and the enclosing link.
    const int end = layout->size() - 1;
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphBool::Italic, false);
    glyphs.Add(Story::GlyphBool::Bold, false);
    glyphs.Add(Story::GlyphBool::Underline, false);
    Kernel::CPtr<HyperLinkAttProxy> hyperlink = AnchorLinkAtt(true);
    glyphs.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(hyperlink.get()));
    Kernel::CPtr<const Story::CGlyphAtts> atts = layout->GetState(end).GetAttsPtr()->ApplyToCopy(glyphs);
    // Left and right float at their side; otherwise the object stands in
    // the line at the top, middle or bottom.
    int placement = -1;
    // A side float beats the vertical alignment, whose 0, 1, 2 turn into 2, 1, 0. With any other
    // values placement stays -1 and the glyph keeps its own default.
    if (horizontalAlignment == 1)
        placement = 3;
    else if (horizontalAlignment == 2)
        placement = 5;
    else if (verticalAlignment >= 0 && verticalAlignment <= 2)
        placement = 2 - verticalAlignment;
    object->SetCustomWrapOutline(WrapOutline());
    auto* glyph = new GlyphObject(object, m_document);
    if (placement >= 0)
        glyph->SetLegacyAlign(placement);
    layout->Insert(end, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph), atts)});
    KeepLinkRun(layout, end, *hyperlink);
}

void WebImportHtml::CreateText(const CRect& box, const CString& text, const HtmlTextStyle& style)
{
    // A text area's text is its initial text, never a frame's.
    if (m_inTextArea) {
        // The text is swallowed even when forms are not imported, so it cannot leak into the
        // page's flow.
        if (HasOption(OptionForms))
            AppendTextAreaText(text);
        return;
    }
    if (!HasOption(OptionText))
        return;
    if (InFormLabel()) {
        // White space alone returns before the label's bounds or frame are touched.
        if (text.ToQString().trimmed().isEmpty())
            return;
        AddToLabelBounds(box);
        AppendText(StoryOf(LabelFrame()), text, style, true);
        return;
    }
    AddToBounds(box);
    if (!m_frame)
        CreateTextFrame();
    AppendText(StoryOf(m_frame), text, style, true);
}

void WebImportHtml::CreateTableText(HtmlTableHandle table, const CRect& box, const CString& text,
                                    const HtmlTextStyle& style)
{
    auto it = m_tables.find(table);
    // Text between cells, or for a table that was never made, joins the flowing text. Text in a
    // cell ignores its box, since CloseTable sizes the columns and rows.
    if (it == m_tables.end() || !it->second.cell) {
        CreateText(box, text, style);
        return;
    }
    if (HasOption(OptionText))
        AppendText(it->second.cell, text, style, true);
}

void WebImportHtml::CreateBreak(const CRect& box, bool soft)
{
    if (!HasOption(OptionText))
        return;
    const bool label = InFormLabel();
    // A break never opens a frame, so breaks ahead of any text are dropped.
    Frame* target = label ? LabelFrameIfOpen() : m_frame;
    if (!target)
        return;
    if (!box.IsRectEmpty()) {
        CRect extended = box;
        // Reserves one more line below the break: a box from 100 to 120 counts down to 140.
        extended.bottom += box.Height();
        if (label)
            AddToLabelBounds(extended);
        else
            AddToBounds(extended);
    }
    Story::CStory* story = StoryOf(target);
    // A soft break stays within the paragraph, while a hard one starts a new paragraph; both take
    // the attributes at the story's end.
    story->InsertText(story->size() - 1, CString(soft ? u"\v" : u"\n"),
                      story->GetState(story->size() - 1).GetAttsPtr());
}

void WebImportHtml::CreateListItem(const CRect& box, const CString&, bool ordered)
{
    if (!HasOption(OptionText) || ordered)
        return;
    AddToBounds(box);
    if (!m_frame)
        CreateTextFrame();
    Story::CParaAttsDelta paragraph;
    // A hanging indent: the first line starts 15 pixels left of the lines that follow. It is set
    // on the story's last paragraph, where the item's text is then appended.
    paragraph.Add(Story::ParaInt::FirstIndent, -15 * kUnitsPerPixel);
    paragraph.Add(Story::ParaInt::LeftIndent, 15 * kUnitsPerPixel);
    ApplyToLastParagraph(StoryOf(m_frame), paragraph);
}

void WebImportHtml::CloseListItem()
{
    if (!HasOption(OptionText) || !m_frame)
        return;
    Story::CStory* story = StoryOf(m_frame);
    // The break must come first, so that the zero indents below land on the new paragraph and the
    // finished item keeps its own.
    story->InsertText(story->size() - 1, CString(u"\n"), story->GetState(story->size() - 1).GetAttsPtr());
    Story::CParaAttsDelta paragraph;
    paragraph.Add(Story::ParaInt::FirstIndent, 0);
    paragraph.Add(Story::ParaInt::LeftIndent, 0);
    ApplyToLastParagraph(story, paragraph);
}

void WebImportHtml::CreateAnchor(const CString& address, const CString& text2, const CString& text3,
                                 const CString& mouseOver)
{
    m_mouseOver = mouseOver;
    // An anchor without an address opens no link; it is only reported, by its second text or, when
    // that is empty, its third.
    if (address.IsEmpty()) {
        Report(3112, text2.IsEmpty() ? text3 : text2);
        return;
    }
    Report(3124, address);
    m_inLink = true;
    m_linkAddress = address;
    FollowLink(address);
}

void WebImportHtml::CloseAnchor()
{
    m_mouseOver.Empty();
    // The address may stay behind, as AnchorLinkAtt and KeepLinkRun test this flag before using
    // it.
    m_inLink = false;
}

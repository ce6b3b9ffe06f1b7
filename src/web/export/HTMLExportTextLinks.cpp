// Text hyperlinks: a run's link turned into a link record and written
// through the one resolver and the escaping module.

#include "web/export/HTMLExport.h"

#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/webinfo/WebEditCommandStoryHyperlink.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"

namespace {

// The link record of a run's hyperlink; false for a kind that gives no
// address of its own.
bool MakeHyperlink(const Story::CHyperLinkAtt& att, Hyperlink& link)
{
    switch (att.GetType()) {
    case Story::GlyphHyperLink::Url:
        link.SetURL(att.GetString());
        break;
    case Story::GlyphHyperLink::PageIndex: {
        // toInt clears the flag for empty or non-numeric text, so "3" gives page 3 while "x" and
        // "-1" give no link.
        bool number = false;
        const int page = att.GetString().ToQString().toInt(&number);
        if (!number || page < 0)
            return false;
        link.SetSitePage(page);
        break;
    }
    case Story::GlyphHyperLink::Email:
        link.SetEmail(att.GetString());
        break;
    case Story::GlyphHyperLink::Anchor:
        if (att.GetAnchor().page < 0)
            return false;
        link.SetAnchor(att.GetAnchor().page, att.GetAnchor().name);
        break;
    default:
        return false;
    }
    // Set last, and only when the run names a target; otherwise the link keeps the one it was
    // constructed with.
    if (!att.GetTargetString().IsEmpty())
        link.m_Target.SetFromTargetString(att.GetTargetString());
    return true;
}

} // namespace

// Makes the edit action for a single glyph: a glyph at index 4 gives the range 4 to 5. Without a
// line, or when the glyph is not found, both ends stay default positions.
WebEditCommandStoryHyperlink HTMLExport::MakeTextLinkAction(DrawObject* object, const Story::CLinePart* line,
                                                          const Story::CLogGlyphState& state)
{
    const Story::CParagraph* paragraph = line ? line->GetParagraph() : nullptr;
    Story::CLogPos from;
    // Compares addresses, not values, since equal glyphs may repeat. The state must therefore be
    // the paragraph's own element; a copy would not be found.
    for (int i = 0; paragraph && i < paragraph->size(); ++i)
        if (&(*paragraph)[i] == &state) {
            from = Story::CLogPos(paragraph->GetStory(), paragraph->GetIndex(), i);
            break;
        }
    const Story::CLogPos to =
        from.HasPosition() ? Story::CLogPos(from.GetStory(), from.GetIPara(), from.GetIGlyph() + 1) : from;
    return WebEditCommandStoryHyperlink(object, from, to);
}

// Writes the opening tag only; true tells the caller that an anchor is open and needs closing.
bool HTMLExport::WriteTextLinkStart(const Story::CGlyphAtts& glyphAtts, const Hyperlink* objectLink,
                                    WebEditCommand* command)
{
    if (!m_pBodyTarget)
        return false;
    // Declared out here because link may point to it until the end of the method.
    Hyperlink own;
    const Hyperlink* link = objectLink;
    // The run's own link wins over the object's. One marked as none falls back to the object's
    // link, but one that yields no address ends the method without a tag.
    if (const auto* att = dynamic_cast<const Story::CHyperLinkAtt*>(glyphAtts.Get(Story::GlyphAtt::HyperLink));
        att && !att->IsNone()) {
        if (!MakeHyperlink(*att, own))
            return false;
        link = &own;
    }
    CString href, target, attributes;
    if (!link || !ResolveHyperlink(link, href, target, attributes, command, false, false))
        return false;
    HTMLExportTarget& body = *m_pBodyTarget;
    // The address goes in as an argument, so a "%20" in it is not read as a format.
    body.WriteFormat(u"<a href=\"%s\"", EscapeForContext(href, EscapeContext::Url, GetCodePage(), GetWarnings()));
    // Adds the separating space only if the attributes do not begin with one.
    if (!attributes.IsEmpty())
        body.WriteFormat(u"%s%s", attributes.GetAt(0) == u' ' ? u"" : u" ", attributes);
    if (!link->m_strTitle.IsEmpty())
        body.WriteFormat(u" title=\"%s\"", EscapeAttribute(link->m_strTitle));
    body.Write(CString(u">"));
    return true;
}

// Text hyperlinks: a run's link turned into a link record and written
// through the one resolver and the escaping module.

#include "web/export/HTMLExport.h"

#include "model/Hyperlink.h"
#include "document/DornelDoc.h"
#include "model/HyperlinkTarget.h"
#include "model/webinfo/WebEditCommandStoryHyperlink.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/DrawObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"

#include <QRegularExpression>
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"
#include "web/export/HtmlPlaceholderExpander.h"

namespace {

// The code item an object's author puts inside its link's start tag.
constexpr int kPlacementInLink = 9806;

// The number that leads the text, read as "%d" reads it; false when the
// text does not start with one.
bool LeadingNumber(const CString& text, int& number)
{
    // Text after the number is ignored: "12?x=1" gives 12, while "x12" gives no match.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^\\s*([-+]?\\d+)")).match(text.ToQString());
    bool ok = false;
    if (match.hasMatch())
        number = match.captured(1).toInt(&ok);
    // Also false when the digits overflow an int, in which case the number is set to 0, so callers
    // must test the result before using it.
    return ok;
}

} // namespace

// Makes a link command for the single glyph of the given state. The glyph is found by address, so
// the state has to be the paragraph's own element; an equal copy is not found.
WebEditCommandStoryHyperlink HTMLExport::MakeTextLinkAction(DrawObject* object, const Story::CLinePart* line,
                                                          const Story::CLogGlyphState& state)
{
    const Story::CParagraph* paragraph = line ? line->GetParagraph() : nullptr;
    Story::CLogPos from;
    for (int i = 0; paragraph && i < paragraph->size(); ++i)
        if (&(*paragraph)[i] == &state) {
            from = Story::CLogPos(paragraph->GetStory(), paragraph->GetIndex(), i);
            break;
        }
    // The end lies one past the glyph: a glyph at index 7 gives the range 7 to 8. When the glyph
    // was not found, or there is no line, both ends stay without a position.
    const Story::CLogPos to =
        from.HasPosition() ? Story::CLogPos(from.GetStory(), from.GetIPara(), from.GetIGlyph() + 1) : from;
    return WebEditCommandStoryHyperlink(object, from, to);
}

// Fills the record according to the attribute's type. A case whose data is missing or unreadable
// sets no destination, so the caller has to pass a fresh record and check its type afterwards.
void HTMLExport::MakeHyperlinkFromTextLink(const Story::CHyperLinkAtt& att, Hyperlink& link)
{
    // Null when the attribute is not a link dialog record; types that need more than the text then
    // set nothing.
    const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(&att);
    const CString& text = att.GetString();
    int number = 0;
    const bool hasNumber = LeadingNumber(text, number);
    switch (att.GetType()) {
    case Hyperlink::InternetPage:
        link.SetURL(text);
        break;
    case Hyperlink::SitePage:
        // A missing or negative number leaves the record without a page.
        if (hasNumber && number >= 0)
            link.SetSitePage(number);
        break;
    case Hyperlink::Email:
        link.SetEmail(text);
        break;
    case Hyperlink::File:
        // Only the link dialog's record carries the file itself.
        if (proxy && proxy->GetTargetFile().GetResource()) {
            link.SetFile(proxy->GetTargetFile().GetResource().get(), CString());
            link.SetOutputFile(proxy->GetTargetFile().GetOutputFile());
        }
        break;
    case Hyperlink::Anchor:
        // A page of 0 or more goes with the attribute's anchor name; with a negative page the text
        // itself serves as the name.
        if (att.GetAnchor().page >= 0)
            link.SetAnchor(att.GetAnchor().page, att.GetAnchor().name);
        else if (!text.IsEmpty())
            link.SetAnchor(text);
        break;
    case Hyperlink::HtmlPageItem:
        if (hasNumber)
            link.SetSitePageIndex(number);
        break;
    case Hyperlink::ECommerce:
        if (proxy)
            link.SetECommAction(proxy->GetNameValueList(), proxy->GetECommActionInfo());
        break;
    case Hyperlink::NavElement:
        if (hasNumber)
            link.SetNavElement(number);
        break;
    case Hyperlink::TitleOnly:
        link.SetTitleOnly();
        break;
    case Hyperlink::UserDetails:
        if (hasNumber) {
            link.SetUserData(number);
            // "5?name=x" gives user data 5 and the link text "?name=x", question mark included.
            const int query = text.Find(u'?');
            if (query >= 0)
                link.SetLinkText(text.Mid(query));
        }
        break;
    case Hyperlink::DatabaseField:
        if (proxy)
            link.SetDatabaseField(text, proxy->GetDbFileEmbed(), CString());
        break;
    case Hyperlink::SmartObject:
        link.SetSmartObject(text);
        break;
    case Hyperlink::RssFeed:
        link.SetRSSFeed(text);
        break;
    case Hyperlink::HostedFeed:
        link.SetVwrFeed(text);
        break;
    default:
        break;
    }
    // The proxy's target wins over the target string; with neither, the record is given a
    // default-constructed target.
    HyperlinkTarget target;
    if (proxy)
        proxy->GetTarget(target);
    else if (!att.GetTargetString().IsEmpty())
        target.SetFromTargetString(att.GetTargetString());
    link.m_Target = target;
    // These values exist only in the proxy, so for other attributes the record keeps what it had.
    if (proxy) {
        link.m_strTitle = proxy->m_strTitle;
        link.SetPopup(proxy->GetPopupType(), proxy->GetPopupInfo());
        link.m_cAccessKey = proxy->m_cAccessKey;
        link.m_bForceAbsolute = proxy->m_bForceAbsolute;
    }
}

// Opens a link element when the address resolves and a span otherwise. False covers two outcomes:
// a span was opened, or nothing was written for lack of a body target or link.
bool HTMLExport::WriteLinkOrSpanStart(const Hyperlink* link, const CString& extraAttributes, WebEditCommand* command)
{
    if (!m_pBodyTarget || !link)
        return false;
    CString href, target, attributes;
    ResolveHyperlink(link, href, target, attributes, command, true, false);
    // The attributes follow the closing quote of the address directly, so they must bring a space
    // of their own.
    if (!attributes.IsEmpty() && attributes.GetAt(0) != u' ')
        attributes = u" " + attributes;
    CString title = link->m_strTitle;
    // Placeholders begin with a percent sign, so other titles skip the expander. The expansion
    // works on the local copy, and the link keeps its title.
    if (title.Find(u'%') >= 0) {
        HtmlPlaceholderExpander expander(this, GetDocument());
        expander.SetCodePage(GetCodePage());
        expander.Expand(title, nullptr, nullptr, 0, HtmlPlaceholderExpander::PlainText);
    }
    HTMLExportTarget& body = *m_pBodyTarget;
    const bool opened = !href.IsEmpty();
    // The extra attributes are written as they come, so the caller has to supply their escaping
    // and leading space.
    if (opened)
        body.WriteFormat(u"<a href=\"%s\"%s%s", EscapeUrlAttribute(href), attributes, extraAttributes);
    else
        body.WriteFormat(u"<span %s%s", attributes, extraAttributes);
    if (!title.IsEmpty())
        body.WriteFormat(u" title=\"%s\"", EscapeAttribute(title));
    body.Write(CString(u">"));
    return opened;
}

// A run's own link takes precedence over the link of its object. True means that a link start tag
// was written and needs its end tag.
bool HTMLExport::WriteTextLinkStart(const Story::CGlyphAtts& glyphAtts, const Hyperlink* objectLink,
                                    WebEditCommand* command, DrawObject* linkedObject)
{
    if (!m_pBodyTarget)
        return false;
    // Declared outside the test below because the link pointer may refer to it until the end of
    // the method.
    Hyperlink own;
    const Hyperlink* link = objectLink;
    if (const auto* att = dynamic_cast<const Story::CHyperLinkAtt*>(glyphAtts.Get(Story::GlyphAtt::HyperLink));
        att && !att->IsNone()) {
        MakeHyperlinkFromTextLink(*att, own);
        // A run whose own link gives no usable record is written without a link; it does not fall
        // back to the object's.
        if (own.GetType() == Hyperlink::NoLink)
            return false;
        link = &own;
    }
    CString href, target, attributes;
    // Unlike WriteLinkOrSpanStart, this writes no span for an unresolved link, and the result of
    // the resolver decides.
    if (!link || !ResolveHyperlink(link, href, target, attributes, command, false, false))
        return false;
    HTMLExportTarget& body = *m_pBodyTarget;
    body.WriteFormat(u"<a href=\"%s\"", EscapeUrlAttribute(href));
    // The first character is read only after the empty case is excluded.
    if (!attributes.IsEmpty())
        body.WriteFormat(u"%s%s", attributes.GetAt(0) == u' ' ? u"" : u" ", attributes);
    if (!link->m_strTitle.IsEmpty())
        body.WriteFormat(u" title=\"%s\"", EscapeAttribute(link->m_strTitle));
    // Comparing the pointers shows whose link was used: the object's annotation goes only into the
    // object's link, not into a run's own.
    if (linkedObject && link == objectLink)
        body.WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(linkedObject), kPlacementInLink,
                                       linkedObject, CString());
    body.Write(CString(u">"));
    return true;
}

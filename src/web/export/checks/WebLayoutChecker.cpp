/*
 * Collects publishing warnings for the chosen pages of a document, tells later whether a warning
 * still holds, and applies a fix for some kinds. Run empties the old list, keeps a copy of the
 * options, and then goes through the home page, the spreads with their masters, the ids and the
 * hyperlinks, in that order. The spread walk calls back into the Visit methods, where m_nMask
 * switches the text, group, page and form tests on or off. Findings reach m_Warnings through
 * AddWarning. IsWarningValid and FixWarning work on the document held in the stored options and
 * return false while there is none.
 */
#include "web/export/checks/WebLayoutChecker.h"

#include <algorithm>
#include <cmath>

#include "commands/CmdTransaction.h"
#include "commands/ECommEditConfigCmd.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/shapes/GroupObject.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/TextObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCVersionString.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "web/navbars/FindNavBarHyperlinkVisitor.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/visitors/GlyphObjectSubmitFinder.h"
#include "web/export/HTMLExport.h"
#include "web/export/checks/ObjectIdCheckVisitor.h"
#include "web/export/checks/PublishProblemChecks.h"
#include "web/export/checks/PublishProblemFixes.h"
#include "web/export/text/StoryAutoKerningVisitor.h"
#include "web/export/text/StoryFontFaceVisitor.h"
#include "web/export/text/StoryOutlineTypeStyleVisitor.h"
#include "web/export/text/StoryTextWidthVisitor.h"
#include "web/export/text/TextExportDecision.h"
#include "web/export/visitors/WebSiteErrorHyperlinkVisitor.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"

namespace {
// These are string resource ids for messages and undo names. They are separate from the Kind
// values, which identify a warning in the code.
constexpr UINT IdsButtonWithoutForm = 3181;
constexpr UINT IdsBadGroup = 3182;
constexpr UINT IdsSameIdOnPage = 3183;
constexpr UINT IdsSameIdOnMaster = 3184;
constexpr UINT IdsArtTextGraphic = 3185;
constexpr UINT IdsNoIndexPage = 3186;
constexpr UINT IdsNoSubmit = 3187;
constexpr UINT IdsUnreachable = 3188;
constexpr UINT IdsPayPalSandbox = 3189;
constexpr UINT IdsSameFormName = 3190;
constexpr UINT IdsCropped = 3191;
// Shared by the Kerning, OutlineStyle and CharacterWidth tests, so only the kind tells those three
// warnings apart.
constexpr UINT IdsFormatting = 3192;
constexpr UINT IdsOverlapped = 3193;
constexpr UINT IdsRotated = 3194;
constexpr UINT IdsCreativeFonts = 3195;
constexpr UINT IdsHtmlFonts = 3196;
constexpr UINT IdsLeftover = 3197;
constexpr UINT IdsObjectLinkAnchor = 1140;
constexpr UINT IdsTextLinkAnchor = 1141;
constexpr UINT IdsEditFormElement = 1588;
constexpr UINT IdsTextFormatting = 1605;
constexpr UINT IdsRemoveHyperlink = 1698;

// Compares the run-time class name, so an object of a derived class that declares its own run-time
// class does not match, where dynamic_cast would accept it. A null object gives false.
bool IsExactClass(const CObject* object, const char* name)
{
    return object && QString::fromLatin1(object->GetRuntimeClass()->m_lpszClassName) == QLatin1String(name);
}

// Reduces the name to the part between the last separator and the last dot, then compares without
// regard to case. "shop/Index.html" becomes "Index" and matches; "index.en.html" becomes
// "index.en" and does not. Without a separator both searches give -1, so the cut starts at 0 and
// keeps the whole name.
bool IsIndexName(const CString& fileName)
{
    QString name = fileName.ToQString();
    name = name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
    if (const int dot = name.lastIndexOf(u'.'); dot >= 0)
        name = name.left(dot);
    return name.compare(u"index", Qt::CaseInsensitive) == 0;
}

// The site root: no folder path, or one that names no sub-folder.
bool IsRootFolderPath(const CString& folder)
{
    // Only separators and outer white space are dropped: "/" becomes empty and counts as the root,
    // while "shop/" leaves "shop" and does not.
    QString path = folder.ToQString();
    path.remove(u'/');
    path.remove(u'\\');
    return path.trimmed().isEmpty();
}

// The overflow text holds something other than white space.
bool HasLeftoverText(TextObject* text)
{
    const int count = text->GetColumnCount();
    Story::CColumn* last = count > 0 ? text->GetColumn(count - 1) : nullptr;
    if (!last)
        return false;
    // The overflow is read from the column after the last one, so the last column has to be
    // composed before GetNextColumn is asked for it.
    if (!last->IsComposed())
        last->Compose(true);
    return ColumnHoldsVisibleText(last->GetNextColumn());
}

// Runs one story visitor over all columns of the text and turns its verdict round: true means a
// problem was found. Check needs a default constructor, VisitAllColumns and IsOK.
template <class Check>
bool Fails(TextObject* text)
{
    Check check;
    check.VisitAllColumns(text);
    return !check.IsOK();
}

Spread* SpreadOf(DrawObject* object)
{
    return object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
}

// A null spread and a spread without pages both give null, so callers need no test of their own
// before passing a spread in.
Page* FirstPageOf(Spread* spread)
{
    return spread && spread->GetPageCount() > 0 ? spread->GetPage(0) : nullptr;
}
} // namespace

WebLayoutChecker::WebLayoutChecker(DornelDoc*)
{
}

WebLayoutChecker::~WebLayoutChecker()
{
    ClearWarnings();
}

// The checker keeps ownership. The pointer dies with the next ClearWarnings, and so with the next
// Run.
LayoutWarning* WebLayoutChecker::GetWarning(int index) const
{
    return index >= 0 && index < GetWarningCount() ? m_Warnings[size_t(index)].get() : nullptr;
}

// The PayPal flag has to be reset with the list; otherwise a second Run would never report the
// Sandbox again.
void WebLayoutChecker::ClearWarnings()
{
    m_Warnings.clear();
    m_bPayPalReported = false;
}

// Relies on the numeric order of Kind: 0, 2 to 6 and 13 to 17 can be fixed. UnreachablePage (1),
// the layout kinds 7 to 12, NoSubmitButton (18) and ButtonWithoutForm (19) cannot. A new kind
// placed inside one of these ranges becomes fixable here and then needs a case in FixWarning.
bool WebLayoutChecker::CanFix(int kind)
{
    return kind == NoIndexPage || (kind >= CreativeUnsafeFonts && kind <= CharacterWidth) ||
           (kind >= BadGroup && kind <= DuplicateFormName);
}

CString WebLayoutChecker::Message(unsigned int id, bool expandProduct) const
{
    return expandProduct ? VCVersionString(LoadResString(id)).GetString() : LoadResString(id);
}

void WebLayoutChecker::AddWarning(std::unique_ptr<LayoutWarning> warning)
{
    m_Warnings.push_back(std::move(warning));
}

// The options are copied because validity tests and fixes use them after Run has returned; the
// document they point to must therefore outlive those calls. CheckHyperlinks comes after
// CheckSpreads and uses the mask that the latter leaves behind.
void WebLayoutChecker::Run(const LayoutCheckOptions& options)
{
    ClearWarnings();
    m_Options = options;
    if (m_Options.checkSiteStructure && m_Options.document)
        CheckHomePage();
    CheckSpreads();
    CheckHyperlinks(m_Options.document);
}

void WebLayoutChecker::CheckHomePage()
{
    DornelDoc* document = m_Options.document;
    const int home = document->GetHomePageIndex();
    // The index name matters only if the home page itself is among the chosen pages.
    if (std::find(m_Options.pages.begin(), m_Options.pages.end(), home) == m_Options.pages.end())
        return;
    // The search covers all pages of the document, not just the chosen ones: an index file in the
    // root folder settles the matter whichever page supplies it.
    for (int page = 0; page < document->GetPageCount(); ++page)
        if (IsIndexName(document->GetPageFileName(page)) && IsRootFolderPath(document->GetPageFolderPath(page)))
            return;
    std::vector<WebTreeHtmlPage*> nodes;
    document->GetHtmlPageNodes(nodes);
    for (WebTreeHtmlPage* node : nodes)
    {
        // A node lies in the root when it has no directory or its directory has no parent. An
        // index file in a sub-folder does not count.
        const WebSiteDirectory* folder = node->GetOutputFile().GetDirectory(document->GetWebRootDir());
        if (IsIndexName(node->GetFileName()) && (!folder || !folder->GetParentDirectory()))
            return;
    }
    CString message;
    const CString name = MakeHomePageFileName(document);
    message.Format(Message(IdsNoIndexPage), name, name);
    // The home page's spread is stored as the warning's object and the page stays null.
    // IsWarningValid and FixWarning both depend on this shape.
    AddWarning(std::make_unique<LayoutWarning>(NoIndexPage, nullptr, document->GetSpreadOfPage(home), message));
}

// Walks the chosen pages first and their masters afterwards, with a different mask for each pass,
// and then compares ids across both sets.
void WebLayoutChecker::CheckSpreads()
{
    DornelDoc* document = m_Options.document;
    // With all three options on the mask is 0x01 | 0x08 | 0x10 = 0x19; the master pass below drops
    // 0x08 and runs with 0x11.
    m_nMask = (m_Options.checkTextLayout ? MaskText : 0) | (m_Options.checkSiteStructure ? MaskSiteStructure : 0) |
              (m_Options.checkFormsAndECommerce ? MaskForms : 0);
    m_bMasters = false;
    if (!document)
        return;
    std::vector<Spread*> pages;
    // Indexes outside the document and pages without a spread are skipped, so the later loops can
    // use the pointers without a null test.
    for (int index : m_Options.pages)
        if (Spread* spread = index >= 0 && index < document->GetPageCount() ? document->GetSpreadOfPage(index) : nullptr)
            pages.push_back(spread);
    for (Spread* page : pages)
        if (VisitSpread(page) != 0)
            break;
    std::vector<Spread*> masters;
    for (Spread* page : pages)
        for (Spread* master : CollectFirstMasters(page))
            if (std::find(masters.begin(), masters.end(), master) == masters.end())
                masters.push_back(master);
    // Must be set before the masters are visited: reachability is a question about site pages, and
    // VisitPage reads this flag to leave masters out.
    m_bMasters = true;
    m_nMask = (m_Options.checkTextLayout ? MaskText : 0) | (m_Options.checkFormsAndECommerce ? MaskForms : 0);
    for (Spread* master : masters)
        VisitSpread(master);
    CheckHtmlIds(pages, masters);
}

int WebLayoutChecker::VisitFrame(Frame* frame)
{
    CheckText(frame, AllTextChecks, true);
    return 0;
}

int WebLayoutChecker::VisitTableObject(TableObject* table)
{
    CheckText(table, AllTextChecks, true);
    return 0;
}

int WebLayoutChecker::VisitArtTextObject(ArtTextObject* object)
{
    CheckText(object, AllTextChecks, true);
    return 0;
}

int WebLayoutChecker::VisitGroupObject(GroupObject* group)
{
    CheckGroup(group);
    return 0;
}

// The form's own action is tested for the Sandbox here; e-commerce hyperlinks reach the same test
// later, from CheckHyperlinks.
int WebLayoutChecker::VisitWebFormObject(WebFormObject* form)
{
    CheckForm(form);
    CheckPaypalSandbox(form->FindECommAction(), form);
    return 0;
}

// One warning a run: PayPal forms or links while the site uses the Sandbox.
void WebLayoutChecker::CheckPaypalSandbox(const ECommActionInfo* action, DrawObject* object)
{
    const ECommConfigInfo* config = m_Options.document ? m_Options.document->GetECommConfig() : nullptr;
    // The flag is tested first and set only when a warning is really added, so the first matching
    // object in visiting order carries the single warning. Spreads are walked before links, so a
    // form wins over a link.
    if (m_bPayPalReported || !(m_nMask & MaskForms) || !action || action->m_nProvider != ECommActionInfo::PayPal ||
        !config || !config->m_bSandbox)
        return;
    m_bPayPalReported = true;
    AddWarning(std::make_unique<LayoutWarning>(PayPalSandbox, nullptr, object, Message(IdsPayPalSandbox)));
}

int WebLayoutChecker::VisitWebFormButtonObject(WebFormButtonObject* button)
{
    const WebFormButtonType type = button->GetButtonType();
    // Only Submit and Reset buttons depend on a form; other button types may stand alone.
    if (!FindOwningForm(button) && (type == WebFormButtonType::Submit || type == WebFormButtonType::Reset))
        AddWarning(std::make_unique<LayoutWarning>(ButtonWithoutForm, nullptr, button, Message(IdsButtonWithoutForm)));
    return Visitor::VisitWebFormButtonObject(button);
}

// Returning 0 lets the walk go on, since CheckSpreads leaves its page loop on any other result.
int WebLayoutChecker::VisitPage(Page* page)
{
    if (!m_bMasters && (m_nMask & MaskSiteStructure) && page && !IsPageReachable(page))
        AddWarning(std::make_unique<LayoutWarning>(UnreachablePage, page, nullptr, Message(IdsUnreachable)));
    return 0;
}

// Serves two callers: the Visit methods pass AllTextChecks with report set, while IsWarningValid
// passes one kind with report off and uses only the result. Objects that are not text, or a mask
// without the text bit, give false.
bool WebLayoutChecker::CheckText(DrawObject* object, int kind, bool report)
{
    auto* text = dynamic_cast<TextObject*>(object);
    if (!text || !(m_nMask & MaskText))
        return false;
    bool found = false;
    const auto test = [&](int testKind, bool failed, UINT message, bool expand) {
        if (!failed)
            return;
        found = true;
        if (report)
            AddWarning(std::make_unique<LayoutWarning>(testKind, nullptr, object, Message(message, expand)));
    };
    const auto selected = [kind](int testKind) { return kind == AllTextChecks || kind == testKind; };
    const bool html = text->IsHtmlText();
    auto* frame = dynamic_cast<Frame*>(text);
    // An HTML frame with a non-zero overflow option is exempt from the leftover test; other text
    // is tested whether it is HTML or not.
    if (selected(LeftoverText) && !(frame && frame->IsHtmlFrame() && frame->GetHtmlTextOverflowOption() != 0))
        test(LeftoverText, HasLeftoverText(text), IdsLeftover, false);
    // Either font kind runs the same test, and the text's present type decides which kind is
    // reported. A CreativeUnsafeFonts warning thus still holds if the text has since become HTML
    // text and its fonts are still unsafe.
    if (kind == AllTextChecks || kind == CreativeUnsafeFonts || kind == HtmlUnsafeFonts)
    {
        const bool unsafe = !FindUnsafeFonts(text).empty();
        test(html ? HtmlUnsafeFonts : CreativeUnsafeFonts, unsafe, html ? IdsHtmlFonts : IdsCreativeFonts, true);
    }
    // The tests below look for reasons why text would be exported as a picture, and HTML text is
    // not put through them.
    if (html)
        return found;
    if (selected(Cropped))
        test(Cropped, text->HasClipArea(), IdsCropped, false);
    // The small tolerance keeps rounding residue in the transform from counting as a rotation, in
    // either direction.
    if (selected(Rotated))
        test(Rotated, std::abs(text->GetWorldTransform().GetRotation()) > 1e-9, IdsRotated, false);
    // The obstruction test needs a document and a spread to look for other objects on, so text
    // without them is passed over.
    if (selected(Overlapped) && m_Options.document && SpreadOf(text))
        test(Overlapped, !IsTextUnobstructed(m_Options.document, text), IdsOverlapped, false);
    // The exact class test also justifies the static_cast in the next step.
    if (selected(ArtTextGraphic) && IsExactClass(text, "ArtTextObject"))
        test(ArtTextGraphic, ArtTextNeedsDrawing(static_cast<ArtTextObject*>(text)), IdsArtTextGraphic, false);
    if (selected(Kerning))
        test(Kerning, Fails<StoryAutoKerningVisitor>(text), IdsFormatting, true);
    if (selected(OutlineStyle))
        test(OutlineStyle, Fails<StoryOutlineTypeStyleVisitor>(text), IdsFormatting, true);
    if (selected(CharacterWidth))
        test(CharacterWidth, Fails<StoryTextWidthVisitor>(text), IdsFormatting, true);
    return found;
}

void WebLayoutChecker::CheckGroup(GroupObject* group)
{
    // Classes derived from GroupObject are left out by the exact name test, although the visitor
    // may bring them here.
    if (!(m_nMask & MaskSiteStructure) || !IsExactClass(group, "GroupObject"))
        return;
    if (IsBadlyOptimisedGroup(group))
        AddWarning(std::make_unique<LayoutWarning>(BadGroup, nullptr, group, Message(IdsBadGroup)));
}

void WebLayoutChecker::CheckForm(WebFormObject* form)
{
    if (!(m_nMask & MaskForms) || !form)
        return;
    // The warning goes to the repeated control, not to the form, because the fix renames that
    // control.
    for (DrawObject* control : FindRepeatedControlNames(form))
    {
        CString message;
        message.Format(Message(IdsSameFormName), ControlName(control));
        AddWarning(std::make_unique<LayoutWarning>(DuplicateFormName, nullptr, control, message));
    }
    bool submit = HasSubmitControl(form);
    if (!submit)
    {
        // Second attempt, made only when the direct search finds nothing: the finder walks the
        // form's contents for a submit control placed in text as a glyph object.
        GlyphObjectSubmitFinder finder;
        form->WalkVisitor(&finder, true);
        submit = finder.IsFound();
    }
    if (!submit)
        AddWarning(std::make_unique<LayoutWarning>(NoSubmitButton, nullptr, form, Message(IdsNoSubmit)));
}

// A page counts as reachable when it is the home page or when another page, or one of that page's
// masters, links to it. All pages of the document are searched, so a link from a page that is not
// being published is enough. Without a document the answer is true, which raises no warning.
bool WebLayoutChecker::IsPageReachable(Page* page)
{
    DornelDoc* document = m_Options.document;
    if (!document)
        return true;
    const int home = document->GetHomePageIndex();
    if (home >= 0 && home < document->GetPageCount() && FirstPageOf(document->GetSpreadOfPage(home)) == page)
        return true;
    for (int index = 0; index < document->GetPageCount(); ++index)
    {
        Spread* other = document->GetSpreadOfPage(index);
        // A page's link to itself does not make it reachable, so its own spread is skipped.
        if (!other || FirstPageOf(other) == page)
            continue;
        FindNavBarHyperlinkVisitor onPage(document, page);
        onPage.VisitSpread(other);
        if (onPage.Found)
            return true;
        for (Spread* master : CollectFirstMasters(other))
        {
            // The third argument tells the visitor on which page the master is being looked at;
            // the same master is searched again for each page that uses it.
            FindNavBarHyperlinkVisitor onMaster(document, page, other);
            onMaster.VisitSpread(master);
            if (onMaster.Found)
                return true;
        }
    }
    return false;
}

// Looks for equal ids in three rounds: within each page, within each master, and between a page
// and its own masters. Two different pages may use the same id without a warning.
void WebLayoutChecker::CheckHtmlIds(const std::vector<Spread*>& pages, const std::vector<Spread*>& masters)
{
    DornelDoc* document = m_Options.document;
    const auto locate = [](Spread* spread) {
        ObjectIdCheckVisitor ids;
        spread->WalkVisitor(&ids, false);
        return ids.GetLocations();
    };
    const auto idOf = [](const ObjectLocation& item) {
        const DrawObject* object = item.GetDrawObject();
        return object ? object->GetObjectID() : CString();
    };
    // For each object that writes an id, only the next one with the same id is reported. Three
    // objects sharing "a" give two warnings, for the second and the third, so the first can keep
    // its id. bothQualify asks that the later object write an id as well.
    const auto pairs = [&](Spread* spread, bool bothQualify) {
        const ObjectLocationArray items = locate(spread);
        for (size_t i = 0; i < items.size(); ++i)
        {
            if (!WritesHtmlId(items[i].GetDrawObject(), document))
                continue;
            for (size_t j = i + 1; j < items.size(); ++j)
            {
                if (idOf(items[j]) != idOf(items[i]) ||
                    (bothQualify && !WritesHtmlId(items[j].GetDrawObject(), document)))
                    continue;
                CString message;
                message.Format(Message(IdsSameIdOnPage), idOf(items[i]));
                AddWarning(std::make_unique<LayoutWarning>(DuplicateHtmlId, FirstPageOf(spread), items[j], message));
                break;
            }
        }
    };
    for (Spread* page : pages)
        pairs(page, true);
    for (Spread* master : masters)
        pairs(master, false);
    for (Spread* page : pages)
    {
        const ObjectLocationArray items = locate(page);
        for (Spread* master : CollectFirstMasters(page))
        {
            const ObjectLocationArray onMaster = locate(master);
            for (const ObjectLocation& item : items)
            {
                const CString id = idOf(item);
                // Objects without an id would all compare equal, so empty ids are dropped first.
                // An object whose id occurs on two of its page's masters gets a warning for each.
                if (id.IsEmpty() || std::none_of(onMaster.begin(), onMaster.end(),
                                                 [&](const ObjectLocation& other) { return idOf(other) == id; }))
                    continue;
                CString message;
                message.Format(Message(IdsSameIdOnMaster), id);
                AddWarning(std::make_unique<LayoutWarning>(DuplicateHtmlId, FirstPageOf(page), item, message));
            }
        }
    }
}

void WebLayoutChecker::CheckHyperlinks(DornelDoc* document)
{
    // The walk of the masters has left the site-structure bit off the mask,
    // so the options themselves say whether links are tested.
    if (!document || !m_Options.checkSiteStructure)
        return;
    WebSiteErrorHyperlinkVisitor links(document, nullptr, false);
    links.Run();
    // The visitor's results are filtered by spread afterwards, which limits the warnings to the
    // chosen pages.
    const auto chosen = [&](Spread* spread) {
        for (int index : m_Options.pages)
            if (index >= 0 && index < document->GetPageCount() && document->GetSpreadOfPage(index) == spread)
                return true;
        return false;
    };
    for (const auto& data : links.GetTextLinks())
    {
        if (data->link->GetType() != Story::GlyphHyperLink::Anchor || !chosen(data->spread) ||
            !IsAnchorMissing(document, data->link->GetString()))
            continue;
        auto warning = std::make_unique<LayoutWarning>(MissingAnchor, FirstPageOf(data->spread), data->textObject,
                                                       VCVersionString(LoadResString(IdsTextLinkAnchor)).GetString());
        // The stored range is what later tells FixWarning that the link sits in text; object links
        // get no range.
        warning->SetTextRange(data->start, data->end, data->textObject ? data->textObject->GetLayout(0) : nullptr);
        AddWarning(std::move(warning));
    }
    for (const auto& data : links.GetObjectLinks())
        if (data.link->GetType() == Hyperlink::Anchor && chosen(data.spread) &&
            IsAnchorMissing(document, data.link->GetText()))
            AddWarning(std::make_unique<LayoutWarning>(MissingAnchor, FirstPageOf(data.spread), data.object,
                                                       VCVersionString(LoadResString(IdsObjectLinkAnchor)).GetString()));
    // The Sandbox test comes after the anchor tests and still obeys the forms bit, which the
    // master pass keeps in the mask.
    for (const auto& data : links.GetObjectLinks())
        if (data.link->GetType() == Hyperlink::ECommerce && chosen(data.spread))
            CheckPaypalSandbox(data.link->GetECommActionInfo(), data.object);
    for (const auto& data : links.GetTextLinks())
        if (data->link->GetType() == Hyperlink::ECommerce && chosen(data->spread))
            CheckPaypalSandbox(data->link->GetECommActionInfo(), data->textObject);
}

// True for an object on a page spread or a master spread of the current document. An object
// without a spread is not on the site.
bool WebLayoutChecker::IsOnSitePage(DrawObject* object)
{
    DornelDoc* document = m_Options.document;
    Spread* spread = SpreadOf(object);
    if (!document || !spread)
        return false;
    for (int index = 0; index < document->GetPageCount(); ++index)
        if (document->GetSpreadOfPage(index) == spread)
            return true;
    return document->GetMasterSpreadIndex(spread) >= 0;
}

// Decides whether a warning still applies after edits. Page kinds are checked through their page,
// object kinds first through the place of their object and then, for some kinds, by repeating the
// test.
bool WebLayoutChecker::IsWarningValid(LayoutWarning* warning)
{
    DornelDoc* document = m_Options.document;
    if (!warning || !document)
        return false;
    const int kind = warning->GetKind();
    if (IsPageWarning(kind))
    {
        if (!warning->GetPage())
            return kind == NoIndexPage;
        bool listed = false;
        // The page is looked up among the present spreads and masters before it is used, since it
        // may have left the document after the run.
        for (int index = 0; index < document->GetSpreadCount() && !listed; ++index)
            listed = document->GetSpread(index) && document->GetSpread(index)->HoldsPage(warning->GetPage());
        for (int index = 0; index < document->GetMasterSpreadCount() && !listed; ++index)
            listed = document->GetMasterSpread(index) && document->GetMasterSpread(index)->HoldsPage(warning->GetPage());
        if (!listed)
            return false;
        return kind != UnreachablePage || !IsPageReachable(warning->GetPage());
    }
    if (!IsObjectWarning(kind) || !IsOnSitePage(warning->GetObject()))
        return false;
    // Kinds 2 to 12 are the text tests, so the single test is repeated without adding a warning.
    if (kind <= ArtTextGraphic)
        return CheckText(warning->GetObject(), kind, false);
    // The Sandbox setting belongs to the whole site, so the configuration decides, not the
    // object's action.
    if (kind == PayPalSandbox) {
        const ECommConfigInfo* config = document->GetECommConfig();
        return config && config->m_bSandbox;
    }
    return true;
}

bool WebLayoutChecker::FixFonts(DrawObject* object)
{
    const std::vector<CString> fonts = FindUnsafeFonts(object);
    std::map<CString, CString> faces;
    // All refusals come before the transaction is opened, so a cancelled choice leaves no undo
    // step.
    if (fonts.empty() || !m_FontChooser || !m_FontChooser(fonts, faces))
        return false;
    CmdTransaction transaction(m_Options.document, LoadResString(IdsTextFormatting));
    ReplaceFontsInObject(transaction, *object, faces);
    transaction.FastUpdate();
    return true;
}

bool WebLayoutChecker::FixWarning(LayoutWarning* warning)
{
    DornelDoc* document = m_Options.document;
    if (!warning || !document || !CanFix(warning->GetKind()))
        return false;
    DrawObject* object = warning->GetObject();
    switch (warning->GetKind())
    {
    case NoIndexPage: {
        if (!object)
            return false;
        CmdTransaction transaction(document, CString());
        GiveHomePageIndexFileName(transaction, document);
        return true;
    }
    case CreativeUnsafeFonts:
    case HtmlUnsafeFonts:
        return object && FixFonts(object);
    case Kerning:
    case OutlineStyle:
    case CharacterWidth: {
        auto* text = dynamic_cast<TextObject*>(object);
        if (!text)
            return true;
        // One delta resets all three properties, so fixing any of the Kerning, OutlineStyle or
        // CharacterWidth warnings also clears the other two on that object. It must be filled
        // before MakeImmutable closes it to changes.
        Kernel::CPtr<Story::CGlyphAttsDelta> delta(new Story::CGlyphAttsDelta);
        delta->Add(Story::GlyphInt::KernFromSize, 0);
        delta->Add(Story::GlyphBool::Outline, false);
        delta->Add(Story::GlyphFloat::WidthFraction, 1.0);
        delta->MakeImmutable();
        CmdTransaction transaction(document, LoadResString(IdsTextFormatting));
        Story::CSelection selection;
        text->AddTextToSelection(&selection, 255);
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyGlyphDelta(delta.get())), &selection);
        transaction.FastUpdate();
        return true;
    }
    case BadGroup: {
        if (!object)
            return true;
        CmdTransaction transaction(document, CString());
        ChangeExportInfo(transaction, *object, [](WebExportInfo& info) { info.SetTreeOutputType(WebExportInfo::TreeOptimise); });
        return true;
    }
    case MissingAnchor: {
        CmdTransaction transaction(document, LoadResString(IdsRemoveHyperlink));
        // A stored start position means a text link, and only that range loses its link. Without
        // one the link belongs to the object itself.
        if (warning->GetStart().HasPosition())
            RemoveLink(transaction, nullptr, -1, warning->GetStart().GetLogPos(), warning->GetEnd().GetLogPos());
        else if (object)
            RemoveLink(transaction, object, -1, {}, {});
        transaction.FastUpdate();
        return true;
    }
    case DuplicateHtmlId: {
        CmdTransaction transaction(document, CString());
        GiveUniqueHtmlId(transaction, document, object);
        return true;
    }
    case PayPalSandbox: {
        // The command is requested before the transaction starts, so a null result ends the fix
        // without an empty undo step.
        ECommEditConfigCmd* command = ECommEditConfigCmd::LeavePaypalSandbox(document);
        if (!command)
            return false;
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
        return true;
    }
    case DuplicateFormName: {
        CmdTransaction transaction(document, LoadResString(IdsEditFormElement));
        // The owning form is looked up afresh, because names are compared among the controls of
        // one form.
        RenameRepeatedControl(transaction, object, FindOwningForm(object), 0);
        return true;
    }
    default:
        return false;
    }
}

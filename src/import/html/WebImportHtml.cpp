/*
 * Runs one HTML import from its first callback to its commit. The constructor picks the target
 * spread and opens the transaction, CreatePage moves the target to a new page when importing, and
 * Insert puts finished objects on the last layer of that spread. Hot spots become no objects;
 * their addresses are filtered into the list of the next level. Finish closes what is still open,
 * drops the blank start page and then lets go of the transaction, so it has to come after the last
 * callback.
 */
#include "import/html/WebImportHtml.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

#include "commands/web/AddWebPageCmd.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/web/DeleteWebPageCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "import/html/IWebImportHtmlOwner.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCRC32.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/text/CStory.h"

namespace
{
constexpr UINT kPasteHtml = 4400;
constexpr UINT kImportHtml = 3413;
constexpr UINT kCreatingPage = 3117;
constexpr UINT kUntitled = 6844;
constexpr UINT kUnknownError = 3146;
// Indexed by the state number, so the order matters: state 0 shows 3170 and state 5 shows 3175.
constexpr UINT kReadyStates[] = {3170, 3171, 3172, 3173, 3174, 3175};
} // namespace

WebImportHtml::WebImportHtml(DornelDoc* document, IWebImportHtmlOwner* owner, bool pasteMode, Spread* spread)
    : m_document(document), m_owner(owner), m_pasteMode(pasteMode), m_spread(spread)
{
    // Asked before the run changes anything; later the answer would describe the imported pages. A
    // paste leaves the flag false, so Finish then deletes no page.
    if (!m_pasteMode)
        m_documentWasBlank = m_document->IsEmptyAndUnmodified();
    m_transaction = std::make_unique<CmdTransaction>(m_document, LoadResString(m_pasteMode ? kPasteHtml : kImportHtml));
    // A paste without a spread falls back on the first one. In a document with no spreads the
    // target stays null and Insert deletes what it is given.
    if (m_pasteMode && !m_spread && m_document->GetSpreadCount() > 0)
        m_spread = m_document->GetSpread(0);
}

WebImportHtml::~WebImportHtml()
{
    // Finish calls virtual methods; from a destructor they resolve to this class, whose members
    // are still alive here.
    Finish();
}

void WebImportHtml::Finish()
{
    if (m_finished)
        return;
    // Set before the closing work, so a second call, such as the destructor's after an explicit
    // one, does nothing.
    m_finished = true;
    // What the walk left open is placed as it is.
    CloseForm();
    CloseSelect();
    CloseTextArea();
    CloseApplet();
    DiscardForm();
    CloseTextFrame();
    // Tables the walk left open are placed as they are.
    while (!m_tables.empty())
        CloseTable(m_tables.begin()->first);
    // The start page of a new document stays empty: it goes.
    if (m_documentWasBlank && m_pagesMade > 0 && m_document->GetSpreadCount() > m_pagesMade) {
        // A blank document of 1 spread with 3 imported pages has 4 spreads, more than m_pagesMade,
        // so spread 0 is the old start page.
        WebSiteProperties* site = m_document->GetWebSiteProperties();
        Spread* first = m_document->GetSpread(0);
        WebTree* node = site && first ? site->FindPageNode(first->GetPageProperties()) : nullptr;
        if (node) {
            m_transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new DeleteWebPageCmd(*m_document, node, nullptr, false)));
            // The pages move up by one: after 3 imported pages the last index goes from 3 to 2.
            m_pageIndex = std::max(-1, m_pageIndex - 1);
        }
    }
    // Comes last, since deleting the start page still issues a command through it.
    m_transaction.reset();
}

Spread* WebImportHtml::TargetSpread() const
{
    return m_spread;
}

void WebImportHtml::Report(UINT actionId, const CString& status)
{
    if (!m_owner)
        return;
    m_owner->SetActionText(LoadResString(actionId));
    m_owner->SetStatusText(status);
}

void WebImportHtml::Problem(UINT typeId, UINT descriptionId, const CString& first, const CString& second)
{
    if (!m_owner)
        return;
    CString description;
    description.Format(LoadResString(descriptionId), first, second);
    m_owner->AddProblem(LoadResString(typeId), description);
}

// Keeps the CRC of the UTF-8 text, for the whole run and not per page. Empty text counts as new
// each time.
bool WebImportHtml::IsFirstOccurrence(const CString& text)
{
    QByteArray bytes = text.ToQString().toUtf8();
    if (bytes.isEmpty())
        return true;
    quint32 crc = VCCRC32::DataCRC32(bytes.constData(), size_t(bytes.size()));
    if (m_checksums.contains(crc))
        return false;
    m_checksums.insert(crc);
    return true;
}

void WebImportHtml::SetProgress(int percent)
{
    if (m_owner)
        m_owner->SetProgressPosition(percent);
}

void WebImportHtml::SetProgressRange(int maximum)
{
    if (!m_owner)
        return;
    m_owner->SetProgressRange(maximum);
    m_owner->SetProgressPosition(0);
}

void WebImportHtml::OnReadyState(int state)
{
    if (!m_owner)
        return;
    m_owner->SetProgressPosition(0);
    // States 0 to 5 have a text of their own; another number is shown as the unknown error and
    // also listed as a problem.
    if (state >= 0 && state < int(std::size(kReadyStates))) {
        Report(kReadyStates[state], GetLocation());
        return;
    }
    m_owner->SetActionText(LoadResString(kUnknownError));
    m_owner->AddProblem(LoadResString(kUnknownError), LoadResString(kUnknownError));
}

void WebImportHtml::CreatePage(const CRect& box, const CString& title, COLORREF background, const CString& picture,
                               const CString& bodyCode)
{
    (void)picture;
    (void)bodyCode;
    // Text still open belongs to the page before, so it is closed while m_spread still points
    // there.
    CloseTextFrame();
    m_fragmentTop = 5;
    Report(kCreatingPage, GetLocation());
    // Pasted HTML goes onto the page in view; only an import makes pages.
    if (m_pasteMode)
        return;

    const int count = m_document->GetSpreadCount();
    WebSiteProperties* site = m_document->GetWebSiteProperties();
    WebTree* root = site ? site->GetRoot() : nullptr;
    auto* reference = root ? static_cast<WebTree*>(root->GetLastChild()) : nullptr;
    Spread* last = count > 0 ? m_document->GetSpread(count - 1) : nullptr;
    Page* lastPage = last && last->GetPageCount() > 0 ? last->GetPage(last->GetPageCount() - 1) : nullptr;
    Spread* master = lastPage ? lastPage->GetMasterSpread() : nullptr;
    m_transaction->DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new AddWebPageCmd(*m_document, master, nullptr, reference, false, -1, true, false)));
    // The command's outcome is read from the spread count. Without a new spread, the target, the
    // page index and m_pagesMade stay as they were.
    if (m_document->GetSpreadCount() <= count)
        return;
    m_pageIndex = m_document->GetSpreadCount() - 1;
    m_spread = m_document->GetSpread(m_pageIndex);
    ++m_pagesMade;

    CString name = title;
    if (name.IsEmpty())
        name.Format(u"<%s>", LoadResString(kUntitled));
    if (WebPageProperties* properties = m_spread->GetPageProperties()) {
        properties->SetPageName(name);
        properties->SetTitleText(name);
        properties->SetUseTitle(true);
        WebBackgroundInfo* info = properties->GetBackgroundInfo();
        if (!info) {
            properties->SetBackgroundInfo(new WebBackgroundInfo);
            info = properties->GetBackgroundInfo();
        }
        if (info) {
            info->SetColour(background);
            info->SetUseColour(true);
            info->SetInUse(true);
        }
    }
    // Pixels become document units: 800 by 600 gives 600000 by 450000. A box without width or
    // height leaves the page at the size it was made with.
    if (box.Width() > 0 && box.Height() > 0)
        m_transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ChangePageSizeCmd(
            m_document, m_spread, box.Width() * kUnitsPerPixel, box.Height() * kUnitsPerPixel)));
}

void WebImportHtml::CreateHotSpot(const CString& address, const std::vector<CPoint>& points)
{
    // An area of fewer than three points has no inside.
    if (points.size() >= 3 && HasOption(OptionHotSpots) && !address.IsEmpty())
        FollowLink(address);
}

// Takes the object over: it ends up on the layer or, without a spread or layer, deleted. Callers
// must not use the pointer after a call that may have deleted it.
void WebImportHtml::Insert(DrawObject* object)
{
    Spread* spread = TargetSpread();
    Layer* layer = spread ? spread->GetLastLayer() : nullptr;
    if (!layer) {
        delete object;
        return;
    }
    if (m_pasteMode)
        m_transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(object, layer, false)));
    else
        layer->AddObject(object, true);
}

CString WebImportHtml::ResolveAddress(const CString& text) const
{
    QString address = text.ToQString().trimmed();
    if (address.isEmpty())
        return CString();
    if (address.startsWith(u"//"))
        return CString(QStringLiteral("http:") + address);
    QUrl url(address);
    bool drive = address.size() > 2 && address[1] == u':' && address[0].isLetter();
    // A one-letter scheme does not count, since the letter of a drive path can look like one; the
    // drive test handles those. Addresses with a scheme, drive paths and paths starting with two
    // backslashes are complete and pass unchanged; the rest is resolved against the page.
    if ((url.isValid() && url.scheme().size() > 1) || drive || address.startsWith(u"\\\\"))
        return CString(address);
    return CreatePathFromUrl(CString(address));
}

void WebImportHtml::FollowLink(const CString& address)
{
    // m_nextLevel is the caller's list: it receives the links and also tells Belongs what is
    // listed already. Without it, or with a sitemap in use, links are dropped.
    if (m_sitemapUsed || !m_nextLevel)
        return;
    QString link = CreatePathFromUrl(address).ToQString();
    // A web page never leads to local files; a local one only inside its
    // folder tree (the site roots say which).
    if (HtmlSiteLinks::IsLocal(link) && !HtmlSiteLinks::IsLocal(GetLocation().ToQString()))
        return;
    if (m_siteLinks.Belongs(link, GetLocation().ToQString(), *m_nextLevel))
        m_nextLevel->append(HtmlSiteLinks::WithoutFragment(link));
}

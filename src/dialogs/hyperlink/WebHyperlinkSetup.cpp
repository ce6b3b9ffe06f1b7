/*
 * Runs the link dialog: a tree of link kinds, one page per kind, and a control panel shared by the
 * pages. The constructor creates the pages and panel for its mode, so the Set and Add methods can
 * work on them before the dialog is shown; OnInitDialog then places them in the window and builds
 * the tree. m_nLinkType ties it all together: loading a link sets it, choosing a page changes it,
 * and the Create and Update methods use it to find the page whose data they store. After OK the
 * caller collects the result through those methods.
 */
#include "dialogs/hyperlink/WebHyperlinkSetup.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/hyperlink/WebHyperlinkSetupBaseControls.h"
#include "dialogs/hyperlink/WebHyperlinkSetupDiskFile.h"
#include "dialogs/hyperlink/WebHyperlinkSetupEComm.h"
#include "dialogs/hyperlink/WebHyperlinkSetupIFrameControls.h"
#include "dialogs/hyperlink/WebHyperlinkSetupImage.h"
#include "dialogs/hyperlink/WebHyperlinkSetupInternetEmail.h"
#include "dialogs/hyperlink/WebHyperlinkSetupInternetPage.h"
#include "dialogs/hyperlink/WebHyperlinkSetupMixedControls.h"
#include "dialogs/hyperlink/WebHyperlinkSetupNavElement.h"
#include "dialogs/hyperlink/WebHyperlinkSetupNoHyperlink.h"
#include "dialogs/hyperlink/WebHyperlinkSetupOffsiteControls.h"
#include "dialogs/hyperlink/WebHyperlinkSetupRss.h"
#include "dialogs/hyperlink/WebHyperlinkSetupSitePage.h"
#include "dialogs/hyperlink/WebHyperlinkSetupSmartObject.h"
#include "dialogs/hyperlink/WebHyperlinkSetupTitleOnly.h"
#include "dialogs/hyperlink/WebHyperlinkSetupUserData.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/merge/InnerSpread.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "model/site/HyperlinkTree.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/webinfo/WebPopupInfo.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/DialogText.h"

namespace {

// The help command that opens a topic.
constexpr UINT kHelpContext = 1;

// The row number is the link type, so rows must not be reordered. Some types share a template:
// rows 2 and 7 both use 20577, and a lookup for either finds the same page.
struct KindRow
{
    UINT templateId;
    int image;
};

// By link type: the page template and the tree image.
const KindRow kKinds[] = {
    {20574, 2},  {20582, 6},  {20577, 4},  {20581, 8},  {20568, 10}, {20565, 12}, {20571, 14}, {20577, 4},
    {20569, 16}, {20573, 18}, {20579, 22}, {20580, 20}, {20574, 14}, {20578, 30}, {20576, 28}, {20576, -1},
};

// Images of the tree by index: even indices are the link kinds, the odd
// one after each is its greyed form for a page that is unavailable.
const char* IconName(int image)
{
    // Halving gives a kind and its greyed form the same name: 4 and 5 both become 2, "text-html".
    switch (image / 2) {
    case 0: return "folder-link";
    case 1: return "dialog-cancel";
    case 2: return "text-html";
    case 3: return "internet-web-browser";
    case 4: return "mail-message";
    case 5: return "document-open";
    case 6: return "anchor";
    case 7: return "image-x-generic";
    case 8: return "view-financial-list";
    case 9: return "go-next";
    case 10: return "user-identity";
    case 11: return "insert-text";
    case 12: return "view-split-left-right";
    case 13: return "network-server";
    case 14: return "application-rss+xml";
    case 15: return "applications-internet";
    default: return "emblem-symbolic-link";
    }
}

QIcon TreeImage(int image)
{
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(IconName(image)), QIcon::fromTheme(QStringLiteral("link")));
    // Even images are used as they are. Odd ones go on to be drawn in the disabled style, which
    // needs an icon to draw from, so a null icon is returned unchanged.
    if (image % 2 == 0 || icon.isNull())
        return icon;
    return QIcon(icon.pixmap(16, 16, QIcon::Disabled));
}

} // namespace

// The strip above the page: a gradient with the page's image, title and
// description.
class WebHyperlinkHeaderStrip : public QWidget
{
public:
    explicit WebHyperlinkHeaderStrip(WebHyperlinkSetup* dialog) : QWidget(dialog), m_pDialog(dialog)
    {
        setObjectName(QString::number(WebHyperlinkSetup::IDC_HEADER));
        setMinimumHeight(fontMetrics().height() + 6);
    }

    // Wide enough for every page's title and description side by side:
    // neither is cut, whichever page is chosen.
    QSize minimumSizeHint() const override
    {
        // Uses the dialog's font and the same distances as paintEvent. At exactly this width the
        // room left there equals the description's width, so nothing is shortened; change the
        // numbers in both places together.
        const QFontMetrics metrics(m_pDialog->font());
        int widest = 0;
        for (const auto& page : m_pDialog->GetPages()) {
            CString description = page->GetDescription();
            // In mode 2 the page may replace its usual description through the reference, as it
            // also does when painting.
            if (m_pDialog->GetMode() == 2)
                page->GetFrameDescription(description);
            widest = std::max(widest, 22 + metrics.horizontalAdvance(page->GetTitle().ToQString()) +
                                          metrics.averageCharWidth() * 2 +
                                          metrics.horizontalAdvance(description.ToQString()) + 5);
        }
        return QSize(widest, QWidget::minimumSizeHint().height());
    }
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor left = palette().color(QPalette::Dark);
        const QColor right = palette().color(QPalette::Button);
        // At least 1, because the steps below divide by it.
        const int width = std::max(1, this->width());
        // One column at a time, each channel stepped in 1/256 units.
        const int steps[3] = {((right.red() - left.red()) << 8) / width, ((right.green() - left.green()) << 8) / width,
                              ((right.blue() - left.blue()) << 8) / width};
        // For example, a channel going from 100 to 200 over 200 columns has a step of 25600 / 200
        // = 128, half a unit, so it reaches 101 after two columns. The extra eight bits keep that
        // fraction from being lost.
        int channel[3] = {left.red() << 8, left.green() << 8, left.blue() << 8};
        for (int x = 0; x < width; ++x) {
            painter.setPen(QColor(channel[0] >> 8, channel[1] >> 8, channel[2] >> 8));
            painter.drawLine(x, 0, x, height());
            for (int c = 0; c < 3; ++c)
                channel[c] += steps[c];
        }
        // With the root selected there is no page, and the strip shows just its gradient.
        WebHyperlinkSetupPage* page = m_pDialog->GetSelectedPage();
        if (!page)
            return;
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.setFont(m_pDialog->font());
        const QString title = page->GetTitle().ToQString();
        painter.drawText(QRect(22, 0, width - 22, height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         title);
        CString description = page->GetDescription();
        if (m_pDialog->GetMode() == 2)
            page->GetFrameDescription(description);
        // The description keeps clear of the title, shortened where the
        // strip is too narrow for both.
        const QFontMetrics metrics(painter.font());
        // The 22 leaves space for the 16-pixel icon drawn at 3, which ends at 19. With a title 60
        // wide and an average character of 6, the description may start at 22 + 60 + 12 = 94; a
        // strip 300 wide then leaves it 201.
        const int from = 22 + metrics.horizontalAdvance(title) + metrics.averageCharWidth() * 2;
        const int room = width - 5 - from;
        if (room > 0)
            painter.drawText(QRect(from, 0, room, height()), Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine,
                             metrics.elidedText(description.ToQString(), Qt::ElideRight, room));
        painter.drawPixmap(3, 1, TreeImage(page->GetImage()).pixmap(16, 16));
    }

private:
    WebHyperlinkSetup* m_pDialog;
};

WebHyperlinkSetup::WebHyperlinkSetup(DornelDoc* document, Spread* sourceSpread, int mode, QWidget* parent)
    : HyperlinkDlgBase(IDD, parent), m_pDocument(document), m_pSourceSpread(sourceSpread), m_nMode(mode)
{
    setObjectName(QStringLiteral("WebHyperlinkSetup"));
    setWindowTitle(DialogText(IDD));
    // Done here rather than in OnInitDialog, because callers load links and add pages before the
    // dialog is shown.
    CreatePagesOfMode();
}

WebHyperlinkSetup::~WebHyperlinkSetup()
{
    // The pages and the panel go before the dialog's own children.
    m_pShownPage = nullptr;
    // The pages and panel are owned by smart pointers, but OnInitDialog also gives them Qt
    // parents. Deleting them first takes them off their parents' child lists; otherwise Qt would
    // delete them a second time.
    m_pages.clear();
    m_pControlPanel.reset();
}

bool WebHyperlinkSetup::IsEcommEnabled()
{
    VCRegistry* install = VCAppRegistry::Instance()->GetRegistry(2);
    // Enabled too when there is no registry to ask.
    return install ? install->GetInt(CString(u"Misc"), CString(u"EcommEnableType"), 1) != 0 : true;
}

void WebHyperlinkSetup::CreatePagesOfMode()
{
    // Any other mode gets neither pages nor a panel, and OnInitDialog then refuses to start.
    if (m_nMode < 0 || m_nMode > 7)
        return;
    // These flags decide which kinds a mode offers. Mode 3, for example, keeps e-mail and the cart
    // but drops the navigation element, while modes 2 and 4 drop all three. Modes 1 and 7 have no
    // page for taking the link away.
    const bool formAction = m_nMode == 6;
    const bool noLinkPage = m_nMode != 1 && m_nMode != 7;
    const bool email = m_nMode != 2 && m_nMode != 4;
    const bool cart = (m_nMode != 2 && m_nMode != 4) && IsEcommEnabled();
    const bool navElement = m_nMode != 2 && m_nMode != 3 && m_nMode != 4;
    // The list takes ownership. The order of these calls is the order in the tree, and the first
    // page added is also what FindPageForType falls back on.
    auto add = [this](WebHyperlinkSetupPage* page) { m_pages.emplace_back(page); };
    if (noLinkPage)
        add(new WebHyperlinkSetupNoHyperlink(m_pDocument, this));
    add(new WebHyperlinkSetupSitePage(m_pDocument, this, m_pSourceSpread, false, formAction));
    add(new WebHyperlinkSetupInternetPage(m_pDocument, this));
    if (email)
        add(new WebHyperlinkSetupInternetEmail(m_pDocument, this));
    add(new WebHyperlinkSetupDiskFile(m_pDocument, this, formAction));
    add(new WebHyperlinkSetupSitePage(m_pDocument, this, m_pSourceSpread, true, formAction));
    add(new WebHyperlinkSetupSmartObject(m_pDocument, this));
    add(new WebHyperlinkSetupRss(m_pDocument, this));
    if (cart)
        add(new WebHyperlinkSetupEComm(m_pDocument, this, m_pSourceSpread));
    if (navElement)
        add(new WebHyperlinkSetupNavElement(m_pDocument, this, formAction));
    add(new WebHyperlinkSetupUserData(m_pDocument, this));

    // The typed getters cast this one panel, so callers must expect null from a getter that does
    // not fit the mode.
    switch (m_nMode) {
    case 2: m_pControlPanel = std::make_unique<WebHyperlinkSetupIFrameControls>(m_pDocument, this); break;
    case 3: m_pControlPanel = std::make_unique<WebHyperlinkSetupOffsiteControls>(m_pDocument, this); break;
    case 4: m_pControlPanel = std::make_unique<WebHyperlinkSetupMixedControls>(m_pDocument, this); break;
    default: m_pControlPanel = std::make_unique<WebHyperlinkSetupBaseControls>(m_pDocument, this); break;
    }
}

UINT WebHyperlinkSetup::TemplateForType(int type)
{
    // Zero means no template, and FindPageForType matches no page to it.
    return type >= 0 && type < int(std::size(kKinds)) ? kKinds[type].templateId : 0;
}

int WebHyperlinkSetup::ImageForType(int type)
{
    return type >= 0 && type < int(std::size(kKinds)) ? kKinds[type].image : -1;
}

WebHyperlinkSetupPage* WebHyperlinkSetup::FindPageForType(int type) const
{
    const UINT templateId = TemplateForType(type);
    for (const auto& page : m_pages)
        if (templateId != 0 && page->GetTemplateId() == templateId)
            return page.get();
    // A kind without a page in this mode falls back to the first page: an e-mail link in mode 2
    // gets the no-link page. Null comes back only when there are no pages at all, so a non-null
    // result does not prove that the page fits the type.
    return m_pages.empty() ? nullptr : m_pages.front().get();
}

WebHyperlinkSetupPage* WebHyperlinkSetup::PageOfItem(QTreeWidgetItem* item) const
{
    if (!item || item == m_pRoot)
        return nullptr;
    // OnInitDialog stores in each item the page's position in m_pages, so that list must not be
    // reordered once the tree exists.
    const int index = item->data(0, Qt::UserRole).toInt();
    return index >= 0 && index < int(m_pages.size()) ? m_pages[index].get() : nullptr;
}

WebHyperlinkSetupPage* WebHyperlinkSetup::GetSelectedPage() const
{
    // Null as well before OnInitDialog has built the tree.
    return m_pTree ? PageOfItem(m_pTree->currentItem()) : nullptr;
}

WebHyperlinkSetupBaseControls* WebHyperlinkSetup::GetBaseControls() const
{
    return dynamic_cast<WebHyperlinkSetupBaseControls*>(m_pControlPanel.get());
}

void WebHyperlinkSetup::OmitLinkProperties()
{
    // Has an effect only where the mode's panel is the base one; with the others it does nothing.
    if (WebHyperlinkSetupBaseControls* base = GetBaseControls()) {
        base->m_bShowAccessKey = false;
        base->m_bLinkPropertiesEnabled = false;
    }
}

WebHyperlinkSetupIFrameControls* WebHyperlinkSetup::GetIFrameControls() const
{
    return dynamic_cast<WebHyperlinkSetupIFrameControls*>(m_pControlPanel.get());
}

WebHyperlinkSetupOffsiteControls* WebHyperlinkSetup::GetOffsiteControls() const
{
    return dynamic_cast<WebHyperlinkSetupOffsiteControls*>(m_pControlPanel.get());
}

void WebHyperlinkSetup::UpdateControlPanel(bool enable)
{
    if (m_pControlPanel)
        m_pControlPanel->UpdateEnabling(enable);
}

bool WebHyperlinkSetup::TargetAllowedNow()
{
    // Goes by the link type rather than the tree's selection, so it also answers before the dialog
    // is shown.
    WebHyperlinkSetupPage* page = FindPageForType(m_nLinkType);
    return page && page->AllowsTarget();
}

HyperLinkAttProxy* WebHyperlinkSetup::CreateTextHyperlink()
{
    // The text engine knows no external-feed kind: such a link stays a
    // feed link whose text is the address.
    const int type = m_nLinkType > Story::GlyphHyperLink::Last ? int(Story::GlyphHyperLink::LinkText) : m_nLinkType;
    auto* attribute = new HyperLinkAttProxy(type);
    // The dialog's own strings go in first; the page and then the panel store their part after
    // them, so the order matters wherever they write the same value.
    attribute->SetString(m_strLinkString);
    attribute->SetVWRName(m_strVWRName);
    // The hash is kept as decimal text. Empty text gives 0, and SetTextHyperlink turns 0 back into
    // empty text.
    attribute->SetVWRHash(DWORD(m_strVWRHash.ToQString().toUInt()));
    // Looked up by the dialog's link type, not by the type adapted for the text engine, so that
    // the page the user filled in is the one that stores the link.
    WebHyperlinkSetupPage* page = FindPageForType(m_nLinkType);
    if (!page)
        return attribute;
    page->StoreTextLink(attribute);
    if (m_nLinkType != 0 && page->ShowsControlPanel() && m_pControlPanel)
        m_pControlPanel->StoreTextLink(attribute, page->AllowsTarget());
    return attribute;
}

Hyperlink* WebHyperlinkSetup::CreateHyperlink()
{
    // No link is answered with null, unlike CreateTextHyperlink, which returns an attribute of
    // type 0.
    if (m_nLinkType == 0)
        return nullptr;
    WebHyperlinkSetupPage* page = FindPageForType(m_nLinkType);
    if (!page)
        return nullptr;
    auto* link = new Hyperlink;
    // The page stores first, then the panel, which is told whether this page allows a target. The
    // dialog does not keep the new link in a member; it passes to the caller.
    page->StoreLink(link);
    if (page->ShowsControlPanel() && m_pControlPanel)
        m_pControlPanel->StoreLink(link, page->AllowsTarget());
    return link;
}

void WebHyperlinkSetup::UpdateHyperlink(Hyperlink* link)
{
    WebHyperlinkSetupPage* page = FindPageForType(m_nLinkType);
    if (!link || !page)
        return;
    // The page also updates the link when the type is 0, but the panel's settings are then left
    // out, as there is no link for them to describe.
    page->UpdateLink(link);
    if (m_nLinkType != 0 && page->ShowsControlPanel() && m_pControlPanel)
        m_pControlPanel->UpdateLink(link, page->AllowsTarget());
}

void WebHyperlinkSetup::UpdateHyperlinkWithSeparators(HyperlinkTree* link)
{
    WebHyperlinkSetupPage* page = FindPageForType(m_nLinkType);
    if (!link || !page)
        return;
    // Follows the same rules as UpdateHyperlink, for a node of the link tree.
    page->UpdateLinkWithSeparators(link);
    if (m_nLinkType != 0 && page->ShowsControlPanel() && m_pControlPanel)
        m_pControlPanel->UpdateLinkWithSeparators(link, page->AllowsTarget());
}

bool WebHyperlinkSetup::IsLinkValidForDocument(int type, int page) const
{
    // Without a document there is nothing to check against, so the link is accepted.
    if (!m_pDocument)
        return true;
    // Pages count from 0: in a document of five, 4 is valid and 5 is not.
    if (type == Hyperlink::SitePage || type == Hyperlink::Anchor)
        return page >= 0 && page < m_pDocument->GetPageCount();
    // Here the number identifies an HTML item, not a page; the name found with it is not needed.
    if (type == Hyperlink::HtmlPageItem) {
        CString name;
        return m_pDocument->FindHtmlPageItem(page, name);
    }
    return true;
}

WebHyperlinkSetupPage* WebHyperlinkSetup::OpenOnLink(const Hyperlink* link)
{
    // A missing link, or one whose target no longer exists, leaves the link type untouched, and
    // the callers then load nothing.
    if (!link || !IsLinkValidForDocument(link->GetType(), link->GetTargetPage()))
        return nullptr;
    int type = link->GetType();
    // With the shop switched off, a cart link opens as no link. SetTextHyperlink treats the same
    // case differently and opens it as an Internet page.
    if (type == Hyperlink::ECommerce && !IsEcommEnabled())
        type = Hyperlink::NoLink;
    // The opening type is remembered because OnCancel goes back to it.
    m_nLinkType = m_nOpeningLinkType = type;
    return FindPageForType(type);
}

void WebHyperlinkSetup::SetHyperlink(const Hyperlink* link)
{
    WebHyperlinkSetupPage* page = OpenOnLink(link);
    if (!page)
        return;
    // OpenOnLink has set the link type by now. The page loads before the panel, and the panel is
    // skipped for a page that does not show it.
    page->LoadLink(link);
    if (page->ShowsControlPanel() && m_pControlPanel)
        m_pControlPanel->LoadLink(link);
}

void WebHyperlinkSetup::SetHyperlinkWithSeparators(const HyperlinkTree* node)
{
    WebHyperlinkSetupPage* page = node ? OpenOnLink(&node->GetHyperlink()) : nullptr;
    if (!page)
        return;
    page->LoadLinkWithSeparators(node);
    if (page->ShowsControlPanel() && m_pControlPanel)
        m_pControlPanel->LoadLinkWithSeparators(node);
}

void WebHyperlinkSetup::SetTextHyperlink(const Story::CHyperLinkAtt* attribute)
{
    if (!attribute)
        return;
    int type = attribute->GetType();
    int page = 0;
    // These two kinds keep their number as text in the link string, while an anchor carries its
    // page separately. Other kinds leave page at 0, which the check below does not look at.
    if (type == Hyperlink::SitePage || type == Hyperlink::HtmlPageItem)
        page = attribute->GetString().ToQString().toInt();
    else if (type == Hyperlink::Anchor)
        page = attribute->GetAnchor().page;
    // Checked before any member is set, so a link with a dead target leaves the dialog as if none
    // had been given.
    if (!IsLinkValidForDocument(type, page))
        return;
    if (type == Hyperlink::ECommerce && !IsEcommEnabled())
        type = Hyperlink::InternetPage;
    // Copied into the dialog because CreateTextHyperlink writes these members into the new
    // attribute.
    m_strLinkString = attribute->GetString();
    m_strVWRName = attribute->GetVWRName();
    m_strVWRHash = attribute->GetVWRHash() ? CString(QString::number(attribute->GetVWRHash())) : CString();
    m_nLinkType = m_nOpeningLinkType = type;
    WebHyperlinkSetupPage* target = FindPageForType(type);
    if (!target)
        return;
    target->LoadTextLink(attribute);
    if (target->ShowsControlPanel() && m_pControlPanel)
        m_pControlPanel->LoadTextLink(attribute);
}

CString WebHyperlinkSetup::GetLinkDescription()
{
    CString text;
    // With no page to ask, the text stays empty.
    if (WebHyperlinkSetupPage* page = FindPageForType(m_nLinkType))
        page->GetLinkDescription(text);
    return text;
}

void WebHyperlinkSetup::SetSourcePage(DrawObject* object, int linkType)
{
    // Cleared first, so a call without an object leaves no merge area from an earlier one.
    m_pMergeArea = nullptr;
    if (!object)
        return;
    auto firstOn = [](DrawObject* object) -> MergeArea* {
        auto* spread = dynamic_cast<Spread*>(object);
        return FindMergeArea(spread);
    };
    auto* spread = dynamic_cast<Spread*>(object);
    // A spread that is not an inner one is searched for a merge area itself. Anything else, an
    // inner spread included, goes by the merge area it belongs to.
    if (spread && !dynamic_cast<InnerSpread*>(object)) {
        m_pMergeArea = firstOn(spread);
        return;
    }
    m_pMergeArea = dynamic_cast<MergeArea*>(object->GetMergeArea());
    // Only a database field link falls back to a merge area on the object's spread; for other
    // kinds an object outside a merge area has none.
    if (!m_pMergeArea && linkType == Hyperlink::DatabaseField)
        m_pMergeArea = firstOn(object->GetSpread());
}

void WebHyperlinkSetup::AddTitleOnlyPage()
{
    // Call this before OnInitDialog, which makes the tree items from the list. Added at the end,
    // the page does not displace the first one as the fallback.
    m_pages.emplace_back(new WebHyperlinkSetupTitleOnly(m_pDocument, this));
    if (m_pControlPanel)
        m_pControlPanel->EnableTitle(true);
}

void WebHyperlinkSetup::AddImagePage(const CString& fileName)
{
    auto* page = new WebHyperlinkSetupImage(m_pDocument, this);
    page->SetPictureFile(fileName);
    m_pages.emplace_back(page);
}

void WebHyperlinkSetup::AddImagePage()
{
    auto* page = new WebHyperlinkSetupImage(m_pDocument, this);
    // The picture comes from a merge field here, where the other overload takes a file name.
    page->SetMergeField();
    m_pages.emplace_back(page);
}

BOOL WebHyperlinkSetup::OnInitDialog()
{
    if (m_pages.empty() || !m_pControlPanel)
        return FALSE;
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QString::number(IDC_TREE));
    m_pTree->setHeaderHidden(true);
    m_pTree->setIconSize(QSize(16, 16));
    m_pTree->setMinimumWidth(160);
    body->addWidget(m_pTree);
    auto* right = new QVBoxLayout;
    m_pHeader = new WebHyperlinkHeaderStrip(this);
    right->addWidget(m_pHeader);
    m_pPageArea = new QWidget(this);
    m_pPageArea->setObjectName(QString::number(IDC_PAGE_AREA));
    auto* pageLayout = new QVBoxLayout(m_pPageArea);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    right->addWidget(m_pPageArea, 1);
    m_pPanelArea = new QWidget(this);
    m_pPanelArea->setObjectName(QString::number(IDC_PANEL_AREA));
    auto* panelLayout = new QVBoxLayout(m_pPanelArea);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    right->addWidget(m_pPanelArea);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);
    auto* buttons = new QDialogButtonBox(this);
    m_pOk = buttons->addButton(DialogText(IDS_BUTTON_OK), QDialogButtonBox::AcceptRole);
    m_pOk->setObjectName(QString::number(IDOK));
    m_pOk->setDefault(true);
    QPushButton* cancel = buttons->addButton(DialogText(IDS_BUTTON_CANCEL), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QString::number(IDCANCEL));
    QPushButton* help = buttons->addButton(DialogText(IDS_BUTTON_HELP), QDialogButtonBox::HelpRole);
    help->setObjectName(QString::number(IDS_BUTTON_HELP));
    connect(help, &QPushButton::clicked, this, [this] {
        if (CWinApp* app = CWinApp::Get())
            app->WinHelpInternal(GetHelpTopic(), kHelpContext);
    });
    connect(m_pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    layout->addWidget(buttons);

    // The root: the dialog's caption, or in modes 2 to 4 the panel's.
    const bool panelRoot = m_nMode >= 2 && m_nMode <= 4;
    // Both the root and the window take the panel's title in these modes, so the two stay the
    // same.
    const QString rootText = panelRoot ? m_pControlPanel->GetTitle().ToQString() : windowTitle();
    if (panelRoot)
        setWindowTitle(rootText);
    const int rootImage = m_nMode == 2 ? 24 : m_nMode == 3 ? 26 : 0;
    m_pRoot = new QTreeWidgetItem(m_pTree, QStringList(rootText));
    m_pRoot->setIcon(0, TreeImage(rootImage));
    // An index of -1 fits no page, which marks the root as an item without one.
    m_pRoot->setData(0, Qt::UserRole, -1);

    for (int i = 0; i < int(m_pages.size()); ++i) {
        WebHyperlinkSetupPage* page = m_pages[i].get();
        page->setParent(m_pPageArea);
        pageLayout->addWidget(page);
        // Initialised before being asked whether it is available, and hidden until the selection
        // shows it.
        page->InitPage();
        page->hide();
        // One more than an even image is its greyed form: 4 becomes 5 for a page that is
        // unavailable.
        const int image = ImageForType(page->GetLinkType()) + (page->IsAvailable() ? 0 : 1);
        page->SetImage(image);
        auto* item = new QTreeWidgetItem(m_pRoot, QStringList(page->GetTitle().ToQString()));
        item->setIcon(0, TreeImage(image));
        item->setData(0, Qt::UserRole, i);
    }
    m_pTree->expandAll();
    m_pControlPanel->setParent(m_pPanelArea);
    panelLayout->addWidget(m_pControlPanel.get());
    m_pControlPanel->InitPanel();
    m_pControlPanel->hide();

    // Connected before the first item is made current, since it is this handler that shows the
    // page and the panel.
    connect(m_pTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) { OnSelectionChanging(current, previous); });
    // The first page is selected, then the one for the link's type. m_bInitialised is still false,
    // so the first selection does not overwrite m_nLinkType; if it did, the lookup below would
    // find the first page whatever link was loaded.
    m_pTree->setCurrentItem(m_pRoot->child(0));
    WebHyperlinkSetupPage* current = FindPageForType(m_nLinkType);
    for (int i = 0; i < m_pRoot->childCount(); ++i)
        if (PageOfItem(m_pRoot->child(i)) == current)
            m_pTree->setCurrentItem(m_pRoot->child(i));
    // From here on a selection counts as the user's choice and sets the link type.
    m_bInitialised = true;
    return TRUE;
}

void WebHyperlinkSetup::OnSelectionChanging(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // Putting the old item back raises this signal again; without the flag that would ask the
    // pages a second time.
    if (m_bReverting)
        return;
    auto revert = [this, previous] {
        m_bReverting = true;
        m_pTree->setCurrentItem(previous);
        m_bReverting = false;
    };
    WebHyperlinkSetupPage* oldPage = m_pShownPage;
    // Either page can veto the change: the old one by refusing to be left, the new one by refusing
    // to open. The tree then returns to the previous item while the shown page stays as it was.
    if (oldPage && !oldPage->OnKillActive()) {
        revert();
        return;
    }
    WebHyperlinkSetupPage* newPage = PageOfItem(current);
    if (newPage && !newPage->OnSetActive()) {
        revert();
        return;
    }
    if (oldPage) {
        oldPage->hide();
        m_pControlPanel->OnKillActive();
        m_pControlPanel->hide();
    }
    m_pShownPage = newPage;
    // On the root there is no new page, so the page and the panel both stay hidden.
    if (newPage) {
        newPage->show();
        m_pControlPanel->OnSetActive();
        m_pControlPanel->show();
    }
    OnSelectionChanged();
}

void WebHyperlinkSetup::OnSelectionChanged()
{
    // The strip reads its page from the tree, so it is redrawn even when the root is chosen.
    m_pHeader->repaint();
    // Choosing the root keeps the link type, so OK still acts on the page chosen before it.
    if (!m_pShownPage)
        return;
    if (m_bInitialised) {
        m_nLinkType = m_pShownPage->GetLinkType();
        // Happens when the user chooses the picture page. Opening the dialog on a picture link
        // does not come through here, so the popup size loaded with it survives.
        if (m_nLinkType == Hyperlink::Image)
            if (WebHyperlinkSetupBaseControls* base = GetBaseControls()) {
                // A picture's popup is sized to fit it.
                base->m_pPopupInfo->m_nWidth = -1;
                base->m_pPopupInfo->m_nHeight = -1;
                base->m_pPopupInfo->m_nValidFlags &= ~(WebPopupInfo::WidthValid | WebPopupInfo::HeightValid);
            }
    }
    // While the dialog is being set up, the panel follows the loaded link's page, not the item
    // selected in passing.
    ShowPanelFor(m_bInitialised ? m_pShownPage : FindPageForType(m_nLinkType));
}

void WebHyperlinkSetup::ShowPanelFor(WebHyperlinkSetupPage* page)
{
    if (!page)
        return;
    if (page->ShowsControlPanel()) {
        m_pControlPanel->show();
        // An unavailable page can be looked at but not accepted: the panel is told to disable
        // itself, and OK is disabled below.
        m_pControlPanel->UpdateEnabling(page->IsAvailable());
    } else {
        m_pControlPanel->hide();
    }
    m_pOk->setEnabled(page->IsAvailable());
}

void WebHyperlinkSetup::OnOK()
{
    // The chosen page and the panel are validated before any page is told of the OK, so a mistake
    // found here leaves the dialog open with nothing stored.
    WebHyperlinkSetupPage* page = FindPageForType(m_nLinkType);
    if (!page || !page->Validate())
        return;
    if (page->ShowsControlPanel() && !m_pControlPanel->Validate())
        return;
    // All pages are told, not just the shown one, and one that refuses to be left keeps the dialog
    // open.
    for (const auto& each : m_pages) {
        if (!each->OnKillActive())
            return;
        each->OnPageOK();
    }
    if (!m_pControlPanel->OnKillActive())
        return;
    // The panel comes after the pages, and the dialog ends only once both have stored their
    // values.
    m_pControlPanel->OnPanelOK();
    EndDialog(IDOK);
}

void WebHyperlinkSetup::OnCancel()
{
    // Undoes the type changes made by browsing the tree, so that reading the dialog after a cancel
    // finds the page of the link it was opened on.
    m_nLinkType = m_nOpeningLinkType;
    for (const auto& each : m_pages) {
        // A page or the panel can hold back a cancel too, in which case the dialog stays open.
        if (!each->OnKillActive())
            return;
        each->OnPageCancel();
    }
    if (m_pControlPanel) {
        if (!m_pControlPanel->OnKillActive())
            return;
        m_pControlPanel->OnPanelCancel();
    }
    EndDialog(IDCANCEL);
}

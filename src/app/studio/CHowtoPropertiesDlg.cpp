/*
 * Runs a dock tab that shows how-to pages in an embedded browser under Home, Back and Forward
 * buttons. The buttons are made when the dialog is initialised, while the browser waits for a
 * layout pass that finds the tab visible and with height; showing the tab triggers such a pass.
 * Creating the browser wires it to the buttons and loads the home page, whose address comes from
 * the installation registry. Pages can call back into the program through an external object,
 * whose reach is set again at each trip home.
 */
#include "app/studio/CHowtoPropertiesDlg.h"

#include <QFileInfo>
#include <QIcon>
#include <QUrl>

#include "app/doit/DoItForMe.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/FlexiDlgButton.h"

IMPLEMENT_DYNCREATE(CHowtoPropertiesDlg, DNDockDialogBase)

namespace {

enum : UINT
{
    IDS_DIRECTORIES = 4865,
    IDS_BACK = 3096,
    IDS_FORWARD = 3097,
    IDS_HOME = 6995,
};

constexpr int kMargin = 4;
constexpr int kInstallationRegistry = 2;

// Nothing is dragged out of a page or any of its frames.
const char* const kDragBlocker =
    "(function () {"
    "  function block(d) { if (d && d.body) d.body.ondragstart = function () { return false; }; }"
    "  block(document);"
    "  for (var i = 0; i < window.frames.length; ++i) {"
    "    try { block(window.frames[i].document); } catch (e) {}"
    "  }"
    "})();";

} // namespace

QString HowtoExternal::DoIt(const QString& script)
{
    return DoItForMe(script);
}

CHowtoPropertiesDlg::CHowtoPropertiesDlg()
    : DNDockDialogBase(IDD), m_strSetting(QStringLiteral("HowtoPath")), m_pExternal(new HowtoExternal(this))
{
    setObjectName(QStringLiteral("CHowtoPropertiesDlg"));
    WebBrowserMaker::PrepareHost(this);
}

// The browser lets go of the external object here, before the base destructors start deleting the
// dialog's children.
CHowtoPropertiesDlg::~CHowtoPropertiesDlg()
{
    if (m_pBrowser)
        m_pBrowser->SetExternalObject(nullptr);
}

VorelUiGdi::FlexiDlgButton* CHowtoPropertiesDlg::GetButton(UINT id) const
{
    switch (id) {
    case IDC_HOME:
        return m_pHome;
    case IDC_BACK:
        return m_pBack;
    case IDC_FORWARD:
        return m_pForward;
    default:
        return nullptr;
    }
}

BOOL CHowtoPropertiesDlg::OnInitDialog()
{
    using VorelUiGdi::FlexiDlgButton;
    // Buttons start with an empty rectangle; RepositionControls gives them their place.
    auto make = [this](UINT id, UINT text, const char* icon) {
        auto* button = new FlexiDlgButton(FlexiDlgButton::StylePlain, this);
        button->Create(this, QRect(), id);
        // A picture button: the name goes in its tooltip.
        button->SetImage(QIcon::fromTheme(QString::fromLatin1(icon)).pixmap(16, 16));
        button->SetTooltips(text);
        return button;
    };
    m_pBack = make(IDC_BACK, IDS_BACK, "go-previous");
    m_pForward = make(IDC_FORWARD, IDS_FORWARD, "go-next");
    // Home must be assigned last: RepositionControls and EnsureBrowser test only m_pHome and take
    // the other two buttons as made.
    m_pHome = make(IDC_HOME, IDS_HOME, "go-home");
    // Both stay disabled until the browser reports through CommandStateChanged that there is a
    // page to go to.
    m_pBack->setEnabled(false);
    m_pForward->setEnabled(false);
    connect(m_pHome, &QAbstractButton::clicked, this, &CHowtoPropertiesDlg::GoHome);
    RepositionControls();
    return TRUE;
}

void CHowtoPropertiesDlg::showEvent(QShowEvent* event)
{
    DNDockDialogBase::showEvent(event);
    // The layout in OnInitDialog can run while the tab is still hidden, which creates no browser,
    // so showing it lays out again.
    RepositionControls();
}

void CHowtoPropertiesDlg::EnsureBrowser()
{
    // The browser engine starts only when the tab is first seen with room
    // for a page: a program whose How To tab stays folded or behind another
    // never loads it.
    if (m_pBrowser || !m_pHome || !isVisible() || rect().height() == 0)
        return;
    m_pBrowser = WebBrowserMaker::Make(this);
    // With m_pBrowser still null, the next layout tries again.
    if (!m_pBrowser)
        return;
    m_pBrowser->setObjectName(QString::number(IDC_BROWSER));
    // Set before GoHome below, so that the first page already finds it.
    m_pBrowser->SetExternalObject(m_pExternal);
    connect(m_pBack, &QAbstractButton::clicked, m_pBrowser, &CWebBrowser::GoBack);
    connect(m_pForward, &QAbstractButton::clicked, m_pBrowser, &CWebBrowser::GoForward);
    connect(m_pBrowser, &CWebBrowser::CommandStateChanged, this, [this](bool back, bool forward) {
        m_pBack->setEnabled(back);
        m_pForward->setEnabled(forward);
    });
    // The drag handlers belong to a document and are lost with it, so every successful load
    // installs them again.
    connect(m_pBrowser, &CWebBrowser::Loaded, this, [this](bool ok) {
        if (ok)
            BlockDrags();
    });
    m_pBrowser->show();
    GoHome();
}

QString CHowtoPropertiesDlg::GetHomeAddress() const
{
    // A web address names the how-to site as it is; anything else is a
    // path, relative to the installation's registry.
    const VCRegistry* install = VCAppRegistry::Instance()->GetRegistry(kInstallationRegistry);
    const QString stored =
        install ? install->GetString(LoadResString(IDS_DIRECTORIES), CString(m_strSetting)).ToQString().trimmed()
                : QString();
    // Testing for any scheme at all would not do: a drive path such as C:/Howto/index.htm parses
    // with the scheme "c" and has to go on to the path lookup.
    const QString scheme = QUrl(stored).scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return stored;
    const CString path = GetInstallRegistryPath(LoadResString(IDS_DIRECTORIES), CString(m_strSetting));
    return path.IsEmpty() ? QStringLiteral("about:blank") : path.ToQString();
}

void CHowtoPropertiesDlg::GoHome()
{
    if (!m_pBrowser)
        return;
    const QString home = GetHomeAddress();
    // Only the pages of the how-to folder, or of the site the setting
    // names, reach the external object; a page reached from there by a
    // link elsewhere gets none.
    const QUrl url = QUrl::fromUserInput(home);
    // Both limits are set on every call, one of them empty, so a former home leaves nothing
    // behind. For C:/Howto/index.htm the folder is C:/Howto and the origin is empty; for a web
    // address it is the other way round. They must be in place before Navigate.
    m_pBrowser->SetAllowedFolder(url.isLocalFile() ? QFileInfo(url.toLocalFile()).absolutePath() : QString());
    m_pBrowser->SetHostedOrigin(url.isLocalFile() ? QUrl() : url);
    m_pBrowser->Navigate(home);
}

// Needs a browser; its only caller is the browser's own Loaded signal. A frame whose document
// can't be reached throws in the script and is skipped.
void CHowtoPropertiesDlg::BlockDrags()
{
    m_pBrowser->RunScript(QString::fromLatin1(kDragBlocker));
}

void CHowtoPropertiesDlg::RefreshColours()
{
    DNDockDialogBase::RefreshColours();
    if (m_pBrowser)
        m_pBrowser->Refresh();
}

void CHowtoPropertiesDlg::RepositionControls()
{
    if (!m_pHome)
        return;
    const QRect client = rect();
    // Comes before the height test below because EnsureBrowser checks visibility and height
    // itself.
    EnsureBrowser();
    // A tab folded to nothing shows no page.
    if (m_pBrowser)
        m_pBrowser->setVisible(client.height() > 0);
    if (client.height() == 0)
        return;
    const QSize home = m_pHome->sizeHint();
    const QSize back = m_pBack->sizeHint();
    const QSize forward = m_pForward->sizeHint();
    m_pHome->setGeometry(client.left() + kMargin, client.top() + kMargin, home.width(), home.height());
    // QRect::right() is the last pixel inside, hence the + 1. Subtracting the margin makes
    // neighbours overlap by 4 pixels: a Home button 24 wide at x = 4 ends at 27, and Back starts
    // at 24.
    m_pBack->setGeometry(m_pHome->geometry().right() + 1 - kMargin, client.top() + kMargin, back.width(),
                         back.height());
    m_pForward->setGeometry(m_pBack->geometry().right() + 1 - kMargin, client.top() + kMargin, forward.width(),
                            forward.height());
    // The page fills the rest, less a margin. With a client height of 300 and a Back button 24
    // high, top is 32 and the page is 264 high, ending 4 pixels above the edge. A tab smaller than
    // the margins would give negative sizes, so they stop at 0.
    const int top = m_pBack->geometry().bottom() + 1 + kMargin;
    if (m_pBrowser)
        m_pBrowser->setGeometry(client.left() + kMargin, top, std::max(0, client.width() - 2 * kMargin),
                                std::max(0, client.bottom() + 1 - kMargin - top));
}

/*
 * Shows a page of the web-resources service in an embedded browser and hands the page's answers
 * back to the caller. OnInitDialog builds the address for the kind of page, posts the login if
 * there are credentials and starts a response timer. The page then calls back through
 * WebServicePageExternal: SetWindowSize makes the dialog visible, SetTargetUID delivers the
 * choice, and PageOK or PageCancel ends the dialog. If the page neither sizes nor ends the dialog
 * in time, OnResponseTimeout cancels it.
 */
#include "web/objects/ui/CWebServiceDlg.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QUrl>

#include "platform/browser/CWebBrowser.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCVersionString.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/WebResourcesHost.h"
#include "web/objects/EscapeQueryValue.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/ui/WebServiceCredentials.h"
#include "web/objects/ui/WebServicePageExternal.h"

namespace {

constexpr int kDefaultWidth = 599;
constexpr int kDefaultHeight = 348;
// The browser's vertical scroll bar lies outside the dialog.
constexpr int kScrollBarOverhang = 16;
// The longest wait, in milliseconds, for the blank page that is loaded before the service's own.
constexpr int kBlankPageMs = 5000;

QString Text(const CString& text)
{
    return text.ToQString();
}

} // namespace

// The object and the result pointers are kept, not copied, and are written to while the dialog
// runs, so they must outlive it.
CWebServiceDlg::CWebServiceDlg(WebServiceKind kind, DornelDoc* document, IWebServiceObject* object,
                               CString* result1, CString* result2, QByteArray* result3, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_kind(kind), m_pDocument(document), m_pObject(object), m_pResult1(result1),
      m_pResult2(result2), m_pResult3(result3)
{
    setObjectName(QStringLiteral("CWebServiceDlg"));
    setWindowTitle(QStringLiteral("Web Resources"));
    setWindowIcon(QApplication::windowIcon());
    setWindowModality(Qt::ApplicationModal);
    resize(kDefaultWidth, kDefaultHeight);
    // Single shot: each start gives one deadline, and starting it again replaces the one still
    // running.
    m_response.setSingleShot(true);
    connect(&m_response, &QTimer::timeout, this, [this] { OnResponseTimeout(); });
}

// The filter sits on the application and the browser points to the external object, so both links
// are cut before the dialog goes. The wait cursor is given back here if no other path has done so.
CWebServiceDlg::~CWebServiceDlg()
{
    qApp->removeEventFilter(this);
    if (m_pBrowser)
        m_pBrowser->SetExternalObject(nullptr);
    EndWaitCursor();
}

CString CWebServiceDlg::GetServer() const
{
    return WebResourcesHost();
}

CString CWebServiceDlg::BuildQueryTail()
{
    const QString version = Text(VCVersionString(CString(u"%=VersionName%")).GetString()).trimmed();
    return CString(QStringLiteral("lang=%1&prod=%2&ver=%3")
                       .arg(Text(LoadResString(IDS_LANGUAGE)), QString::fromLatin1(kProductCode),
                            EscapeQueryValue(CString(version))));
}

CString CWebServiceDlg::GetObjectIdentifier(const CString& address)
{
    const QString text = Text(address);
    const qsizetype equals = text.lastIndexOf(u'=');
    return equals < 0 ? CString() : CString(text.mid(equals + 1));
}

QString CWebServiceDlg::BuildAddress(WebServiceKind kind, const CString& server, const CString& tail,
                                     const IWebServiceObject* object, const CString& currentGroup, bool login)
{
    const QString base = QStringLiteral("http://%1/crossbar.php?").arg(Text(server));
    const QString query = Text(tail);
    // With the identifier 42, the action "edit" and a replacement needed, this gives
    // "edit=42&template=1&" followed by the tail. It dereferences the object, so it may run only
    // when hasAddress is true.
    const auto objectPart = [&](const QString& action) {
        return QStringLiteral("%1=%2%3&%4")
            .arg(action, EscapeQueryValue(GetObjectIdentifier(object->GetTarget())),
                 object->GetNeedsReplacement() ? QStringLiteral("&template=1") : QString(), query);
    };
    const bool hasAddress = object && !object->GetTarget().IsEmpty();
    switch (kind) {
    case WebServiceKind::SmartObjectEdit:
    case WebServiceKind::SmartObjectManage:
    case WebServiceKind::Hosting:
        // Hosting without a login goes to the sign-up page even when the object has an address.
        if (!login && kind == WebServiceKind::Hosting)
            return base + QStringLiteral("fullonly=0&action=signup&newhosting=1&") + query;
        // Edit keeps its own action; Manage, and Hosting with a login, both use "manage".
        if (hasAddress)
            return base + QStringLiteral("fullonly=0&action=login&") +
                   objectPart(kind == WebServiceKind::SmartObjectEdit ? QStringLiteral("edit")
                                                                      : QStringLiteral("manage"));
        // No object, or one without an address yet: the page opens without naming one, and only
        // Hosting adds its own parameter.
        return base + QStringLiteral("fullonly=0&action=login&") +
               (login && kind == WebServiceKind::Hosting ? QStringLiteral("newhosting=1&") : QString()) + query;
    case WebServiceKind::FormMailTarget:
        return base + (login ? QStringLiteral("action=login&mailtarget=1&") : QStringLiteral("fullonly=0&mailtarget=1&")) +
               query;
    case WebServiceKind::AccessControl:
        // The group in use so far goes along as "old", in both the login and the plain address.
        return base +
               (login ? QStringLiteral("fullonly=0&action=login&accesscontrol=1&")
                      : QStringLiteral("fullonly=0&accesscontrol=1&")) +
               query + QStringLiteral("&old=") + EscapeQueryValue(currentGroup);
    case WebServiceKind::AnalyticsProfile:
        return base +
               (login ? QStringLiteral("fullonly=0&action=login&analyticsprofile=1&")
                      : QStringLiteral("fullonly=0&analyticsprofile=1&")) +
               query;
    case WebServiceKind::SmartObjectLink:
        return base + (login ? QStringLiteral("action=login&fullonly=1&") : QStringLiteral("fullonly=1&")) + query;
    }
    // Reached only with a value outside the enumeration, since each named kind returns above.
    return QString();
}

// Each value is encoded on its own, so a password "a&b" is sent as "a%26b" and cannot split the
// form into another field.
QByteArray CWebServiceDlg::BuildLoginBody(const CString& userName, const CString& password)
{
    return QByteArrayLiteral("username=") + QUrl::toPercentEncoding(Text(userName)) +
           QByteArrayLiteral("&password=") + QUrl::toPercentEncoding(Text(password));
}

BOOL CWebServiceDlg::OnInitDialog()
{
    VCResourceDialog::OnInitDialog();
    // Qt stacks override cursors, so each one set needs exactly one restore. The flag makes sure
    // that one is set once and EndWaitCursor restores it once.
    if (!m_bWaitCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_bWaitCursor = true;
    }
    const CString server = GetServer();
    // No browser engine, no service page: as when the service never answers.
    if (!WebBrowserMaker::CanStartEngine()) {
        EndWaitCursor();
        MessageBoxService::Show(IDS_NO_RESPONSE, MB_OK, parentWidget());
        return FALSE;
    }
    m_pBrowser = new CWebBrowser(this);
    m_pBrowser->setObjectName(QStringLiteral("WebServiceBrowser"));
    // The service's own pages, and no other, reach the program.
    m_pBrowser->SetHostedOrigin(QUrl(QStringLiteral("http://%1/").arg(Text(server))));
    m_pExternal = new WebServicePageExternal(this, this);
    m_pBrowser->SetExternalObject(m_pExternal);
    // Keys and clicks go to widgets inside the browser and not to the dialog, so the filter is
    // installed on the whole application and eventFilter picks out the dialog's own.
    qApp->installEventFilter(this);

    const WebServiceCredentials credentials = LoadWebServiceCredentials();
    const CString tail = BuildQueryTail();
    // The first result text is also an input: it holds the current group until SetTargetUID
    // overwrites it.
    const CString group = m_pResult1 ? *m_pResult1 : CString();
    // A page that starts before the browser's first frame is up may never
    // get its channel to the program: the browser shows a blank page first.
    m_pBrowser->NavigateAndWait(QUrl(QStringLiteral("about:blank")), kBlankPageMs);
    // Both parts are needed for a login. If either is empty the page is fetched plainly, with no
    // credentials sent.
    if (credentials.userName.IsEmpty() || credentials.password.IsEmpty()) {
        m_pBrowser->Navigate(QUrl(BuildAddress(m_kind, server, tail, m_pObject, group, false)));
    } else {
        m_pBrowser->NavigatePost(QUrl(BuildAddress(m_kind, server, tail, m_pObject, group, true)),
                                 BuildLoginBody(credentials.userName, credentials.password),
                                 QByteArrayLiteral("application/x-www-form-urlencoded"));
    }
    // From here the page has m_nResponseMs to call back. SetWindowSize and the calls that end the
    // dialog stop the timer; OnNavigate starts it afresh.
    m_response.start(m_nResponseMs);
    SizeBrowser();
    return TRUE;
}

// show() does nothing visible until the page has sized the dialog, yet the loop must run so that
// the page can load and call back. The end is tested again just before the loop starts, because a
// quit sent earlier would be lost and the loop would never return.
int CWebServiceDlg::RunModalLoop()
{
    if (IsEnded())
        return GetEndResult();
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    if (!IsEnded())
        loop.exec(QEventLoop::DialogExec);
    return GetEndResult();
}

void CWebServiceDlg::setVisible(bool visible)
{
    // Hidden until the page has given the dialog its size.
    if (visible && !m_bSized)
        return;
    VCResourceDialog::setVisible(visible);
}

void CWebServiceDlg::SizeBrowser()
{
    // A dialog 599 wide gets a browser 615 wide, so the rightmost 16 pixels are cut off. The
    // browser may not exist yet, since the constructor already resizes the dialog.
    if (m_pBrowser)
        m_pBrowser->setGeometry(0, 0, width() + kScrollBarOverhang, height());
}

void CWebServiceDlg::resizeEvent(QResizeEvent* event)
{
    VCResourceDialog::resizeEvent(event);
    SizeBrowser();
}

bool CWebServiceDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a field of the page goes to the page: an OK that follows it
    // does not close the dialog. Any other key or a click forgets it.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress)
        return VCResourceDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && (widget == this || isAncestorOf(widget))) {
        // A click counts as key 0 and so clears the flag. Backspace is the one key that leaves it
        // as it was.
        const int key = type == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            m_bEnter = true;
        else if (key != Qt::Key_Backspace)
            m_bEnter = false;
    }
    return VCResourceDialog::eventFilter(watched, event);
}

void CWebServiceDlg::OnOK()
{
    // The page may answer Enter in one of its fields with an OK; the flag set by eventFilter holds
    // that back.
    if (m_bEnter)
        return;
    // Only this kind waits for OK before it stores the page's choice. The others have already
    // written theirs to the result pointers in SetTargetUID, so callers should read those only
    // after OK.
    if (m_kind == WebServiceKind::SmartObjectEdit && m_pObject) {
        // The uid comes last because GetObjectIdentifier later takes what follows the last "=".
        m_pObject->SetTarget(CString(QStringLiteral("http://%1/control.php?lang=%2&uid=%3")
                                         .arg(Text(GetServer()), Text(LoadResString(IDS_LANGUAGE)),
                                              EscapeQueryValue(m_strIdentifier))));
        m_pObject->SetShape(m_strSize);
        m_pObject->SetName(m_strName);
    }
    m_response.stop();
    EndDialog(IDOK);
}

void CWebServiceDlg::PageOK()
{
    OnOK();
}

void CWebServiceDlg::PageCancel()
{
    m_response.stop();
    OnCancel();
}

void CWebServiceDlg::SetWindowSize(int width, int height)
{
    // The page has answered, so the deadline no longer applies.
    m_response.stop();
    // The dialog keeps its centre: around (500, 400), a size of 300 by 200 puts the corner at
    // (350, 300).
    const QPoint centre = geometry().center();
    setGeometry(centre.x() - width / 2, centre.y() - height / 2, width, height);
    // Must be set before show(), since setVisible ignores the request while the flag is false.
    m_bSized = true;
    show();
    EndWaitCursor();
}

void CWebServiceDlg::SetWindowTitle(const QString& title)
{
    setWindowTitle(title);
}

// What the three texts mean depends on the kind. Smart object editing keeps them as identifier,
// size and name until OnOK. The other kinds write straight to the caller: the second text becomes
// UTF-8 bytes where it is used, and null targets are skipped.
void CWebServiceDlg::SetTargetUID(const QString& first, const QString& second, const QString& third)
{
    const auto set = [](CString* target, const QString& value) {
        if (target)
            *target = CString(value);
    };
    switch (m_kind) {
    case WebServiceKind::SmartObjectEdit:
        m_strIdentifier = CString(first);
        m_strSize = CString(second);
        m_strName = CString(third);
        break;
    case WebServiceKind::FormMailTarget:
        set(m_pResult1, first);
        if (m_pResult3)
            *m_pResult3 = second.toUtf8();
        break;
    case WebServiceKind::AccessControl:
        set(m_pResult1, first);
        set(m_pResult2, third);
        if (m_pResult3)
            *m_pResult3 = second.toUtf8();
        break;
    case WebServiceKind::AnalyticsProfile:
    case WebServiceKind::SmartObjectLink:
        set(m_pResult1, first);
        set(m_pResult2, third);
        break;
    // These kinds have no result to deliver, so the texts are ignored.
    case WebServiceKind::SmartObjectManage:
    case WebServiceKind::Hosting:
        break;
    }
}

void CWebServiceDlg::OnNoControl()
{
    // Stopped before the message box, whose own event loop would otherwise let the timeout fire
    // behind it.
    m_response.stop();
    MessageBoxService::Show(IDS_NO_CONTROL, MB_OK, this);
    OnCancel();
}

void CWebServiceDlg::OnNoOwnership()
{
    m_response.stop();
    MessageBoxService::Show(IDS_NO_OWNERSHIP, MB_OK, this);
    OnCancel();
}

// A further page is loading: the dialog shrinks to nothing at its centre until that page calls
// SetWindowSize, and gets a full new response time.
void CWebServiceDlg::OnNavigate()
{
    const QPoint centre = geometry().center();
    setGeometry(centre.x(), centre.y(), 0, 0);
    m_response.start(m_nResponseMs);
}

void CWebServiceDlg::LogoutClient()
{
    m_response.stop();
    OnCancel();
}

// Ends the dialog as Cancel. The wait cursor goes first, so that the message is not shown under
// it.
void CWebServiceDlg::OnResponseTimeout()
{
    m_response.stop();
    EndWaitCursor();
    MessageBoxService::Show(IDS_NO_RESPONSE, MB_OK, this);
    OnCancel();
}

// May be called any number of times; after the first restore it does nothing until the cursor is
// set again.
void CWebServiceDlg::EndWaitCursor()
{
    if (!m_bWaitCursor)
        return;
    m_bWaitCursor = false;
    QApplication::restoreOverrideCursor();
}

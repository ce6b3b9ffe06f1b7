#pragma once

#include <QByteArray>
#include <QTimer>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CWebBrowser;
class DornelDoc;
class IWebServiceObject;
class WebServicePageExternal;

// What a page of the web-resources service is opened for.
enum class WebServiceKind : int
{
    SmartObjectEdit = 0,
    FormMailTarget = 1,
    AccessControl = 2,
    AnalyticsProfile = 3,
    SmartObjectManage = 4,
    SmartObjectLink = 5,
    Hosting = 6,
};

// "Web Resources": a page of the web-resources service in a browser that
// fills the dialog. It logs in with the kept credentials (or opens the
// login or sign-up page without them), stays hidden until the page gives
// it a size, and takes the page's answers through window.external: the
// chosen identifiers, OK and Cancel, its size and caption, the account.
// Only pages of the service's own address reach that object.
class CWebServiceDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20686,
        IDC_BROWSER = 24898,
        IDS_LANGUAGE = 6660,
        IDS_NO_RESPONSE = 6661,
        IDS_NO_CONTROL = 6659,
        IDS_NO_OWNERSHIP = 6662,
    };
    // How long the service has to size or dismiss the dialog after each
    // navigation.
    static constexpr int kResponseMs = 10000;
    // The program's product code sent to the service.
    static constexpr const char* kProductCode = "tessary";

    // The object is the smart object being edited or managed (kinds 0, 4
    // and 6); the result texts, any of which may be null, take what the
    // page chooses for the other kinds.
    CWebServiceDlg(WebServiceKind kind, DornelDoc* document, IWebServiceObject* object, CString* result1,
                   CString* result2, QByteArray* result3, QWidget* parent = nullptr);
    ~CWebServiceDlg() override;

    WebServiceKind GetKind() const { return m_kind; }
    // The caller's document (may be null).
    DornelDoc* GetDocument() const { return m_pDocument; }
    // The page said it changed something.
    bool IsChanged() const { return m_bChanged; }
    bool IsSized() const { return m_bSized; }
    CWebBrowser* GetBrowser() const { return m_pBrowser; }
    // Where each navigation is given kResponseMs unless set otherwise.
    void SetResponseTime(int milliseconds) { m_nResponseMs = milliseconds; }

    // "lang=...&prod=...&ver=..." sent with every address.
    static CString BuildQueryTail();
    // The address of the kind's page: its login address when logging in,
    // else the page that asks for a login (or the sign-up page). Values
    // from the document and the page are escaped as query values.
    static QString BuildAddress(WebServiceKind kind, const CString& server, const CString& tail,
                                const IWebServiceObject* object, const CString& currentGroup, bool login);
    // "username=...&password=..." form-encoded, in UTF-8.
    static QByteArray BuildLoginBody(const CString& userName, const CString& password);
    // The part of a smart object's address after its last "=".
    static CString GetObjectIdentifier(const CString& address);

    // What the page calls (WebServicePageExternal passes them on).
    void PageOK();
    void PageCancel();
    void SetWindowSize(int width, int height);
    void SetWindowTitle(const QString& title);
    void SetTargetUID(const QString& first, const QString& second, const QString& third);
    void OnNoControl();
    void OnNoOwnership();
    void OnNavigate();
    void SetDirty() { m_bChanged = true; }
    void LogoutClient();

    // QWidget: the dialog does not show before the page has sized it.
    void setVisible(bool visible) override;
    // The loop runs whether the dialog shows or not.
    int RunModalLoop() override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SizeBrowser();
    void OnResponseTimeout();
    void EndWaitCursor();
    CString GetServer() const;

    WebServiceKind m_kind;
    DornelDoc* m_pDocument;
    IWebServiceObject* m_pObject;
    CString* m_pResult1;
    CString* m_pResult2;
    QByteArray* m_pResult3;
    CString m_strIdentifier;
    CString m_strSize;
    CString m_strName;
    bool m_bEnter = false;
    bool m_bSized = false;
    bool m_bChanged = false;
    bool m_bWaitCursor = false;
    int m_nResponseMs = kResponseMs;
    CWebBrowser* m_pBrowser = nullptr;
    WebServicePageExternal* m_pExternal = nullptr;
    QTimer m_response;
};

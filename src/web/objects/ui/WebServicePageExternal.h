#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class CWebServiceDlg;

// window.external of the web-resources pages in the web-service dialog:
// each call goes to the dialog while it lives. Scripts may pass anything;
// texts are taken as texts and sizes only as whole numbers in range.
class WebServicePageExternal : public QObject
{
    Q_OBJECT

public:
    // Sizes beyond this are no window's.
    static constexpr int kLargestSide = 16384;

    WebServicePageExternal(CWebServiceDlg* dialog, QObject* parent);

    Q_INVOKABLE void OnOK();
    Q_INVOKABLE void OnCancel();
    Q_INVOKABLE void SetWindowSize(const QVariant& width, const QVariant& height);
    Q_INVOKABLE void SetWindowTitle(const QVariant& title);
    Q_INVOKABLE void SetTargetUID(const QVariant& first, const QVariant& second, const QVariant& third);
    // Keeps the account the page logged in with; needs no dialog.
    Q_INVOKABLE void SetAccountInfo(const QVariant& userName, const QVariant& password);
    Q_INVOKABLE void OnNoControl();
    Q_INVOKABLE void OnNavigate();
    Q_INVOKABLE void OnNoOwnership();
    Q_INVOKABLE void SetDirty();
    Q_INVOKABLE void LogoutClient();

private:
    QPointer<CWebServiceDlg> m_pDialog;
};

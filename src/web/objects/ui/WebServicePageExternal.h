#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class CWebServiceDlg;

// window.external of the web-resources pages in the web-service dialog:
// each call goes to the dialog while it lives. Scripts may pass anything;
// texts are taken as texts and sizes only as whole numbers in range.
class WebServicePageExternal : public QObject
{
    Q_OBJECT
    // Called only for their result: the page's other calls of them open
    // nothing.
    Q_PROPERTY(QStringList resultOnlyMethods READ GetResultOnlyMethods CONSTANT)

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
    // Opens the program's help; the page's topic has no place in it.
    Q_INVOKABLE void OnHelp(const QVariant& topic);
    // The colour selector over the dialog's document, on "#rrggbb" (black
    // for "transparent" or anything else): the chosen colour as "#rrggbb",
    // or the colour given when cancelled. Nothing without the dialog.
    Q_INVOKABLE QVariant EditColour(const QVariant& colour);
    // The typeface dialog on the face: the chosen face, or the face given
    // when cancelled. The second text is taken and has no effect.
    Q_INVOKABLE QVariant EditFont(const QVariant& face);
    Q_INVOKABLE QVariant EditFont(const QVariant& face, const QVariant& unused);

    static QStringList GetResultOnlyMethods();

private:
    QPointer<CWebServiceDlg> m_pDialog;
};

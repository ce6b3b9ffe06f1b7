#include "web/objects/ui/WebServicePageExternal.h"

#include <cmath>

#include "web/objects/ui/CWebServiceDlg.h"
#include "web/objects/ui/WebServiceCredentials.h"

namespace {

QString Text(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

bool Side(const QVariant& value, int& side)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < 0 || number > WebServicePageExternal::kLargestSide)
        return false;
    side = static_cast<int>(number);
    return true;
}

} // namespace

WebServicePageExternal::WebServicePageExternal(CWebServiceDlg* dialog, QObject* parent)
    : QObject(parent), m_pDialog(dialog)
{
}

void WebServicePageExternal::OnOK()
{
    if (m_pDialog)
        m_pDialog->PageOK();
}

void WebServicePageExternal::OnCancel()
{
    if (m_pDialog)
        m_pDialog->PageCancel();
}

void WebServicePageExternal::SetWindowSize(const QVariant& width, const QVariant& height)
{
    int w = 0;
    int h = 0;
    if (m_pDialog && Side(width, w) && Side(height, h))
        m_pDialog->SetWindowSize(w, h);
}

void WebServicePageExternal::SetWindowTitle(const QVariant& title)
{
    if (m_pDialog)
        m_pDialog->SetWindowTitle(Text(title));
}

void WebServicePageExternal::SetTargetUID(const QVariant& first, const QVariant& second, const QVariant& third)
{
    if (m_pDialog)
        m_pDialog->SetTargetUID(Text(first), Text(second), Text(third));
}

void WebServicePageExternal::SetAccountInfo(const QVariant& userName, const QVariant& password)
{
    SaveWebServiceCredentials(CString(Text(userName)), CString(Text(password)));
}

void WebServicePageExternal::OnNoControl()
{
    if (m_pDialog)
        m_pDialog->OnNoControl();
}

void WebServicePageExternal::OnNavigate()
{
    if (m_pDialog)
        m_pDialog->OnNavigate();
}

void WebServicePageExternal::OnNoOwnership()
{
    if (m_pDialog)
        m_pDialog->OnNoOwnership();
}

void WebServicePageExternal::SetDirty()
{
    if (m_pDialog)
        m_pDialog->SetDirty();
}

void WebServicePageExternal::LogoutClient()
{
    SaveWebServiceCredentials(CString(), CString());
    if (m_pDialog)
        m_pDialog->LogoutClient();
}

/*
 * Asks for a picture address in an editable combo filled from the registry history, and on OK
 * normalises the text, stores it in the history and keeps it for GetUrl.
 */
#include "web/objects/ui/RemotePictureDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/export/NormalizeUrl.h"

namespace {
constexpr UINT kHistorySection = 4880;
constexpr UINT kHistoryFormat = 4946;
} // namespace

RemotePictureDlg::RemotePictureDlg(const CString& url, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strUrl(url)
{
    setObjectName(QStringLiteral("RemotePictureDlg"));
    setWindowTitle(LoadResString(IDD).ToQString());
}

RemotePictureDlg::~RemotePictureDlg() = default;

BOOL RemotePictureDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("&Address of the picture on the web:"), this));
    m_pAddress = new QComboBox(this);
    m_pAddress->setEditable(true);
    m_pAddress->setMinimumContentsLength(40);
    VUIDlgUtils::FillHistory(m_pAddress, LoadResString(kHistorySection), LoadResString(kHistoryFormat));
    if (!m_strUrl.IsEmpty()) {
        // Picks the matching history entry if there is one; findText gives -1 otherwise. The text
        // is set in both cases, so an address not in the history is shown too.
        const int entry = m_pAddress->findText(m_strUrl.ToQString());
        if (entry >= 0)
            m_pAddress->setCurrentIndex(entry);
        m_pAddress->setEditText(m_strUrl.ToQString());
    }
    layout->addWidget(m_pAddress);
    layout->addWidget(MakeOkCancelButtons(*this));
    m_pAddress->setFocus();
    return TRUE;
}

void RemotePictureDlg::OnOK()
{
    // Replaces the address given to the constructor, so GetUrl returns the new one only after OK.
    m_strUrl = CString(m_pAddress->currentText());
    // An address with escapes in it is taken as typed.
    if (m_strUrl.Find(u'%') < 0)
        m_strUrl = NormalizeUrl(m_strUrl);
    // The history gets the address after normalising, so picking it later offers the same form
    // that GetUrl returned.
    VUIDlgUtils::SaveHistory(m_strUrl, LoadResString(kHistorySection), LoadResString(kHistoryFormat));
    VCResourceDialog::OnOK();
}

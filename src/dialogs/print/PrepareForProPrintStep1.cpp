/*
 * Lets the user pick an output profile and publishes the design with it on Next. The list is
 * filled when the page is first shown, and each choice goes straight to the sheet as a path, so
 * publishing reads it from there and not from the combo box. A profile that published successfully
 * is remembered in the user's registry and offered again next time.
 */
#include "dialogs/print/PrepareForProPrintStep1.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/print/PdfProfileCombo.h"
#include "dialogs/print/PrepareForProPrintSheet.h"
#include "document/DornelDoc.h"
#include "document/print/BrevantPrintInfo.h"
#include "pdf/PublishPDFSettings.h"
#include "platform/common/VCAppRegistry.h"

namespace {

// The title's own font is copied and made bold, so family and size stay those of the dialog.
QLabel* BoldTitle(const QString& text, UINT id, QWidget* parent)
{
    auto* title = new QLabel(text, parent);
    title->setObjectName(QString::number(id));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    return title;
}

} // namespace

PrepareForProPrintStep1::PrepareForProPrintStep1(PrepareForProPrintSheet& sheet) : CPropertyPage(IDD), m_rSheet(sheet)
{
    setObjectName(QStringLiteral("PrepareForProPrintStep1"));
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Publish design");
}

BOOL PrepareForProPrintStep1::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BoldTitle(QStringLiteral("1. Publish design"), IDC_TITLE, this));
    auto* label = new QLabel(QStringLiteral("Choose the output &profile your print service asks for:"), this);
    layout->addWidget(label);
    m_pProfiles = new QComboBox(this);
    m_pProfiles->setObjectName(QString::number(IDC_PROFILE));
    label->setBuddy(m_pProfiles);
    layout->addWidget(m_pProfiles);
    layout->addStretch();
    // The activated signal comes from the user's choice only, not from setCurrentIndex. So
    // FillProfiles must call OnProfileSelected itself, and OnProfileSelected can move the
    // selection without calling itself again.
    connect(m_pProfiles, &QComboBox::activated, this, [this] { OnProfileSelected(); });
    return TRUE;
}

BOOL PrepareForProPrintStep1::OnSetActive()
{
    m_rSheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    // A filled list holds at least the browse entry, so a count of 0 means not filled yet. Coming
    // back to the page keeps the list and the choice.
    if (IsInitialised() && m_pProfiles->count() == 0)
        FillProfiles();
    return CPropertyPage::OnSetActive();
}

void PrepareForProPrintStep1::FillProfiles()
{
    PdfProfileCombo::Fill(*m_pProfiles, PrepareForProPrintSheet::GetProfileFolder());
    // The document's own profile, else the last used one, else the first.
    int index = -1;
    const DornelDoc* document = m_rSheet.GetDocument();
    if (const BrevantPrintInfo* info = document ? document->GetPrintServiceInfo() : nullptr)
        index = m_pProfiles->findText(info->m_strProfileName.ToQString(), Qt::MatchFixedString);
    if (index < 0) {
        const VCRegistry* user = VCAppRegistry::User();
        const QString last =
            user ? user->GetString(m_rSheet.GetSettings().GetName(), CString(PrepareForProPrintSheet::kLastUsedValue))
                       .ToQString()
                 : QString();
        // The remembered path must still exist and also be listed here; a file outside the folder
        // gives -1 and so the first item.
        if (!last.isEmpty() && QFileInfo::exists(last))
            index = m_pProfiles->findData(last);
    }
    // In an empty folder the first item is the browse entry, so the call below opens the file
    // dialog at once.
    m_pProfiles->setCurrentIndex(index >= 0 ? index : 0);
    OnProfileSelected();
}

void PrepareForProPrintStep1::OnProfileSelected()
{
    const int index = m_pProfiles->currentIndex();
    if (index < 0)
        return;
    const QString path = m_pProfiles->itemData(index).toString();
    if (!path.isEmpty()) {
        m_rSheet.SetProfilePath(path);
    } else {
        QString chosen;
        if (PdfProfileCombo::Browse(*m_pProfiles, PrepareForProPrintSheet::GetProfileFolder(),
                                    m_rSheet.GetProfilePath(), chosen))
            m_rSheet.SetProfilePath(chosen);
        // Done after a cancel as well, so that the browse entry does not stay selected: the box
        // returns to the sheet's current profile, or to no choice when no item has its name.
        const int current =
            m_pProfiles->findText(PdfProfileCombo::NameOf(m_rSheet.GetProfilePath()), Qt::MatchFixedString);
        m_pProfiles->setCurrentIndex(current);
    }
    SetModified(TRUE);
}

LRESULT PrepareForProPrintStep1::OnWizardNext()
{
    // Disabled so that Next cannot be pressed again while publishing runs, and enabled before the
    // result is tested, so a failure leaves a usable wizard.
    m_rSheet.setEnabled(false);
    const bool published = m_rSheet.PublishForPrintService();
    m_rSheet.setEnabled(true);
    // -1 keeps the wizard on this page.
    if (!published)
        return -1;
    // Written only after a successful publish, under the same section and value that FillProfiles
    // reads.
    if (VCRegistry* user = VCAppRegistry::User())
        user->Set(m_rSheet.GetSettings().GetName(), CString(PrepareForProPrintSheet::kLastUsedValue),
                  CString(m_rSheet.GetProfilePath()));
    return CPropertyPage::OnWizardNext();
}

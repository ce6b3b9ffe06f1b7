/*
 * Edits how pictures, transparency and flattening are handled, with the sheet as the only store.
 * ShowOutput loads the controls and TakeOutput writes the ticks and the picture choice to the
 * DNDocPrintInfo, then reports the change. The resolution takes its own path through the sheet's
 * GetResolution and SetResolution. Both paths do nothing while m_bShowing is set.
 */
#include "dialogs/print/PrintOutputPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

#include "dialogs/print/CPrintBasePropertySheet.h"
#include "dialogs/print/PrintPageControls.h"
#include "document/print/DNDocPrintInfo.h"

PrintOutputPage::PrintOutputPage(CPrintBasePropertySheet& sheet) : CPropertyPage(0), m_rSheet(sheet)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Output");
    setObjectName(QStringLiteral("PrintOutputPage"));
}

PrintOutputPage::~PrintOutputPage() = default;

BOOL PrintOutputPage::OnInitDialog()
{
    auto* form = new QFormLayout(this);
    auto check = [this, form](const char* name, const QString& text) {
        return PrintPageControls::AddCheck(*this, *form, name, text, [this] { TakeOutput(); });
    };
    m_pAllAsBitmap = check("allAsBitmap", QStringLiteral("Print each sheet as one &picture"));
    m_pSuppressImages = check("suppressImages", QStringLiteral("&Leave pictures out"));
    m_pPolyClip = check("polyClip", QStringLiteral("Clip &transparency to its outline"));
    m_pAutoRasterise = check("autoRasterise", QStringLiteral("&Flatten what the printer cannot take"));
    m_pImages = new QComboBox(this);
    m_pImages->setObjectName(QStringLiteral("outputImage"));
    m_pImages->addItems({QStringLiteral("Normal"), QStringLiteral("Stripped"), QStringLiteral("Masked")});
    form->addRow(QStringLiteral("&Pictures:"), m_pImages);
    // The items are added before this connection, as the first one changes the index. TakeOutput
    // would otherwise write the still unloaded check boxes over the stored settings.
    connect(m_pImages, &QComboBox::currentIndexChanged, this, [this] { TakeOutput(); });
    m_pResolution = new QSpinBox(this);
    m_pResolution->setObjectName(QStringLiteral("resolution"));
    // Set before the connection below: a new spin box holds 0, so this moves it to 72, and that
    // must not reach SetResolution.
    m_pResolution->setRange(72, 2400);
    m_pResolution->setSuffix(QStringLiteral(" dpi"));
    form->addRow(QStringLiteral("&Resolution:"), m_pResolution);
    connect(m_pResolution, &QSpinBox::valueChanged, this, [this](int dpi) {
        if (!m_bShowing)
            m_rSheet.SetResolution(dpi);
    });
    ShowOutput();
    return TRUE;
}

BOOL PrintOutputPage::OnSetActive()
{
    ShowOutput();
    return TRUE;
}

void PrintOutputPage::ShowOutput()
{
    const DNDocPrintInfo* info = m_rSheet.GetPrintInfo();
    if (!m_pAllAsBitmap || !info)
        return;
    m_bShowing = true;
    m_pAllAsBitmap->setChecked(info->GetAllAsBitmap());
    m_pSuppressImages->setChecked(info->GetSuppressImages());
    m_pPolyClip->setChecked(info->GetPolyClipTrans());
    m_pAutoRasterise->setChecked(info->GetAutoRasterise());
    // List rows count from 0 while the stored values start at ImageNormal, so ImageNormal + 2
    // selects row 2, "Masked". The items must keep the order of those values, and TakeOutput adds
    // the same offset back.
    m_pImages->setCurrentIndex(info->GetOutputImage() - DNDocPrintInfo::ImageNormal);
    // The spin box clamps to its range, so a stored 50 shows as 72. The sheet keeps its 50 until
    // the user edits the box, because m_bShowing is set here.
    m_pResolution->setValue(m_rSheet.GetResolution());
    m_bShowing = false;
}

void PrintOutputPage::TakeOutput()
{
    DNDocPrintInfo* info = m_rSheet.GetPrintInfo();
    if (m_bShowing || !info)
        return;
    info->SetAllAsBitmap(m_pAllAsBitmap->isChecked());
    info->SetSuppressImages(m_pSuppressImages->isChecked());
    info->SetPolyClipTrans(m_pPolyClip->isChecked());
    info->SetAutoRasterise(m_pAutoRasterise->isChecked());
    info->SetOutputImage(m_pImages->currentIndex() + DNDocPrintInfo::ImageNormal);
    m_rSheet.SettingsChanged();
}

/*
 * Copies the crop, mark, bar and bleed settings between the sheet's DNDocPrintInfo and a form of
 * controls. ShowMarks fills the controls when the page is built, when it becomes active and after
 * an edit; TakeMarks runs on an edit and writes the controls back to the info. m_bShowing
 * separates the two directions, so that filling a control does not count as an edit.
 */
#include "dialogs/print/PrintMarksPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

#include "dialogs/print/CPrintBasePropertySheet.h"
#include "dialogs/print/PrintPageControls.h"
#include "document/print/DNDocPrintInfo.h"

using PrintPageControls::kUnitsPerPoint;
using PrintPageControls::Units;

// The control pointers stay null until OnInitDialog builds them, and ShowMarks tests m_pCrop to
// find out. The page holds only a reference to the sheet, so the sheet must outlive it.
PrintMarksPage::PrintMarksPage(CPrintBasePropertySheet& sheet) : CPropertyPage(0), m_rSheet(sheet)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Marks");
    setObjectName(QStringLiteral("PrintMarksPage"));
}

PrintMarksPage::~PrintMarksPage() = default;

BOOL PrintMarksPage::OnInitDialog()
{
    auto* form = new QFormLayout(this);
    const auto take = [this] { TakeMarks(); };
    auto length = [this, form, take](const char* name, const QString& label) {
        return PrintPageControls::AddLength(*this, *form, name, label, take);
    };
    auto check = [this, form, take](const char* name, const QString& text) {
        return PrintPageControls::AddCheck(*this, *form, name, text, take);
    };
    m_pCrop = new QComboBox(this);
    m_pCrop->setObjectName(QStringLiteral("crop"));
    m_pCrop->addItems({QStringLiteral("None"), QStringLiteral("Around every page"),
                       QStringLiteral("On the outer edges")});
    form->addRow(QStringLiteral("&Crop marks:"), m_pCrop);
    // Connected after addItems, because the first item moves the index from -1 to 0. TakeMarks
    // would then run while the other control pointers are still null.
    connect(m_pCrop, &QComboBox::currentIndexChanged, this, [this] { TakeMarks(); });
    m_pCropSize = length("cropSize", QStringLiteral("Crop mark &length:"));
    m_pCropGap = length("cropGap", QStringLiteral("Crop mark &gap:"));
    m_pRegMarks = check("regMarks", QStringLiteral("&Registration marks"));
    m_pRegMarksNeg = check("regMarksNeg", QStringLiteral("Registration marks &negative"));
    m_pColourBar = check("colourBar", QStringLiteral("C&olour bar"));
    m_pShadeBar = check("shadeBar", QStringLiteral("&Shade bar"));
    m_pJobInformation = check("jobInformation", QStringLiteral("&Job information"));
    m_pBleedOn = check("bleedOn", QStringLiteral("&Bleed"));
    m_pBleed = length("bleed", QStringLiteral("Bleed &distance:"));
    ShowMarks();
    return TRUE;
}

BOOL PrintMarksPage::OnSetActive()
{
    ShowMarks();
    return TRUE;
}

void PrintMarksPage::ShowMarks()
{
    const DNDocPrintInfo* info = m_rSheet.GetPrintInfo();
    if (!m_pCrop || !info)
        return;
    // Without the flag, setting the crop below would call TakeMarks, which would write the old
    // lengths and ticks over the info before they had been read from it.
    m_bShowing = true;
    // The list index is the stored crop value itself, so the order of the items must follow the
    // DNDocPrintInfo values.
    m_pCrop->setCurrentIndex(info->GetCrop());
    m_pCropSize->setValue(info->GetCropSize() / kUnitsPerPoint);
    m_pCropGap->setValue(info->GetCropGap() / kUnitsPerPoint);
    m_pRegMarks->setChecked(info->GetRegMarks());
    m_pRegMarksNeg->setChecked(info->GetRegMarksNeg());
    m_pColourBar->setChecked(info->GetColourBar());
    m_pShadeBar->setChecked(info->GetShadeBar());
    m_pJobInformation->setChecked(info->GetJobInformation());
    m_pBleedOn->setChecked(info->GetBleedOn());
    m_pBleed->setValue(info->GetBleed() / kUnitsPerPoint);
    // Dependent controls are greyed but keep their values: a bleed of 9000 units still shows as 9
    // pt while the bleed is off.
    m_pCropSize->setEnabled(info->GetCrop() != DNDocPrintInfo::CropNone);
    m_pCropGap->setEnabled(info->GetCrop() != DNDocPrintInfo::CropNone);
    m_pRegMarksNeg->setEnabled(info->GetRegMarks());
    m_pBleed->setEnabled(info->GetBleedOn());
    m_bShowing = false;
}

void PrintMarksPage::TakeMarks()
{
    DNDocPrintInfo* info = m_rSheet.GetPrintInfo();
    if (m_bShowing || !info)
        return;
    info->SetCrop(m_pCrop->currentIndex());
    info->SetCropSize(Units(*m_pCropSize));
    info->SetCropGap(Units(*m_pCropGap));
    info->SetRegMarks(m_pRegMarks->isChecked());
    info->SetRegMarksNeg(m_pRegMarksNeg->isChecked());
    info->SetColourBar(m_pColourBar->isChecked());
    info->SetShadeBar(m_pShadeBar->isChecked());
    info->SetJobInformation(m_pJobInformation->isChecked());
    info->SetBleedOn(m_pBleedOn->isChecked());
    info->SetBleed(Units(*m_pBleed));
    m_rSheet.SettingsChanged();
    // Brings the enabled states in line with the edit, such as the negative box after registration
    // marks are ticked.
    ShowMarks();
}

/*
 * Shows the print settings' layout values in controls and writes them back on each change. The
 * settings belong to the sheet: ShowLayout copies them into the controls, and a change in a
 * control runs TakeLayout, which stores all of them, tells the sheet and calls ShowLayout again.
 * The m_bShowing flag breaks the circle, since filling the controls sends the same signals as the
 * user does.
 */
#include "dialogs/print/PrintLayoutPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

#include "dialogs/print/CPrintBasePropertySheet.h"
#include "dialogs/print/PrintPageControls.h"
#include "document/print/DNDocPrintInfo.h"

using PrintPageControls::kUnitsPerPoint;
using PrintPageControls::Units;

PrintLayoutPage::PrintLayoutPage(CPrintBasePropertySheet& sheet) : CPropertyPage(0), m_rSheet(sheet)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Layout");
    setObjectName(QStringLiteral("PrintLayoutPage"));
}

PrintLayoutPage::~PrintLayoutPage() = default;

BOOL PrintLayoutPage::OnInitDialog()
{
    auto* form = new QFormLayout(this);
    // The signal is connected after the items are added, because the first item added changes the
    // current index. Connected earlier, it would run TakeLayout while later controls are still
    // null.
    auto combo = [this, form](const char* name, const QString& label, const QStringList& items) {
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        box->addItems(items);
        form->addRow(label, box);
        connect(box, &QComboBox::currentIndexChanged, this, [this] { TakeLayout(); });
        return box;
    };
    auto spin = [this, form](const char* name, const QString& label, int low, int high) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        // Set before connecting for the same reason: a minimum of 1 moves the box from its initial
        // 0 and would send a change.
        box->setRange(low, high);
        form->addRow(label, box);
        connect(box, &QSpinBox::valueChanged, this, [this] { TakeLayout(); });
        return box;
    };
    const auto take = [this] { TakeLayout(); };
    auto length = [this, form, take](const char* name, const QString& label) {
        return PrintPageControls::AddLength(*this, *form, name, label, take);
    };
    auto check = [this, form, take](const char* name, const QString& text) {
        return PrintPageControls::AddCheck(*this, *form, name, text, take);
    };
    // The order of the items is the numbering of the settings' modes, as the index is stored
    // directly. Items may not be reordered or inserted on their own.
    m_pMode = combo("mode", QStringLiteral("&Layout:"),
                    {QStringLiteral("One page per sheet"), QStringLiteral("Tiled over several sheets"),
                     QStringLiteral("Labels"), QStringLiteral("Several pages per sheet"),
                     QStringLiteral("Special")});
    m_pOverride = combo("override", QStringLiteral("S&pecial:"),
                        {QStringLiteral("Fit to the sheet"), QStringLiteral("Thumbnails"), QStringLiteral("Tiled"),
                         QStringLiteral("Grid")});
    m_pMulti = combo("multi", QStringLiteral("&Fill:"),
                     {QStringLiteral("Repeat each page"), QStringLiteral("Fill every cell"),
                      QStringLiteral("Each page fills a sheet")});
    m_pAcross = spin("across", QStringLiteral("&Across:"), 1, DNDocPrintInfo::kMaxGrid);
    m_pDown = spin("down", QStringLiteral("&Down:"), 1, DNDocPrintInfo::kMaxGrid);
    m_pCopiesPerPage = spin("copiesPerPage", QStringLiteral("Copies of each &page:"), 1, DNDocPrintInfo::kMaxCount);
    m_pThumbnails = spin("thumbnails", QStringLiteral("&Thumbnails:"), 1, DNDocPrintInfo::kMaxCount);
    m_pScale = new QDoubleSpinBox(this);
    m_pScale->setObjectName(QStringLiteral("scale"));
    // The box works in percent while the settings hold a factor, so the limits are multiplied by
    // 100 as well.
    m_pScale->setRange(DNDocPrintInfo::kMinScale * 100, DNDocPrintInfo::kMaxScale * 100);
    m_pScale->setSuffix(QStringLiteral(" %"));
    form->addRow(QStringLiteral("&Scale:"), m_pScale);
    connect(m_pScale, &QDoubleSpinBox::valueChanged, this, [this] { TakeLayout(); });
    m_pFillPage = check("fillPage", QStringLiteral("Fit to the &sheet"));
    m_pOverlap = length("tileOverlap", QStringLiteral("Tile &overlap:"));
    m_pPrintableOnly = check("tilePrintableOnly", QStringLiteral("Tile the printable area &only"));
    m_pAutoMargins = check("autoMargins", QStringLiteral("Automatic &margins"));
    m_pGapX = length("gapX", QStringLiteral("&Horizontal gap:"));
    m_pGapY = length("gapY", QStringLiteral("&Vertical gap:"));
    ShowLayout();
    return TRUE;
}

BOOL PrintLayoutPage::OnSetActive()
{
    // Read afresh on each visit, as the settings are shared through the sheet and may have changed
    // since.
    ShowLayout();
    return TRUE;
}

void PrintLayoutPage::ShowLayout()
{
    const DNDocPrintInfo* info = m_rSheet.GetPrintInfo();
    // OnInitDialog makes all controls in one go, so testing the first one tells whether the page
    // is built.
    if (!m_pMode || !info)
        return;
    // Without the flag the first box set would run TakeLayout, which would overwrite the settings
    // with the old values of the boxes not yet filled.
    m_bShowing = true;
    m_pMode->setCurrentIndex(info->GetPrintOverMode());
    // The override counts from 1 and the list from 0: override 2 is shown at index 1, and
    // TakeLayout adds the 1 back. Mode and fill are both counted from 0.
    m_pOverride->setCurrentIndex(info->GetPrintOverride() - 1);
    m_pMulti->setCurrentIndex(info->GetPrintMulti());
    m_pAcross->setValue(info->Get_nUp_NumX());
    m_pDown->setValue(info->Get_nUp_NumY());
    m_pCopiesPerPage->setValue(info->Get_MM_Copies());
    m_pThumbnails->setValue(info->GetNumThumbnails());
    // A factor of 0.5 is shown as 50 %, and TakeLayout divides by 100 again.
    m_pScale->setValue(info->GetScale() * 100);
    m_pFillPage->setChecked(info->GetFillPage());
    // Lengths are stored in page units and shown in points; Units takes them back the other way.
    m_pOverlap->setValue(info->GetTileOverlap() / kUnitsPerPoint);
    m_pPrintableOnly->setChecked(info->GetTileToPrintableOnly());
    m_pAutoMargins->setChecked(info->GetAutoMargin());
    m_pGapX->setValue(info->GetGapX() / kUnitsPerPoint);
    m_pGapY->setValue(info->GetGapY() / kUnitsPerPoint);
    const int mode = info->GetPrintOverMode();
    // Labels and several pages per sheet share the grid, copies and gap controls. The others are
    // greyed but keep their values, so switching modes loses nothing.
    const bool several = mode == DNDocPrintInfo::ModeLabels || mode == DNDocPrintInfo::ModeMultiple;
    m_pOverride->setEnabled(mode == DNDocPrintInfo::ModeOverride);
    m_pMulti->setEnabled(several);
    m_pAcross->setEnabled(several);
    m_pDown->setEnabled(several);
    m_pCopiesPerPage->setEnabled(several);
    m_pThumbnails->setEnabled(mode == DNDocPrintInfo::ModeOverride);
    m_pOverlap->setEnabled(m_rSheet.GetPrintInfo() && mode == DNDocPrintInfo::ModeTiled);
    m_pPrintableOnly->setEnabled(mode == DNDocPrintInfo::ModeTiled);
    m_pGapX->setEnabled(several);
    m_pGapY->setEnabled(several);
    m_bShowing = false;
}

// Stores every control, not just the one that changed, so the boxes must already match the
// settings when the user edits one.
void PrintLayoutPage::TakeLayout()
{
    DNDocPrintInfo* info = m_rSheet.GetPrintInfo();
    if (m_bShowing || !info)
        return;
    info->SetPrintMode(m_pMode->currentIndex());
    info->SetPrintOverride(m_pOverride->currentIndex() + 1);
    info->SetPrintMulti(m_pMulti->currentIndex());
    info->Set_nUpPrint(m_pAcross->value(), m_pDown->value());
    info->Set_MM_Copies(m_pCopiesPerPage->value());
    info->SetNumThumbnails(m_pThumbnails->value());
    info->SetScale(m_pScale->value() / 100);
    info->SetFillPage(m_pFillPage->isChecked());
    info->SetTileOverlap(Units(*m_pOverlap));
    info->SetTileToPrintableOnly(m_pPrintableOnly->isChecked());
    // Only the automatic flag is edited here; the four margins are passed back unchanged because
    // the setter takes them together.
    info->SetMargins(m_pAutoMargins->isChecked(), info->GetMarginLeft(), info->GetMarginTop(),
                     info->GetMarginRight(), info->GetMarginBottom());
    info->SetGaps(Units(*m_pGapX), Units(*m_pGapY));
    // Told once, after all the setters, so the sheet does not see a half-stored layout.
    m_rSheet.SettingsChanged();
    // Shown again so that the enabled controls follow a new mode and the boxes show what the
    // settings now hold.
    ShowLayout();
}

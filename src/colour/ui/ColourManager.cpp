/*
 * Runs a modal sheet of two pages around an old and a new colour. DoModal creates the pages, adds
 * them, runs the base sheet and takes them down again, while the two colours belong to the sheet
 * and so outlast the pages. In close-only mode OK is hidden, Cancel is relabelled and an extra
 * button passes its click to the models page.
 */
#include "colour/ui/ColourManager.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QPushButton>

#include "colour/ui/ColourPickerDlg.h"
#include "colour/ui/CustomPaletteDlg.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/services/DialogText.h"

namespace {

enum : UINT
{
    IDS_COLOR_SELECTOR = 1803,
    IDS_ADD_TO_PALETTE = 1091,
    IDS_CLOSE = 1512,
};

std::unique_ptr<VorelGDI::CColour> UntintedCopy(const VorelGDI::CColour* colour)
{
    std::unique_ptr<VorelGDI::CColour> copy(colour ? colour->Clone() : new VorelGDI::CRGBColour(0));
    // Done only for the starting colour; SetNewColour and SetOldColour leave the tint of their
    // copy alone.
    copy->SetTint(0);
    return copy;
}

} // namespace

ColourManager::ColourManager(DornelDoc* document, const VorelGDI::CColour* start, QWidget* parent, bool closeOnly,
                             int firstPage)
    : CPropertySheet(IDS_COLOR_SELECTOR, parent, firstPage), m_pDocument(document),
      m_pOldColour(UntintedCopy(start)), m_pNewColour(UntintedCopy(start)), m_bCloseOnly(closeOnly),
      m_nFirstPage(firstPage)
{
    setObjectName(QStringLiteral("ColourManager"));
}

ColourManager::~ColourManager()
{
    // The page members are destroyed before the base class, so the base must not still list them
    // by then.
    while (GetPageCount() > 0)
        RemovePage(0);
}

INT_PTR ColourManager::DoModal()
{
    if (!m_pDocument)
        return IDCANCEL;
    m_pPicker = std::make_unique<ColourPickerDlg>(this, m_pDocument);
    m_pPalette = std::make_unique<CustomPaletteDlg>(this, m_pDocument);
    AddPage(m_pPicker.get());
    AddPage(m_pPalette.get());
    // Asks for a sheet without Help and Apply buttons; the flags and start page must be set before
    // the base DoModal reads them.
    m_psh.dwFlags &= ~DWORD(PSH_HASHELP);
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.nStartPage = m_nFirstPage;
    const INT_PTR result = CPropertySheet::DoModal();
    // Pages leave the sheet before reset destroys them, so it holds no pointer to a dead page.
    RemovePage(m_pPalette.get());
    RemovePage(m_pPicker.get());
    // From here EnableAddToPalette does nothing until OnInitDialog makes a new button.
    m_pAddButton = nullptr;
    m_pPalette.reset();
    m_pPicker.reset();
    return result;
}

BOOL ColourManager::OnInitDialog()
{
    if (!CPropertySheet::OnInitDialog())
        return FALSE;
    // The button stands at the left of the sheet's button row.
    m_pAddButton = new QPushButton(DialogText(IDS_ADD_TO_PALETTE), this);
    m_pAddButton->setObjectName(QString::number(ID_ADD_TO_PALETTE));
    m_pAddButton->setFixedWidth(QFontMetrics(m_pAddButton->font()).horizontalAdvance(m_pAddButton->text()) + 12);
    if (QPushButton* ok = GetButton(IDOK)) {
        QBoxLayout* sheet = GetSheetLayout();
        for (int i = 0; sheet && i < sheet->count(); ++i) {
            // The button row is found as the child layout that contains OK. An item that is a
            // widget has no layout, so row is null and the search goes on.
            auto* row = qobject_cast<QBoxLayout*>(sheet->itemAt(i)->layout());
            if (row && row->indexOf(ok) >= 0) {
                row->insertWidget(0, m_pAddButton);
                break;
            }
        }
    }
    // The button is created in both modes but shows only in close-only mode.
    m_pAddButton->setVisible(m_bCloseOnly);
    connect(m_pAddButton, &QPushButton::clicked, this, [this] { OnAddToPalette(); });
    if (m_bCloseOnly) {
        if (QPushButton* cancel = GetButton(IDCANCEL))
            cancel->setText(DialogText(IDS_CLOSE));
    }
    return TRUE;
}

bool ColourManager::IsButtonHidden(int commandId) const
{
    return m_bCloseOnly && commandId == IDOK;
}

void ColourManager::SetNewColour(const VorelGDI::CColour* colour)
{
    // The clone is made before the old colour is freed, so passing the sheet's own new colour
    // works.
    m_pNewColour.reset(colour ? colour->Clone() : new VorelGDI::CRGBColour(0));
}

void ColourManager::SetOldColour(const VorelGDI::CColour* colour)
{
    m_pOldColour.reset(colour ? colour->Clone() : new VorelGDI::CRGBColour(0));
}

void ColourManager::EnableAddToPalette(bool enable)
{
    if (m_bCloseOnly && m_pAddButton)
        m_pAddButton->setEnabled(enable);
}

void ColourManager::OnAddToPalette()
{
    // Only the models page adds; the button is disabled on the other.
    if (m_pPicker && GetActivePage() == m_pPicker.get())
        m_pPicker->OnAddToPalette();
}

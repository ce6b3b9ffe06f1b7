/*
 * Shows the settings of one or several layers in controls and, on OK, reads them back into members
 * for the caller. The constructor merges the edited layers into one set of values and builds the
 * controls, OnInitDialog copies the values into them, and OnOK copies them back. A colour pick
 * goes straight into m_Colour, so OnOK has no colour control to read. The layer pointers are
 * borrowed and only read; ApplyTo writes to whichever LayerInfo the caller passes.
 */
#include "app/dialogs/LayerOptionsDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/LayerInfo.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
// The colour flyout's size, and how far left of the button's right edge
// it opens.
constexpr int kFlyoutSize = 136;
constexpr int kFlyoutInset = 34;

// The object name is the control's numeric id as text, so a control can be found by the same id
// that selects its label.
QCheckBox* MakeCheck(UINT id, QWidget* parent)
{
    auto* check = new QCheckBox(DialogText(id), parent);
    check->setObjectName(QString::number(id));
    return check;
}

// A COLORREF keeps red in its lowest byte and blue in its third: 0x0000FF gives QColor(255, 0, 0).
QColor ToQColor(COLORREF colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace

// m_bSingle is also true for an empty edited list; the dialog then opens with the member defaults
// and an editable, empty name.
LayerOptionsDlg::LayerOptionsDlg(DornelDoc* document, const std::vector<LayerInfo*>& spreadLayers,
                                 const std::vector<LayerInfo*>& edited, const CString& caption, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_spreadLayers(spreadLayers), m_edited(edited),
      m_strCaption(caption), m_bSingle(edited.size() <= 1), m_pName(new QLineEdit(this)),
      m_pVisible(MakeCheck(IDC_VISIBLE, this)), m_pPrintable(MakeCheck(IDC_PRINTABLE, this)),
      m_pLocked(MakeCheck(IDC_LOCKED, this)), m_pApplyToSameName(MakeCheck(IDC_APPLY_TO_SAME_NAME, this)),
      m_pColour(new QPushButton(this))
{
    // A null first entry skips the whole merge, later entries included, because each later layer
    // is compared with the first one.
    if (!m_edited.empty() && m_edited.front()) {
        const LayerInfo& first = *m_edited.front();
        m_strName = first.GetName();
        m_bVisible = first.m_Visible;
        m_bPrintable = first.m_Printable;
        m_bLocked = first.m_Locked;
        m_Colour = first.m_Colour;
        for (std::size_t i = 1; i < m_edited.size(); ++i) {
            const LayerInfo* other = m_edited[i];
            if (!other)
                continue;
            // Differences are measured against the first layer, and a mixed setting gets a fixed
            // value, so later layers cannot undo it. Visible flags of off, on, off end as on.
            if (other->m_Visible != first.m_Visible)
                m_bVisible = true;
            if (other->m_Printable != first.m_Printable)
                m_bPrintable = true;
            if (other->m_Locked != first.m_Locked)
                m_bLocked = false;
            if (other->m_Colour != first.m_Colour)
                m_Colour = kWhite;
            // With several layers the name is just a display list such as "A, B, C"; OnInitDialog
            // makes the edit read-only and ApplyTo leaves the names alone.
            m_strName += CString(u", ") + other->GetName();
        }
    }

    auto* layout = new QVBoxLayout(this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    layout->addWidget(m_pName);
    layout->addWidget(m_pVisible);
    layout->addWidget(m_pPrintable);
    layout->addWidget(m_pLocked);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(DialogText(IDC_COLOUR), this));
    m_pColour->setObjectName(QString::number(IDC_COLOUR));
    colourRow->addWidget(m_pColour);
    colourRow->addStretch();
    layout->addLayout(colourRow);
    layout->addWidget(m_pApplyToSameName);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pColour, &QPushButton::clicked, this, [this] { OnColour(); });
}

LayerOptionsDlg::~LayerOptionsDlg() = default;

BOOL LayerOptionsDlg::OnInitDialog()
{
    setWindowTitle(m_strCaption.ToQString());
    m_pName->setText(m_strName.ToQString());
    m_pName->setReadOnly(!m_bSingle);
    m_pVisible->setChecked(m_bVisible);
    m_pPrintable->setChecked(m_bPrintable);
    m_pLocked->setChecked(m_bLocked);
    m_pApplyToSameName->setChecked(m_bApplyToSameName);
    m_pColour->setFlat(true);
    ShowColour();
    return TRUE;
}

// Draws the current colour as the button's icon; it has to run after each change of m_Colour, as
// the button does not follow the member by itself.
void LayerOptionsDlg::ShowColour()
{
    QPixmap swatch(24, 14);
    swatch.fill(ToQColor(m_Colour));
    m_pColour->setIcon(QIcon(swatch));
    m_pColour->setIconSize(swatch.size());
}

void LayerOptionsDlg::OnColour()
{
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 0, 0, 0);
    const VorelGDI::CRGBColour current(m_Colour, CString(), 0, 255);
    flyout.Init(IDC_COLOUR, CRect(0, 0, kFlyoutSize, kFlyoutSize), this, &current);
    // The flyout opens at the button's lower edge, 34 pixels in from its right side: a button 100
    // wide and 24 high gives the local point (66, 24), turned into screen coordinates for
    // TrackFlyout.
    const QPoint corner = m_pColour->mapToGlobal(QPoint(m_pColour->width() - kFlyoutInset, m_pColour->height()));
    flyout.TrackFlyout(corner.x(), corner.y(), this);
    // Without a chosen colour, m_Colour and the swatch stay as they are.
    if (const VorelGDI::CColour* chosen = flyout.GetChosenColour()) {
        // The mask keeps the three colour bytes and drops the top one, so the value compares equal
        // to a plain colour such as kWhite.
        m_Colour = chosen->GetRGB() & 0xFFFFFF;
        ShowColour();
    }
}

// Works on m_strName, not on the edit, so OnOK has to copy the text over first. A refusal shows
// its message and puts the focus back on the selected name for retyping.
bool LayerOptionsDlg::CheckName()
{
    const auto refuse = [this](UINT id, const CString& text) {
        MessageBoxService::ShowText(id, text, MB_OK | MB_ICONWARNING, this);
        m_pName->setFocus();
        m_pName->selectAll();
        return false;
    };
    if (m_strName.IsEmpty())
        return refuse(IDS_NO_NAME, LoadResStringWithPlaceholders(IDS_NO_NAME));
    // The edited layer is normally among the spread's layers too; skipping it by pointer lets it
    // keep its present name.
    const LayerInfo* self = m_edited.empty() ? nullptr : m_edited.front();
    for (const LayerInfo* other : m_spreadLayers) {
        if (!other || other == self || other->GetName() != m_strName)
            continue;
        CString text;
        text.Format(LoadResStringWithPlaceholders(IDS_NAME_TAKEN), m_strName);
        return refuse(IDS_NAME_TAKEN, text);
    }
    return true;
}

void LayerOptionsDlg::OnOK()
{
    if (m_bSingle)
        m_strName = CString(m_pName->text());
    m_bVisible = m_pVisible->isChecked();
    m_bPrintable = m_pPrintable->isChecked();
    m_bLocked = m_pLocked->isChecked();
    m_bApplyToSameName = m_pApplyToSameName->isChecked();
    // Several layers keep their names, so there is nothing to check for them. Returning before the
    // base OnOK keeps the dialog open after a refusal.
    if (m_bSingle && !CheckName())
        return;
    VCResourceDialog::OnOK();
}

// The switches and the colour are written whether or not the edited layers shared them: two layers
// of different colours both turn white unless another colour was picked. m_bApplyToSameName is not
// acted on here; the caller reads it through its getter.
void LayerOptionsDlg::ApplyTo(LayerInfo& info) const
{
    if (m_bSingle)
        info.SetName(m_strName);
    info.SetVisible(m_bVisible);
    info.SetPrintable(m_bPrintable);
    info.SetLocked(m_bLocked);
    info.SetColour(m_Colour);
}

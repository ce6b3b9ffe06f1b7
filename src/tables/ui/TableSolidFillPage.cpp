/*
 * Holds one optional colour for a cell fill and converts it from and to a fill object. SetFill and
 * the swatch flyout both end in SetColour, which keeps its own clone, updates the button and emits
 * changed. MakeFill reads that clone, so the button only displays the choice.
 */
#include "tables/ui/TableSolidFillPage.h"

#include <QFormLayout>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

constexpr int kFlyoutSide = 136; // pixels

} // namespace

TableSolidFillPage::TableSolidFillPage(DornelDoc* document, QWidget* parent)
    : QWidget(parent), m_pDocument(document)
{
    setObjectName(QString::number(IDD));
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    m_pButton = new VUIColourButton(this);
    m_pButton->setObjectName(QString::number(IDC_COLOUR));
    form->addRow(DialogText(IDC_COLOUR), m_pButton);
    connect(m_pButton, &QAbstractButton::clicked, this, [this] { PickColour(); });
}

TableSolidFillPage::~TableSolidFillPage() = default;

void TableSolidFillPage::SetFill(const VorelGDI::CFill* fill)
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(fill);
    // The kind must be Solid as well as the class. A null fill gives a null cast, and the && then
    // stops before GetKind is called.
    SetColour(solid && fill->GetKind() == VorelGDI::CFill::Kind::Solid ? &solid->GetColour() : nullptr);
}

void TableSolidFillPage::SetColour(const VorelGDI::CColour* colour)
{
    // Clone runs before reset frees the old colour, so passing in GetColour() works.
    m_colour.reset(colour ? colour->Clone() : nullptr);
    if (m_colour)
        m_pButton->SetColour(m_colour->GetRGB());
    else
        m_pButton->SetColourNone();
    // Sent on each call, even when the colour stays the same.
    emit changed();
}

std::unique_ptr<VorelGDI::CFill> TableSolidFillPage::MakeFill() const
{
    if (!m_colour)
        return std::make_unique<VorelGDI::CFillNone>();
    return std::make_unique<VorelGDI::CFillSolid>(*m_colour);
}

void TableSolidFillPage::PickColour()
{
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 1, 1);
    flyout.Init(UINT(IDC_COLOUR), CRect(0, 0, kFlyoutSide, kFlyoutSide), this, m_colour.get());
    const QPoint at = m_pButton->mapToGlobal(QPoint(0, m_pButton->height()));
    if (!flyout.TrackFlyout(at.x(), at.y(), this))
        return;
    // A null choice clears the page to none.
    SetColour(flyout.GetChosenColour());
}

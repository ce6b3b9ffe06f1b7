/*
 * Adds a shade box below the inherited bitmap gallery and turns the chosen entry into a fill. The
 * shade is held apart from the entry: SetFill and the box write it, and GetFill puts it on a fresh
 * clone, so the gallery's own fill is left as it was.
 */
#include "dialogs/object/PropertyFillBitmap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/FillBitmap.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/ui/swatches/CTintComboCtrl.h"

PropertyFillBitmap::PropertyFillBitmap(DornelDoc* document, QWidget* parent)
    : BitmapGalleryPage(document, IDD, IDC_CATEGORY, parent), m_pTint(new CTintComboCtrl(this))
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Shade(-) Tint(+)"), this);
    m_pTint->setObjectName(QString::number(IDC_TINT));
    label->setBuddy(m_pTint);
    row->addWidget(label);
    row->addWidget(m_pTint, 1);
    GetColumn()->addLayout(row);
    connect(m_pTint, &CTintComboCtrl::tintChanged, this, [this](int tint) { m_nShade = tint; });
}

PropertyFillBitmap::~PropertyFillBitmap() = default;

void PropertyFillBitmap::SetFill(const FillBitmap& fill)
{
    FindEntry(fill.GetResource());
    m_nShade = fill.GetShade();
    // The shade is already stored, so filling the box must not send it back through tintChanged.
    const QSignalBlocker quiet(m_pTint);
    m_pTint->SetTint(m_nShade);
}

VorelGDI::CFill* PropertyFillBitmap::GetFill() const
{
    VorelGDI::CFill* copy = CloneSelected();
    if (!copy)
        return new VorelGDI::CFillNone;
    copy->SetShade(m_nShade);
    return copy;
}

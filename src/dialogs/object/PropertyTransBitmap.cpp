/*
 * Adds a "&Negative" check box below the bitmap gallery and hands out the chosen gallery entry as
 * a transparency. SetTransparency goes from a transparency to the page's state, GetTransparency
 * from the selection to a new object. The box's state is not written into that object; it is read
 * through GetNegative.
 */
#include "dialogs/object/PropertyTransBitmap.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/fills/CTransparencyBitmap.h"
#include "platform/gdi/fills/CTransparencyNone.h"

PropertyTransBitmap::PropertyTransBitmap(DornelDoc* document, QWidget* parent)
    : BitmapGalleryPage(document, IDD, IDC_CATEGORY, parent),
      m_pNegative(new QCheckBox(QStringLiteral("&Negative"), this))
{
    m_pNegative->setObjectName(QString::number(IDC_NEGATIVE));
    GetColumn()->addWidget(m_pNegative);
    connect(m_pNegative, &QCheckBox::toggled, this, [this](bool on) { m_bNegative = on; });
}

PropertyTransBitmap::~PropertyTransBitmap() = default;

void PropertyTransBitmap::SetNegative(bool negative)
{
    m_pNegative->setChecked(negative);
    // toggled fires only when the box really changes, so the member is also set directly.
    m_bNegative = negative;
}

void PropertyTransBitmap::SetTransparency(const VorelGDI::CTransparencyBitmap& transparency)
{
    SetNegative(transparency.IsWhiteTransparent());
    ResourceManager* resources = GetDocument() ? GetDocument()->GetResourceManager() : nullptr;
    if (resources && transparency.GetBitmap())
        FindEntry(resources->FindBitmapResource(transparency.GetBitmap().get()));
}

VorelGDI::CFill* PropertyTransBitmap::GetTransparency() const
{
    // With no clone to give, a none transparency stands in, so the caller gets an object either
    // way.
    VorelGDI::CFill* copy = CloneSelected();
    if (!copy)
        return new VorelGDI::CTransparencyNone;
    copy->SetShade(0);
    return copy;
}

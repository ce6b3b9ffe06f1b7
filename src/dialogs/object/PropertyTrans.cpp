/*
 * Edits an object's transparency as one of four kinds, three of which have a page of their own.
 * SetTransparency copies the incoming fill and loads the page that matches its kind; the user's
 * edits then live in the pages, and OnOK reads back only the page of the current kind.
 * GetTransparency works from that stored result, so page edits do not reach it before OK.
 */
#include "dialogs/object/PropertyTrans.h"

#include <QComboBox>

#include "dialogs/ObjectFill.h"
#include "dialogs/object/PropertyTransBitmap.h"
#include "dialogs/object/PropertyTransFountain.h"
#include "dialogs/object/PropertyTransSolid.h"
#include "model/CFillBitmapThumbnail.h"
#include "platform/gdi/fills/CFillGradient.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CTransparencyBitmap.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"

namespace {

constexpr UINT IDS_SOLID = 2477;
constexpr UINT IDS_GRADIENT = 2475;
constexpr UINT IDS_BITMAP = 2474;
constexpr UINT IDS_NONE = 2476;

} // namespace

// The scale is inverted: 0 percent is grey 255 and 100 percent is grey 0. For 50, 127.5 rounds up
// to 128, giving 127. The input must lie in 0 to 100, or the BYTE cast wraps.
BYTE PropertyTrans::PercentToGrey(int percent)
{
    return BYTE(255 - int(float(percent) * 255.0f / 100.0f + 0.5f));
}

// Rounds to the nearest percent, so 127 gives 50.2 and comes back as 50.
int PropertyTrans::GreyToPercent(int grey)
{
    return int(float(255 - grey) * 100.0f / 255.0f + 0.5f);
}

PropertyTrans::PropertyTrans(DornelDoc* document, QWidget* parent)
    : FillKindDialog(document, IDD, parent), m_pResult(std::make_unique<VorelGDI::CTransparencyNone>()),
      m_pSolid(new PropertyTransSolid(document, this)),
      m_pGradient(new PropertyTransFountain(document, this)),
      m_pBitmap(new PropertyTransBitmap(document, this))
{
    m_nKind = None;
    setWindowTitle(QStringLiteral("Transparency"));
    // The same order as the labels in OnInitDialog; None comes last there and has no page.
    SetPages({m_pSolid, m_pGradient, m_pBitmap});
}

PropertyTrans::~PropertyTrans() = default;

void PropertyTrans::SetTransparency(const VorelGDI::CFill* transparency, const CRect& box)
{
    if (!transparency)
        return;
    // Cloned, so the caller keeps its own fill and GetTransparency has a result even before OK.
    m_pResult.reset(transparency->Clone());
    switch (transparency->GetKind()) {
    case VorelGDI::CFill::Kind::TransparencyBitmap:
        m_pBitmap->SetTransparency(static_cast<const VorelGDI::CTransparencyBitmap&>(*transparency));
        m_nKind = Bitmap;
        break;
    case VorelGDI::CFill::Kind::TransparencyLinear:
    case VorelGDI::CFill::Kind::TransparencyEllipse:
    case VorelGDI::CFill::Kind::TransparencyConical:
        m_pGradient->SetTransparency(*transparency, &box);
        m_nKind = Gradient;
        break;
    case VorelGDI::CFill::Kind::TransparencyFlat:
        m_pSolid->SetTransparency(static_cast<const VorelGDI::CTransparencyFlat&>(*transparency), box);
        m_nKind = Solid;
        break;
    default:
        break;
    }
    ShowKind();
}

// The caller owns the returned fill. A thumbnail only stands for a bitmap, so it is loaded here,
// with the negative setting saved by OnOK.
VorelGDI::CFill* PropertyTrans::GetTransparency()
{
    if (const auto* thumbnail = dynamic_cast<const CFillBitmapThumbnail*>(m_pResult.get()))
        return LoadBitmapTransparency(m_pDocument, thumbnail, m_bNegative);
    return m_pResult->Clone();
}

CRect PropertyTrans::GetBounds() const
{
    return BoundsFor(m_pSolid->GetBox(), m_pGradient->GetBox());
}

BOOL PropertyTrans::OnInitDialog()
{
    BuildLayout({IDS_SOLID, IDS_GRADIENT, IDS_BITMAP, IDS_NONE}, IDC_TYPE, IDC_FRAME, IDC_EDIT);
    // BuildLayout has to run first, as m_pType is used straight after it.
    m_pType->setEnabled(!m_bKindLocked);
    ShowKind();
    return TRUE;
}

void PropertyTrans::OnKindChanged(int kind)
{
    // The lock is checked here as well as on the combo box, so a direct call cannot change a
    // locked kind.
    if (m_bKindLocked || kind < Solid || kind > None)
        return;
    m_nKind = kind;
    ShowKind();
}

void PropertyTrans::OnEdit()
{
    if (m_nKind != Gradient)
        return;
    ObjectFill editor(m_pDocument, this);
    editor.SetFill(&m_pGradient->GetTransparency(), m_pGradient->GetBox(), 1, 0, 0);
    if (editor.DoModal() != IDOK || !editor.GetFill())
        return;
    const CRect box = editor.GetPreviewRect();
    // The edited fill goes to the page with its new box, not to m_pResult; OnOK collects it from
    // there.
    m_pGradient->SetTransparency(*editor.GetFill(), &box);
}

void PropertyTrans::OnOK()
{
    switch (m_nKind) {
    case Bitmap:
        // The bitmap page hands over a fill to own, while the other two return references that
        // must be cloned.
        m_pResult.reset(m_pBitmap->GetTransparency());
        m_bNegative = m_pBitmap->GetNegative();
        break;
    case Gradient:
        m_pResult.reset(m_pGradient->GetTransparency().Clone());
        break;
    case Solid:
        m_pResult.reset(m_pSolid->GetTransparency().Clone());
        break;
    default:
        m_pResult = std::make_unique<VorelGDI::CTransparencyNone>();
        break;
    }
    RestoreCategory();
    EndDialog(IDOK);
}

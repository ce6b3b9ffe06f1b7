/*
 * Lets the user choose a solid, gradient or bitmap fill, each on a page of its own, with m_nKind
 * naming the page in use. SetFill copies a fill into m_pResult and into the page that suits it,
 * and OnOK replaces m_pResult with what the current page holds. GetFill reads only m_pResult, so
 * edits on the pages reach the caller only after OK. Until a fill is set or accepted, the result
 * is an empty CFillNone.
 */
#include "dialogs/object/PropertyFill.h"

#include "dialogs/ObjectFill.h"
#include "dialogs/object/PickColourAtTint.h"
#include "dialogs/object/PropertyFillBitmap.h"
#include "dialogs/object/PropertyFillFountain.h"
#include "dialogs/object/PropertyFillSolid.h"
#include "model/CFillBitmapThumbnail.h"
#include "model/FillBitmap.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillGradient.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/swatches/CTintComboCtrl.h"

namespace {

constexpr UINT IDS_SOLID = 2477;
constexpr UINT IDS_GRADIENT = 2475;
constexpr UINT IDS_BITMAP = 2474;

} // namespace

PropertyFill::PropertyFill(DornelDoc* document, QWidget* parent)
    : FillKindDialog(document, IDD, parent), m_pResult(std::make_unique<VorelGDI::CFillNone>()),
      m_pSolid(new PropertyFillSolid(document, this)), m_pGradient(new PropertyFillFountain(document, this)),
      m_pBitmap(new PropertyFillBitmap(document, this))
{
    setWindowTitle(QStringLiteral("Fill"));
    // The same order as the kinds listed in OnInitDialog: solid, gradient, bitmap.
    SetPages({m_pSolid, m_pGradient, m_pBitmap});
    // The fill dialog offers no "none" gradient: no fill is on the solid page.
    m_pGradient->SetShowNone(false);
}

PropertyFill::~PropertyFill() = default;

void PropertyFill::SetFill(const VorelGDI::CFill* fill, const CRect& box)
{
    // A null fill leaves the result, the pages and the current kind as they were.
    if (!fill)
        return;
    m_pResult.reset(fill->Clone());
    using K = VorelGDI::CFill::Kind;
    switch (fill->GetKind()) {
    case K::Bitmap:
        // The kind alone does not prove the class, hence the cast. A bitmap kind of another class
        // still switches to the bitmap page, but that page is not given the fill.
        if (const auto* bitmap = dynamic_cast<const FillBitmap*>(fill))
            m_pBitmap->SetFill(*bitmap);
        m_nKind = Bitmap;
        break;
    case K::Linear:
    case K::Ellipse:
    case K::Conical:
        // The box matters only to gradients; the other kinds ignore it.
        m_pGradient->SetGradient(*fill, &box);
        m_nKind = Gradient;
        break;
    case K::Solid:
    case K::None:
        m_pSolid->SetFill(*fill, false);
        m_nKind = Solid;
        break;
    default:
        break;
    }
    ShowKind();
}

VorelGDI::CFill* PropertyFill::GetFill()
{
    // A thumbnail is turned into a fill through the document only when the result is asked for.
    // Other fills are cloned, so m_pResult stays with the dialog and the caller owns the copy.
    if (const auto* thumbnail = dynamic_cast<const CFillBitmapThumbnail*>(m_pResult.get()))
        return LoadBitmapFill(m_pDocument, thumbnail);
    return m_pResult->Clone();
}

CRect PropertyFill::GetFillBounds() const
{
    return BoundsFor(m_pSolid->GetBox(), m_pGradient->GetBox());
}

BOOL PropertyFill::OnInitDialog()
{
    // A solid-only dialog given another kind still opens on the one page
    // its list offers.
    if (m_bSolidOnly)
        m_nKind = Solid;
    std::vector<UINT> kinds{IDS_SOLID};
    if (!m_bSolidOnly)
        kinds.insert(kinds.end(), {IDS_GRADIENT, IDS_BITMAP});
    BuildLayout(kinds, IDC_TYPE, IDC_FRAME, IDC_EDIT);
    m_pSolid->Open();
    m_pGradient->Open();
    ShowKind();
    return TRUE;
}

void PropertyFill::OnKindChanged(int kind)
{
    // Also turns away a negative index, which a Qt list reports when nothing is selected.
    if (kind < Solid || kind > Bitmap || (m_bSolidOnly && kind != Solid))
        return;
    m_nKind = kind;
    ShowKind();
}

void PropertyFill::OnEdit()
{
    if (m_nKind == Solid) {
        EditColour();
        return;
    }
    // Bitmaps have no editor here, and a gradient for which KindOf gives a negative number cannot
    // be opened in ObjectFill.
    if (m_nKind != Gradient || ObjectFill::KindOf(m_pGradient->GetGradient()) < 0)
        return;
    ObjectFill editor(m_pDocument, this);
    editor.SetFill(&m_pGradient->GetGradient(), m_pGradient->GetBox(), 0, 0, 0);
    if (editor.DoModal() != IDOK || !editor.GetFill())
        return;
    // The box is taken along with the gradient, since the editor may have changed both; a
    // cancelled editor has returned above and leaves the page untouched.
    const CRect box = editor.GetPreviewRect();
    m_pGradient->SetGradient(*editor.GetFill(), &box);
}

void PropertyFill::EditColour()
{
    // Whichever button closed the selector, the page takes its colour at
    // the tint now chosen; a cancelled selector leaves the colour it had.
    const int tint = m_pSolid->GetTintBox()->GetTint();
    std::unique_ptr<VorelGDI::CColour> colour =
        PickColourAtTint(m_pDocument, &m_pSolid->GetColour(), tint, this);
    // GetColour only lends the page's colour, so a copy is made to carry the tint.
    if (!colour) {
        colour.reset(m_pSolid->GetColour().Clone());
        colour->SetTint(short(tint));
    }
    m_pSolid->SetFill(VorelGDI::CFillSolid(*colour), false);
}

void PropertyFill::OnOK()
{
    // Only the current page counts: a gradient set up before switching to solid is dropped. The
    // bitmap page hands over a pointer that m_pResult takes as its own, while the other two lend
    // references and must be cloned.
    switch (m_nKind) {
    case Bitmap:
        m_pResult.reset(m_pBitmap->GetFill());
        break;
    case Gradient:
        m_pResult.reset(m_pGradient->GetGradient().Clone());
        break;
    case Solid:
        m_pResult.reset(m_pSolid->GetFill().Clone());
        break;
    default:
        m_pResult = std::make_unique<VorelGDI::CFillNone>();
        break;
    }
    RestoreCategory();
    EndDialog(IDOK);
}

void PropertyFill::OnCancel()
{
    // m_pResult is not touched, so GetFill still gives the fill last passed to SetFill.
    RestoreCategory();
    EndDialog(IDCANCEL);
}

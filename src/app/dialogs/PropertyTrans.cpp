/*
 * Lets the user choose one kind of transparency and edit it on that kind's page, then hands out a
 * clone of the result. SetTransparency passes the incoming fill to the matching page and sets
 * m_nKind, which decides what ShowKind displays and which page OnOK reads. The pages hold the
 * values being edited; m_pResult is replaced only by SetTransparency and OnOK, so GetTransparency
 * does not see page edits before OK. The bitmap page works through the application's shared bitmap
 * gallery, whose category is therefore remembered at the start and loaded again on OK.
 */
#include "app/dialogs/PropertyTrans.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/dialogs/PropertyTransBitmap.h"
#include "app/dialogs/PropertyTransFountain.h"
#include "app/dialogs/PropertyTransSolid.h"
#include "dialogs/ObjectFill.h"
#include "model/CFillBitmapThumbnail.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFillGradient.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CTransparencyBitmap.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/ui/services/DialogButtons.h"
#include "ui/AppFillTableBitmap.h"

namespace {

constexpr UINT IDS_SOLID = 2477;
constexpr UINT IDS_GRADIENT = 2475;
constexpr UINT IDS_BITMAP = 2474;
constexpr UINT IDS_NONE = 2476;
const CRect kDefaultBox(0, 0, 1000, 1000);

} // namespace

// Grey runs against percent: 0 gives 255, 100 gives 0, and 50 gives 127.5, rounded to 128, hence
// 127. The percent has to lie within 0 to 100, since nothing is clamped before the cast to a byte.
BYTE PropertyTrans::PercentToGrey(int percent)
{
    return BYTE(255 - int(float(percent) * 255.0f / 100.0f + 0.5f));
}

// Undoes PercentToGrey for each whole percent, because one percent spans about 2.55 greys and
// rounding to a grey cannot reach the next percent. Grey 127 gives 50.2 and so 50.
int PropertyTrans::GreyToPercent(int grey)
{
    return int(float(255 - grey) * 100.0f / 255.0f + 0.5f);
}

// The gallery's category has to be read before the bitmap page is made, as that page's constructor
// loads a category of its own. Members are initialised in the order of their declaration, so
// m_strStartCategory must stay declared ahead of m_pBitmap.
PropertyTrans::PropertyTrans(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_pDocument(document),
      m_pResult(std::make_unique<VorelGDI::CTransparencyNone>()),
      m_strStartCategory(GetAppFillTableBitmap().GetCurrentCategory()),
      m_pSolid(new PropertyTransSolid(document, this)),
      m_pGradient(new PropertyTransFountain(document, this)),
      m_pBitmap(new PropertyTransBitmap(document, this))
{
    setWindowTitle(QStringLiteral("Transparency"));
}

PropertyTrans::~PropertyTrans() = default;

// May be called before the dialog is initialised: the pages exist from the constructor on, and
// ShowKind copes with the type list and edit button still being null.
void PropertyTrans::SetTransparency(const VorelGDI::CFill* transparency, const CRect& box)
{
    if (!transparency)
        return;
    m_pResult.reset(transparency->Clone());
    // The kind decides the static casts below, so a case may only name kinds whose class matches
    // its cast. The three gradient kinds share one page, which takes the general fill type.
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

// A picture chosen in the gallery is still a thumbnail at this point; the bitmap itself is loaded
// here, with the negative setting that OnOK took from the page. Other results are simply cloned,
// so m_pResult stays with the dialog and the call can be repeated.
VorelGDI::CFill* PropertyTrans::GetTransparency()
{
    if (const auto* thumbnail = dynamic_cast<const CFillBitmapThumbnail*>(m_pResult.get()))
        return LoadBitmapTransparency(m_pDocument, thumbnail, m_bNegative);
    return m_pResult->Clone();
}

// Just the gradient and flat pages keep a box of their own. A bitmap gets a fixed 1000 by 1000
// box, and none an empty one.
CRect PropertyTrans::GetBounds() const
{
    switch (m_nKind) {
    case Bitmap:
        return kDefaultBox;
    case Gradient:
        return m_pGradient->GetBox();
    case Solid:
        return m_pSolid->GetBox();
    default:
        return CRect();
    }
}

BOOL PropertyTrans::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_pType = new QComboBox(this);
    m_pType->setObjectName(QString::number(IDC_TYPE));
    // The order of the entries must match the Kind values, as the list index is used directly as
    // the kind: 0 solid, 1 gradient, 2 bitmap, 3 none.
    for (const UINT text : {IDS_SOLID, IDS_GRADIENT, IDS_BITMAP, IDS_NONE})
        m_pType->addItem(LoadResString(text).ToQString());
    auto* typeLabel = new QLabel(QStringLiteral("&Type:"), this);
    typeLabel->setBuddy(m_pType);
    top->addWidget(typeLabel);
    top->addWidget(m_pType, 1);
    m_pEdit = new QPushButton(QStringLiteral("&Edit"), this);
    m_pEdit->setObjectName(QString::number(IDC_EDIT));
    top->addWidget(m_pEdit);
    layout->addLayout(top);
    // The pages share one place.
    auto* frame = new QWidget(this);
    frame->setObjectName(QString::number(IDC_FRAME));
    auto* pages = new QVBoxLayout(frame);
    pages->setContentsMargins(0, 0, 0, 0);
    for (QWidget* page : {static_cast<QWidget*>(m_pSolid), static_cast<QWidget*>(m_pGradient),
                          static_cast<QWidget*>(m_pBitmap)}) {
        // Giving a widget a new parent hides it, so the ShowKind call at the end is also what
        // brings the current page into view.
        page->setParent(frame);
        pages->addWidget(page);
    }
    layout->addWidget(frame, 1);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pType, QOverload<int>::of(&QComboBox::activated), this, [this](int kind) { OnKindChanged(kind); });
    connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEdit(); });
    ShowKind();
    return TRUE;
}

// Brings pages, list and edit button into line with m_nKind; with None all three pages are hidden.
void PropertyTrans::ShowKind()
{
    m_pSolid->setVisible(m_nKind == Solid);
    m_pGradient->setVisible(m_nKind == Gradient);
    m_pBitmap->setVisible(m_nKind == Bitmap);
    if (m_pType) {
        // Setting the index from code must not look like a choice by the user to whatever listens
        // to the list.
        const QSignalBlocker quiet(m_pType);
        m_pType->setCurrentIndex(m_nKind);
        m_pType->setEnabled(!m_bKindLocked);
    }
    if (m_pEdit)
        m_pEdit->setEnabled(m_nKind == Gradient);
}

// Changing the kind only switches pages. The values of the page left behind stay in it, so going
// back shows them again.
void PropertyTrans::OnKindChanged(int kind)
{
    if (m_bKindLocked || kind < Solid || kind > None)
        return;
    m_nKind = kind;
    ShowKind();
}

void PropertyTrans::OnEdit()
{
    if (m_nKind != Gradient)
        return;
    const VorelGDI::CFill& current = m_pGradient->GetTransparency();
    ObjectFill editor(m_pDocument, this);
    editor.SetFill(&current, m_pGradient->GetBox(), 1, 1, 0);
    // Cancelling, or an editor without a fill, leaves the gradient page untouched.
    if (editor.DoModal() != IDOK || !editor.GetFill())
        return;
    // The editor edits the key colours as a linear gradient; an elliptical
    // or conical one keeps its kind and takes the edited colours.
    const VorelGDI::CFillLinear& edited = *editor.GetFill();
    std::unique_ptr<VorelGDI::CFill> result;
    // A linear transparency is replaced by a clone of the whole edited fill. For the other
    // gradient kinds just the colour list is copied into a clone of the present fill, because a
    // clone of the edited one would make them linear.
    if (auto* gradient = dynamic_cast<const VorelGDI::CFillGradient*>(&current);
        gradient && current.GetKind() != VorelGDI::CFill::Kind::TransparencyLinear) {
        result.reset(current.Clone());
        static_cast<VorelGDI::CFillGradient&>(*result).SetColourIntPairs(edited.GetColourIntPairs());
    } else {
        result.reset(edited.Clone());
    }
    const CRect box = editor.GetPreviewRect();
    m_pGradient->SetTransparency(*result, &box);
}

// Builds the result from the page of the current kind. The bitmap page returns a new object, which
// m_pResult takes over; the other two return references to fills they keep, hence the clones.
void PropertyTrans::OnOK()
{
    switch (m_nKind) {
    case Bitmap:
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
    // Browsing the pictures loaded other categories; the gallery goes back
    // to the one it showed before.
    AppFillTableBitmap& gallery = GetAppFillTableBitmap();
    // Has to come after the result is built, since the bitmap page looks its chosen entry up in
    // the category that is loaded at that moment.
    if (!m_strStartCategory.IsEmpty())
        gallery.LoadFolder(m_strStartCategory, false);
    EndDialog(IDOK);
}

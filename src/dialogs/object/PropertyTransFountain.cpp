/*
 * Edits one gradient transparency through a type list, two percentages and a gallery of ready-made
 * gradients. m_pTransparency is the value being edited, and m_nFrom and m_nTo mirror its first and
 * last key colours as percentages. Handlers change the transparency and then call ShowValues,
 * which brings the controls and the preview into line. When a whole transparency is replaced from
 * outside or from the gallery, the percentages are read back from it before anything is shown.
 */
#include "dialogs/object/PropertyTransFountain.h"

#include "dialogs/ObjectFill.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "dialogs/ObjectFill.h"
#include "dialogs/object/PropertyTrans.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFillGradient.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/fills/CTransparencyConical.h"
#include "platform/gdi/fills/CTransparencyEllipse.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/gdi/fills/FillSample.h"
#include "platform/ui/swatches/VUISwatchWnd.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "settings/AppFillTables.h"
#include "ui/controls/TransSwatch.h"

namespace {

constexpr UINT IDS_LINEAR = 2849;
constexpr UINT IDS_ELLIPSE = 2848;
constexpr UINT IDS_CONICAL = 2847;
constexpr int kPreviewSide = 64;
constexpr int kSwatchCell = 24;
const CRect kDefaultBox(0, 0, 1000, 1000);

// The grey level that stands for a key colour's transparency: a mono colour gives its level
// directly, and another colour model is reduced to grey through its RGB value.
BYTE LevelOf(const VorelGDI::CColour& colour)
{
    if (const auto* mono = dynamic_cast<const VorelGDI::CMonoColour*>(&colour))
        return mono->GetLevel();
    return VorelGDI::GetGreyLevelOf(colour.GetRGB());
}

} // namespace

// The page starts with a linear gradient in the default box, so m_pTransparency can be
// dereferenced before SetTransparency is called.
PropertyTransFountain::PropertyTransFountain(DornelDoc* document, QWidget* parent)
    : QWidget(parent),
      m_pDocument(document),
      m_pTransparency(ObjectFill::NewGradient(ObjectFill::Linear, true, kDefaultBox, nullptr)),
      m_pType(new QComboBox(this)),
      m_pFromEdit(new VUIUnitSpinningEdit(this)),
      m_pToEdit(new VUIUnitSpinningEdit(this)),
      m_pFromSlider(new QSlider(Qt::Horizontal, this)),
      m_pToSlider(new QSlider(Qt::Horizontal, this)),
      m_pPreview(new QLabel(this)),
      m_pSwatch(new TransSwatch(this))
{
    setObjectName(QString::number(IDD));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(QStringLiteral("Gradient"), this);
    auto* grid = new QGridLayout(group);
    m_pType->setObjectName(QString::number(IDC_TYPE));
    // The position in the list is used as the gradient kind, both by OnTypeChanged and by
    // ShowValues, so the order of these texts must match the kinds.
    for (const UINT text : {IDS_LINEAR, IDS_ELLIPSE, IDS_CONICAL})
        m_pType->addItem(LoadResString(text).ToQString());
    auto* typeLabel = new QLabel(QStringLiteral("T&ype:"), group);
    typeLabel->setBuddy(m_pType);
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(m_pType, 0, 1, 1, 2);
    const struct
    {
        const char* label;
        VUIUnitSpinningEdit* edit;
        QSlider* slider;
        UINT editId;
        UINT sliderId;
    } rows[] = {{"&From:", m_pFromEdit, m_pFromSlider, IDC_FROM, IDC_FROM_SLIDER},
                {"&To:", m_pToEdit, m_pToSlider, IDC_TO, IDC_TO_SLIDER}};
    int line = 1;
    // Both rows get the same whole-number range of 0 to 100 in the edit and on the slider, so a
    // value can pass between them without scaling.
    for (const auto& row : rows) {
        row.edit->setObjectName(QString::number(row.editId));
        row.edit->SetUnitRange(0, 100, VUIUnitEdit::WholeNumber);
        row.edit->setMaxLength(3);
        row.slider->setObjectName(QString::number(row.sliderId));
        row.slider->setRange(0, 100);
        auto* label = new QLabel(QString::fromLatin1(row.label), group);
        label->setBuddy(row.edit);
        grid->addWidget(label, line, 0);
        grid->addWidget(row.edit, line, 1);
        grid->addWidget(new QLabel(QStringLiteral("%"), group), line, 2);
        grid->addWidget(row.slider, line, 3);
        ++line;
    }
    m_pPreview->setFixedSize(kPreviewSide, kPreviewSide);
    m_pPreview->setFrameShape(QFrame::Box);
    grid->addWidget(m_pPreview, 0, 4, 3, 1);

    AppTransTableGradient& gallery = GetAppTransTableGradient();
    gallery.EnsureLoaded();
    // One cell more than the gallery has entries, because cell 0 is the none cell. Gallery entry n
    // therefore sits in cell n + 1, a shift that SelectStartingSwatch and OnSwatchPicked also rely
    // on.
    const int cells = gallery.GetCount() + 1;
    m_pSwatch->setObjectName(QString::number(IDC_SWATCH));
    m_pSwatch->Create(group, QPoint(0, 0), QRect(0, 0, 8 * kSwatchCell + 20, 2 * kSwatchCell + 4), cells, 2,
                      IDC_SWATCH, QSize(kSwatchCell, kSwatchCell), 0);
    m_pSwatch->AddFill(0, VorelGDI::CTransparencyNone());
    // An entry without a fill is skipped but its cell number is not reused, so later entries keep
    // their n + 1 position.
    for (int entry = 0; entry < gallery.GetCount(); ++entry)
        if (const VorelGDI::CFill* fill = gallery.GetFill(entry))
            m_pSwatch->AddFill(entry + 1, *fill);
    m_pSwatch->SetCommandHandler([this](VUISwatchWnd& swatch, int code, VUISwatchCell* cell) -> long {
        if (code == VUISwatchWnd::SWN_CLICK && cell)
            OnSwatchPicked(swatch.IndexOf(cell));
        return 1;
    });
    // The two edge rows have moved line on to 3, which puts the swatches under them and across all
    // five columns.
    grid->addWidget(m_pSwatch, line, 0, 1, 5);
    outer->addWidget(group);

    // activated comes only from the user's choice, so the setCurrentIndex in ShowValues does not
    // build a new gradient.
    connect(m_pType, QOverload<int>::of(&QComboBox::activated), this, [this](int type) { OnTypeChanged(type); });
    for (const bool first : {true, false}) {
        VUIUnitSpinningEdit* edit = GetEdgeEdit(first);
        connect(edit, &QLineEdit::editingFinished, this, [this, first] { OnEdgeEdited(first); });
        connect(edit, &VUIUnitEdit::stepped, this, [this, first] { OnEdgeEdited(first); });
        connect(first ? m_pFromSlider : m_pToSlider, &QSlider::valueChanged, this,
                [this, first](int position) { OnSliderMoved(first, position); });
    }
    // The gallery has to be loaded and its cells added by now, since the starting swatch is looked
    // up in the one and selected in the other.
    ReadEdgesFromTransparency();
    SelectStartingSwatch();
    ShowValues();
}

PropertyTransFountain::~PropertyTransFountain() = default;

int PropertyTransFountain::GetType() const
{
    return m_pTransparency->IsTransparency() ? ObjectFill::KindOf(*m_pTransparency) : -1;
}

int PropertyTransFountain::GetSwatchSelection() const
{
    return m_pSwatch->GetCurSel();
}

void PropertyTransFountain::SetTransparency(const VorelGDI::CFill& transparency, const CRect* box)
{
    m_pTransparency.reset(transparency.Clone());
    m_box = box ? *box : kDefaultBox;
    ReadEdgesFromTransparency();
    SelectStartingSwatch();
    ShowValues();
}

// Only the two end colours count; key colours between them are ignored. Without a gradient, or
// with one that has no colours, the earlier percentages stay. A first colour of grey 255 reads as
// 0 percent and grey 0 as 100.
void PropertyTransFountain::ReadEdgesFromTransparency()
{
    const auto* gradient = dynamic_cast<const VorelGDI::CFillGradient*>(m_pTransparency.get());
    if (!gradient || gradient->GetColourIntPairs().IsEmpty())
        return;
    const VorelGDI::ColourIntPairs& pairs = gradient->GetColourIntPairs();
    m_nFrom = PropertyTrans::GreyToPercent(LevelOf(pairs.GetColour(0)));
    m_nTo = PropertyTrans::GreyToPercent(LevelOf(pairs.GetColour(pairs.GetCount() - 1)));
}

// Looks for the gallery cell that matches the current transparency in two passes: first an equal
// fill, then, for gradients only, equal key colours whatever else differs. Neither loop stops at a
// hit, so the last match wins. With no match the selection is cell 0 for a none transparency and
// -1 otherwise.
void PropertyTransFountain::SelectStartingSwatch()
{
    int selected = m_pTransparency->IsNone() ? 0 : -1;
    std::unique_ptr<VorelGDI::CFill> unshaded(m_pTransparency->Clone());
    // The shade is cleared on a clone, so it does not affect the comparison and the edited
    // transparency keeps its own.
    unshaded->SetShade(0);
    AppTransTableGradient& gallery = GetAppTransTableGradient();
    int found = -1;
    for (int entry = 0; entry < gallery.GetCount(); ++entry)
        if (const VorelGDI::CFill* fill = gallery.GetFill(entry); fill && *fill == *unshaded)
            found = entry + 1;
    const auto* gradient = dynamic_cast<const VorelGDI::CFillGradient*>(m_pTransparency.get());
    if (found < 0 && gradient)
        for (int entry = 0; entry < gallery.GetCount(); ++entry) {
            const auto* candidate = dynamic_cast<const VorelGDI::CFillGradient*>(gallery.GetFill(entry));
            if (candidate && candidate->GetColourIntPairs() == gradient->GetColourIntPairs())
                found = entry + 1;
        }
    if (found >= 0)
        selected = found;
    m_pSwatch->SetCurSel(selected);
}

// Writes one percentage into the matching end colour and leaves the colours between as they are.
// For example, 20 percent on the first edge becomes grey 204 in colour 0. When the transparency is
// not a gradient, only the stored percentage and the controls change.
void PropertyTransFountain::SetEdge(bool first, int percent)
{
    percent = std::clamp(percent, 0, 100);
    (first ? m_nFrom : m_nTo) = percent;
    if (auto* gradient = dynamic_cast<VorelGDI::CFillGradient*>(m_pTransparency.get())) {
        // The pairs are changed in a copy and then set back as a whole on the gradient.
        VorelGDI::ColourIntPairs pairs = gradient->GetColourIntPairs();
        if (!pairs.IsEmpty()) {
            // With a single key colour both edges come to index 0 and so change the same colour.
            const int index = first ? 0 : pairs.GetCount() - 1;
            pairs.SetColour(index, VorelGDI::CMonoColour(PropertyTrans::PercentToGrey(percent)));
            gradient->SetColourIntPairs(pairs);
        }
    }
    ShowValues();
}

void PropertyTransFountain::OnEdgeEdited(bool first)
{
    double value = 0;
    // Text that gives no value falls back to the stored percentage, and SetEdge then shows that
    // again in the edit. A fraction would be cut off by the conversion, not rounded.
    SetEdge(first, GetEdgeEdit(first)->GetValue(value) ? int(value) : (first ? m_nFrom : m_nTo));
}

void PropertyTransFountain::OnSliderMoved(bool first, int position)
{
    // A position equal to the stored percentage needs no new colour and no new preview.
    if (position != (first ? m_nFrom : m_nTo))
        SetEdge(first, position);
}

void PropertyTransFountain::OnTypeChanged(int type)
{
    // The present transparency is an input to the new gradient, and it is deleted only once
    // NewGradient has returned and reset has taken the result.
    m_pTransparency.reset(ObjectFill::NewGradient(type, true, m_box, m_pTransparency.get()));
    ShowValues();
}

// Cell 0 gives a none transparency and cell 3, for example, a clone of gallery entry 2. The
// gallery's own fill is never edited, because the page works on the clone. A cell without a fill
// changes nothing.
void PropertyTransFountain::OnSwatchPicked(int index)
{
    std::unique_ptr<VorelGDI::CFill> picked;
    if (index == 0)
        picked = std::make_unique<VorelGDI::CTransparencyNone>();
    else if (const VorelGDI::CFill* fill = GetAppTransTableGradient().GetFill(index - 1))
        picked.reset(fill->Clone());
    if (!picked)
        return;
    m_pTransparency = std::move(picked);
    // The box that came with the former transparency is dropped, so GetBox and the preview use 0,
    // 0, 1000, 1000 for the picked one.
    m_box = kDefaultBox;
    m_pSwatch->SetCurSel(index);
    // After a none cell this keeps the former percentages, as there are no key colours to read.
    ReadEdgesFromTransparency();
    ShowValues();
}

void PropertyTransFountain::ShowValues()
{
    const int type = GetType();
    // A none transparency has type -1, and the list then stays on the kind it showed before.
    if (type >= 0)
        m_pType->setCurrentIndex(type);
    for (const bool first : {true, false}) {
        const int value = first ? m_nFrom : m_nTo;
        QSlider* slider = first ? m_pFromSlider : m_pToSlider;
        // Blocked for this pass of the loop, so that setting the slider does not call back into
        // OnSliderMoved.
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
        GetEdgeEdit(first)->SetValue(value);
    }
    // The sample is two pixels smaller than the label each way, 62 by 62, which leaves room for
    // the one-pixel frame around it.
    m_pPreview->setPixmap(QPixmap::fromImage(
        RenderTransparencySample(*m_pTransparency, QSize(kPreviewSide - 2, kPreviewSide - 2), m_box)));
}

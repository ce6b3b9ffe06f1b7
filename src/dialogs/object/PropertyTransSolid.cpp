/*
 * Edits a flat transparency as a single percentage shown on a slider, in an edit and in a preview.
 * Changes from either control meet in SetPercent, which updates the number and the grey level
 * together before ShowValues redraws. SetTransparency goes the other way and derives the
 * percentage from the level it is given.
 */
#include "dialogs/object/PropertyTransSolid.h"

#include <algorithm>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "dialogs/object/PropertyTrans.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/FillSample.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

namespace {
constexpr int kPreviewSide = 64;
} // namespace

PropertyTransSolid::PropertyTransSolid(DornelDoc* document, QWidget* parent)
    : QWidget(parent),
      m_pDocument(document),
      m_pTransparency(std::make_unique<VorelGDI::CTransparencyFlat>(255)),
      m_pSlider(new QSlider(Qt::Horizontal, this)),
      m_pEdit(new VUIUnitSpinningEdit(this)),
      m_pPreview(new QLabel(this))
{
    setObjectName(QString::number(IDD));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(QStringLiteral("Solid"), this);
    auto* row = new QHBoxLayout(group);
    m_pSlider->setObjectName(QString::number(IDC_SLIDER));
    m_pSlider->setRange(0, 100);
    m_pEdit->setObjectName(QString::number(IDC_PERCENT));
    m_pEdit->SetUnitRange(0, 100, VUIUnitEdit::WholeNumber);
    m_pEdit->setMaxLength(3);
    m_pPreview->setFixedSize(kPreviewSide, kPreviewSide);
    m_pPreview->setFrameShape(QFrame::Box);
    row->addWidget(m_pSlider, 1);
    row->addWidget(m_pEdit);
    row->addWidget(new QLabel(QStringLiteral("%"), group));
    row->addWidget(m_pPreview);
    outer->addWidget(group);
    connect(m_pSlider, &QSlider::valueChanged, this, [this](int position) { OnSliderMoved(position); });
    connect(m_pEdit, &QLineEdit::editingFinished, this, [this] { OnPercentEdited(); });
    connect(m_pEdit, &VUIUnitEdit::stepped, this, [this] { OnPercentEdited(); });
    ShowValues();
}

PropertyTransSolid::~PropertyTransSolid() = default;

void PropertyTransSolid::SetTransparency(const VorelGDI::CTransparencyFlat& transparency, const CRect& box)
{
    m_pTransparency.reset(transparency.Clone());
    m_box = box;
    // Level 204, for example, shows as 20 percent.
    m_nPercent = PropertyTrans::GreyToPercent(m_pTransparency->GetLevel());
    ShowValues();
}

// Keeps m_nPercent and the transparency's level in step. An entry of 150 is held at 100 and gives
// level 0.
void PropertyTransSolid::SetPercent(int percent)
{
    m_nPercent = std::clamp(percent, 0, 100);
    m_pTransparency->SetLevel(PropertyTrans::PercentToGrey(m_nPercent));
    ShowValues();
}

void PropertyTransSolid::OnPercentEdited()
{
    double value = 0;
    // If the edit yields no value, the current percentage is set again, which also restores the
    // edit's text.
    SetPercent(m_pEdit->GetValue(value) ? int(value) : m_nPercent);
}

void PropertyTransSolid::OnSliderMoved(int position)
{
    // Skips the redraw when the slider only arrives at the value already held.
    if (position != m_nPercent)
        SetPercent(position);
}

void PropertyTransSolid::ShowValues()
{
    // Lasts to the end of the method, so moving the slider here does not come back through
    // OnSliderMoved.
    const QSignalBlocker quiet(m_pSlider);
    m_pSlider->setValue(m_nPercent);
    m_pEdit->SetValue(m_nPercent);
    m_pPreview->setPixmap(QPixmap::fromImage(
        RenderTransparencySample(*m_pTransparency, QSize(kPreviewSide - 2, kPreviewSide - 2), m_box)));
}

/*
 * Edits the border shared by a set of objects. Gather is called for each object before the page
 * opens; it keeps a clone of the first border and a mask, m_nCommon, of the attributes that agree.
 * OnInitDialog shows the agreeing attributes as values and the others as undecided. Style, weight
 * and alignment handlers write to m_pBorder and redraw the preview, while the two check boxes keep
 * their state until ReadControls. OnOK has ReadControls rebuild the mask from what is now decided,
 * and passes border and mask to a BorderCmd.
 */
#include "dialogs/object/PropertyBorder.h"

#include <algorithm>
#include <climits>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "commands/objects/BorderCmd.h"
#include "dialogs/object/TriStateCheck.h"
#include "document/DornelDoc.h"
#include "model/Border.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/VCUnit.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "ui/controls/BorderPreview.h"

using namespace TriStateCheck;

namespace {

constexpr UINT kNoneText = 3973;
constexpr int kInstallationRegistry = 2;
constexpr const char16_t* kDesignsKey = u"Borders";

// The installation's design names, in alphabetical order.
QStringList DesignNames()
{
    QStringList names;
    // Without that registry the list stays empty, and the style lists then offer only their first
    // entry, for none.
    if (const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(kInstallationRegistry))
        for (const CString& name : registry->GetValueNameList(CString(kDesignsKey)))
            names.append(name.ToQString());
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QString ControlName(UINT id)
{
    return QString::number(id);
}

} // namespace

PropertyBorder::PropertyBorder(DornelDoc* document, UINT templateId, UINT captionId)
    : PropertyOutlineChild(templateId, captionId), m_pDocument(document)
{
    if (!captionId) {
        m_psp.dwFlags |= PSP_USETITLE;
        m_psp.pszTitle = CString(u"&Border");
    }
}

// Members are destroyed before the base class deletes the child widgets, so the preview is told to
// let go of the border while m_pBorder still exists.
PropertyBorder::~PropertyBorder()
{
    if (m_pPreview)
        m_pPreview->SetBorder(nullptr);
}

// The first call sets the pattern and later ones only take bits away, so comparing with the first
// border is enough. With three objects whose weights are 20, 20 and 40, the third call clears
// CommonWeight, and it stays cleared.
void PropertyBorder::Gather(const Border* border)
{
    if (m_nCommon == NothingGathered) {
        m_pBorder.reset(border ? border->Clone() : nullptr);
        m_nCommon = CommonAll;
        return;
    }
    // Two objects without a border agree in everything, so the mask is left alone.
    if (!border && !m_pBorder)
        return;
    // A border against no border has nothing in common, so every attribute becomes undecided.
    if (!border || !m_pBorder) {
        m_nCommon = 0;
        return;
    }
    if (border->GetWidth() != m_pBorder->GetWidth())
        m_nCommon &= ~unsigned(CommonWeight);
    if (border->IsScalable() != m_pBorder->IsScalable())
        m_nCommon &= ~unsigned(CommonScale);
    if (border->IsDrawnBeforeFill() != m_pBorder->IsDrawnBeforeFill())
        m_nCommon &= ~unsigned(CommonBehind);
    if (border->GetAlign() != m_pBorder->GetAlign())
        m_nCommon &= ~unsigned(CommonAlign);
    if (border->GetSideName() != m_pBorder->GetSideName())
        m_nCommon &= ~unsigned(CommonSide);
    if (border->GetCornerName() != m_pBorder->GetCornerName())
        m_nCommon &= ~unsigned(CommonCorner);
}

QRadioButton* PropertyBorder::GetAlignButton(int align) const
{
    return align >= 0 && align < 3 ? m_pAlign[align] : nullptr;
}

// True between a weight step and the delayed redraw it started. Before the controls are built
// there is no timer, and the answer is false.
bool PropertyBorder::IsPreviewPending() const
{
    return m_pPreviewTimer && m_pPreviewTimer->isActive();
}

// Brings the gathered border into a showable state, builds the controls, fills them and only then
// takes the copy that OnOK compares with.
BOOL PropertyBorder::OnInitDialog()
{
    // With no border gathered the page still needs one to edit. Its style names are empty, so both
    // lists can show none, and the default weight is ready for when a design is picked.
    if (!m_pBorder) {
        m_pBorder = std::make_unique<Border>();
        m_pBorder->SetWidth(kDefaultWeight);
    }
    // The clone still holds the first object's names. Where the objects differ they are blanked,
    // so that the preview and the comparison below do not use one object's design for all.
    if (!(m_nCommon & CommonSide))
        m_pBorder->SetSideName(CString());
    if (!(m_nCommon & CommonCorner))
        m_pBorder->SetCornerName(CString());
    // Equal names tick the box; two empty names count as equal.
    m_bKeepSame = m_pBorder->GetCornerName() == m_pBorder->GetSideName();
    // An attribute the objects do not share starts as Mixed, and ReadControls leaves it out of the
    // mask unless the user decides it.
    m_nScale = (m_nCommon & CommonScale) ? (m_pBorder->IsScalable() ? On : Off) : Mixed;
    m_nBehind = (m_nCommon & CommonBehind) ? (m_pBorder->IsDrawnBeforeFill() ? On : Off) : Mixed;
    const int align = m_pBorder->GetAlign();
    // Alignments other than 1 and 2 are taken as 0; -1 means the objects differ, and then no radio
    // is on.
    m_nAlign = (m_nCommon & CommonAlign) ? (align == 1 || align == 2 ? align : 0) : -1;

    BuildControls();
    if (m_nCommon & CommonWeight)
        m_pWeight->SetValue(m_pBorder->GetWidth());
    else
        m_pWeight->SetIndeterminate();
    // Kept so that TakeWeight can tell an untouched edit from a changed one.
    m_strShownWeight = m_pWeight->text();
    m_pKeepSame->setChecked(m_bKeepSame);
    TriStateCheck::Show(m_pScale, m_nScale);
    TriStateCheck::Show(m_pBehind, m_nBehind);
    for (int i = 0; i < 3; ++i)
        m_pAlign[i]->setChecked(i == m_nAlign);
    FillStyleList(m_pSide, CommonSide, m_pBorder->GetSideName());
    FillStyleList(m_pCorner, CommonCorner, m_pBorder->GetCornerName());
    // Has to follow the filling of both lists, since IsNone reads their current entries.
    ApplyEnabling();
    m_pCorner->setEnabled(!m_bKeepSame);
    m_pPreview->Init(CRect(0, 0, kPreviewSide, kPreviewSide));
    m_pPreview->SetBorder(m_pBorder.get());
    // Copied after the names were blanked above, so those adjustments are not mistaken for changes
    // by the user.
    m_pStart.reset(m_pBorder->Clone());
    return TRUE;
}

// Creates the controls and connects them; the values are filled in afterwards by OnInitDialog. The
// lists and boxes are connected through activated and clicked, which setting a value from code
// does not emit, so that filling does not run their handlers.
void PropertyBorder::BuildControls()
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);

    auto* style = new QGroupBox(QStringLiteral("Style"), this);
    auto* grid = new QGridLayout(style);
    m_pWeight = new VUIUnitSpinningEdit(style);
    m_pWeight->setObjectName(ControlName(IDC_WEIGHT));
    // The limits are in document units, while the edit displays the document's default unit, or
    // inches without a document. The upper limit is INT_MAX because the weight is stored as an
    // int.
    const VCUnit display(1.0, m_pDocument ? m_pDocument->GetDefaultUnits() : VCUnit::Inches);
    m_pWeight->Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(INT_MAX, VCUnit::DocumentUnits),
                          VCUnit(0, VCUnit::DocumentUnits), display);
    m_pSide = new QComboBox(style);
    m_pSide->setObjectName(ControlName(IDC_SIDE));
    m_pCorner = new QComboBox(style);
    m_pCorner->setObjectName(ControlName(IDC_CORNER));
    m_pKeepSame = new QCheckBox(QStringLiteral("&Keep side and corners the same"), style);
    m_pKeepSame->setObjectName(ControlName(IDC_KEEP_SAME));
    // A label shows its mnemonic, and gives the focus, only with a buddy.
    const auto label = [style](const QString& text, QWidget* buddy) {
        auto* shown = new QLabel(text, style);
        shown->setBuddy(buddy);
        return shown;
    };
    grid->addWidget(label(QStringLiteral("&Weight:"), m_pWeight), 0, 0);
    grid->addWidget(m_pWeight, 0, 1);
    grid->addWidget(label(QStringLiteral("&Side:"), m_pSide), 1, 0);
    grid->addWidget(m_pSide, 1, 1);
    grid->addWidget(label(QStringLiteral("&Corner:"), m_pCorner), 2, 0);
    grid->addWidget(m_pCorner, 2, 1);
    grid->addWidget(m_pKeepSame, 3, 0, 1, 2);
    left->addWidget(style);

    m_pBehind = new QCheckBox(QStringLiteral("&Behind contents"), this);
    m_pBehind->setObjectName(ControlName(IDC_BEHIND));
    m_pScale = new QCheckBox(QStringLiteral("Sc&ale with object"), this);
    m_pScale->setObjectName(ControlName(IDC_SCALE));
    left->addWidget(m_pBehind);
    left->addWidget(m_pScale);

    auto* alignment = new QGroupBox(QStringLiteral("Alignment"), this);
    auto* radios = new QVBoxLayout(alignment);
    // No radio is on while the objects' alignments differ: the buttons
    // are not grouped exclusively until one is clicked.
    const QString texts[3] = {QStringLiteral("&Outside"), QStringLiteral("&Middle"),
                              QStringLiteral("&Inside")};
    const UINT ids[3] = {IDC_OUTSIDE, IDC_MIDDLE, IDC_INSIDE};
    for (int i = 0; i < 3; ++i) {
        m_pAlign[i] = new QRadioButton(texts[i], alignment);
        m_pAlign[i]->setObjectName(ControlName(ids[i]));
        m_pAlign[i]->setAutoExclusive(false);
        radios->addWidget(m_pAlign[i]);
        connect(m_pAlign[i], &QRadioButton::clicked, this, [this, i] { OnAlignClicked(i); });
    }
    left->addWidget(alignment);
    left->addStretch(1);

    auto* preview = new QGroupBox(QStringLiteral("Preview"), this);
    auto* box = new QVBoxLayout(preview);
    m_pPreview = new BorderPreview(preview);
    m_pPreview->setObjectName(ControlName(IDC_PREVIEW));
    m_pPreview->setMinimumSize(160, 160);
    box->addWidget(m_pPreview);
    layout->addWidget(preview, 1);

    // A single-shot timer: starting it again while it runs restarts the delay.
    m_pPreviewTimer = new QTimer(this);
    m_pPreviewTimer->setSingleShot(true);
    m_pPreviewTimer->setInterval(kPreviewDelay);
    connect(m_pPreviewTimer, &QTimer::timeout, this, [this] { RefreshPreview(); });
    connect(m_pSide, &QComboBox::activated, this, [this] { OnSideChanged(); });
    connect(m_pCorner, &QComboBox::activated, this, [this] { OnCornerChanged(); });
    connect(m_pKeepSame, &QCheckBox::clicked, this, [this] { OnKeepSameClicked(); });
    connect(m_pBehind, &QCheckBox::clicked, this, [this] { OnBehindClicked(); });
    connect(m_pScale, &QCheckBox::clicked, this, [this] { OnScaleClicked(); });
    connect(m_pWeight, &VUIUnitEdit::editingFinished, this, [this] { OnWeightEdited(); });
    connect(m_pWeight, &VUIUnitEdit::stepped, this, [this] { OnWeightStepped(); });
}

// Fills a style list and selects its entry. The index carries meaning for the other methods: -1 is
// undecided, 0 is none, and from 1 up it is a design.
void PropertyBorder::FillStyleList(QComboBox* list, unsigned bit, const CString& name)
{
    list->clear();
    list->addItem(LoadResString(kNoneText).ToQString());
    list->addItems(DesignNames());
    if (!(m_nCommon & bit)) {
        list->setCurrentIndex(-1);
        return;
    }
    if (name.IsEmpty()) {
        list->setCurrentIndex(0);
        return;
    }
    // The match is by beginning and ignores case, and the first hit wins. A name that matches no
    // entry gives -1, which ReadControls treats as undecided, so that design is not passed on.
    list->setCurrentIndex(list->findText(name.ToQString(), Qt::MatchStartsWith));
}

// Both lists must stand on none. An undecided list, at -1, does not count, so objects with
// differing styles keep the weight enabled.
bool PropertyBorder::IsNone() const
{
    return m_pSide && m_pCorner && m_pSide->currentIndex() == 0 && m_pCorner->currentIndex() == 0;
}

void PropertyBorder::ApplyEnabling()
{
    m_pWeight->setEnabled(!IsNone());
}

void PropertyBorder::RefreshPreview()
{
    m_pPreview->SetBorder(m_pBorder.get());
}

// Stores the side's design, with an empty name for none. When side and corner are kept the same,
// the corner follows.
void PropertyBorder::OnSideChanged()
{
    const int index = m_pSide->currentIndex();
    m_pBorder->SetSideName(index > 0 ? CString(m_pSide->currentText()) : CString());
    if (m_bKeepSame) {
        m_pCorner->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so the corner's handler is called directly. It
        // also does the enabling and the redraw, hence the return.
        OnCornerChanged();
        return;
    }
    ApplyEnabling();
    RefreshPreview();
}

void PropertyBorder::OnCornerChanged()
{
    // The index can be -1 when it was copied from an undecided side; like 0 it stores an empty
    // name, and the mask later tells the two apart.
    const int index = m_pCorner->currentIndex();
    m_pBorder->SetCornerName(index > 0 ? CString(m_pCorner->currentText()) : CString());
    ApplyEnabling();
    RefreshPreview();
}

// Ticking copies the side to the corner at once. Unticking only frees the corner list and leaves
// its design as it is.
void PropertyBorder::OnKeepSameClicked()
{
    m_bKeepSame = m_pKeepSame->isChecked();
    m_pCorner->setEnabled(!m_bKeepSame);
    if (m_bKeepSame) {
        m_pCorner->setCurrentIndex(m_pSide->currentIndex());
        OnCornerChanged();
    }
}

// An untouched edit is not read back, so the exact width survives whatever the displayed text
// rounds away. An edit that yields no number leaves the width alone too.
void PropertyBorder::TakeWeight()
{
    double weight = 0;
    if (m_pWeight->text() != m_strShownWeight && m_pWeight->GetValue(weight))
        m_pBorder->SetWidth(int(weight));
}

void PropertyBorder::OnWeightEdited()
{
    TakeWeight();
    RefreshPreview();
}

void PropertyBorder::OnWeightStepped()
{
    TakeWeight();
    // Steps in quick succession draw once, after the last.
    m_pPreviewTimer->start();
}

// The radios are not exclusive, so all three are set here. That also turns the clicked one back on
// when Qt has just switched it off.
void PropertyBorder::OnAlignClicked(int align)
{
    m_nAlign = align;
    for (int i = 0; i < 3; ++i)
        m_pAlign[i]->setChecked(i == align);
    m_pBorder->SetAlign(align);
    RefreshPreview();
}

void PropertyBorder::OnBehindClicked()
{
    // The next state comes from the stored one and not from the box, whose own toggle Show then
    // overrides. The border gets the value only in ReadControls.
    m_nBehind = TriStateCheck::Toggled(m_nBehind);
    TriStateCheck::Show(m_pBehind, m_nBehind);
}

void PropertyBorder::OnScaleClicked()
{
    m_nScale = TriStateCheck::Toggled(m_nScale);
    TriStateCheck::Show(m_pScale, m_nScale);
}

// Moves the remaining control states into m_pBorder and replaces the gathered mask with one of the
// attributes now decided.
void PropertyBorder::ReadControls()
{
    double weight = 0;
    const bool hasWeight = m_pWeight->GetValue(weight);
    TakeWeight();
    m_pBorder->SetScalable(m_nScale != Off);
    m_pBorder->SetDrawnBeforeFill(m_nBehind != Off);
    // An undecided alignment of -1 is written as 0, but its bit stays out of the mask below, which
    // marks the value as not to be applied. Mixed check boxes, written as on, are handled the same
    // way.
    m_pBorder->SetAlign(m_nAlign == 1 || m_nAlign == 2 ? m_nAlign : 0);
    // Built from nothing, so an attribute the objects differed in joins once the user has set it.
    // If only the sides differed and a side is now chosen, all six bits are set, provided the
    // weight reads as a number.
    unsigned mask = 0;
    if (m_pSide->currentIndex() >= 0)
        mask |= CommonSide;
    if (m_pCorner->currentIndex() >= 0)
        mask |= CommonCorner;
    if (hasWeight)
        mask |= CommonWeight;
    if (m_nScale != Mixed)
        mask |= CommonScale;
    if (m_nBehind != Mixed)
        mask |= CommonBehind;
    if (m_nAlign >= 0)
        mask |= CommonAlign;
    m_nCommon = mask;
}

// Does nothing when the page was never initialised, since there are then no controls to read.
void PropertyBorder::OnOK()
{
    if (!m_pBorder || !m_pSide)
        return;
    ReadControls();
    // The command takes over from here, so a redraw still waiting is dropped.
    m_pPreviewTimer->stop();
    // An empty mask, or a border equal to the copy taken at opening, adds no command. The test has
    // to follow ReadControls, which sets both.
    if (m_nCommon == 0 || (m_pStart && m_pBorder->IsEqual(*m_pStart)))
        return;
    // With none in both lists a null border is passed instead of one with empty names.
    AddCommand(std::make_unique<BorderCmd>(IsNone() ? nullptr : m_pBorder.get(), m_nCommon));
}

// The timer exists only once the controls are built, and the page may be cancelled before that.
void PropertyBorder::OnCancel()
{
    if (m_pPreviewTimer)
        m_pPreviewTimer->stop();
}

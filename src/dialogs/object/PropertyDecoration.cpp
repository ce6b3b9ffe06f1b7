#include "dialogs/object/PropertyDecoration.h"

#include <climits>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "commands/objects/DecorationCmd.h"
#include "dialogs/object/TriStateCheck.h"
#include "document/DornelDoc.h"
#include "model/shapes/DecorationObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "ui/controls/EdgeSelectionButton.h"

namespace {

constexpr UINT kNoneText = 3973;
constexpr UINT kUnnamedText = 1904;

QString ControlName(UINT id)
{
    return QString::number(id);
}

int TypeOf(const DecorationObject& decoration)
{
    return int((decoration.GetBorderFlags() & PropertyDecoration::TypeMask) >> PropertyDecoration::TypeShift);
}

bool IsValid(const DecorationObject& decoration)
{
    return decoration.HasTiles();
}

} // namespace

PropertyDecoration::PropertyDecoration(DornelDoc* document, UINT captionId)
    : PropertyOutlineChild(IDD, captionId), m_pDocument(document)
{
    if (!captionId) {
        m_psp.dwFlags |= PSP_USETITLE;
        m_psp.pszTitle = CString(u"&Border");
    }
}

PropertyDecoration::~PropertyDecoration() = default;

int PropertyDecoration::EdgesToButton(int edges)
{
    // Button bits 1 (top) and 2 (right) are the decoration's bits 2 and 1.
    return (edges & 0x9) | ((edges & 0x2) << 1) | ((edges & 0x4) >> 1);
}

int PropertyDecoration::ButtonToEdges(int sides)
{
    return EdgesToButton(sides);
}

void PropertyDecoration::Gather(const DecorationObject* decoration)
{
    if (m_nCommon == NothingGathered) {
        if (!decoration)
            m_nCommon = 0;
        else {
            m_nCommon = TypeOf(*decoration) == Single ? CommonAllSingle : CommonAll;
            if (!IsValid(*decoration))
                m_nCommon &= ~unsigned(CommonDesign);
        }
    } else if (!decoration || !m_pDecoration) {
        m_nCommon = 0;
    } else {
        const DWORD ours = m_pDecoration->GetBorderFlags();
        const DWORD theirs = decoration->GetBorderFlags();
        const bool single = TypeOf(*decoration) == Single || TypeOf(*m_pDecoration) == Single;
        if (single || decoration->GetWeight() != m_pDecoration->GetWeight())
            m_nCommon &= ~unsigned(CommonWeight);
        const struct
        {
            DWORD bits;
            unsigned common;
        } same[] = {{TypeMask, CommonType},     {AlignMask, CommonAlign}, {EdgeBits, CommonEdges},
                    {BehindFlag, CommonBehind}, {ScaleFlag, CommonScale}, {CentreFlag, CommonCentre}};
        for (const auto& s : same)
            if ((ours & s.bits) != (theirs & s.bits))
                m_nCommon &= ~s.common;
        const unsigned others = TypeOf(*decoration) == Single ? 0x9Eu : 0x9Fu;
        const bool sameDesign = (m_nCommon & others) == others && IsValid(*decoration) &&
                                decoration->GetResource() == m_pDecoration->GetResource() &&
                                decoration->GetTileRatios() == m_pDecoration->GetTileRatios();
        if (!sameDesign)
            m_nCommon &= ~unsigned(CommonDesign);
    }
    m_pDecoration.reset(decoration ? new DecorationObject(*decoration) : nullptr);
}

void PropertyDecoration::Reset(const DecorationObject* decoration)
{
    m_nCommon = NothingGathered;
    Gather(decoration);
}

QRadioButton* PropertyDecoration::GetTypeButton(int type) const
{
    return type >= 0 && type < 3 ? m_pType[type] : nullptr;
}

QRadioButton* PropertyDecoration::GetAlignButton(int align) const
{
    return align >= 0 && align < 3 ? m_pAlign[align] : nullptr;
}

BOOL PropertyDecoration::OnInitDialog()
{
    BuildControls();
    UpdateControls();
    return TRUE;
}

void PropertyDecoration::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    m_pStyle = new QComboBox(this);
    m_pStyle->setObjectName(ControlName(IDC_STYLE));
    m_pWeight = new VUIUnitSpinningEdit(this);
    m_pWeight->setObjectName(ControlName(IDC_WEIGHT));
    const VCUnit display(1.0, m_pDocument ? m_pDocument->GetDefaultUnits() : VCUnit::Inches);
    m_pWeight->Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(INT_MAX, VCUnit::DocumentUnits),
                          VCUnit(0, VCUnit::DocumentUnits), display);
    m_pEdges = new EdgeSelectionButton(this);
    m_pEdges->setObjectName(ControlName(IDC_EDGES));
    grid->addWidget(new QLabel(QStringLiteral("St&yle:"), this), 0, 0);
    grid->addWidget(m_pStyle, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("&Weight:"), this), 1, 0);
    grid->addWidget(m_pWeight, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Edge:"), this), 2, 0);
    grid->addWidget(m_pEdges, 2, 1);

    const auto radios = [this, layout](const QString& title, const QString(&texts)[3], const UINT(&ids)[3],
                                       QRadioButton*(&buttons)[3], auto handler) {
        auto* group = new QGroupBox(title, this);
        auto* box = new QVBoxLayout(group);
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new QRadioButton(texts[i], group);
            buttons[i]->setObjectName(ControlName(ids[i]));
            box->addWidget(buttons[i]);
            connect(buttons[i], &QRadioButton::clicked, this, [this, handler, i] { (this->*handler)(i); });
        }
        layout->addWidget(group);
    };
    radios(QStringLiteral("Type"),
           {QStringLiteral("&Tile"), QStringLiteral("&Stretch"), QStringLiteral("Si&ngle")},
           {IDC_TILE, IDC_STRETCH, IDC_SINGLE}, m_pType, &PropertyDecoration::OnTypeClicked);
    radios(QStringLiteral("Alignment"),
           {QStringLiteral("&Outside"), QStringLiteral("&Middle"), QStringLiteral("&Inside")},
           {IDC_OUTSIDE, IDC_MIDDLE, IDC_INSIDE}, m_pAlign, &PropertyDecoration::OnAlignClicked);

    m_pBehind = new QCheckBox(QStringLiteral("&Behind contents"), this);
    m_pBehind->setObjectName(ControlName(IDC_BEHIND));
    m_pCentre = new QCheckBox(QStringLiteral("&Draw center"), this);
    m_pCentre->setObjectName(ControlName(IDC_CENTRE));
    m_pScale = new QCheckBox(QStringLiteral("Sc&ale with object"), this);
    m_pScale->setObjectName(ControlName(IDC_SCALE));
    layout->addWidget(m_pBehind);
    layout->addWidget(m_pCentre);
    layout->addWidget(m_pScale);
    layout->addStretch(1);

    connect(m_pStyle, &QComboBox::activated, this, [this] { OnStyleChosen(); });
    connect(m_pBehind, &QCheckBox::clicked, this, [this] { OnBehindClicked(); });
    connect(m_pCentre, &QCheckBox::clicked, this, [this] { OnCentreClicked(); });
    connect(m_pScale, &QCheckBox::clicked, this, [this] { OnScaleClicked(); });
    connect(m_pWeight, &VUIUnitEdit::editingFinished, this, [this] { OnWeightEdited(); });
    connect(m_pWeight, &VUIUnitEdit::stepped, this, [this] { OnWeightEdited(); });
    m_pEdges->SetNotifyHandler([this](int) { OnEdgesChanged(); });
}

int PropertyDecoration::CheckState(unsigned bit, unsigned flag) const
{
    if (!m_pDecoration || !(m_nCommon & bit))
        return TriStateCheck::Mixed;
    return (m_pDecoration->GetBorderFlags() & flag) ? TriStateCheck::On : TriStateCheck::Off;
}

void PropertyDecoration::UpdateControls()
{
    // The style list holds "None" and the decoration's own name; the
    // gallery's designs join it once the gallery is read.
    m_pStyle->clear();
    m_pStyle->addItem(LoadResString(kNoneText).ToQString());
    if (m_pDecoration) {
        const CString name = m_pDecoration->GetDisplayName();
        m_pStyle->addItem((name.IsEmpty() ? LoadResString(kUnnamedText) : name).ToQString());
        m_pStyle->setCurrentIndex((m_nCommon & CommonDesign) ? 1 : -1);
    } else {
        m_pStyle->setCurrentIndex(0);
    }
    const DWORD flags = m_pDecoration ? m_pDecoration->GetBorderFlags() : 0;
    const bool any = m_pDecoration != nullptr;
    m_pEdges->SetEdges(EdgesToButton(int(flags & EdgeBits)), EdgeBits);
    m_pEdges->setEnabled(any && (m_nCommon & CommonEdges));
    const bool weight = any && (m_nCommon & CommonWeight);
    m_pWeight->setEnabled(weight);
    if (weight)
        m_pWeight->SetValue(m_pDecoration->GetWeight());
    else
        m_pWeight->SetIndeterminate();
    m_strShownWeight = m_pWeight->text();
    const int type = any && (m_nCommon & CommonType) ? TypeOf(*m_pDecoration) : 0;
    const int align = any && (m_nCommon & CommonAlign) ? int((flags & AlignMask) >> AlignShift) : 0;
    for (int i = 0; i < 3; ++i) {
        m_pType[i]->setEnabled(any && (m_nCommon & CommonType));
        m_pType[i]->setChecked(i == type);
        m_pAlign[i]->setEnabled(any && (m_nCommon & CommonAlign));
        m_pAlign[i]->setChecked(i == align);
    }
    const struct
    {
        QCheckBox* box;
        unsigned bit;
        unsigned flag;
    } checks[] = {{m_pBehind, CommonBehind, BehindFlag},
                  {m_pCentre, CommonCentre, CentreFlag},
                  {m_pScale, CommonScale, ScaleFlag}};
    for (const auto& c : checks) {
        c.box->setEnabled(any && (m_nCommon & c.bit));
        TriStateCheck::Show(c.box, CheckState(c.bit, c.flag));
    }
}

void PropertyDecoration::SetFlag(unsigned flag, bool on)
{
    if (!m_pDecoration)
        return;
    const DWORD flags = m_pDecoration->GetBorderFlags();
    m_pDecoration->SetBorderFlags(on ? flags | flag : flags & ~DWORD(flag));
    m_bChanged = true;
}

void PropertyDecoration::OnStyleChosen()
{
    if (m_pStyle->currentIndex() != 0)
        return;
    m_pDecoration.reset();
    m_nCommon = 0;
    m_bChanged = true;
    UpdateControls();
    m_pStyle->setCurrentIndex(-1);
}

void PropertyDecoration::OnTypeClicked(int type)
{
    if (!m_pDecoration)
        return;
    const DWORD flags = m_pDecoration->GetBorderFlags() & ~DWORD(TypeMask);
    m_pDecoration->SetBorderFlags(flags | (DWORD(type) << TypeShift));
    if (type == Single)
        m_nCommon &= ~unsigned(CommonWeight | CommonScale);
    else
        m_nCommon |= CommonWeight | CommonScale;
    m_bChanged = true;
    UpdateControls();
}

void PropertyDecoration::OnAlignClicked(int align)
{
    if (!m_pDecoration)
        return;
    const DWORD flags = m_pDecoration->GetBorderFlags() & ~DWORD(AlignMask);
    m_pDecoration->SetBorderFlags(flags | (DWORD(align) << AlignShift));
    m_bChanged = true;
}

void PropertyDecoration::OnEdgesChanged()
{
    if (!m_pDecoration)
        return;
    int sides = 0;
    int known = 0;
    m_pEdges->GetEdges(sides, known);
    const DWORD flags = m_pDecoration->GetBorderFlags() & ~DWORD(EdgeBits);
    m_pDecoration->SetBorderFlags(flags | DWORD(ButtonToEdges(sides)));
    m_bChanged = true;
}

void PropertyDecoration::OnWeightEdited()
{
    ReadControls();
}

void PropertyDecoration::ToggleFlag(QCheckBox* box, unsigned flag)
{
    if (!m_pDecoration)
        return;
    const bool on = !(m_pDecoration->GetBorderFlags() & flag);
    SetFlag(flag, on);
    TriStateCheck::Show(box, on ? TriStateCheck::On : TriStateCheck::Off);
}

void PropertyDecoration::OnBehindClicked()
{
    ToggleFlag(m_pBehind, BehindFlag);
}

void PropertyDecoration::OnCentreClicked()
{
    ToggleFlag(m_pCentre, CentreFlag);
}

void PropertyDecoration::OnScaleClicked()
{
    ToggleFlag(m_pScale, ScaleFlag);
}

void PropertyDecoration::ReadControls()
{
    double weight = 0;
    if (m_pDecoration && m_pWeight && m_pWeight->isEnabled() && m_pWeight->text() != m_strShownWeight &&
        m_pWeight->GetValue(weight) && int(weight) != m_pDecoration->GetWeight()) {
        m_pDecoration->SetWeight(int(weight));
        m_bChanged = true;
    }
}

void PropertyDecoration::OnOK()
{
    if (!m_pStyle)
        return;
    ReadControls();
    if (!m_bChanged)
        return;
    if (!m_pDecoration) {
        AddCommand(std::make_unique<DecorationCmd>(DecorationCmd::UnApply));
        return;
    }
    AddCommand(std::make_unique<DecorationCmd>(DecorationCmd::Apply, m_pDecoration.get(), m_nCommon));
}

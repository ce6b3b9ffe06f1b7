/*
 * Shows a navigation bar's link type, option flags, anchor point and link target, and keeps the
 * user's choices for the owner to read. Load stores the values first, OnInitDialog builds the
 * controls from them, and OnOK copies the controls back into the same members. In between, a click
 * on a type or on the fixed-width box leads to UpdateEnabling, which asks a factory made for the
 * current type which options apply. What is enabled matters beyond display, because OnOK stores
 * false for a disabled option.
 */
#include "web/navbars/ui/NavBarTypeDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/HyperlinkTargetControls.h"
#include "model/site/HyperlinkTreeIteratorFactoryInterface.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "ui/controls/CObjectAnchorCtrl.h"

namespace {

// One type button. Its place in kTypes is the type number, so the Custom entry has to stay at
// index 10 to match kCustomType.
struct TypeRow
{
    UINT buttonId;
    UINT bitmapId;
    const char16_t* label;
};

// By the bar's "FactoryType".
constexpr TypeRow kTypes[NavBarTypeDlg::kTypeCount] = {
    {26940, 15104, u"Top Level"}, {26932, 15101, u"Parent Level"}, {26938, 15103, u"Same Level"},
    {26936, 15095, u"Previous and Next"}, {26925, 15097, u"Child Level"}, {26928, 15099, u"Home"},
    {26934, 15102, u"Previous"}, {26930, 15100, u"Next"}, {26942, 15105, u"Up"},
    {26921, 15094, u"Back"}, {27846, 15139, u"Custom"}, {26923, 15096, u"Breadcrumb"},
    {26919, 15093, u"Anchors"},
};

struct CheckRow
{
    UINT id;
    const char16_t* label;
};

// The entries follow the Flag enum, because one index serves the box, its label and m_bFlags:
// index 6 is FixedWidth in both.
constexpr CheckRow kChecks[NavBarTypeDlg::kFlagCount] = {
    {NavBarTypeDlg::IDC_INCLUDE_HOME, u"Include home page"},
    {NavBarTypeDlg::IDC_INCLUDE_PARENT, u"Include parent page"},
    {NavBarTypeDlg::IDC_INCLUDE_ANCHORS, u"Include anchors"},
    {NavBarTypeDlg::IDC_HIDE_CURRENT, u"Hide Current Page"},
    {NavBarTypeDlg::IDC_SAME_SIZE, u"Make all buttons the same size"},
    {NavBarTypeDlg::IDC_NAMED, u"Use page names"},
    {NavBarTypeDlg::IDC_FIXED_WIDTH, u"Fixed width"},
    {NavBarTypeDlg::IDC_ASPECT, u"Maintain aspect ratio"},
};

// The theme-graphic kinds 0 to 3 draw buttons; 4 is the drop-down list.
constexpr int kDropDownKind = 4;

} // namespace

NavBarTypeDlg::NavBarTypeDlg() : CPropertyPage(IDD)
{
    setObjectName(QStringLiteral("NavBarTypeDlg"));
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Navigation Type");
}

NavBarTypeDlg::~NavBarTypeDlg() = default;

// Stores values and touches no control, so a call after OnInitDialog would not show on the page.
// The document and spread are kept as plain pointers and must still exist when the page opens.
void NavBarTypeDlg::Load(int barKind, int type, const bool (&flags)[kFlagCount], int anchorPoint,
                         const HyperlinkTarget& target, DornelDoc* document, Spread* spread)
{
    m_nBarKind = barKind;
    m_nType = type;
    std::copy(std::begin(flags), std::end(flags), std::begin(m_bFlags));
    m_nAnchorPoint = anchorPoint;
    m_Target = target;
    m_pDocument = document;
    m_pSpread = spread;
}

BOOL NavBarTypeDlg::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* main = new QVBoxLayout(this);
    m_pTypes = std::make_unique<VUIBitmapRadioManager>();
    auto* types = new QGridLayout;
    for (int i = 0; i < int(kTypeCount); ++i) {
        QToolButton* button = m_pTypes->CreateButton(this, QRect(), kTypes[i].buttonId, kTypes[i].bitmapId,
                                                     QString::fromUtf16(kTypes[i].label));
        button->setMinimumWidth(96);
        // Seven buttons a row: type 6 ends row 0, and type 10 lands in row 1, column 3.
        types->addWidget(button, i / 7, i % 7);
    }
    // A type outside 0 to 12 is not passed to the buttons, but m_nType keeps it.
    if (m_nType >= 0 && m_nType < int(kTypeCount))
        m_pTypes->SetCurrentIndex(m_nType);
    // Attached after the initial selection, so showing the loaded type cannot reach OnTypeClicked.
    m_pTypes->SetOnSelect([this](int index) { OnTypeClicked(index); });
    main->addLayout(types);

    auto* middle = new QHBoxLayout;
    auto* checks = new QGridLayout;
    for (int i = 0; i < kFlagCount; ++i) {
        m_pChecks[i] = new QCheckBox(QString::fromUtf16(kChecks[i].label), this);
        m_pChecks[i]->setObjectName(QString::number(kChecks[i].id));
        m_pChecks[i]->setChecked(m_bFlags[i]);
        checks->addWidget(m_pChecks[i], i / 2, i % 2);
    }
    // MaintainAspect depends on this box. The clicked signal comes from the user's clicks and not
    // from setChecked.
    connect(m_pChecks[FixedWidth], &QCheckBox::clicked, this, [this] { UpdateEnabling(); });
    middle->addLayout(checks, 1);
    m_pAnchor = new CObjectAnchorCtrl(this);
    m_pAnchor->Create(this, QRect(0, 0, 47, 47), IDC_ANCHOR);
    m_pAnchor->setFixedSize(47, 47);
    m_pAnchor->SetSelectedArea(m_nAnchorPoint);
    middle->addWidget(m_pAnchor, 0, Qt::AlignTop);
    main->addLayout(middle);

    auto* target = new QFormLayout;
    m_pTargetType = new QComboBox(this);
    m_pTargetType->setObjectName(QString::number(IDC_TARGET_TYPE));
    m_pTargetName = new QComboBox(this);
    m_pTargetName->setObjectName(QString::number(IDC_TARGET_NAME));
    target->addRow(QStringLiteral("Target Frame / Window:"), m_pTargetType);
    target->addRow(QString(), m_pTargetName);
    main->addLayout(target);
    main->addStretch(1);
    m_pTargetControls = std::make_unique<HyperlinkTargetControls>(m_pTargetType, m_pTargetName, false);
    m_pTargetControls->SetLinkSource(m_pDocument, m_pSpread);
    m_pTargetControls->SetTarget(m_Target);
    m_pTargetControls->OnInitDialog();
    // Connected once the target controls are set up, so their initial filling does not run the
    // handler.
    connect(m_pTargetType, &QComboBox::currentIndexChanged, this,
            [this] { m_pTargetControls->OnTargetTypeChanged(); });
    // Comes last because it uses both the check boxes and m_pTargetControls.
    UpdateEnabling();
    return answer;
}

void NavBarTypeDlg::OnTypeClicked(int type)
{
    // The type is stored before the enabling is worked out from it; the listener is told last,
    // when the page already matches the new type.
    m_nType = type;
    UpdateEnabling();
    if (m_OnTypeChanged)
        m_OnTypeChanged(type);
}

void NavBarTypeDlg::UpdateEnabling()
{
    // The first box stands for the whole page: while it is null, OnInitDialog has not built the
    // controls.
    if (!m_pChecks[0])
        return;
    // Made only to be asked what the type supports, and freed on return.
    std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> factory(CreateHyperlinkTreeIteratorFactory(m_nType));
    m_pChecks[IncludeHome]->setEnabled(factory->SupportsIncludeHome());
    m_pChecks[IncludeParent]->setEnabled(factory->SupportsIncludeParent());
    m_pChecks[IncludeAnchors]->setEnabled(factory->SupportsIncludeAnchors());
    m_pChecks[HideCurrent]->setEnabled(factory->SupportsHideCurrent());
    m_pChecks[Named]->setEnabled(factory->SupportsNamed());
    // A single-link type draws one button: nothing to size alike.
    m_pChecks[SameSize]->setEnabled(m_nBarKind != kDropDownKind && !factory->IsSingleLink());
    // With kind 1 and FixedWidth unticked, FixedWidth is enabled and MaintainAspect is not; with
    // kind 4 both are disabled.
    const bool fixed = m_nBarKind == 0 || m_nBarKind == 1;
    m_pChecks[FixedWidth]->setEnabled(fixed);
    m_pChecks[MaintainAspect]->setEnabled(fixed && m_pChecks[FixedWidth]->isChecked());
    m_pTargetControls->EnableWindowControls(m_nType != kCustomType);
}

void NavBarTypeDlg::OnOK()
{
    // A page that was never shown keeps the loaded values, and m_bOffered stays all true.
    if (m_pChecks[0]) {
        for (int i = 0; i < kFlagCount; ++i) {
            m_bOffered[i] = m_pChecks[i]->isEnabled();
            // A disabled box counts as false even while its tick still shows; m_bOffered tells
            // that case from a box the user left unticked.
            m_bFlags[i] = m_bOffered[i] && m_pChecks[i]->isChecked();
        }
        // A negative area is not stored, so the loaded anchor point remains.
        if (m_pAnchor->GetSelectedArea() >= 0)
            m_nAnchorPoint = m_pAnchor->GetSelectedArea();
        m_pTargetControls->OnOK();
        m_Target = m_pTargetControls->GetTarget();
    }
    CPropertyPage::OnOK();
}

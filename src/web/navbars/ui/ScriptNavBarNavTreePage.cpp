/*
 * Lets the user choose what a navigation bar links to: a kind worked out from the site, or a
 * custom tree, existing or new. OnInitDialog builds the controls and loads them from the sheet's
 * working bar. On a change, ReadControls stores the choices in the page's fields and
 * UpdateControls sets what is enabled; ApplyToBar writes the result back when the page is left.
 * m_pNewTree belongs to the page, not to the bar, so it outlasts switches between modes.
 * ShowByMode must be followed by UpdateControls, which settles the enabled state that the first
 * leaves rough.
 */
#include "web/navbars/ui/ScriptNavBarNavTreePage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include "dialogs/HyperlinkTargetControls.h"
#include "document/DornelDoc.h"
#include "model/site/HyperlinkTreeIteratorFactoryInterface.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavTreeNaming.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/ui/ScriptNavBarNameDlg.h"
#include "web/navbars/ui/ScriptNavBarPropSheet.h"

namespace {

// Ties a navigation kind to its button. The row number is what m_nKindIndex and the button manager
// use; the kind is what the bar stores.
struct KindRow
{
    int kind;
    const char16_t* label;
    UINT buttonId;
    UINT bitmapId;
};

// Rows and kinds agree only up to 9: row 10 holds kind 11 and row 11 holds kind 12. Convert with
// GetKindOfRow and GetKindIndex instead of using one number as the other.
const KindRow kKindRows[ScriptNavBarNavTreePage::kKindCount] = {
    {0, u"Top Level", 26940, 15104},   {1, u"Parent Level", 26932, 15101},
    {2, u"Same Level", 26938, 15103},  {3, u"Previous and Next", 26936, 15095},
    {4, u"Child Level", 26925, 15097}, {5, u"Home", 26928, 15099},
    {6, u"Previous", 26934, 15102},    {7, u"Next", 26930, 15100},
    {8, u"Up", 26942, 15105},          {9, u"Back", 26921, 15094},
    {11, u"Breadcrumb", 26923, 15096}, {12, u"Anchors", 26919, 15093},
};

struct CheckRow
{
    UINT id;
    const char16_t* label;
};

const CheckRow kChecks[] = {
    {ScriptNavBarNavTreePage::IDC_INCLUDE_CHILDREN, u"Include child pages"},
    {ScriptNavBarNavTreePage::IDC_INCLUDE_ANCHORS, u"Include anchors"},
    {ScriptNavBarNavTreePage::IDC_INCLUDE_HOME, u"Include home page"},
    {ScriptNavBarNavTreePage::IDC_INCLUDE_PARENT, u"Include parent page"},
    {ScriptNavBarNavTreePage::IDC_HIDE_CURRENT, u"Hide Current Page"},
    {ScriptNavBarNavTreePage::IDC_NOT_NAMED, u"Don't use page names"},
};

// The template's editor controls, which only the custom mode shows.
constexpr UINT kEditorButtons[] = {24027, 24632, 24803, 25638, 25636, 25484, 25485, 24568, 26392, 24905};

bool TreeOption(const ScriptNavBarObject* bar, const char16_t* name)
{
    return GetTreeBoolOption(bar ? bar->GetOptionTree() : nullptr, CString(name), true);
}

void ShowAndEnable(QWidget* widget, bool show, bool enable)
{
    // Some widgets are looked up by id, and such a lookup may find nothing.
    if (!widget)
        return;
    widget->setVisible(show);
    widget->setEnabled(enable);
}

} // namespace

// An edited bar starts on its existing tree, a new bar on a new tree. PrepareTreeChoices falls
// back to a new tree when there is none to list.
ScriptNavBarNavTreePage::ScriptNavBarNavTreePage(ScriptNavBarPropSheet* sheet)
    : NavTreeEditDlg<ScriptNavBarPropPage>(sheet ? sheet->GetDocument() : nullptr, sheet, IDD,
                                           CString(u"Navigation Type")),
      m_pKinds(std::make_unique<VUIBitmapRadioManager>()),
      m_nTreeChoice(sheet && sheet->GetEditedBar() ? ExistingTree : NewTree)
{
}

ScriptNavBarNavTreePage::~ScriptNavBarNavTreePage() = default;

// Answers with the tree of the asset the working bar holds at that moment, so giving the bar
// another asset also changes the tree this page reports.
NavTree* ScriptNavBarNavTreePage::GetNavTree() const
{
    ScriptNavBarObject* bar = GetWorkingBar();
    NavTreeDocAsset* asset = bar ? bar->GetNavTreeDocAsset() : nullptr;
    return asset ? asset->GetNavTree() : nullptr;
}

int ScriptNavBarNavTreePage::GetKindOfRow(int row)
{
    // A row out of range, such as -1, gives the kind of the first row.
    return row >= 0 && row < kKindCount ? kKindRows[row].kind : kKindRows[0].kind;
}

int ScriptNavBarNavTreePage::GetKindIndex(int kind)
{
    for (int i = 0; i < kKindCount; ++i)
        if (kKindRows[i].kind == kind)
            return i;
    // A kind without a button, the custom one included, falls back to the first row.
    return 0;
}

// The custom button wins over the selected row. m_nKindIndex keeps the last row meanwhile, so
// going back to the site mode finds the earlier kind again. Before the controls exist the row
// alone decides.
int ScriptNavBarNavTreePage::GetKind() const
{
    if (m_pCustom && m_pCustom->isChecked())
        return kCustomKind;
    return GetKindOfRow(m_nKindIndex);
}

bool ScriptNavBarNavTreePage::SupportsChildren(const HyperlinkTreeIteratorFactoryInterface& factory) const
{
    // Both must agree: the kind has to offer sub-levels and the working bar's options have to
    // allow them. SupportsNamed follows the same pattern.
    return factory.SupportsSubLevels() && TreeOption(GetWorkingBar(), u"_SupportsChildren");
}

bool ScriptNavBarNavTreePage::SupportsNamed(const HyperlinkTreeIteratorFactoryInterface& factory) const
{
    return factory.SupportsNamed() && TreeOption(GetWorkingBar(), u"_SupportsNamed");
}

QCheckBox* ScriptNavBarNavTreePage::GetCheck(UINT id) const
{
    return findChild<QCheckBox*>(QString::number(id));
}

QRadioButton* ScriptNavBarNavTreePage::GetRadio(UINT id) const
{
    return findChild<QRadioButton*>(QString::number(id));
}

BOOL ScriptNavBarNavTreePage::OnInitDialog()
{
    const BOOL answer = NavTreeEditDlg<ScriptNavBarPropPage>::OnInitDialog();
    QVBoxLayout* main = GetMainLayout();
    const auto named = [](auto* widget, UINT id) {
        widget->setObjectName(QString::number(id));
        return widget;
    };

    auto* modes = new QHBoxLayout;
    m_pSite = named(new QRadioButton(QStringLiteral("Based on site structure"), this), IDC_SITE);
    m_pCustom = named(new QRadioButton(QStringLiteral("Custom"), this), IDC_CUSTOM);
    // Two pairs of radio buttons share the page: each pair is its own group.
    auto* modeGroup = new QButtonGroup(this);
    modeGroup->addButton(m_pSite);
    modeGroup->addButton(m_pCustom);
    modes->addWidget(m_pSite);
    modes->addWidget(m_pCustom);
    modes->addStretch(1);
    // This and the inserts at 1, 2 and 3 push the base class's own controls down, so the tree
    // editor ends up below the mode, site group, tree choice and list. The indices depend on this
    // order.
    main->insertLayout(0, modes);

    // The site-structure group: the kinds, their settings and the target.
    m_pSiteGroup = new QWidget(this);
    auto* site = new QVBoxLayout(m_pSiteGroup);
    site->setContentsMargins(0, 0, 0, 0);
    auto* kinds = new QGridLayout;
    for (int i = 0; i < kKindCount; ++i) {
        const KindRow& row = kKindRows[i];
        // The caption stands on the button itself: a kind whose picture
        // the program lacks still shows what it is.
        QToolButton* button = m_pKinds->CreateButton(m_pSiteGroup, QRect(), row.buttonId, row.bitmapId,
                                                     QString::fromUtf16(row.label));
        button->setMinimumWidth(96);
        // Six buttons to a row: i = 7 lands in row 1, column 1.
        kinds->addWidget(button, i / 6, i % 6);
    }
    m_pKinds->SetOnSelect([this](int) { OnKindChanged(); });
    site->addLayout(kinds);
    auto* checks = new QGridLayout;
    int n = 0;
    for (const CheckRow& row : kChecks) {
        auto* check = named(new QCheckBox(QString::fromUtf16(row.label), m_pSiteGroup), row.id);
        checks->addWidget(check, n / 3, n % 3);
        // This check also decides whether Customize is enabled, so its click needs an update; the
        // other checks are simply read in ApplyToBar.
        if (row.id == IDC_NOT_NAMED)
            connect(check, &QCheckBox::clicked, this, [this] { UpdateControls(); });
        ++n;
    }
    site->addLayout(checks);
    auto* targetRow = new QHBoxLayout;
    m_pCustomize = named(new QPushButton(QStringLiteral("Customize..."), m_pSiteGroup), IDC_CUSTOMIZE);
    m_pCustomize->setAutoDefault(false);
    connect(m_pCustomize, &QPushButton::clicked, this, [this] { OnCustomize(); });
    m_pTargetLabel = named(new QLabel(QStringLiteral("Target Frame / Window"), m_pSiteGroup), IDC_TARGET_LABEL);
    m_pTargetType = named(new QComboBox(m_pSiteGroup), IDC_TARGET_TYPE);
    m_pTargetName = named(new QComboBox(m_pSiteGroup), IDC_TARGET_NAME);
    m_pTargetName->setEditable(true);
    targetRow->addWidget(m_pCustomize);
    targetRow->addStretch(1);
    targetRow->addWidget(m_pTargetLabel);
    targetRow->addWidget(m_pTargetType);
    targetRow->addWidget(m_pTargetName, 1);
    site->addLayout(targetRow);
    main->insertWidget(1, m_pSiteGroup);

    // The tree choice, above the template's editor.
    auto* choice = new QHBoxLayout;
    m_pExisting = named(new QRadioButton(QStringLiteral("Existing navigation tree"), this), IDC_EXISTING_TREE);
    m_pNew = named(new QRadioButton(QStringLiteral("New navigation tree"), this), IDC_NEW_TREE);
    m_pTreeList = named(new QListWidget(this), IDC_TREE_LIST);
    m_pTreeList->setMaximumHeight(90);
    auto* choiceGroup = new QButtonGroup(this);
    choiceGroup->addButton(m_pExisting);
    choiceGroup->addButton(m_pNew);
    choice->addWidget(m_pExisting);
    choice->addWidget(m_pNew);
    choice->addStretch(1);
    main->insertLayout(2, choice);
    main->insertWidget(3, m_pTreeList);

    RzAddControl(GetNameEdit(), 0x100);
    RzAddControl(GetView(), 0x1100);
    for (UINT id : kEditorButtons)
        RzAddControl(GetButton(id), 0x11);

    m_pTarget = std::make_unique<HyperlinkTargetControls>(m_pTargetType, m_pTargetName, false);
    m_pTarget->OnInitDialog();
    connect(m_pTargetType, &QComboBox::currentIndexChanged, this, [this] { m_pTarget->OnTargetTypeChanged(); });
    connect(m_pSite, &QRadioButton::clicked, this, [this] { OnModeChanged(); });
    connect(m_pCustom, &QRadioButton::clicked, this, [this] { OnModeChanged(); });
    connect(m_pExisting, &QRadioButton::clicked, this, [this] { OnTreeChoice(); });
    connect(m_pNew, &QRadioButton::clicked, this, [this] { OnTreeChoice(); });
    connect(m_pTreeList, &QListWidget::currentRowChanged, this, [this] { OnTreeListSelChange(); });

    // The order matters. LoadFromBar makes m_pCopy, which PrepareTreeChoices may take as the new
    // tree, and it sets the mode that ShowByMode reads. UpdateControls comes last because
    // ShowByMode enables the target boxes without asking whether the bar supports a target.
    LoadFromBar();
    PrepareTreeChoices();
    ShowByMode();
    UpdateControls();
    return answer;
}

void ScriptNavBarNavTreePage::ReadControls()
{
    // Null until OnInitDialog has made the controls; the fields then keep their starting values.
    if (!m_pExisting)
        return;
    // With no button selected the manager gives a negative index, and the last known row is kept.
    if (const int selected = m_pKinds->GetCurrentIndex(); selected >= 0)
        m_nKindIndex = selected;
    m_nTreeChoice = m_pExisting->isChecked() ? ExistingTree : NewTree;
}

// Switches between the site group and the tree group. The site checks are disabled for the custom
// mode but not enabled again here, because that depends on the kind and is left to UpdateControls.
void ScriptNavBarNavTreePage::ShowByMode()
{
    if (!m_pCustom)
        return;
    const bool custom = m_pCustom->isChecked();
    m_pSiteGroup->setVisible(!custom);
    if (custom) {
        for (const CheckRow& row : kChecks)
            GetCheck(row.id)->setEnabled(false);
        m_pCustomize->setEnabled(false);
        m_pTargetLabel->setEnabled(false);
        m_pTarget->Show(false);
        m_pTargetType->setEnabled(false);
        m_pTargetName->setEnabled(false);
    } else {
        m_pTarget->Show(true);
        m_pTargetType->setEnabled(true);
        m_pTargetName->setEnabled(true);
        m_pTargetLabel->setEnabled(true);
    }
    // The tree group: shown for the custom mode, else hidden and disabled.
    const auto tree = [&](QWidget* widget) { ShowAndEnable(widget, custom, custom ? widget->isEnabled() : false); };
    // Going to the custom mode shows these widgets but keeps their enabled state, and leaving it
    // disables them. After a round trip they are thus all disabled until UpdateControls enables
    // the ones that fit the tree choice.
    tree(m_pTreeList);
    tree(m_pExisting);
    tree(m_pNew);
    tree(GetNameEdit());
    tree(findChild<QLabel*>(QString::number(IDC_NAME_LABEL)));
    tree(GetView());
    for (UINT id : kEditorButtons)
        tree(GetButton(id));
}

// Sets the enabled state from the mode, kind and tree choice. It changes no ticks, so a setting
// that the present kind lacks keeps its tick for a kind that has it.
void ScriptNavBarNavTreePage::UpdateControls()
{
    ScriptNavBarObject* bar = GetWorkingBar();
    if (!bar || !m_pCustom)
        return;
    const int kind = GetKind();
    const bool custom = kind == kCustomKind;
    ReadControls();
    // The tree can be edited here only as a new tree in the custom mode; an existing one is just
    // shown, as other bars may use the same asset.
    EnableControls(custom && m_nTreeChoice == NewTree);
    if (custom) {
        m_pTreeList->setEnabled(m_nTreeChoice == ExistingTree);
    } else {
        // The factory for the kind is made just to ask which settings the kind knows; it is
        // dropped at the end of the block.
        std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> factory(CreateHyperlinkTreeIteratorFactory(kind));
        GetCheck(IDC_INCLUDE_CHILDREN)->setEnabled(SupportsChildren(*factory));
        GetCheck(IDC_INCLUDE_ANCHORS)->setEnabled(factory->SupportsIncludeAnchors());
        GetCheck(IDC_INCLUDE_HOME)->setEnabled(factory->SupportsIncludeHome());
        GetCheck(IDC_INCLUDE_PARENT)->setEnabled(factory->SupportsIncludeParent());
        GetCheck(IDC_HIDE_CURRENT)->setEnabled(factory->SupportsHideCurrent());
        QCheckBox* notNamed = GetCheck(IDC_NOT_NAMED);
        notNamed->setEnabled(SupportsNamed(*factory));
        // Customize edits the words used in place of page names, so it needs that check to be
        // enabled and ticked. Kind 9, Back, has it enabled whatever the check says.
        m_pCustomize->setEnabled((notNamed->isEnabled() && notNamed->isChecked()) || kind == 9);
        const bool target = TreeOption(bar, u"_SupportsTarget");
        m_pTargetType->setEnabled(target);
        m_pTargetName->setEnabled(target);
        m_pTreeList->setEnabled(false);
    }
    // The existing-tree button needs at least one tree in the list to choose from.
    m_pExisting->setEnabled(custom && m_pTreeList->count() > 0);
    m_pNew->setEnabled(custom);
}

// Fills the controls from the working bar and takes a fresh copy of its tree. The bar itself is
// not changed. Without a bar the page just shows the site mode.
void ScriptNavBarNavTreePage::LoadFromBar()
{
    ScriptNavBarObject* bar = GetWorkingBar();
    if (!m_pSite)
        return;
    if (!bar) {
        m_pSite->setChecked(true);
        UpdateControls();
        return;
    }
    const bool custom = bar->GetFactoryType() == kCustomKind;
    (custom ? m_pCustom : m_pSite)->setChecked(true);
    // The custom kind has no row, so for a custom bar the row chosen before stays.
    if (!custom)
        m_nKindIndex = GetKindIndex(bar->GetFactoryType());
    m_pKinds->SetCurrentIndex(m_nKindIndex);
    m_pTarget->SetTarget(bar->GetTarget());
    GetCheck(IDC_INCLUDE_CHILDREN)->setChecked(bar->GetIncludeChildren());
    GetCheck(IDC_INCLUDE_HOME)->setChecked(bar->GetIncludeHome());
    GetCheck(IDC_INCLUDE_PARENT)->setChecked(bar->GetIncludeParent());
    GetCheck(IDC_INCLUDE_ANCHORS)->setChecked(bar->GetIncludeAnchors());
    GetCheck(IDC_HIDE_CURRENT)->setChecked(bar->GetHideCurrent());
    // The check says the opposite of the bar's flag: a bar that uses page names leaves it clear.
    GetCheck(IDC_NOT_NAMED)->setChecked(!bar->GetNamed());
    if (NavTree* tree = bar->GetNavTree()) {
        // The copy lets the user change the bar's tree as a new tree without touching the asset it
        // came from, and it is given its own id because both may end up in the same document.
        m_pCopy = Kernel::CPtr<NavTreeDocAsset>(new NavTreeDocAsset);
        m_pCopy->SetNavTree(tree->Clone(), true);
        MakeUniqueNavTreeId(GetDocument(), m_pCopy.get());
    } else {
        m_pCopy = nullptr;
    }
    UpdateControls();
}

NavTreeDocAsset* ScriptNavBarNavTreePage::GetListedAsset(int row) const
{
    // The row is also the index into m_Listed; row -1, for no selection, gives null.
    return row >= 0 && row < static_cast<int>(m_Listed.size()) ? m_Listed[static_cast<size_t>(row)].get() : nullptr;
}

void ScriptNavBarNavTreePage::FillTreeList()
{
    // Clearing and selecting would otherwise emit currentRowChanged, and OnTreeListSelChange would
    // run while the list and m_Listed are out of step.
    const QSignalBlocker quiet(m_pTreeList);
    m_pTreeList->clear();
    m_Listed.clear();
    ScriptNavBarObject* bar = GetWorkingBar();
    const NavTree* current = bar ? bar->GetNavTree() : nullptr;
    int selected = -1;
    if (DocAssetManager* manager = DocAssetManager::Of(GetDocument()))
        for (const auto& asset : manager->GetAssets()) {
            auto* tree = dynamic_cast<NavTreeDocAsset*>(asset.get());
            // The page's own new tree is left out, since the new-tree button already stands for
            // it.
            if (!tree || !tree->GetNavTree() || tree == m_pNewTree.get())
                continue;
            // Taken before the asset is added, so the size is the row it is about to get: with two
            // trees listed, the match becomes row 2. The trees are compared by address, so an
            // equal clone does not match.
            if (current && tree->GetNavTree() == current)
                selected = static_cast<int>(m_Listed.size());
            // One entry in m_Listed for each row, in the same order; GetListedAsset relies on it.
            m_Listed.emplace_back(tree);
            m_pTreeList->addItem(tree->GetNavTree()->GetName().ToQString());
        }
    // When the bar's tree is not listed this is -1, and ApplyToBar refuses the existing-tree
    // choice until the user selects one.
    m_pTreeList->setCurrentRow(selected);
    if (selected < 0)
        m_pTreeList->clearSelection();
}

// Decides what the new-tree choice offers. For an edited custom bar it is the copy made by
// LoadFromBar; on a first call otherwise it is a clone of the bar's tree, or a tree built from the
// site if the bar has none. On later calls the tree at hand is kept, together with its name and
// id.
void ScriptNavBarNavTreePage::PrepareTreeChoices()
{
    ScriptNavBarObject* bar = GetWorkingBar();
    ScriptNavBarObject* edited = GetEditedBar();
    bool name = true;
    if (edited && edited->GetFactoryType() == kCustomKind && m_pCopy) {
        // The working bar gets the very asset of the edited bar, not a copy, because FillTreeList
        // finds the row to select by comparing addresses.
        if (bar)
            bar->SetNavTreeDocAsset(edited->GetNavTreeDocAsset());
        m_pNewTree = m_pCopy;
    } else if (!m_pNewTree) {
        m_pNewTree = Kernel::CPtr<NavTreeDocAsset>(new NavTreeDocAsset);
        if (NavTree* tree = bar ? bar->GetNavTree() : nullptr)
            m_pNewTree->SetNavTree(tree->Clone(), true);
        else
            m_pNewTree->ResetFromSite(GetDocument());
    } else {
        name = false;
    }
    if (name) {
        // Comes after the tree is in place. Repeating it on later calls could rename a tree that
        // the user has already named.
        MakeUniqueNavTreeName(GetDocument(), m_pNewTree.get());
        MakeUniqueNavTreeId(GetDocument(), m_pNewTree.get());
    }
    // The working bar must hold the new asset, since GetNavTree finds its tree through the bar.
    if (m_nTreeChoice == NewTree && bar)
        bar->SetNavTreeDocAsset(m_pNewTree.get());
    if (!m_pTreeList)
        return;
    FillTreeList();
    // With nothing listed, a new tree is the one choice left, even for an edited bar.
    if (m_pTreeList->count() == 0)
        m_nTreeChoice = NewTree;
    if (NavTree* tree = m_pNewTree->GetNavTree())
        GetNameEdit()->setText(tree->GetName().ToQString());
    (m_nTreeChoice == ExistingTree ? m_pExisting : m_pNew)->setChecked(true);
    UpdateControls();
}

// Writes the page to the working bar and returns whether the choice is complete. The kind,
// settings and target are stored before the tree is checked, so a false answer from the tree part
// still leaves those changed.
bool ScriptNavBarNavTreePage::ApplyToBar()
{
    ScriptNavBarObject* bar = GetWorkingBar();
    if (!bar || !m_pCustom)
        return false;
    ReadControls();
    const int kind = GetKind();
    std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> factory(CreateHyperlinkTreeIteratorFactory(kind));
    bar->SetFactoryType(kind);
    const auto checked = [this](UINT id) { return GetCheck(id)->isChecked(); };
    // A setting is stored only if the kind supports it and its box is ticked, so a tick left
    // behind on a disabled box counts as false.
    bar->SetIncludeChildren(SupportsChildren(*factory) && checked(IDC_INCLUDE_CHILDREN));
    bar->SetIncludeHome(factory->SupportsIncludeHome() && checked(IDC_INCLUDE_HOME));
    bar->SetIncludeParent(factory->SupportsIncludeParent() && checked(IDC_INCLUDE_PARENT));
    bar->SetIncludeAnchors(factory->SupportsIncludeAnchors() && checked(IDC_INCLUDE_ANCHORS));
    bar->SetHideCurrent(factory->SupportsHideCurrent() && checked(IDC_HIDE_CURRENT));
    bar->SetNamed(SupportsNamed(*factory) && !checked(IDC_NOT_NAMED));
    factory.reset();
    m_pTarget->OnOK();
    bar->SetTarget(m_pTarget->GetTarget());
    if (kind != kCustomKind) {
        // A kind based on the site needs no tree, so the bar lets go of its asset; m_pNewTree
        // still holds its own for a later switch to the custom mode.
        bar->SetNavTreeDocAsset(nullptr);
        return true;
    }
    if (m_nTreeChoice == NewTree) {
        const NavTree* source = m_pNewTree ? m_pNewTree->GetNavTree() : nullptr;
        // Validation runs on a clone, and the asset takes that clone only once it has passed. With
        // no source tree, an empty one is checked instead.
        std::unique_ptr<NavTree> tree(source ? source->Clone() : new NavTree);
        if (!Validate(*tree))
            return false;
        m_pNewTree->SetNavTree(tree.release(), true);
        MakeUniqueNavTreeId(GetDocument(), m_pNewTree.get());
        bar->SetNavTreeDocAsset(m_pNewTree.get());
        return true;
    }
    NavTreeDocAsset* chosen = GetListedAsset(m_pTreeList->currentRow());
    // In a Qt list the current row and the selection are separate, and a row can be current
    // without being selected. Both are checked, so that a tree the user did not pick is not taken.
    if (!chosen || !m_pTreeList->currentItem() || !m_pTreeList->currentItem()->isSelected())
        return false;
    // The bar shares the listed asset itself, not a copy of it.
    bar->SetNavTreeDocAsset(chosen);
    return true;
}

void ScriptNavBarNavTreePage::ShowTreeOf(const NavTreeDocAsset* asset)
{
    const NavTree* tree = asset ? asset->GetNavTree() : nullptr;
    // With no asset or no tree the view is given null.
    GetView()->SetTree(tree ? tree->GetTree() : nullptr);
    GetView()->SelectRow(0);
}

void ScriptNavBarNavTreePage::OnBarChanged()
{
    // For an edited bar the page keeps what it shows; for a new one the settings are taken over
    // from the changed working bar.
    if (!GetEditedBar())
        LoadFromBar();
}

BOOL ScriptNavBarNavTreePage::OnSetActive()
{
    ShowByMode();
    UpdateControls();
    return TRUE;
}

BOOL ScriptNavBarNavTreePage::OnKillActive()
{
    // As in an MFC property page, FALSE keeps this page in front, so the user cannot leave with an
    // invalid new tree or with no existing tree selected.
    return ApplyToBar() ? TRUE : FALSE;
}

void ScriptNavBarNavTreePage::OnModeChanged()
{
    ShowByMode();
    UpdateControls();
}

void ScriptNavBarNavTreePage::OnKindChanged()
{
    // UpdateControls works out the kind before it reads the buttons, so the new row has to be
    // stored first. Without this the checks would follow the kind selected before.
    ReadControls();
    UpdateControls();
}

void ScriptNavBarNavTreePage::OnCustomize()
{
    // The name dialog enables its rows by the bar's stored kind, so the kind now selected must be
    // written first. After a switch from Home to Previous and Next, it would otherwise still offer
    // Home.
    ApplyToBar();
    ScriptNavBarObject* bar = GetWorkingBar();
    if (!bar)
        return;
    ScriptNavBarNameDlg dialog(bar, this);
    if (dialog.DoModal() == IDOK)
        dialog.ApplyTo(*bar);
}

void ScriptNavBarNavTreePage::OnTreeChoice()
{
    ReadControls();
    ShowTreeOf(m_pNewTree.get());
    UpdateControls();
}

void ScriptNavBarNavTreePage::OnTreeListSelChange()
{
    ReadControls();
    // A change in the list moves the view only while the existing-tree choice is on; with no row
    // selected the view stays as it is.
    if (m_nTreeChoice == ExistingTree)
        if (NavTreeDocAsset* asset = GetListedAsset(m_pTreeList->currentRow()))
            ShowTreeOf(asset);
    UpdateControls();
}

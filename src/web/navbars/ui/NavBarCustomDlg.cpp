/*
 * Builds a page with a link tree beside a column of command buttons, or a note in their place when
 * the type is not custom. The page works on its own clone of the tree: Load stores it,
 * OnInitDialog shows it in the view, and OnOK replaces it with a clone of what the view then
 * holds. Clicks go through RunCommand to the view, and both clicks and the view's notifications
 * end in UpdateButtons. Load has to come before the page opens, because the view is filled once,
 * in OnInitDialog.
 */
#include "web/navbars/ui/NavBarCustomDlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/site/HyperlinkTree.h"
#include "ui/controls/LinkImageTreeView.h"

namespace {

struct ButtonRow
{
    UINT id;
    const char16_t* label;
};

// The order here is the order on the page, and the dividing bars are placed by id, before Move Up
// and before Reset.
constexpr ButtonRow kButtons[] = {
    {NavBarCustomDlg::IDC_ADD, u"Add Element"},   {NavBarCustomDlg::IDC_DELETE, u"Delete Element"},
    {NavBarCustomDlg::IDC_EDIT, u"Edit Element"}, {NavBarCustomDlg::IDC_UP, u"Move Up"},
    {NavBarCustomDlg::IDC_DOWN, u"Move Down"},    {NavBarCustomDlg::IDC_CHILD, u"Make Child"},
    {NavBarCustomDlg::IDC_PARENT, u"Make Parent"}, {NavBarCustomDlg::IDC_RESET, u"Reset"},
};

// Each button hands its command to the tree.
void RunCommand(LinkImageTreeView& view, UINT id)
{
    switch (id) {
    case NavBarCustomDlg::IDC_ADD:
        view.AddLink();
        break;
    case NavBarCustomDlg::IDC_DELETE:
        view.DeleteLink();
        break;
    case NavBarCustomDlg::IDC_EDIT:
        view.EditLink();
        break;
    case NavBarCustomDlg::IDC_UP:
        view.MoveUp();
        break;
    case NavBarCustomDlg::IDC_DOWN:
        view.MoveDown();
        break;
    case NavBarCustomDlg::IDC_CHILD:
        view.MoveIn();
        break;
    case NavBarCustomDlg::IDC_PARENT:
        view.MoveOut();
        break;
    case NavBarCustomDlg::IDC_RESET:
        view.Reset();
        break;
    default:
        break;
    }
}

} // namespace

NavBarCustomDlg::NavBarCustomDlg(DornelDoc* document) : CPropertyPage(IDD), m_pDocument(document)
{
    setObjectName(QStringLiteral("NavBarCustomDlg"));
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Customize");
}

NavBarCustomDlg::~NavBarCustomDlg() = default;

void NavBarCustomDlg::Load(const HyperlinkTree* tree, bool custom)
{
    // Cloning leaves the caller's tree untouched by edits; a null tree stays null and makes
    // OnInitDialog ask the view for the site's tree.
    m_pTree.reset(tree ? tree->Clone() : nullptr);
    m_bCustom = custom;
}

void NavBarCustomDlg::SetCustom(bool custom)
{
    // May be called before the page opens: the flag is kept, ShowByType returns at once, and
    // OnInitDialog applies it later.
    m_bCustom = custom;
    ShowByType();
}

QPushButton* NavBarCustomDlg::GetButton(UINT id) const
{
    // Buttons are found by object name, which OnInitDialog sets to the decimal id. An unknown id,
    // or any id before the page is built, gives null.
    return findChild<QPushButton*>(QString::number(id));
}

BOOL NavBarCustomDlg::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* main = new QHBoxLayout(this);
    m_pView = new LinkImageTreeView(m_pDocument, true, this);
    m_pView->setObjectName(QString::number(IDC_TREE));
    m_pView->setFrameShape(QFrame::StyledPanel);
    m_pView->setFrameShadow(QFrame::Sunken);
    main->addWidget(m_pView, 1);
    auto* buttons = new QVBoxLayout;
    for (const ButtonRow& row : kButtons) {
        // Bars part the editing buttons from moving and from Reset.
        if (row.id == IDC_UP || row.id == IDC_RESET) {
            auto* bar = new QFrame(this);
            bar->setObjectName(QString::number(row.id == IDC_UP ? 31340 : 31342));
            bar->setFrameShape(QFrame::HLine);
            bar->setFrameShadow(QFrame::Sunken);
            buttons->addWidget(bar);
        }
        auto* button = new QPushButton(QString::fromUtf16(row.label), this);
        button->setObjectName(QString::number(row.id));
        // Without this, Enter in the dialog could press one of these buttons.
        button->setAutoDefault(false);
        // The handler outlives the loop, so it captures a copy of the id and not the row
        // reference.
        const UINT id = row.id;
        connect(button, &QPushButton::clicked, this, [this, id] {
            RunCommand(*m_pView, id);
            UpdateButtons();
        });
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    main->addLayout(buttons);
    m_pNote = new QLabel(QStringLiteral("You cannot customize the structure of this type of navigation bar. Please "
                                        "select the \"Custom\" type from the \"Navigation Type\" tab at the top of "
                                        "this page to create a custom layout for your navigation bar."),
                         this);
    m_pNote->setObjectName(QString::number(IDC_NOTE));
    m_pNote->setWordWrap(true);
    main->addWidget(m_pNote, 1);
    if (m_pTree)
        m_pView->SetTree(m_pTree.get());
    else
        m_pView->ResetToSiteTree();
    // Connected after the tree is loaded, so notifications sent during loading do not reach
    // UpdateButtons; ShowByType below sets the first button states.
    connect(m_pView, &LinkImageTreeView::Notify, this, [this](int) { UpdateButtons(); });
    ShowByType();
    return answer;
}

void NavBarCustomDlg::ShowByType()
{
    if (!m_pView)
        return;
    m_pView->setVisible(m_bCustom);
    // Only direct children are switched, which covers the buttons and bars but leaves the tree
    // view's inner widgets to the view itself.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != m_pNote && child != m_pView)
            child->setVisible(m_bCustom);
    m_pNote->setVisible(!m_bCustom);
    UpdateButtons();
}

void NavBarCustomDlg::UpdateButtons()
{
    if (!m_pView)
        return;
    // The view decides the state of six buttons. Edit is set here from the selection, and Reset is
    // not touched, so it stays enabled.
    m_pView->UpdateButtons(GetButton(IDC_ADD), GetButton(IDC_DELETE), GetButton(IDC_UP), GetButton(IDC_DOWN),
                           GetButton(IDC_CHILD), GetButton(IDC_PARENT));
    GetButton(IDC_EDIT)->setEnabled(m_pView->GetSelectedLink() != nullptr);
}

void NavBarCustomDlg::OnOK()
{
    // If the page was never opened there is no view, and the tree given to Load is kept as it is.
    if (m_pView && m_pView->GetTree())
        m_pTree.reset(m_pView->GetTree()->Clone());
    CPropertyPage::OnOK();
}

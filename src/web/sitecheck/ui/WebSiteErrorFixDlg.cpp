/*
 * Builds the Fix dialog, fills it from the problem it was given and turns each button press into a
 * call on the problem or the engine, followed for most of them by EndDialog. The constructor
 * creates the widgets and names each button after its numeric id, which is how GetButton finds
 * them again. OnInitDialog then sets the description and has LayoutButtons show, place and label
 * the buttons for the fixes the problem offers. Pressing Edit can leave the problem fixed with the
 * dialog still open, so LayoutButtons must be able to run more than once.
 */
#include "web/sitecheck/ui/WebSiteErrorFixDlg.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"

namespace {
constexpr int kButtonWidth = 260;
// With kPitch at 34, a height of 28 leaves a gap of 6 between neighbouring buttons.
constexpr int kButtonHeight = 28;

struct ButtonText
{
    UINT id;
    const char* text;
};
// The order is the order of creation, which Qt also uses for Tab, so it has to match the top to
// bottom order LayoutButtons gives the column. The texts are starting labels: LayoutButtons
// replaces those of Fix and of its whole-kind button when there is a secondary fix.
constexpr ButtonText kColumnButtons[] = {
    {WebSiteErrorFixDlg::IDC_FIX, "Fix"},
    {WebSiteErrorFixDlg::IDC_SECONDARY_FIX, "Secondary Fix"},
    {WebSiteErrorFixDlg::IDC_IGNORE, "Ignore Problems Of This Type"},
    {WebSiteErrorFixDlg::IDC_FIX_KIND, "Apply Fix To Problems Of This Type"},
    {WebSiteErrorFixDlg::IDC_SECONDARY_FIX_KIND, "Apply Secondary Fix To Problems Of This Type"},
};
} // namespace

WebSiteErrorFixDlg::WebSiteErrorFixDlg(WebSiteError* problem, WebSiteChecker* engine, StoryNavigator* navigator,
                                       QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pProblem(problem), m_pEngine(engine), m_pNavigator(navigator)
{
    setWindowTitle(QStringLiteral("Fix"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* box = new QGroupBox(this);
    auto* boxLayout = new QVBoxLayout(box);
    m_pDescription = new QLabel(box);
    // The name is the decimal form of the id, as for the buttons, so the label can be looked up
    // the same way.
    m_pDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    m_pDescription->setWordWrap(true);
    m_pDescription->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_pDescription->setMinimumWidth(280);
    boxLayout->addWidget(m_pDescription);
    top->addWidget(box, 1);
    // The column's buttons are placed by hand, a pitch apart.
    m_pButtonColumn = new QWidget(this);
    // Room for all five buttons at once; LayoutButtons sets the size again when it knows the
    // width.
    m_pButtonColumn->setFixedSize(kButtonWidth, kPitch * 5);
    for (const ButtonText& b : kColumnButtons)
    {
        auto* button = new QPushButton(QString::fromLatin1(b.text), m_pButtonColumn);
        button->setObjectName(QString::number(b.id));
        // Push buttons in a Qt dialog are auto-default, so Enter would press the one with focus
        // and could start a fix. With that off here and below, Enter goes to Close, the default
        // button.
        button->setAutoDefault(false);
        button->resize(kButtonWidth, kButtonHeight);
    }
    top->addWidget(m_pButtonColumn, 0, Qt::AlignTop);
    layout->addLayout(top, 1);
    auto* bottom = new QHBoxLayout;
    for (const ButtonText& b : {ButtonText{IDC_DISPLAY, "Display"}, ButtonText{IDC_EDIT, "Edit"}})
    {
        auto* button = new QPushButton(QString::fromLatin1(b.text), this);
        button->setObjectName(QString::number(b.id));
        button->setAutoDefault(false);
        bottom->addWidget(button);
    }
    bottom->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QString::number(IDC_CLOSE));
    close->setDefault(true);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    // GetButton sees a button only when it is a descendant of the dialog and already carries its
    // id as name, so the connections have to follow both loops above.
    connect(GetButton(IDC_FIX), &QPushButton::clicked, this, [this] { OnFix(false); });
    connect(GetButton(IDC_SECONDARY_FIX), &QPushButton::clicked, this, [this] { OnFix(true); });
    connect(GetButton(IDC_IGNORE), &QPushButton::clicked, this, [this] { OnIgnore(); });
    connect(GetButton(IDC_FIX_KIND), &QPushButton::clicked, this, [this] { OnFixKind(false); });
    connect(GetButton(IDC_SECONDARY_FIX_KIND), &QPushButton::clicked, this, [this] { OnFixKind(true); });
    connect(GetButton(IDC_DISPLAY), &QPushButton::clicked, this, [this] { OnDisplay(); });
    connect(GetButton(IDC_EDIT), &QPushButton::clicked, this, [this] { OnEdit(); });
    connect(close, &QPushButton::clicked, this, [this] { OnClose(); });
}

// The search goes through all descendants, so it reaches the buttons in the column as well as
// those in the bottom row. The result is null for an id no push button has, IDC_DESCRIPTION
// included, since that names a label.
QPushButton* WebSiteErrorFixDlg::GetButton(UINT id) const
{
    return findChild<QPushButton*>(QString::number(id));
}

// Counts from y within the button's own parent, so the slot has a meaning just for the buttons of
// the column: y 68 gives 68 / 34 = 2. A hidden button still reports the slot it was last moved to,
// and an unknown id gives -1.
int WebSiteErrorFixDlg::GetButtonSlot(UINT id) const
{
    const QPushButton* button = GetButton(id);
    return button ? button->y() / kPitch : -1;
}

BOOL WebSiteErrorFixDlg::OnInitDialog()
{
    VCResourceDialog::OnInitDialog();
    setWindowIcon(QApplication::windowIcon());
    CString description;
    if (m_pProblem)
        m_pProblem->GetDescription(description);
    QString text = description.ToQString();
    // The label gets bare line feeds in place of Windows line ends. Without a problem the
    // description stays empty.
    m_pDescription->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    LayoutButtons();
    return TRUE;
}

// Gives each offered button the next free slot. The flags are 0 or 1 so that they can be added up
// as slots. With both fixes on a problem that is not site-wide, the order is Fix 0, Secondary Fix
// 1, Ignore 2 and the two whole-kind buttons 3 and 4, at y 0, 34, 68, 102 and 136. With just a
// secondary fix it moves up to 0, Ignore takes 1 and the secondary whole-kind button 2.
void WebSiteErrorFixDlg::LayoutButtons()
{
    const int primary = m_pProblem && m_pProblem->HasPrimaryFix() ? 1 : 0;
    const int secondary = m_pProblem && m_pProblem->HasSecondaryFix() ? 1 : 0;
    const bool siteWide = !m_pProblem || m_pProblem->IsSiteWide();
    QPushButton* fix = GetButton(IDC_FIX);
    QPushButton* second = GetButton(IDC_SECONDARY_FIX);
    QPushButton* ignore = GetButton(IDC_IGNORE);
    QPushButton* fixKind = GetButton(IDC_FIX_KIND);
    QPushButton* secondKind = GetButton(IDC_SECONDARY_FIX_KIND);
    fix->move(0, 0);
    if (primary || secondary)
    {
        second->move(0, kPitch * primary);
        ignore->move(0, kPitch * (primary + secondary));
        fix->setVisible(primary == 1);
        second->setVisible(secondary == 1);
        // The plain "Fix" labels do for a single fix; beside a secondary one they have to say that
        // they mean the primary.
        if (secondary)
        {
            fix->setText(LoadResString(IDS_PRIMARY_FIX).ToQString());
            fixKind->setText(LoadResString(IDS_APPLY_PRIMARY_FIX_KIND).ToQString());
        }
        // A site-wide problem is offered no fix for its whole kind, so Ignore is the last button
        // of the column.
        if (siteWide)
        {
            fixKind->hide();
            secondKind->hide();
        }
        else
        {
            fixKind->move(0, kPitch * (primary + secondary + 1));
            fixKind->setVisible(primary == 1);
            // Primary counts twice: once for the Fix button above Ignore and once for the primary
            // whole-kind button just above this one. With a primary fix alone the sum is 3, but
            // the button is hidden.
            secondKind->move(0, kPitch * (primary + secondary + 1 + primary));
            secondKind->setVisible(secondary == 1);
        }
    }
    else
    {
        ignore->move(0, 0);
        fix->hide();
        second->hide();
        fixKind->hide();
        secondKind->hide();
    }
    // The column is as wide as its longest label needs: the labels differ
    // with the fixes offered and with the style's font.
    int width = kButtonWidth;
    for (QPushButton* button : {fix, second, ignore, fixKind, secondKind})
        width = std::max(width, button->sizeHint().width());
    // Runs after the texts are set, because the size hints depend on them. Hidden buttons count
    // towards the width too, and it does not fall below kButtonWidth.
    for (QPushButton* button : {fix, second, ignore, fixKind, secondKind})
        button->resize(width, kButtonHeight);
    m_pButtonColumn->setFixedSize(width, kPitch * 5);
    GetButton(IDC_DISPLAY)->setEnabled(m_pProblem && m_pProblem->CanDisplay());
    GetButton(IDC_EDIT)->setEnabled(m_pProblem && m_pProblem->CanOpenEditor());
}

// A problem already marked fixed is not fixed again. The transaction lives just inside the block,
// so it is gone before the dialog ends. IDOK is returned whatever the fix reports; success shows
// in SetFixed, which is called when the fix returns true.
void WebSiteErrorFixDlg::OnFix(bool secondary)
{
    if (m_pProblem && !m_pProblem->IsFixed())
    {
        CmdTransaction transaction(m_pProblem->GetDocument(), LoadResString(IDS_FIX_ERROR));
        if (secondary ? m_pProblem->SecondaryFix(transaction, false) : m_pProblem->PrimaryFix(transaction, false))
            m_pProblem->SetFixed(true);
    }
    EndDialog(IDOK);
}

void WebSiteErrorFixDlg::OnIgnore()
{
    // WasIgnored becomes true just when the engine accepts the kind; a missing engine or problem,
    // or a refusal, ends the dialog as a cancel.
    if (m_pEngine && m_pProblem && m_pEngine->IgnoreKind(m_pProblem->GetKind()))
    {
        m_bIgnored = true;
        EndDialog(IDOK);
        return;
    }
    EndDialog(IDCANCEL);
}

// Opens no transaction of its own, unlike OnFix: the engine gets the kind alone and does the work.
void WebSiteErrorFixDlg::OnFixKind(bool secondary)
{
    if (m_pEngine && m_pProblem)
    {
        if (secondary)
            m_pEngine->FixAllOfKindSecondary(m_pProblem->GetKind());
        else
            m_pEngine->FixAllOfKind(m_pProblem->GetKind());
    }
    EndDialog(IDOK);
}

void WebSiteErrorFixDlg::OnDisplay()
{
    if (m_pProblem && m_pNavigator)
        m_pProblem->Display(*m_pNavigator);
}

void WebSiteErrorFixDlg::OnEdit()
{
    // Stays set for the life of the dialog, so a later Close ends with IDOK instead of IDCANCEL.
    m_bEdited = true;
    if (!m_pProblem || !m_pNavigator)
        return;
    m_pProblem->Edit(*m_pNavigator);
    // The fixes offered, CanDisplay and CanOpenEditor are asked again, since their answers may
    // differ once the problem is fixed.
    if (m_pProblem->IsFixed())
        LayoutButtons();
}

void WebSiteErrorFixDlg::OnClose()
{
    EndDialog(m_bEdited ? IDOK : IDCANCEL);
}

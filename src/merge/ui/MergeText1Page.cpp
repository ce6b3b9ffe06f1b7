/*
 * Asks how a text file is laid out and steers the wizard to the page that fits. OnInitDialog
 * builds the controls from the stored settings and fills the preview; ReadControls copies the
 * controls back when the page is left or Next is pressed. The sheet and the later pages read the
 * settings through the getters, so these hold the state as of the last ReadControls, not what is
 * on screen at the moment.
 */
#include "merge/ui/MergeText1Page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "merge/ui/MergeText2Page.h"
#include "merge/ui/MergeText3Page.h"
#include "merge/ui/MergeTextPreviewWnd.h"
#include "merge/ui/MergeTextSheet.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"

MergeText1Page::MergeText1Page(MergeTextSheet* sheet) : CPropertyPage(IDD), m_pSheet(sheet) {}

MergeText1Page::~MergeText1Page() = default;

BOOL MergeText1Page::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* formats = new QHBoxLayout;
    m_pFormat = new QButtonGroup(this);
    int index = 0;
    for (const auto& [id, text] : {std::pair{IDC_DELIMITED, "&Delimited"}, std::pair{IDC_FIXED_WIDTH, "&Fixed Width"}}) {
        auto* button = new QRadioButton(QString::fromLatin1(text), this);
        button->setObjectName(QString::number(id));
        // The ids run 0, 1 in list order and must match Delimited and FixedWidth, since m_nFormat
        // picks the button and checkedId is compared with the enum.
        m_pFormat->addButton(button, index++);
        formats->addWidget(button);
    }
    m_pFormat->button(m_nFormat)->setChecked(true);
    layout->addLayout(formats);
    m_pHeader = new QCheckBox(QStringLiteral("First Line Contains &Column Headers"), this);
    m_pHeader->setObjectName(QString::number(IDC_HEADER));
    m_pHeader->setChecked(m_bHeader);
    layout->addWidget(m_pHeader);
    auto* qualifierRow = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Text Qualifier"), this);
    m_pQualifier = new QComboBox(this);
    m_pQualifier->setObjectName(QString::number(IDC_QUALIFIER));
    m_pQualifier->setEditable(true);
    m_pQualifier->addItems({QString(), QStringLiteral("\""), QStringLiteral("'")});
    m_pQualifier->lineEdit()->setMaxLength(1);
    // Set after addItems, which makes the empty first entry current and would otherwise replace
    // the stored qualifier.
    m_pQualifier->setEditText(m_strQualifier);
    label->setBuddy(m_pQualifier);
    qualifierRow->addWidget(label);
    qualifierRow->addWidget(m_pQualifier);
    qualifierRow->addStretch();
    layout->addLayout(qualifierRow);
    m_pPreview = new MergeTextPreviewWnd(this);
    m_pPreview->setMinimumSize(360, 160);
    layout->addWidget(m_pPreview, 1);
    connect(m_pFormat, &QButtonGroup::idClicked, this, [this] { EnableQualifier(); });
    // idClicked reports clicks by the user, not setChecked, so the starting state has to be
    // applied by a direct call.
    EnableQualifier();

    if (!m_pSheet->ReadPreviewLines(m_lines)) {
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(LoadResString(IDS_FAILED_OPEN), MB_OK, IDS_FAILED_OPEN);
        m_pSheet->EndDialog(IDCANCEL);
        return TRUE;
    }
    for (const QString& line : m_lines)
        m_pPreview->AddLine(line);
    m_pPreview->UpdateScrollBars();
    return TRUE;
}

void MergeText1Page::EnableQualifier()
{
    m_pQualifier->setEnabled(m_pFormat->checkedId() == Delimited);
}

void MergeText1Page::ReadControls()
{
    // The controls exist only once OnInitDialog has run; before that the stored values stand.
    if (!m_pFormat)
        return;
    m_nFormat = m_pFormat->checkedId() == FixedWidth ? FixedWidth : Delimited;
    m_bHeader = m_pHeader->isChecked();
    m_strQualifier = m_pQualifier->currentText().left(1);
}

BOOL MergeText1Page::OnSetActive()
{
    m_pSheet->SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

BOOL MergeText1Page::OnKillActive()
{
    ReadControls();
    return CPropertyPage::OnKillActive();
}

LRESULT MergeText1Page::OnWizardNext()
{
    // The choice below uses m_nFormat, which is stale until the controls are read.
    ReadControls();
    // The result names the next page by its id, so fixed width jumps over the delimiter page.
    return m_nFormat == FixedWidth ? LRESULT(MergeText3Page::IDD) : LRESULT(MergeText2Page::IDD);
}

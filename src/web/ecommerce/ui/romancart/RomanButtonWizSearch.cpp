/*
 * Lets the user choose where the search results open, through the shared hyperlink target
 * controls. OnInitDialog builds two combo boxes and hands them to a helper, which is loaded from
 * the wizard's m_SearchTarget; Check writes the helper's answer back there.
 */
#include "web/ecommerce/ui/romancart/RomanButtonWizSearch.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/HyperlinkTargetControls.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

RomanButtonWizSearch::RomanButtonWizSearch(RomanButtonWizard& wizard) : RomanButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("RomanButtonWizSearch"));
    setWindowTitle(QStringLiteral("Add RomanCart Button"));
}

// Defined here, where HyperlinkTargetControls is a complete type, as the unique_ptr needs it to
// delete the helper.
RomanButtonWizSearch::~RomanButtonWizSearch() = default;

BOOL RomanButtonWizSearch::OnInitDialog()
{
    const BOOL answer = RomanButtonWizPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("RomanCart Search Form"), this);
    auto* inside = new QVBoxLayout(group);
    auto* note = new QLabel(QStringLiteral("Note: In order to use the Product Search feature of Roman Cart, you must "
                                           "configure keywords for each product in the Product Manager."),
                            group);
    note->setWordWrap(true);
    inside->addWidget(note);
    inside->addWidget(new QLabel(QStringLiteral("Where do you want to display the search results?"), group));
    auto* fields = new QFormLayout;
    m_pTargetType = new QComboBox(group);
    m_pTargetName = new QComboBox(group);
    m_pTargetName->setEditable(true);
    // The object names are the control ids as decimal text, so this box is called "27022".
    m_pTargetType->setObjectName(QString::number(IDC_TARGET_TYPE));
    m_pTargetName->setObjectName(QString::number(IDC_TARGET_NAME));
    fields->addRow(QStringLiteral("Target Window or Frame:"), m_pTargetType);
    fields->addRow(QString(), m_pTargetName);
    inside->addLayout(fields);
    layout->addWidget(group);
    layout->addStretch(1);
    // The helper works on the two boxes, so they must exist first. It gets its document and the
    // stored target before its own OnInitDialog runs.
    m_pTarget = std::make_unique<HyperlinkTargetControls>(m_pTargetType, m_pTargetName, false);
    m_pTarget->SetLinkSource(m_Wizard.GetDocument(), nullptr);
    m_pTarget->SetTarget(m_Wizard.GetFields().m_SearchTarget);
    m_pTarget->OnInitDialog();
    // Connected after the helper's set-up, so changes of index made during it do not reach
    // OnTargetTypeChanged through this connection.
    connect(m_pTargetType, &QComboBox::currentIndexChanged, this, [this] { m_pTarget->OnTargetTypeChanged(); });
    return answer;
}

bool RomanButtonWizSearch::Check()
{
    // The helper is null until OnInitDialog has run, and the stored target is then left as it is.
    // OnOK comes before GetTarget so that the answer is taken after the helper has finished its
    // input.
    if (m_pTarget) {
        m_pTarget->OnOK();
        m_Wizard.GetFields().m_SearchTarget = m_pTarget->GetTarget();
    }
    return true;
}

UINT RomanButtonWizSearch::BackPage()
{
    return RomanButtonWizard::ImagePage;
}

UINT RomanButtonWizSearch::PeekBackPage() const
{
    return RomanButtonWizard::ImagePage;
}

/*
 * Gives the wizard steps their common frame and a builder for radio button questions. A step calls
 * GetContentLayout from its OnInitDialog and fills the column it returns, while OnSetActive puts
 * up the buttons given to the constructor.
 */
#include "tables/ui/calendar/CalendarWizardPage.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "tables/ui/calendar/CalendarWizard.h"

namespace {
constexpr int kPictureSide = 96;
} // namespace

CalendarWizardPage::CalendarWizardPage(UINT templateId, CalendarWizard* wizard, DWORD buttons)
    : CPropertyPage(templateId, UINT(CalendarWizard::IDS_CAPTION)), m_pWizard(wizard), m_dwButtons(buttons)
{
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

QBoxLayout* CalendarWizardPage::GetContentLayout()
{
    // A widget takes just one top-level layout, so later calls must return the first column
    // instead of building the row again.
    if (m_pContent)
        return m_pContent;
    auto* row = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("20003"));
    picture->setPixmap(QIcon::fromTheme(QStringLiteral("view-calendar")).pixmap(kPictureSide, kPictureSide));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    row->addWidget(picture);
    m_pContent = new QVBoxLayout;
    row->addLayout(m_pContent, 1);
    return m_pContent;
}

BOOL CalendarWizardPage::OnSetActive()
{
    // The buttons belong to the sheet and are shared by the steps, so each step sets its own again
    // whenever it becomes active.
    m_pWizard->SetWizardButtons(m_dwButtons);
    return CPropertyPage::OnSetActive();
}

QButtonGroup* CalendarWizardPage::AddChoices(QWidget* parent, QBoxLayout* layout, const QString& question,
                                             std::initializer_list<std::pair<UINT, const char*>> entries,
                                             int chosen)
{
    if (!question.isEmpty())
        layout->addWidget(new QLabel(question, parent));
    auto* buttons = new QButtonGroup(parent);
    int index = 0;
    for (const auto& [id, text] : entries) {
        auto* button = new QRadioButton(QString::fromLatin1(text), parent);
        button->setObjectName(QString::number(id));
        // The id in the group is the entry's position, so checkedId gives 0 for the first entry,
        // whatever its control id.
        buttons->addButton(button, index++);
        layout->addWidget(button);
    }
    // A number without a button leaves the group unchecked, and checkedId then gives -1.
    if (QAbstractButton* button = buttons->button(chosen))
        button->setChecked(true);
    return buttons;
}

/*
 * Gives the pages of the event dialog a shared row of edit, new and delete buttons, leaving each
 * page to place the row and connect it.
 */
#include "tables/ui/calendar/CalendarEventsSubDlg.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/services/DialogText.h"

namespace {

constexpr UINT kEditTip = 2232;
constexpr UINT kNewTip = 3949;
constexpr UINT kDeleteTip = 1924;

QToolButton* MakeButton(QWidget* parent, UINT id, const char* icon, UINT tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::number(id));
    button->setIcon(CommandIcons::IconNamed(QString::fromLatin1(icon)));
    // The tip's first line describes, the second names the button.
    const QStringList lines = DialogText(tip).split(QLatin1Char('\n'));
    // A text of "Edits the event\nEdit" gives the tooltip "Edit" and the status text "Edits the
    // event". With a single line, that line serves for both.
    button->setToolTip(lines.value(1, lines.value(0)));
    button->setStatusTip(lines.value(0));
    button->setAccessibleName(lines.value(1, lines.value(0)));
    return button;
}

} // namespace

// No parent is passed on; the dialog's layout adopts the page when it is added there.
CalendarEventsSubDlg::CalendarEventsSubDlg(CalendarEventsDlg* dialog) : m_pDialog(dialog) {}

// Call it once from the page's constructor, before using the button getters.
QWidget* CalendarEventsSubDlg::MakeButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pEdit = MakeButton(row, IDC_EDIT, "document-edit", kEditTip);
    m_pNew = MakeButton(row, IDC_NEW, "document-new", kNewTip);
    m_pDelete = MakeButton(row, IDC_DELETE, "edit-delete", kDeleteTip);
    layout->addWidget(m_pEdit);
    layout->addWidget(m_pNew);
    layout->addWidget(m_pDelete);
    layout->addStretch(1);
    return row;
}

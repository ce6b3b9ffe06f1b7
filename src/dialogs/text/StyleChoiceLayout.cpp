/*
 * Builds the shared window of the style-ticking dialogs in one pass: a stretching check list on
 * the left, a fixed column of buttons on the right.
 */
#include "dialogs/text/StyleChoiceLayout.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/grids/CCheckListBox.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/VCResourceDialog.h"

CCheckListBox* LayOutStyleChoice(VCResourceDialog& dialog, UINT captionId, UINT listId, const QString& okText,
                                 std::initializer_list<QPushButton*> buttons)
{
    dialog.setWindowTitle(DialogText(captionId));
    auto* layout = new QHBoxLayout(&dialog);
    auto* list = new CCheckListBox(&dialog);
    // The control number serves as the object name, so the list can be found by its id.
    list->setObjectName(QString::number(listId));
    list->setSortingEnabled(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(list, 1);
    auto* side = new QVBoxLayout;
    QPushButton* ok = nullptr;
    // The OK button comes back through the pointer, which is what allows its text to be replaced
    // below.
    QDialogButtonBox* box = MakeOkCancelButtons(dialog, &ok);
    box->setOrientation(Qt::Vertical);
    ok->setText(okText);
    side->addWidget(box);
    for (QPushButton* button : buttons)
        side->addWidget(button);
    side->addStretch(1);
    layout->addLayout(side);
    return list;
}

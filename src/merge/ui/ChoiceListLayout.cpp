/*
 * Fills a dialog with a list above OK and Cancel and ties a double click to the caller's action.
 */
#include "merge/ui/ChoiceListLayout.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/VCResourceDialog.h"

QListWidget* LayOutChoiceList(VCResourceDialog& dialog, int listId, std::function<void()> chosen)
{
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QString::number(listId));
    layout->addWidget(list);
    layout->addWidget(MakeOkCancelButtons(dialog));
    // The dialog is both the connection's context and the list's parent, so the slot does not
    // outlive the dialog.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog,
                     [list, chosen = std::move(chosen)](QListWidgetItem* item) {
                         list->setCurrentItem(item);
                         chosen();
                     });
    return list;
}

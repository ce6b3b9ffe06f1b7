/*
 * Keeps a list of heap-allocated dialogs and drives their visibility together. AddDialog prepares
 * a dialog before listing it, and RemoveDialog or the destructor takes it off the list before
 * cutting its link back and deleting it. Indexes are list positions, so one goes stale once an
 * earlier dialog is removed.
 */
#include "dialogs/DialogContainer.h"

#include <algorithm>
#include <utility>

#include "dialogs/BaseDialog.h"

DialogContainer::~DialogContainer()
{
    // Each goes without asking to leave a container that is going too.
    std::vector<BaseDialog*> dialogs = std::exchange(m_dialogs, {});
    // The member list is already empty here, so a RemoveDialog call arriving during a deletion
    // finds nothing and returns.
    for (BaseDialog* dialog : dialogs) {
        dialog->DetachContainer();
        delete dialog;
    }
}

void DialogContainer::AddDialog(BaseDialog* dialog, QWidget* parentFrame)
{
    if (!dialog)
        return;
    if (!dialog->parentWidget() && parentFrame)
        dialog->setParent(parentFrame, dialog->windowFlags() | Qt::Dialog);
    dialog->setModal(false);
    dialog->InitDialog();
    m_dialogs.push_back(dialog);
}

void DialogContainer::RemoveDialog(BaseDialog* dialog)
{
    const auto found = std::find(m_dialogs.begin(), m_dialogs.end(), dialog);
    if (found == m_dialogs.end())
        return;
    // Unlisted before hide, so a nested RemoveDialog for a dialog listed once stops at the search
    // above.
    m_dialogs.erase(found);
    dialog->DetachContainer();
    dialog->hide();
    // It may be inside one of its own handlers.
    dialog->deleteLater();
}

BaseDialog* DialogContainer::FindDialog(UINT dialogId) const
{
    const auto found = std::find_if(m_dialogs.begin(), m_dialogs.end(),
                                    [dialogId](const BaseDialog* d) { return d->GetDialogId() == dialogId; });
    return found == m_dialogs.end() ? nullptr : *found;
}

BaseDialog* DialogContainer::GetDialog(int index) const
{
    return index >= 0 && index < GetDialogCount() ? m_dialogs[size_t(index)] : nullptr;
}

void DialogContainer::ShowDialog(int index, bool show)
{
    if (BaseDialog* dialog = GetDialog(index))
        dialog->setVisible(show);
}

void DialogContainer::ShowAll()
{
    for (BaseDialog* dialog : m_dialogs) {
        dialog->setAttribute(Qt::WA_ShowWithoutActivating);
        dialog->show();
    }
}

void DialogContainer::HideAll()
{
    for (BaseDialog* dialog : m_dialogs)
        dialog->hide();
}

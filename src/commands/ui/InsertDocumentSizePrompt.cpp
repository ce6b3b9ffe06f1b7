/*
 * Hands the question's sizes and page details to the dialog before it opens, then returns the
 * chosen resize mode, or -1 if it closes with anything but OK.
 */
#include "commands/ui/InsertDocumentSizePrompt.h"

#include "dialogs/ResizeDocDlg.h"
#include "platform/mfc/DialogResults.h"

int InsertDocumentSizePrompt::AskPageSize(const Question& question)
{
    ResizeDocDlg dialog(nullptr, question.dialogId, true);
    dialog.SetPageSizes(question.targetSize.cx, question.targetSize.cy, question.insertedSize.cx,
                        question.insertedSize.cy);
    dialog.SetCurrentPageEmpty(question.currentPageEmpty);
    dialog.SetFilePages(question.insertedPages);
    dialog.SetDocumentEmpty(question.targetEmpty);
    if (dialog.DoModal() != IDOK)
        return -1;
    return dialog.GetResizeMode();
}

/*
 * Asks whether to save a modified document and turns the answer into whether closing may go on; an
 * unmodified document passes without a question.
 */
#include "document/DocumentSavePrompt.h"

#include <QFileInfo>

#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"

namespace {

constexpr UINT kAskToSave = 61699;

} // namespace

bool DocumentSavePrompt::AskToSaveModified(CDocument& document)
{
    if (!document.IsModified())
        return true;
    const CString& path = document.GetPathName();
    const CString name = path.IsEmpty() ? document.GetTitle() : CString(QFileInfo(path.ToQString()).fileName());
    const CString text(FormatChecked(LoadResStringWithPlaceholders(kAskToSave), {name}));
    switch (IResourcePrompts::Show(kAskToSave, text, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // The save's own result is passed on, so a save that answers false keeps the document
        // open.
        return document.DoFileSave();
    case IDNO:
        return true;
    default:
        return false;
    }
}

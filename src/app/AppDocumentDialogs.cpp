/*
 * Runs the document's modal questions over the main window and turns each outcome into values the
 * document can act on. Results come back through the reference parameters as well as the return
 * value, so a caller has to look at both.
 */
#include "app/AppDocumentDialogs.h"

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "dialogs/CMissingFontsDlg.h"
#include "dialogs/CPackageOptions.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"

namespace {

// Review fonts in the site.
constexpr UINT kFontReviewCommand = 35247;

} // namespace

bool AppDocumentDialogs::AskPackageOptions(int& saveMode, bool linkedEnabled)
{
    CPackageOptions dialog(m_App.GetMainFrame());
    dialog.SetFlags(saveMode);
    dialog.SetLinkedAvailable(linkedEnabled);
    // saveMode is written only after OK, so cancelling leaves the caller's value as it was.
    if (DialogService::RunModal(dialog) != IDOK)
        return false;
    saveMode = dialog.GetFlags();
    return true;
}

int AppDocumentDialogs::ShowMissingFonts(const std::vector<TypefaceVisitor::UsedTypeface>& missing, bool& changed)
{
    // Cleared first, because only choice 2 below can set it to true.
    changed = false;
    std::vector<CMissingFontsDlg::Typeface> typefaces;
    typefaces.reserve(missing.size());
    for (const TypefaceVisitor::UsedTypeface& used : missing)
        typefaces.push_back({used.name, false});
    CMissingFontsDlg dialog(typefaces, m_App.GetMainFrame());
    DialogService::RunModal(dialog);
    // The modal result is ignored; the dialog itself holds the choice, and values other than 1 and
    // 2 go back to the caller with nothing done here.
    const int choice = dialog.GetChoice();
    if (choice == 1) {
        // The substitutions are edited in the font review, once the open
        // has finished.
        if (CMainFrame* frame = m_App.GetMainFrame())
            frame->PostCommand(kFontReviewCommand);
    } else if (choice == 2) {
        changed = dialog.InstallMissingFonts();
    }
    return choice;
}


// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "dialogs/AnchorDlg.h"
#include "dialogs/InsertIndexDlg.h"
#include "dialogs/ObjectFill.h"
#include "dialogs/TextExportDlg.h"
#include "dialogs/fields/InsertDateTimeDlg.h"
#include "dialogs/objects/FootnotesSheet.h"
#include "dialogs/objects/ThreeDDlg.h"
#include "dialogs/fields/InsertDocInfoDlg.h"
#include "dialogs/fields/InsertUserDetailsDlg.h"
#include "dialogs/fields/InsertWebPageInfoDlg.h"
#include "dialogs/hyperlink/TextHyperlinkDlg.h"
#include "dialogs/page/PageSetupDialog.h"
#include "dialogs/page/WebPageSetup.h"
#include "dialogs/text/TextFormatDlg.h"
#include "dialogs/text/TextStyleDlg.h"
#include "dialogs/text/TextStyleRemoveDlg.h"
#include "dialogs/text/WordCountWizard.h"
#include "dialogs/text/WordListSortOptionsDlg.h"
#include "ui/GradientEditorHook.h"

void RegisterDialogsClasses()
{
    // The swatch flyouts below offer the gradient editor as their "more".
    SetGradientEditor(&ObjectFill::EditLinearFill);
    // The text commands open the hyperlink dialog by name.
    CRuntimeClass::Register(RUNTIME_CLASS(TextHyperlinkDlg));
    // And the text format dialog.
    CRuntimeClass::Register(RUNTIME_CLASS(TextFormatDlg));
    // The anchor commands open the anchor dialog by name.
    CRuntimeClass::Register(RUNTIME_CLASS(AnchorDlg));
    // The Text Styles panel opens the style removal dialog by name.
    CRuntimeClass::Register(RUNTIME_CLASS(TextStyleRemoveDlg));
    // The Text Style Palette command opens the palette by name.
    CRuntimeClass::Register(RUNTIME_CLASS(TextStyleDlg));
    // The story editor's Word Count opens the wizard by name.
    CRuntimeClass::Register(RUNTIME_CLASS(WordCountWizard));
    // The field commands open their pickers by name.
    CRuntimeClass::Register(RUNTIME_CLASS(InsertDateTimeDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(InsertDocInfoDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(InsertUserDetailsDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(InsertWebPageInfoDlg));
    // The site's Page Setup command opens its dialog by name.
    CRuntimeClass::Register(RUNTIME_CLASS(WebPageSetup));
    CRuntimeClass::Register(RUNTIME_CLASS(PageSetupDialog));
    // Sort, Export Text and Mark Index of the text commands, by name.
    CRuntimeClass::Register(RUNTIME_CLASS(WordListSortOptionsDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(TextExportDlg));
    CRuntimeClass::Register(RUNTIME_CLASS(InsertIndexDlg));
    // Insert > Footnote opens the notes sheet by name.
    CRuntimeClass::Register(RUNTIME_CLASS(FootnotesSheet));
    // The object-style editor's Instant 3D attribute edits in the 3-D dialog.
    ThreeDDlg::InstallStyleEditor();
}

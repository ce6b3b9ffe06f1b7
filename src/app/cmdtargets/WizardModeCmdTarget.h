#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;
class QString;

// The design-template authoring commands of wizard mode: the Wizard Mode
// menu, its two export switches and the navigation-bar templates.
class WizardModeCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(WizardModeCmdTarget)

public:
    WizardModeCmdTarget();

    // The run's switches, off at start and never stored: previewed pages
    // marked as saved from the internet, and exports without the export
    // preview cache.
    static bool IsMarkOfTheWebOn() { return s_bMarkOfTheWeb; }
    static bool IsExportCacheOff() { return s_bNoExportCache; }
    // For tests: both off, as the run starts.
    static void ResetSwitches() { s_bMarkOfTheWeb = s_bNoExportCache = false; }

private:
    static CString NavBarTemplateFilter();
    static CString NavBarTemplateFolder();
    void OnLoadNavBarTemplate();
    void OnSaveNavBarTemplate();
    void OnCrash();
    void OnConvertOldGalleryFiles();

public:
    // Every site file under the folder, found at any depth, as a gallery
    // file of one design per spread in the folder's "Converted" sub-folder;
    // answers how many files were written.
    static int ConvertOldGalleryFiles(const QString& folder);

private:
    // The template's own colour schemes, then hint 24.
    void OnDocumentSchemes();

    static bool s_bMarkOfTheWeb;
    static bool s_bNoExportCache;
};

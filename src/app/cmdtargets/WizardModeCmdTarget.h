#pragma once

#include <vector>

#include "app/cmdtargets/BaseCmdTarget.h"
#include "platform/mfc/CString.h"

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
    void OnWizardString();
    void OnEditScriptNavBar();
    void OnLoadNavBarTemplate();
    void OnSaveNavBarTemplate();
    void OnCrash();
    void OnConvertOldGalleryFiles();
    void OnNormaliseGalleries();
    void OnCheckGalleries();
    void OnEmbedAllResources();
    void OnConvertLogosToGallery();

public:
    // Every site file under the folder, found at any depth, as a gallery
    // file of one design per spread in the folder's "Converted" sub-folder;
    // answers how many files were written.
    static int ConvertOldGalleryFiles(const QString& folder);
    // Every gallery file under the folder, its designs' pictures embedded
    // with their names only (no folder), written back; a file holding a
    // Flash design is shown first so that its previews can be made again.
    // Answers how many files were written.
    static int NormaliseGalleries(const QString& folder);
    // Checks the designs of every gallery file under the folder: a linked
    // picture that cannot be read and a face that is not installed are
    // each a line of the check log, every installed face used a line of
    // the fonts log; both logs are written into logFolder.
    static bool CheckGalleries(const QString& folder, const QString& logFolder);
    static constexpr const char* kCheckLog = "gallery-check.txt";
    static constexpr const char* kFontsLog = "gallery-fontused.txt";
    // Every site file under the folder, pictures embedded, as one gallery
    // file named after the folder, in it: one design per spread, named
    // after its file. Files whose linked pictures are missing are listed in
    // missing. False when the gallery file cannot be written.
    static bool EmbedAllResources(const QString& folder, std::vector<CString>& missing);
    // The logo catalogue as gallery files in the gallery folder's "Logos"
    // sub-folder: one file a category, one logo design a template, shown
    // by the logo its first page holds first. A template whose first layer
    // is empty ends the run. Answers how many files were written.
    static int ConvertLogosToGallery(const QString& galleryFolder);

private:
    // The template's own colour schemes, then hint 24.
    void OnDocumentSchemes();
    void OnTemplateSpreadManager();

    static bool s_bMarkOfTheWeb;
    static bool s_bNoExportCache;
};

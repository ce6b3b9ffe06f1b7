#pragma once

#include "platform/ui/VUIPropSheet.h"

class CView;
class DornelDoc;
class ResourceManPageFonts;
class ResourceManPageMain;

// "Resource Manager": the modeless sheet of the Resources and Fonts pages, one for
// the whole program, following the active view's document. Closing it
// saves its settings and deletes it.
class ResourceManSheet : public VUIPropSheet
{
    Q_OBJECT

public:
    static constexpr UINT IdsCaption = 5055;
    static constexpr UINT IdsClose = 1512;
    static constexpr UINT IdsSettingsValue = 4947;

    // The one sheet, made when asked; null otherwise.
    static ResourceManSheet* GetInstance(bool create);
    // Closes the sheet when there is one.
    static void CloseInstance();
    // What every sheet starts from while the program runs.
    static void ResetRemembered();

    // Binds both to a document other than the bound one; shows the sheet
    // (on the page, -1 the remembered one) when asked.
    void SetDocument(DornelDoc* document, CView* view, bool show, int page = -1);
    // Creates the window when needed and brings it up; false when it
    // cannot be made.
    bool Show(int page);
    // The closing document lets the sheet go.
    void OnDocumentClosed(DornelDoc* document);

    ResourceManPageMain* GetMainPage() const { return m_pMain; }
    ResourceManPageFonts* GetFontsPage() const { return m_pFonts; }

    // The registry node "ResourceManager" (read before the window is made,
    // written when it goes).
    void LoadSettings();
    void SaveSettings() const;

protected:
    void OnSheetClosing(int result) override;

private:
    ResourceManSheet();
    ~ResourceManSheet() override;

    ResourceManPageMain* m_pMain;
    ResourceManPageFonts* m_pFonts;
    bool m_bCreated = false;
};

#pragma once

#include <QRect>

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/VUIPropSheet.h"
#include "platform/ui/VUIResizeDlgUtils.h"

class CmdTransaction;
class CWebBrowser;
class DocAsset;
class DornelDoc;
class DrawObject;
class QProgressBar;
class ScriptNavBarNavOptionsPage;
class ScriptNavBarNavTreePage;
class ScriptNavBarObject;
class ScriptNavBarPropPage;
class ScriptNavBarStylePage;
class ScriptNavBarTypePage;

// "Navigation Bar Settings": makes a new script bar or changes one, on a
// working copy of the bar that most pages preview live. The caller takes
// the bar with CreateBar after OK and records it with CommitPages in one
// transaction; Cancel leaves the document as it was.
class ScriptNavBarPropSheet : public VUIPropSheet, public VUIResizeDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 3905,
        IDC_PROGRESS = 31176,
        kHelpContext = 28,
    };

    // The edited bar stays the caller's; none makes a new bar.
    ScriptNavBarPropSheet(DornelDoc* document, DrawObject* targetObject, QWidget* parent,
                          ScriptNavBarObject* editedBar);
    ~ScriptNavBarPropSheet() override;

    DornelDoc* GetDocument() const { return m_pDocument; }
    DrawObject* GetTargetObject() const { return m_pTargetObject; }
    ScriptNavBarObject* GetEditedBar() const { return m_pEditedBar; }
    ScriptNavBarObject* GetWorkingBar() const { return m_pWorkingBar.get(); }

    // The working bar becomes a copy of the source (from any document)
    // made for the sheet's document, at the origin and without an HTML id.
    void SetWorkingBar(ScriptNavBarObject* source);
    // The pages let go of the working bar, which is deleted.
    void ClearWorkingBar();
    // The options page only when the bar shows options; the style page.
    void RebuildPages();

    // A new bar copied from the working bar, or none; the caller owns it.
    ScriptNavBarObject* CreateBar() const;
    void CommitPages(CmdTransaction& transaction, ScriptNavBarObject* newBar);

    // Publishes the working bar alone at the browser's size and shows it.
    void UpdatePreview(CWebBrowser* browser);
    // The catalogue's progress bar once the sheet is open, else none.
    QProgressBar* GetProgressCtrl() const { return m_bProgressCreated ? m_pProgress : nullptr; }

    ScriptNavBarTypePage* GetTypePage() const { return m_pTypePage.get(); }
    ScriptNavBarNavTreePage* GetNavTreePage() const { return m_pNavTreePage.get(); }
    ScriptNavBarNavOptionsPage* GetOptionsPage() const { return m_pOptionsPage.get(); }
    ScriptNavBarStylePage* GetStylePage() const { return m_pStylePage.get(); }
    // The preview page shown last, empty when none.
    const CString& GetPreviewFile() const { return m_strPreviewFile; }

    // Where the sheet was last closed, for the program's run.
    static QRect& RememberedRect();

protected:
    BOOL OnInitDialog() override;
    void OnSheetClosing(int result) override;

private:
    void ForEachOpenPage(void (ScriptNavBarPropPage::*call)());
    void DeletePreviewFile(CWebBrowser* browser);

    DornelDoc* m_pDocument;
    DrawObject* m_pTargetObject;
    ScriptNavBarObject* m_pEditedBar;
    std::unique_ptr<ScriptNavBarObject> m_pWorkingBar;
    std::unique_ptr<ScriptNavBarTypePage> m_pTypePage;
    std::unique_ptr<ScriptNavBarNavTreePage> m_pNavTreePage;
    std::unique_ptr<ScriptNavBarNavOptionsPage> m_pOptionsPage;
    std::unique_ptr<ScriptNavBarStylePage> m_pStylePage;
    CString m_strPreviewFile;
    std::vector<CString> m_PreviewFolders;
    QProgressBar* m_pProgress = nullptr;
    bool m_bProgressCreated = false;
};

// Takes the asset out of the document's list when it is listed there.
void RemoveAssetIfListed(DornelDoc* document, DocAsset* asset);

#pragma once

#include <QRect>

#include <memory>
#include <vector>

#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CPropertySheet.h"

class CmdTransaction;
class DornelDoc;
class DrawObject;
class GlyphObject;
class IDornelView;
class PopupRolloverObject;
class RolloverObject;
class WebExportInfo;
class WebObjectBasePage;

// The one dialog in which an object's web export settings are edited: it
// picks its pages from the kind of the object, runs modally and turns the
// result into one undoable step. Single-page forms edit a caller's record
// (backgrounds, rollover states) in place; the image export manager walks
// a set of objects and opens the sheet for each in turn.
class WebObjectPropSheet : public CPropertySheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 6321,
        IDS_TRANSACTION = 6319,
        IDS_CONTINUE = 6193,
        IDS_CLOSE = 6192,
        IDS_MANAGER_FINISHED = 6840,
        IDS_MANAGER_CAPTION = 5884,
        HELP_TOPIC = 77,
    };
    // The kinds of page, remembered as the last one active.
    enum PageKind
    {
        NoKind = -1,
        ImageKind = 0,
        GroupKind = 1,
        PictureKind = 2,
        NormalStateKind = 3,
        OverStateKind = 4,
        DownStateKind = 5,
        DownOverStateKind = 6,
        TextKind = 7,
        AltTitleKind = 8,
        ThemeNormalKind = 9,
        ThemeOverKind = 10,
    };

    // The manager's scope.
    enum ManagerScope
    {
        AllPages = 0,
        CurrentPage = 1,
        SelectedObjects = 2,
    };

    explicit WebObjectPropSheet(QWidget* parent = nullptr);
    ~WebObjectPropSheet() override;

    // The sheet is shown only through the operations below.
    INT_PTR DoModal() override { return 0; }

    // One step "Edit Image Export Options" on the object's document; true
    // for OK. firstPage is a page kind (-1: the first page added).
    bool EditObject(DornelDoc* document, DrawObject* object, int firstPage);
    // IDOK or IDCANCEL (IDCANCEL when no page applies); the settings go in
    // through a selection command.
    int EditObjectInTransaction(CmdTransaction& transaction, DrawObject* object, bool continueMode, int firstPage);
    // The same with a document command, for an object that is on no page.
    bool EditDocumentObject(CmdTransaction& transaction, DornelDoc* document, DrawObject* object, int firstPage);
    // The object that the glyph holds, in its own step.
    bool EditInlineObject(DornelDoc* document, GlyphObject* glyph);

    // One background-picture page over the caller's record, changed in
    // place on OK; true when it changed.
    static bool EditImageExportOptions(DornelDoc* document, WebExportInfo& settings, const CString& pictureName,
                                       QWidget* parent = nullptr);
    // The same page in its folder-only form.
    static bool EditPictureExportInfo(DornelDoc* document, WebExportInfo& settings, QWidget* parent = nullptr);
    // One state page over the given record (state 0 to 3; pop-up 0 normal,
    // 1 the pop-up picture).
    static bool EditRolloverState(DornelDoc* document, RolloverObject* rollover, int state, WebExportInfo& settings,
                                  const CString& fileName, QWidget* parent = nullptr);
    static bool EditPopupRolloverState(DornelDoc* document, PopupRolloverObject* rollover, int state,
                                       WebExportInfo& settings, const CString& fileName, QWidget* parent = nullptr);

    // "Image Export Manager": asks the scope, then opens the sheet for each
    // object that takes export options, all in one step.
    static void RunImageExportManager(DornelDoc* document, IDornelView* view, QWidget* parent = nullptr);

    // Whether the sheet can edit the object's settings; in the manager's
    // walk an HTML text frame without a TITLE is passed over too.
    static bool TakesExportOptions(const DrawObject* object, bool managerWalk = false);
    // The objects the manager visits for a scope, each once.
    static std::vector<DrawObject*> GatherObjects(DornelDoc* document, IDornelView* view, int scope);

    // The view the avoided object is shown in (screen placement).
    void SetView(IDornelView* view, QWidget* viewWidget);

    DornelDoc* GetDocument() const { return m_pDocument; }
    DrawObject* GetObject() const { return m_pObject; }
    bool GetContinueMode() const { return m_bContinueMode; }
    int GetLastPageKind() const { return m_nLastPageKind; }
    void SetLastPageKind(int kind) { m_nLastPageKind = kind; }
    // Folders the user agreed to make during this sheet's life.
    bool IsFolderConfirmed(const CString& folder) const;
    void ConfirmFolder(const CString& folder);
    bool HasAvoidRect() const { return m_bAvoid; }
    const CRect& GetAvoidRect() const { return m_AvoidRect; }
    // The pages of the run in progress, in order.
    const std::vector<WebObjectBasePage*>& GetObjectPages() const { return m_ObjectPages; }
    WebObjectBasePage* FindPage(int kind) const;

protected:
    BOOL OnInitDialog() override;
    void OnHelp() override;

private:
    // The pages for the object in their order, the one of firstPage shown
    // first; false when none applies.
    bool AddObjectPages(DrawObject* object, int firstPage);
    void AddObjectPage(std::unique_ptr<WebObjectBasePage> page, int firstPage);
    // Pages for the object, the sheet run, the result applied; IDOK or
    // IDCANCEL.
    int RunOnObject(CmdTransaction& transaction, DrawObject* object, int firstPage, bool selectionMode);
    // Runs the sheet on the added pages; IDOK or IDCANCEL.
    int RunPages();
    // Applies the pages' values as commands of the transaction.
    void ApplyPages(CmdTransaction& transaction, DrawObject* object, bool selectionMode);
    void RemoveObjectPages();
    // Runs the sheet on one page over a caller's record; true when the
    // record changed.
    bool RunOnePage(WebObjectBasePage& page, WebExportInfo& settings);
    void MoveClearOfObject();

    DornelDoc* m_pDocument = nullptr;
    DrawObject* m_pObject = nullptr;
    bool m_bContinueMode = false;
    int m_nLastPageKind = NoKind;
    bool m_bAvoid = false;
    CRect m_AvoidRect;
    std::vector<CString> m_ConfirmedFolders;
    std::vector<WebObjectBasePage*> m_ObjectPages;
    std::vector<std::unique_ptr<WebObjectBasePage>> m_OwnedPages;
    IDornelView* m_pView = nullptr;
    QWidget* m_pViewWidget = nullptr;
};

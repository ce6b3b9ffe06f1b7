#pragma once

#include <memory>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CObject.h"
#include "platform/ui/VUIPropSheet.h"
#include "text/commands/IFootnotesSheet.h"

class DornelDoc;
class FootnotesPage;
class QPushButton;
class QWidget;

// "Footnotes/Endnotes": one page for footnotes and one for endnotes, each
// editing a copy of the document's settings for its kind, and the mark of
// the note to insert or edit. Nothing reaches the document here: the
// caller applies the two sets after "&Insert", "&Goto" or "Close".
class FootnotesSheet : public VUIPropSheet, public CObject, public IFootnotesSheet
{
    Q_OBJECT
    DECLARE_DYNCREATE(FootnotesSheet)

public:
    enum : UINT
    {
        IDS_CAPTION = 2607,
        IDS_INSERT = 2605,
        IDS_GOTO = 2604,
        IDS_CLOSE = 2603,
        IDC_GOTO = kGoTo,
        IDC_CLOSE = kClose,
    };

    FootnotesSheet();
    FootnotesSheet(QWidget* parent, DornelDoc* document, Story::CRoot* root, Story::CGlyphNote* selectedNote,
                   bool canInsert, bool canGoTo, int unitType = 5, double scale = 1.0);
    ~FootnotesSheet() override;

    // IFootnotesSheet
    void SetContext(CView* view, int defaultUnits, Story::CRoot* root, Story::CGlyphNote* selectedNote,
                    bool canInsert, bool editMode) override;
    int Run(CView* parent) override;
    const Story::CNoteAtts& GetNoteAtts(int kind) const override;
    int GetLastActivePage() const override;
    CString GetMark() const override;

    // What the pages edit.
    Story::CNoteAtts& GetEditedNoteAtts(int kind);
    DornelDoc* GetDocument() const { return m_pDocument; }
    Story::CRoot* GetRoot() const { return m_pRoot; }
    CString& GetMarkText() { return m_strMark; }
    bool CanEditCustomMark() const { return m_bCanCustomMark; }
    int GetUnitType() const { return m_nUnitType; }
    double GetScale() const { return m_dScale; }
    FootnotesPage* GetNotesPage(int kind) const { return m_pages[kind == 1 ? 1 : 0].get(); }

    // IModalWindow: also presses "&Goto" and "Close".
    void PressScripted(int result) override;

    // Forgets which page the last sheet closed on.
    static void ResetSharedState();

protected:
    BOOL OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Setup(DornelDoc* document, Story::CRoot* root, Story::CGlyphNote* selectedNote, bool canInsert,
               bool canGoTo, int unitType, double scale);
    // OK, "&Goto", "Close", Cancel and Help in one row across the pages.
    void PlaceButtons();
    // Ends with "&Goto" or "Close" when the page lets go.
    void EndWith(int result);

    DornelDoc* m_pDocument = nullptr;
    Story::CRoot* m_pRoot = nullptr;
    Kernel::CPtr<Story::CNoteAtts> m_atts[2];
    std::unique_ptr<FootnotesPage> m_pages[2];
    CString m_strMark;
    bool m_bCanInsert = false;
    bool m_bCanGoTo = false;
    bool m_bCanCustomMark = false;
    int m_nUnitType = 5;
    double m_dScale = 1.0;
    int m_nFinalPage = 0;
    QWidget* m_pButtonRow = nullptr;
    QPushButton* m_pGoTo = nullptr;
    QPushButton* m_pClose = nullptr;
};

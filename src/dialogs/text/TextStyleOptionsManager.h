#pragma once

#include <QWidget>

#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/style/CStyle.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TextStylesOptionsManagerPage;
class TextStyleTitleBand;

namespace Story {
class CGlyphAttsDelta;
class CGlyphAttsFlat;
class CGlyphAttsRange;
class CParaAttsDelta;
class CParaAttsFlat;
class CParaAttsRange;
class CStyle;
class CStyleSheet;
} // namespace Story

// The "Text Style" dialog: a tree of option pages beside the chosen page
// under a painted title band. It edits character and paragraph attributes
// either of text in place (mode 0: the edit deltas hold only what the user
// changed) or of a style or default (the edit deltas start as the whole
// definition). Pages read complete sets and write into them; the dialog
// keeps the differences in its edit deltas, read by the caller after OK.
class TextStyleOptionsManager : public VCResourceDialog
{
    Q_OBJECT

public:
    enum Mode
    {
        LocalFormatting = 0,
        NewStyle = 1,
        ModifyStyle = 2,
        NoteStyle = 3,
        ObjectStyleCharacters = 6,
        ObjectStyleParagraphs = 7,
        SiteMapNavBar = 8,
    };

    TextStyleOptionsManager(DornelDoc* document, int startKey, int mode, bool paragraph, QWidget* parent = nullptr);
    ~TextStyleOptionsManager() override;

    void SetGlyphAtts(const Story::CGlyphAttsDelta& delta);
    void SetParaAtts(const Story::CParaAttsDelta& delta);
    void SetGlyphAttsRange(const Story::CGlyphAttsRange& range);
    void SetParaAttsRange(const Story::CParaAttsRange& range);
    void SetStyle(const Story::CStyle* style);
    void SetBaseStyleName(const CString& name) { m_strBaseStyleName = name; }
    void SetWebText(bool web) { m_bWebText = web; }

    // The result after IDOK.
    Kernel::CPtr<const Story::CGlyphAttsDelta> GetGlyphEditDelta() const { return m_glyphEdit; }
    Kernel::CPtr<const Story::CParaAttsDelta> GetParaEditDelta() const { return m_paraEdit; }
    Kernel::CPtr<const Story::CGlyphAttsDelta> GetGlyphInitialDelta() const { return m_glyphInitial; }
    Kernel::CPtr<const Story::CParaAttsDelta> GetParaInitialDelta() const { return m_paraInitial; }

    // After IDOK in modes 1 and 2: the style the General page names, with
    // the edited attributes; null without that page (built for it when
    // never shown).
    Kernel::CPtr<Story::CStyle> MakeStyle();

    void UpdateOkButton();
    // Resets the deltas to what the style alone gives (see the page that
    // calls it); the calling page refreshes itself.
    void ClearToStyle();
    CString GetParaStyleName() const;
    CString GetGlyphStyleName() const;
    // The attributes in force before the pages' pending changes.
    void FillGlyphFlat(Story::CGlyphAttsFlat& atts) const;
    void FillParaFlat(Story::CParaAttsFlat& atts) const;

    DornelDoc* GetDocument() const { return m_pDocument; }
    int GetMode() const { return m_nMode; }
    int GetStartKey() const { return m_nStartKey; }
    bool IsParagraph() const { return m_bParagraph; }
    bool IsWebText() const { return m_bWebText; }
    const CString& GetBaseStyleName() const { return m_strBaseStyleName; }
    const Story::CStyle* GetStyle() const { return m_pStyle.get(); }
    Story::CStyleSheet* GetStyleSheet() const;

    // The pages in tree order, and the one shown. Only the page shown at
    // open is built then; every other page builds its controls when it is
    // first shown.
    const std::vector<TextStylesOptionsManagerPage*>& GetPages() const { return m_pages; }
    TextStylesOptionsManagerPage* GetPage(UINT id) const;
    TextStylesOptionsManagerPage* GetShownPage() const { return m_pShown; }
    QTreeWidget* GetTree() const { return m_pTree; }
    // Chooses the page's tree item, as a click does; false when a page
    // refused the change.
    bool SelectPage(UINT id);

    // The page last chosen for a start key, shared by every dialog of the
    // process; 0 when none.
    static UINT GetRememberedPage(int startKey);
    static void ForgetRememberedPages();

    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnInitDialog() override;

private:
    TextStylesOptionsManagerPage* CreatePage(UINT id);
    void AddPage(UINT id, QTreeWidgetItem* group);
    QTreeWidgetItem* AddGroup(UINT labelId);
    static bool IsBuilt(const TextStylesOptionsManagerPage* page);
    void BuildPage(TextStylesOptionsManagerPage* page);
    void LoadPage(TextStylesOptionsManagerPage* page);
    void TakeChanges(TextStylesOptionsManagerPage* page);
    TextStylesOptionsManagerPage* PageOfItem(QTreeWidgetItem* item) const;
    void OnSelectionChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    bool ChangePage(TextStylesOptionsManagerPage* from, TextStylesOptionsManagerPage* to);
    void Remember(TextStylesOptionsManagerPage* page);
    void FocusFirstControl();

    DornelDoc* m_pDocument;
    int m_nStartKey;
    int m_nMode;
    bool m_bParagraph;
    bool m_bWebText = false;
    std::vector<TextStylesOptionsManagerPage*> m_pages;
    Kernel::CPtr<const Story::CStyle> m_pStyle;
    CString m_strBaseStyleName;
    Kernel::CPtr<const Story::CGlyphAttsDelta> m_glyphEdit;
    Kernel::CPtr<const Story::CParaAttsDelta> m_paraEdit;
    Kernel::CPtr<const Story::CGlyphAttsDelta> m_glyphInitial;
    Kernel::CPtr<const Story::CParaAttsDelta> m_paraInitial;

    QTreeWidget* m_pTree = nullptr;
    TextStyleTitleBand* m_pBand = nullptr;
    QWidget* m_pPageArea = nullptr;
    QPushButton* m_pOk = nullptr;
    TextStylesOptionsManagerPage* m_pShown = nullptr;
    bool m_bReverting = false;
};

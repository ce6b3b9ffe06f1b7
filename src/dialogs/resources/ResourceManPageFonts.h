#pragma once

#include <memory>
#include <vector>

#include "document/PageTypefaceVisitor.h"
#include "document/TypefaceVisitor.h"
#include "platform/gdi/fonts/VCFontListener.h"
#include "dialogs/resources/ResourceManPage.h"

class CView;
class DornelDoc;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class StoryNavigator;
class WebTreeComboEx;

// The "Fonts" page of the resource manager: the typefaces the document, or
// one page of it, uses, with their status, placement and substitutions; it
// finds a typeface's first use, embeds and un-embeds fonts, exports
// embedded fonts as files and edits the substitutions, each change one
// undo step.
class ResourceManPageFonts : public ResourceManPage, public VCFontListener
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20416,
        IDC_DESCRIPTION = 26402,
        IDC_PREVIEW = 26147,
        IDC_LOCATE = 25449,
        IDC_MAKE_LINKED = 24576,
        IDC_SUBSTITUTIONS = 24824,
        IDC_EXPORT = 24899,
    };
    static constexpr const char16_t* kSampleText = u"ABCabc";

    ResourceManPageFonts(DornelDoc* document, CView* view);
    ~ResourceManPageFonts() override;

    void SetDocument(DornelDoc* document, CView* view);
    void Rebuild();
    void OnPageChanged();

    void OnLocate();
    void OnMakeLinked();
    void OnSubstitutions();
    void OnExport();

    // The shown rows: their records, cells and the description.
    int GetRowCount() const;
    const TypefaceVisitor::UsedTypeface* GetRowTypeface(int row) const;
    CString GetCellText(int row, int column) const;
    void SelectRow(int row);
    CString GetDescription() const;
    QPushButton* GetButton(UINT id) const;
    // The substitutes of the display name, as the fourth column shows them.
    CString FormatSubstitutions(const CString& displayName) const;

    // IDornelDocListener
    void OnDocumentUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    // VCFontListener
    void OnFontsUpdated() override;

protected:
    BOOL OnInitDialog() override;

private:
    const TypefaceVisitor& Current() const;
    void FillList();
    void UpdateButtons();
    void UpdateFontInfo();
    std::vector<const TypefaceVisitor::UsedTypeface*> Selected() const;

    TypefaceVisitor m_Document;
    PageTypefaceVisitor m_Page;
    bool m_bPageChosen = false;
    bool m_bUpdatingPreview = false;
    bool m_bRegistered = false;

    QTreeWidget* m_pList = nullptr;
    QLabel* m_pDescription = nullptr;
    QLabel* m_pPreview = nullptr;
    QPushButton* m_pLocate = nullptr;
    QPushButton* m_pMakeLinked = nullptr;
    QPushButton* m_pSubstitutions = nullptr;
    QPushButton* m_pExport = nullptr;
};

#pragma once

#include <array>
#include <memory>

#include "commands/text/ITextStyleDlg.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CObject.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/ui/VUIResizeDlgUtils.h"
#include "platform/ui/services/VCResourceDialog.h"

class CmdTransaction;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class StoryPreviewChar;
class StoryPreviewPara;

namespace Story {
class CGlyphAtts;
class CParaAtts;
class CStyle;
class CStyleSheet;
} // namespace Story

// The "Text Style Palette": the site's paragraph and character styles as
// trees of what they are based on, with the default text of the four
// kinds of text object. Every change made while it is open is one undo
// step, ended when it closes.
class TextStyleDlg : public VCResourceDialog, public CObject, public ITextStyleDlg, public VUIResizeDlgUtils
{
    Q_OBJECT
    DECLARE_DYNCREATE(TextStyleDlg)

public:
    enum : UINT
    {
        IDD = 20486,
        IDC_TREE = 27043,
        IDC_CREATE = 24573,
        IDC_MODIFY = 25631,
        IDC_REMOVE = 26318,
        IDC_DESCRIPTION = 24637,
        IDC_IMPORT = 25236,
        IDC_PARA_PREVIEW = 25998,
        IDC_CHAR_PREVIEW = 24366,
    };
    static constexpr int kDefaultKinds = 4;

    TextStyleDlg();
    TextStyleDlg(DornelDoc* document, Story::CSelection* selection, QWidget* parent = nullptr);
    ~TextStyleDlg() override;

    void SetContext(DornelDoc* document, Story::CSelection* selection) override;
    void SetCurrentStyleName(const CString& name) override { m_strCurrent = name; }
    bool Run(QWidget* parent) override;
    CString GetCurrentStyleName() const override { return m_strCurrent; }

    // The keys of the default text of the four kinds, in tree order.
    static const std::array<const char16_t*, kDefaultKinds>& DefaultKeys();

    QTreeWidget* GetTree() const { return m_pTree; }
    int GetDefaultIndex() const { return m_nDefault; }
    QString GetDescriptionText() const;
    StoryPreviewPara* GetParaPreview() const { return m_pParaPreview; }
    StoryPreviewChar* GetCharPreview() const { return m_pCharPreview; }
    // The item of the style, under its kind's group; null when not listed.
    QTreeWidgetItem* FindStyleItem(const CString& name) const;
    QTreeWidgetItem* GetDefaultItem(int index) const;

    void OnCreate();
    void OnModify();
    void OnRemove();
    void OnImport();
    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnInitDialog() override;

private:
    // Which controls follow a change of the palette's size, and its place
    // kept for the next opening.
    void SetupResizing();

    enum ItemKind
    {
        DefaultGroup = 10,
        ParagraphGroup = 11,
        CharacterGroup = 12,
        StyleItem = 20,
    };

    Story::CStyleSheet* GetStyleSheet() const;
    Story::CSelection* GetTarget() const;
    bool HasLayout() const;
    CmdTransaction& Transaction();
    void FillTree();
    // Whether the style stands at the top of its kind's group.
    static bool IsTreeRoot(const Story::CStyleSheet& sheet, const Story::CStyle& style);
    void AddSubtree(const Story::CStyle& style, QTreeWidgetItem* parent);
    QTreeWidgetItem* FindIn(QTreeWidgetItem* item, const CString& name) const;
    int KindOf(const QTreeWidgetItem* item) const;
    void OnSelectionChanged();
    void RefreshDisplay();
    // The two samples of the selected style or default.
    void RefreshPreviews();
    // The styles the selected default's text takes.
    void DefaultStyleNames(CString& paraStyle, CString& charStyle) const;
    CString Describe() const;
    CString DescribeStyle(const Story::CStyle& style) const;
    // The palette's copies of the defaults, and with inDocument the
    // document's own in the open step.
    void RenameInDefaults(const CString& oldName, const CString& newName, bool inDocument);
    void Close(bool apply);

    DornelDoc* m_pDocument = nullptr;
    Story::CSelection* m_pSelection = nullptr;
    std::unique_ptr<Story::CSelection> m_pRootSelection;
    CString m_strCurrent;
    int m_nDefault = kDefaultKinds;
    Kernel::CPtr<const Story::CGlyphAtts> m_currentGlyph;
    Kernel::CPtr<const Story::CParaAtts> m_currentPara;
    std::array<Kernel::CPtr<const Story::CGlyphAttsDelta>, kDefaultKinds> m_defaultGlyph;
    std::array<Kernel::CPtr<const Story::CParaAttsDelta>, kDefaultKinds> m_defaultPara;
    bool m_bDefaultsChanged = false;
    std::unique_ptr<CmdTransaction> m_pTransaction;

    QTreeWidget* m_pTree = nullptr;
    QPushButton* m_pCreate = nullptr;
    QPushButton* m_pModify = nullptr;
    QPushButton* m_pRemove = nullptr;
    QPushButton* m_pApply = nullptr;
    QPlainTextEdit* m_pDescription = nullptr;
    StoryPreviewPara* m_pParaPreview = nullptr;
    StoryPreviewChar* m_pCharPreview = nullptr;
    QTreeWidgetItem* m_pDefaultGroup = nullptr;
    QTreeWidgetItem* m_pParaGroup = nullptr;
    QTreeWidgetItem* m_pCharGroup = nullptr;
};

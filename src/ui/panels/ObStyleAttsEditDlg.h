#pragma once

#include <QRect>
#include <QVector>

#include "model/styles/ObStyle.h"
#include "platform/common/VCCryptoID.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class HintManager;
class ObStyleAttPreviewWnd;
class ObStyleAttsEditTree;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTreeWidgetItem;
class Selection;

// The "Style Attributes Editor": which attributes a style defines (the
// check-box tree), their values (each kind's own dialog), its name, its
// category and preview type, and the style applied to samples. It works on
// a copy; after OK the caller takes the copy, the name, the category path
// and the preview type.
class ObStyleAttsEditDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20299;
    static constexpr UINT kHelpId = 70;
    enum : UINT
    {
        IDC_TREE = 25884,
        IDC_TABS = 25882,
        IDC_PREVIEW_OBJECT = 25877,
        IDC_PREVIEW_ART_TEXT = 26148,
        IDC_PREVIEW_ART_SELECTION = 26149,
        IDC_PREVIEW_FRAME_TEXT = 26151,
        IDC_CAPTION_OBJECT = 25880,
        IDC_CAPTION_ART_TEXT = 25878,
        IDC_CAPTION_ART_SELECTION = 25879,
        IDC_CAPTION_FRAME_TEXT = 25881,
        IDC_PROPERTIES = 26906,
        IDC_NAME = 25876,
        IDC_CATEGORY = 25873,
        IDC_BROWSE = 25872,
        IDC_EDIT = 25874,
        IDC_HELP = 9,
    };
    enum Page
    {
        kObjectPage = 0,
        kArtTextPage = 1,
        kFrameTextPage = 2,
    };

    // Edits a copy of the style. With no path and a document, the path is
    // the application sheet's default category's.
    ObStyleAttsEditDlg(const ObStyle& style, DornelDoc* document, Selection* selected,
                       const QVector<VCCryptoID>* path, QWidget* parent = nullptr, HintManager* hints = nullptr);
    ~ObStyleAttsEditDlg() override;

    // After OK.
    ObStyle* GetStyle() const { return m_pStyle.get(); }
    const CString& GetName() const { return m_strName; }
    const QVector<VCCryptoID>& GetPath() const { return m_Path; }
    int GetPreviewType() const { return m_nPreviewType; }

    int GetStartPage() const { return m_nStartPage; }
    int GetCurrentPage() const;
    void ShowPage(int page);
    // Edits the selected row's attribute in its kind's dialog (when it has
    // one); the previews follow.
    void EditSelectedItem();
    bool CanEditSelectedItem() const;
    // The name, the held style and the previews after a change.
    void Refresh();

    ObStyleAttsEditTree* GetTree() const { return m_pTree; }
    QLineEdit* GetCategoryEdit() const { return m_pCategory; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    QPushButton* GetEditButton() const { return m_pEditButton; }
    ObStyleAttPreviewWnd* GetPreview(UINT controlId) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void done(int result) override;

private:
    void UpdateCategoryText();
    void UpdateEditButton();
    void OnBrowse();

    ObStylePtr m_pStyle;
    DornelDoc* m_pDocument;
    HintManager* m_pHints;
    CString m_strName;
    QVector<VCCryptoID> m_Path;
    int m_nPreviewType = 0;
    int m_nStartPage = kObjectPage;
    ObStyleAttsEditTree* m_pTree;
    QTabBar* m_pTabs;
    QLineEdit* m_pName;
    QLineEdit* m_pCategory;
    QPushButton* m_pEditButton;
    QVector<ObStyleAttPreviewWnd*> m_Previews;
    QVector<QLabel*> m_Captions;
    // Where the dialog stood when it last closed, while the program runs.
    static QRect s_lastGeometry;
};

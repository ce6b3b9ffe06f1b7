#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/HTMLAnnotationList.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "web/export/ui/HTMLEditTextBuffer.h"

class DornelDoc;
class DrawObject;
class GlyphObject;
class HTMLAnnotationListOwner;
class HTMLEditDlgCtrl;
class HTMLFragmentObject;
class QCheckBox;
class QPushButton;
class QTreeWidget;
class ResourceOutputPair;
class TableCellProxy;
class TableObject;

// Edits the HTML code items of an object, an HTML fragment, an object
// placed in text or a table cell inside the HTML the owner really
// produces, and the files the code attaches. The dialog changes nothing
// for good: on OK the caller applies the result as commands.
class HtmlObjectEditDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD_ATTACH = 20556,
        IDD_INSERT = 20558,
        IDC_CODE_GROUP = 26868,
        IDC_SHOW_DEFAULT = 24438,
        IDC_CLEAR_ALL = 25164,
        IDC_EDITOR_PLACE = 26861,
        IDC_FILES_GROUP = 26854,
        IDC_FILE_LIST = 25154,
        IDC_ADD = 25155,
        IDC_DELETE = 25156,
        IDC_EMBED = 25161,
        IDC_MAKE_LINKED = 25162,
        IDC_EXPORT_OPTIONS = 25163,
        IDC_INSERT_RAW = 24437,
        IDC_PASTE_HEAD = 25160,
        IDC_PASTE_BODY = 25159,
        IDS_CLEAR_ALL = 3200,
        IDS_CANCEL_CHANGES = 4797,
        IDS_CANNOT_EMBED = 2331,
        IDS_HEADER_CODE = 3203,
        IDS_BODY_CODE = 3199,
    };

    // What owns the code: an object, a table cell with its table, or an
    // object placed in text with the text object.
    struct Owner
    {
        DrawObject* object = nullptr;
        TableObject* table = nullptr;
        TableCellProxy* cell = nullptr;
        DrawObject* textObject = nullptr;
        GlyphObject* placeholder = nullptr;
    };

    // The editor for "Export Options": edits the pair's output file name
    // and folder; true for OK. Installed by the application.
    using ExportOptionsEditor = std::function<bool(DornelDoc* document, ResourceOutputPair& pair, UINT titleId,
                                                   UINT promptId, QWidget* parent)>;
    static void SetExportOptionsEditor(ExportOptionsEditor editor);

    HtmlObjectEditDlg(DornelDoc* document, const Owner& owner, QWidget* parent = nullptr);
    ~HtmlObjectEditDlg() override;

    HTMLAnnotationListOwner* GetOwner() const { return m_pOwner; }
    HTMLFragmentObject* GetFragment() const { return m_pFragment; }
    bool IsOwnerTable() const { return m_bOwnerTable; }
    bool IsCodeChanged() const { return m_bCodeChanged; }
    bool AreFilesChanged() const { return m_bFilesChanged; }
    // After OK: the items to apply and the fragment's new flag.
    const HTMLAnnotationList& GetResultList() const { return m_ResultList; }
    bool GetNewInsertRaw() const { return m_bNewInsertRaw; }
    const ResourceOutputPairList& GetResources() const { return m_Resources; }

    HTMLEditDlgCtrl* GetEditor() const { return m_pEditor; }
    HTMLEditTextBuffer& GetHeadBuffer() { return m_HeadBuffer; }
    QCheckBox* GetShowDefault() const { return m_pShowDefault; }
    QCheckBox* GetInsertRaw() const { return m_pInsertRaw; }
    QTreeWidget* GetFileList() const { return m_pFiles; }
    QPushButton* GetButton(UINT id) const;

    // The preview: both buffers again from the exporter.
    void Rebuild();

    void OnShowDefault();
    void OnClearAll();
    void OnInsertRaw();
    void OnPasteHead();
    void OnPasteBody();
    void OnAddFiles();
    void OnDeleteFile();
    void OnEmbed();
    void OnMakeLinked();
    void OnExportOptions();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnBufferMessage(UINT message, bool modified);
    void PlaceCaret();
    void PasteInto(int placementId);
    void PutBackSaved();
    void FillFileList();
    void UpdateFileRow(int row);
    void UpdateFileButtons();
    void UpdatePasteButtons();
    int GetSelectedFile() const;
    void SetEmbedding(bool embed);
    bool IsShowDefault() const;

    DornelDoc* m_pDocument;
    Owner m_Target;
    HTMLAnnotationListOwner* m_pOwner = nullptr;
    HTMLFragmentObject* m_pFragment = nullptr;
    // Every owner's own items as they were at opening (a table's cells are
    // owners too).
    std::vector<std::pair<HTMLAnnotationListOwner*, HTMLAnnotationList>> m_Saved;
    HTMLAnnotationList m_ResultList;
    bool m_bSavedInsertRaw = false;
    bool m_bNewInsertRaw = false;
    HTMLEditTextBuffer m_HeadBuffer;
    HTMLEditTextBuffer m_BodyBuffer;
    ResourceOutputPairList m_Resources;
    bool m_bCodeChanged = false;
    bool m_bFilesChanged = false;
    bool m_bOwnerTable = false;
    // Set while the preview is made, which is no edit.
    bool m_bRebuilding = false;

    HTMLEditDlgCtrl* m_pEditor = nullptr;
    QCheckBox* m_pShowDefault = nullptr;
    QCheckBox* m_pInsertRaw = nullptr;
    QPushButton* m_pClearAll = nullptr;
    QPushButton* m_pPasteHead = nullptr;
    QPushButton* m_pPasteBody = nullptr;
    QTreeWidget* m_pFiles = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pEmbed = nullptr;
    QPushButton* m_pMakeLinked = nullptr;
    QPushButton* m_pExportOptions = nullptr;
};

#pragma once

#include <QUuid>

#include <map>
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "tables/ui/TablePreviewHelper.h"

class CmdTransaction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTimer;
class CalendarFormatPage;
class QStackedLayout;
class TableFormatPage;
class TableObject;
namespace Table {
class TableFormat;
}

// "Table Formats": the document's table (or calendar) formats are picked,
// made from others, edited on the layout page, saved under a name,
// commented and deleted. Edits are made on copies that reach the document
// in one undoable step on OK, or at once and outside the undo history with
// "Save Defaults", which also keeps them for every new site.
class CTableFormatsDlg : public VCResourceDialog, public TablePreviewHelper
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20472,
        IDC_FORMATS = 25023,
        IDC_NEW = 25803,
        IDC_SAVE = 26567,
        IDC_SAVE_AS = 26571,
        IDC_DELETE = 24628,
        IDC_TABS = 27004,
        IDC_PLACEHOLDER = 26835,
        IDC_COMMENT = 27006,
        IDC_TYPE_LABEL = 26177,
        IDC_TYPE = 26156,
        IDC_PREVIEW = 26147,
        IDC_SAVE_DEFAULTS = 26572,
        IDD_SAVE_AS = 20474,
        IDS_SAVE_CHANGES = 5340,
        IDS_REPLACE = 6001,
        IDS_DELETE = 1819,
        IDS_UPDATE = 5929,
        IDS_TABLE_TAB = 5579,
        IDS_CALENDAR_TAB = 1397,
        IDS_PREVIEW_GROUP = 63146,
        IDS_CALENDAR_TYPES = 63145,
        HELP_TABLE = 349,
        HELP_CALENDAR = 350,
        kPreviewTimer = 1,
        kPreviewDelay = 1000,
    };

    // Bound to the table (may be null), whose format it starts from.
    CTableFormatsDlg(DornelDoc* document, bool calendar, TableObject* table, QWidget* parent = nullptr);
    // Starting from the format (may be null), bound to no table.
    CTableFormatsDlg(DornelDoc* document, bool calendar, const Table::TableFormat* initial,
                     QWidget* parent = nullptr);
    ~CTableFormatsDlg() override;

    // After OK the format chosen; it may be owned by the document's undo
    // history, so it is used at once and not kept.
    const Table::TableFormat* GetFormat() const { return m_pResult; }

    void OnPageChanged();
    void RefreshPreview();
    void SaveInto(const Table::TableFormat* format);
    void AskSaveChanges();
    void CommitChanges(CmdTransaction* transaction);

    void OnSelectFormat();
    void OnNew();
    void OnSave();
    void OnSaveAs();
    void OnDelete();
    void OnSaveDefaults();
    void OnTabChanged(int tab);
    void OnHelp();

    QComboBox* GetFormatCombo() const { return m_pCombo; }
    QComboBox* GetTypeCombo() const { return m_pType; }
    QLineEdit* GetCommentEdit() const { return m_pComment; }
    QTabBar* GetTabs() const { return m_pTabs; }
    QPushButton* GetButton(UINT id) const;
    TableFormatPage* GetLayoutPage() const { return m_pLayout; }
    CalendarFormatPage* GetCalendarPage() const { return m_pCalendar; }
    bool IsModified() const { return m_bModified; }
    TableObject* GetBoundTable() const { return m_pTable; }
    bool IsCalendarMode() const { return m_bCalendar; }
    bool IsPreviewPending() const;
    // The format the combo shows selected.
    const Table::TableFormat* GetSelectedFormat() const;
    int GetEditedCopyCount() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct GuidLess
    {
        bool operator()(const QUuid& a, const QUuid& b) const;
    };

    void Build();
    void FillCombo(const Table::TableFormat* select);
    int AddComboItem(const Table::TableFormat* format);
    int IndexOfGuid(const CString& guid) const;
    const Table::TableFormat* FormatAt(int index) const;
    std::vector<CString> ComboNames() const;
    void UpdateSave();

    DornelDoc* m_pDocument;
    bool m_bCalendar;
    TableObject* m_pTable = nullptr;
    const Table::TableFormat* m_pInitial = nullptr;
    const Table::TableFormat* m_pResult = nullptr;
    std::map<QUuid, std::unique_ptr<Table::TableFormat>, GuidLess> m_edited;
    std::vector<CString> m_deleted;
    bool m_bModified = false;
    int m_nEdited = -1;
    CString m_strComment;

    QComboBox* m_pCombo = nullptr;
    QComboBox* m_pType = nullptr;
    QLineEdit* m_pComment = nullptr;
    QTabBar* m_pTabs = nullptr;
    QTimer* m_pTimer = nullptr;
    TableFormatPage* m_pLayout = nullptr;
    CalendarFormatPage* m_pCalendar = nullptr;
    QStackedLayout* m_pPages = nullptr;
    std::vector<std::pair<UINT, QPushButton*>> m_buttons;
    QWidget* m_pTypeLabel = nullptr;
};

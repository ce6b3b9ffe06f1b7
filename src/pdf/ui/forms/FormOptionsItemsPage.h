#pragma once

#include <vector>

#include "pdf/forms/FormPropertyCmd.h"
#include "pdf/ui/forms/FormOptionsPage.h"

class CSwitchableListBox;
class QPushButton;

// What the list box and combo box pages share: the item texts and their
// export values (entry i of both belongs to row i of the list), edited only
// with one field selected, the sorted and commit-on-select options and the
// default selection.
class FormOptionsItemsPage : public FormOptionsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_ITEM = 25293,
        IDC_EXPORT = 24899,
        IDC_LIST = 25294,
        IDC_ADD = 24021,
        IDC_REMOVE = 26318,
        IDC_UP = 27234,
        IDC_DOWN = 24663,
        IDC_SORTED = 26721,
        IDC_COMMIT = 24552,
        IDC_DEFAULT = 27252,
        IDS_MULTIPLE = 3839,
    };

    FormOptionsItemsPage(UINT templateId, CmdTransaction* transaction, DornelDoc* document, Selection* selection);

    void OnOK() override;

    const std::vector<CString>& GetTexts() const { return m_Texts; }
    const std::vector<CString>& GetExportValues() const { return m_Names; }

protected:
    BOOL OnInitDialog() override;
    // The kind's own boxes, made and read from the fields.
    virtual void AddOwnChecks() = 0;
    // The list's sorting and selection mode from the options read.
    virtual void ApplyListModes() {}
    // Selects the default rows (one field) and sets the default box.
    virtual void SelectDefaults() = 0;
    // Whether the default box may be used with the rows selected now.
    virtual bool CanUseDefault(int selected) const = 0;
    // The kind's boxes and default into the command.
    virtual void WriteOwn(FormPropertyCmd& command) = 0;
    // Writes a box's value when it is not mixed and has changed.
    template <class Property> void WriteCheck(FormPropertyCmd& command, QCheckBox* box, int& kept)
    {
        const int value = CheckValue(box);
        if (value != kMixed && value != kept) {
            command.template Set<Property>(value);
            kept = value;
        }
    }

    bool IsOneField() const { return m_bOne; }
    CSwitchableListBox* List() const { return m_pList; }
    QCheckBox* DefaultBox() const { return m_pDefault; }
    QCheckBox* SortedBox() const { return m_pSorted; }

private:
    void UpdateButtons();
    void OnItemTextChanged();
    void OnExportChanged();
    void OnSelectionChanged();
    void OnAdd();
    void OnRemove();
    void OnMove(int by);
    void OnSortedClicked();
    int RowOfText(const QString& text) const;

    QLineEdit* m_pItem = nullptr;
    QLineEdit* m_pExport = nullptr;
    CSwitchableListBox* m_pList = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pRemove = nullptr;
    QPushButton* m_pUp = nullptr;
    QPushButton* m_pDown = nullptr;
    QCheckBox* m_pSorted = nullptr;
    QCheckBox* m_pCommit = nullptr;
    QCheckBox* m_pDefault = nullptr;
    bool m_bOne = false;
    std::vector<CString> m_Texts;
    std::vector<CString> m_Names;
    int m_nSorted = kMixed;
    int m_nCommit = kMixed;
};

#pragma once

#include <functional>
#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CVDBFieldDlg;
class QListWidget;
class QPushButton;

// "Customize Database": a list of field names with Insert, Delete, Rename,
// Move Up and Move Down. What the buttons change is the subclass's; this
// keeps the list, the buttons' states and the refusals of required fields.
class CVDBFieldListDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20437,
        IDC_LIST = 26614,
        IDC_INSERT = 26615,
        IDC_DELETE = 26613,
        IDC_RENAME = 26618,
        IDC_MOVE_UP = 26617,
        IDC_MOVE_DOWN = 26616,
        IDS_CANNOT_DELETE = 5394,
        IDS_CANNOT_RENAME = 5396,
        IDS_DELETE_FIELD = 5398,
        IDS_FIELD_EXISTS = 5399,
        kHelpTopic = 336,
    };

    using IsRequired = std::function<bool(const CString&)>;

    explicit CVDBFieldListDlg(QWidget* parent = nullptr, UINT templateId = IDD);

    QListWidget* GetList() const { return m_pList; }
    QPushButton* GetButton(UINT id) const;

    void OnInsert();
    void OnDelete();
    void OnRename();
    void OnMove(int step);

protected:
    // The list's selected row, -1 for none.
    int Selected() const;
    void Select(int row);
    void UpdateButtons();
    // The subclass's changes; true when made.
    virtual bool InsertName(int index, const CString& name) = 0;
    virtual void DeleteName(int index) = 0;
    virtual void RenameName(int index, const CString& name) = 0;
    virtual void MoveName(int from, int to) = 0;
    // Whether the name may not be deleted or renamed; none by default.
    virtual bool IsRequiredName(const CString& name) const;
    // A second name equal without regard to case is refused.
    virtual bool RefusesDuplicates() const { return false; }
    // Where an inserted name goes: the selection (0 for none).
    virtual int InsertPosition() const;
    // The dialog in which a name is typed.
    virtual std::unique_ptr<CVDBFieldDlg> MakeFieldDialog();

private:
    QListWidget* m_pList;
};

#pragma once

#include <QList>
#include <QPair>

#include "commands/text/IInsertFieldDlg.h"
#include "platform/mfc/CObject.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

// A list of entries to put into text as a field; the caller builds the
// field from the chosen entry's value. Kinds that may be inserted as plain
// text offer "Update automatically"; the user details take a prefix and a
// postfix instead.
class InsertFieldPickerDlg : public VCResourceDialog, public CObject, public IInsertFieldDlg
{
    Q_OBJECT

public:
    enum class Extras
    {
        UpdateBox,
        PrefixAndPostfix,
    };

    // IInsertFieldDlg
    void SetDocument(DornelDoc* document) override { m_pDocument = document; }
    bool Run(CView* parent) override;
    int GetChoice() const override { return m_nChoice; }
    bool IsField() const override { return m_bField; }
    CString GetPrefix() const override { return m_strPrefix; }
    CString GetSuffix() const override { return m_strPostfix; }

    QListWidget* GetList() const { return m_pList; }
    // Null where the dialog has none.
    QCheckBox* GetUpdateBox() const { return m_pUpdate; }
    QLineEdit* GetPrefixEdit() const { return m_pPrefix; }
    QLineEdit* GetPostfixEdit() const { return m_pPostfix; }

    void OnOK() override;

protected:
    InsertFieldPickerDlg(UINT templateId, const QString& title, Extras extras, bool updateByDefault);

    // The rows: each entry's text and the value the caller is given.
    virtual QList<QPair<QString, int>> MakeRows() const = 0;

    BOOL OnInitDialog() override;

    DornelDoc* m_pDocument = nullptr;

private:
    QListWidget* m_pList;
    QCheckBox* m_pUpdate = nullptr;
    QLineEdit* m_pPrefix = nullptr;
    QLineEdit* m_pPostfix = nullptr;
    int m_nChoice = -1;
    bool m_bField;
    CString m_strPrefix;
    CString m_strPostfix;
};

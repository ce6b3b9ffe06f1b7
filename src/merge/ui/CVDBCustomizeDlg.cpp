/*
 * Passes each list edit straight to the database, using the list row as the field index. The rows
 * are loaded in field order, and both sides must keep that order for later edits to reach the
 * right field.
 */
#include "merge/ui/CVDBCustomizeDlg.h"

#include <QListWidget>

#include "merge/CVDBEdit.h"
#include "merge/ProductFieldNames.h"

CVDBCustomizeDlg::CVDBCustomizeDlg(CVDBEdit& database, int mode, QWidget* parent)
    : CVDBFieldListDlg(parent), m_database(database), m_nMode(mode)
{
}

BOOL CVDBCustomizeDlg::OnInitDialog()
{
    CVDBEdit::Values names;
    m_database.GetFieldNames(names);
    for (const CString& name : names)
        GetList()->addItem(name.ToQString());
    Select(names.empty() ? -1 : 0);
    return TRUE;
}

// When the database refuses the field, the false result stops the base from adding a row for it.
bool CVDBCustomizeDlg::InsertName(int index, const CString& name)
{
    return m_database.InsertField(index, name);
}

void CVDBCustomizeDlg::DeleteName(int index)
{
    m_database.DeleteField(index);
}

void CVDBCustomizeDlg::RenameName(int index, const CString& name)
{
    m_database.SetFieldName(index, name);
}

void CVDBCustomizeDlg::MoveName(int from, int to)
{
    m_database.MoveField(from, to);
}

bool CVDBCustomizeDlg::IsRequiredName(const CString& name) const
{
    return m_nMode == 1 && IsRequiredInProductDatabases(name);
}

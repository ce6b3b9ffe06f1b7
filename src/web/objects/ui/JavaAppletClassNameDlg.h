/*
 * Declares a dialog that takes a list of class names and hands back the chosen one through
 * GetClassName after DoModal.
 */
#pragma once

#include <QStringList>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QListWidget;

// Picks the class of a Java archive that the applet starts.
class JavaAppletClassNameDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20586,
    };

    JavaAppletClassNameDlg(const CString& archivePath, const QStringList& classes, const CString& current,
                           QWidget* parent = nullptr);

    const CString& GetClassName() const { return m_strClass; }
    QListWidget* GetList() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strArchive;
    QStringList m_Classes;
    // Starts as the caller's current class; OnOK replaces it, so after Cancel it is unchanged.
    CString m_strClass;
    QListWidget* m_pList = nullptr;
};

#pragma once

#include <QStringList>

#include "platform/mfc/CString.h"

class QWidget;

// The extension rule for a file name the user types: a fixed extension is
// put back, and with a list of allowed extensions anything else becomes
// the default one; both ask first unless quiet.
class FileExtensionChecker
{
public:
    enum : unsigned
    {
        IDS_EXTENSION_FIXED = 6205,
        IDS_EXTENSION_INVALID = 6206,
    };

    // From the name being replaced: its extension is the current one.
    FileExtensionChecker(const CString& currentName, bool canChangeExtension, const CString& allowed,
                         const CString& defaultExtension);
    // A new name: any extension of the list.
    FileExtensionChecker(const CString& allowed, const CString& defaultExtension);

    // May change the name; false when the user cancels.
    bool Check(QWidget* parent, bool quiet, CString& name) const;

    const QString& GetCurrentExtension() const { return m_strCurrent; }
    const QStringList& GetAllowed() const { return m_Allowed; }

private:
    static QStringList ParseList(const CString& allowed);
    static QString WithExtension(const QString& name, const QString& extension);

    QString m_strCurrent;
    bool m_bCanChange = true;
    QStringList m_Allowed;
    QString m_strDefault;
};

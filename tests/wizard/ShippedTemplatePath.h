#pragma once

#include <QString>

#include "document/templates/WizardCategoryHelper.h"

// The path of a template the build ships, as the installation's registry
// names it; empty when it names none of that file name.
inline QString ShippedTemplatePath(const char* file)
{
    WizardCategoryHelper catalogue(CString(u"StartupPageWizard"), false);
    catalogue.Populate();
    for (const auto& entry : catalogue.GetRootEntries())
        for (const CString& path : entry->m_files)
            if (path.ToQString().endsWith(QLatin1String(file)))
                return path.ToQString();
    return QString();
}

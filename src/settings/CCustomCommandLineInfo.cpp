/*
 * Records the program's own switches as flags and translation folders, then passes each parameter
 * on to the framework's parser, whose shell command decides the registration flags.
 */
#include "settings/CCustomCommandLineInfo.h"

#include "platform/common/strings/VCTranslateFolders.h"

void CCustomCommandLineInfo::ParseParam(const CString& param, BOOL flag, BOOL last)
{
    const QString& text = param.ToQString();
    if (text == QLatin1String("Wizard"))
        m_bWizard = true;
    if (text == QLatin1String("Template"))
        m_bTemplate = true;
    if (text == QLatin1String("TranslationExport")) {
        VCTranslateFolders::InitTranslationExport(CString(QStringLiteral("c:\\translation")));
        m_bTranslationExport = true;
    }
    if (text == QLatin1String("TranslationImport"))
        VCTranslateFolders::InitTranslation(CString(QStringLiteral("c:\\translation")));
    // The base parser must run before the test below, since it sets m_nShellCommand from this
    // parameter.
    CCommandLineInfo::ParseParam(param, flag, last);
    if (m_nShellCommand == AppRegister || m_nShellCommand == AppUnregister) {
        m_bShowSplash = false;
        m_bRegistrationRun = true;
    }
}

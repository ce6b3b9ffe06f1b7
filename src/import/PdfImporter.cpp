#include "import/PdfImporter.h"

#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"

PdfImporter::PdfImporter()
{
    m_document.SetErrorHandler(&m_errors);
}

bool PdfImporter::IsPdfFile(const QString& path)
{
    return VorelPdfImport::CPdfDocument::IsPdfFile(path);
}

bool PdfImporter::Open(const QString& path)
{
    m_errors.Reset(path);
    if (!m_document.OpenFile(path))
        return false;
    m_errors.SetVersion(m_document.GetVersion());
    return true;
}

bool PdfImporter::IsLocked() const
{
    return !m_document.HasPermission(VorelPdfImport::CPdfDocument::PermissionCopy);
}

void PdfImporter::SetPassword(const QString& password)
{
    m_document.SetPassword(password.toLocal8Bit());
}

int PdfImporter::GetPageCount() const
{
    return m_document.IsOpen() ? m_document.GetPageCount() : 0;
}

QString PdfImporter::GetFailureText() const
{
    QString text = QStringLiteral("Unable to import PDF document:\n\n%1\n").arg(m_errors.GetFileName());
    using Handler = VorelPdfImport::CErrorHandler;
    if (m_errors.HasError(Handler::IOError))
        text += QStringLiteral("\nAn I/O error occurred.");
    else if (m_errors.HasError(Handler::Truncated))
        text += QStringLiteral("\nIt seems to be truncated");
    else
        text += QStringLiteral("\nIt is not in valid PDF format.");
    return text;
}

QString PdfImporter::GetWarningsText() const
{
    if (m_errors.GetErrorCount() == 0)
        return QString();
    using Handler = VorelPdfImport::CErrorHandler;
    const QString file = m_errors.GetFileName();
    QString text;
    if (m_errors.GetErrorCount() == 1 && (m_errors.HasError(Handler::NewerVersion) || m_errors.HasError(Handler::NewerFeature))) {
        text = QStringLiteral("File:\n\n%1\n\nuses a newer version of PDF than %=ProductName% reads.")
                   .arg(file);
    } else {
        text = QStringLiteral("%=ProductName% found features it didn't understand in file:\n\n%1\n").arg(file);
    }
    const int headline = int(text.size());
    if (m_errors.GetAffectedPageCount() > 0 && text.startsWith(QLatin1String("%=ProductName%")))
        text += QStringLiteral("\n%1 pages were affected, starting at page %2.")
                    .arg(m_errors.GetAffectedPageCount())
                    .arg(m_errors.GetFirstAffectedPage() + 1);
    const struct
    {
        int type;
        const char* line;
    } lines[] = {
        {Handler::UndecodedText, "\n%=ProductName% was unable to decode all of the text."},
        {Handler::UndecodedImage, "\n%=ProductName% was unable to decode all of the images."},
        {Handler::JBig2Image,
         "\nSome images use the JBig2 format, which %=ProductName% does not support, so those images could not be "
         "decoded."},
        {Handler::Transparency, "\nThe PDF uses transparency in ways %=ProductName% does not support."},
        {Handler::FillsAndPatterns, "\nThe PDF uses fills and patterns in ways %=ProductName% does not support."},
    };
    for (const auto& line : lines) {
        if (m_errors.HasError(line.type))
            text += QLatin1String(line.line);
    }
    if (text.size() > headline)
        text += QLatin1Char('\n');
    text += QStringLiteral("\nThe document was imported successfully, but may not look as intended.");
    if (m_errors.GetVersion() > 1.3 + 1e-9)
        text += QStringLiteral(" You may get better results if you can arrange for the PDF to be re-output as PDF1.3 or "
                               "earlier, or PDF/X-1a.");
    return ReplaceVersionPlaceholders(CString(text)).ToQString();
}

void PdfImporter::ShowWarnings() const
{
    const QString text = GetWarningsText();
    if (!text.isEmpty())
        IResourcePrompts::Show(0, CString(text), MB_OK | MB_ICONWARNING);
}

void PdfImporter::ShowFailure() const
{
    IResourcePrompts::Show(0, CString(GetFailureText()), MB_OK | MB_ICONWARNING);
}

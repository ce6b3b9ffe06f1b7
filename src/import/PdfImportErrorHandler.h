#pragma once

#include <QString>

#include <climits>
#include <cstdint>

#include "platform/pdfimport/CErrorHandler.h"

// Counts what the PDF library could not render, so that one summary is
// shown when the import ends.
class PdfImportErrorHandler : public VorelPdfImport::CErrorHandler
{
public:
    // All counts back to none, for that file.
    void Reset(const QString& fileName);
    void OnError(int type) override;

    const QString& GetFileName() const { return m_strFileName; }
    void SetVersion(double version) { m_fVersion = version; }
    double GetVersion() const { return m_fVersion; }
    // -1 outside a page's import.
    void SetCurrentPage(int page);
    int GetCurrentPage() const { return m_nCurrentPage; }
    int GetErrorCount() const { return m_nErrorCount; }
    // The largest int while no page was affected.
    int GetFirstAffectedPage() const { return m_nFirstAffectedPage; }
    int GetAffectedPageCount() const { return m_nAffectedPages; }
    uint32_t GetErrorBits() const { return m_nErrorBits; }
    bool HasError(int type) const { return type >= 0 && type < 32 && (m_nErrorBits & (uint32_t(1) << type)); }

private:
    QString m_strFileName;
    double m_fVersion = 0.0;
    int m_nCurrentPage = -1;
    int m_nErrorCount = 0;
    bool m_bPageCounted = false;
    int m_nFirstAffectedPage = INT_MAX;
    int m_nAffectedPages = 0;
    uint32_t m_nErrorBits = 0;
};

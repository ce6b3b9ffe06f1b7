/*
 * Holds what a file dialog asks and what was chosen, and leaves the showing to a runner installed
 * for the whole program. Filters are gathered first, then DoModal passes the dialog to the runner,
 * which fills in the results before it returns. The check for a newer preview is kept per thread
 * instead, so each preview worker has its own.
 */
#include "platform/common/VCFileDialog.h"

#include <QStringList>

#include <atomic>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"

namespace {

std::atomic<VCFileDialog::IRunner*> g_runner{nullptr};

// "All Files (*.*)"
constexpr UINT kAllFilesText = 61442;

} // namespace

VCFileDialog::VCFileDialog(bool open, const CString& defaultExtension, const CString& fileName, DWORD flags,
                           const CString& filter)
    : m_bOpen(open), m_strDefaultExtension(defaultExtension), m_strFileName(fileName), m_nFlags(flags)
{
    // Callers pass ".pdf" as often as "pdf".
    if (m_strDefaultExtension.GetLength() > 0 && m_strDefaultExtension[0] == u'.')
        m_strDefaultExtension = m_strDefaultExtension.Mid(1);
    AddFormattedFilterString(filter);
}

void VCFileDialog::AddFormattedFilterString(const CString& filter)
{
    const QStringList parts = filter.ToQString().split(QLatin1Char('|'));
    // Text such as "PNG|*.png|All|*.*||" splits into six parts; two pairs are added and the empty
    // fifth part ends the loop. A last description without a partner is never read.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        AddFilter(CString(parts[i]), CString(parts[i + 1]));
    }
}

void VCFileDialog::AddFilter(const CString& description, const CString& patterns)
{
    if (description.IsEmpty() || patterns.IsEmpty())
        return;
    m_filters.push_back({description, patterns});
}

// Only filters added before the call are combined, so "*.*" is included if AddAllTypesFilter ran
// earlier. Filters "*.png;*.jpg" and "*.JPG" combine to "*.png;*.jpg", the first spelling being
// kept.
void VCFileDialog::AddTypesFilter(const CString& description, int position)
{
    QStringList patterns;
    for (const Filter& filter : m_filters)
        for (const QString& pattern : filter.patterns.ToQString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            // Patterns match without regard to case, so "*.AVI" is "*.avi".
            if (!trimmed.isEmpty() && !patterns.contains(trimmed, Qt::CaseInsensitive))
                patterns << trimmed;
        }
    if (description.IsEmpty() || patterns.isEmpty())
        return;
    const Filter combined{description, CString(patterns.join(QLatin1Char(';')))};
    if (position < 0 || size_t(position) >= m_filters.size())
        m_filters.push_back(combined);
    else
        m_filters.insert(m_filters.begin() + position, combined);
}

void VCFileDialog::AddAllTypesFilter()
{
    AddFilter(LoadResString(kAllFilesText), CString(u"*.*"));
}

int VCFileDialog::DoModal()
{
    // Paths from an earlier run must not pass for this run's choice.
    m_results.clear();
    IRunner* runner = g_runner.load();
    if (!runner)
        return IDCANCEL;
    const int result = runner->Run(*this);
    // An OK without any path counts as cancel, so callers that get IDOK can rely on at least one
    // result.
    if (result != IDOK || m_results.empty()) {
        m_results.clear();
        return IDCANCEL;
    }
    return IDOK;
}

CString VCFileDialog::GetPathName() const
{
    return m_results.empty() ? CString() : m_results.front();
}

namespace {

thread_local std::function<bool()> tNewerPreviewCheck;

} // namespace

void VCFileDialog::SetNewerPreviewCheck(std::function<bool()> check)
{
    tNewerPreviewCheck = std::move(check);
}

bool VCFileDialog::IsNewerPreviewRequested()
{
    return tNewerPreviewCheck && tNewerPreviewCheck();
}

VCFileDialog::IRunner* VCFileDialog::SetRunner(IRunner* runner)
{
    // Swaps in one atomic step, so the caller gets exactly the runner it displaced and can put it
    // back later.
    return g_runner.exchange(runner);
}

VCFileDialog::IRunner* VCFileDialog::GetRunner()
{
    return g_runner.load();
}

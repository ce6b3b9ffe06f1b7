/*
 * Wraps one entry of a filter module as an object with parsed ids and its own copies of the texts.
 * The constructor reads the entry once; Convert later calls into the module through the function
 * pointer kept from it, which is why the filter holds the module as well.
 */
#include "platform/textfilters/TextFilter.h"

#include <QString>

#include <algorithm>

#include "platform/common/VCLibrary.h"
#include "platform/common/VCProgress.h"

namespace {

QUuid IdFrom(const char* text)
{
    // Missing or malformed text gives the null id, which IsValid refuses.
    return text ? QUuid::fromString(QString::fromUtf8(text).trimmed()) : QUuid();
}

void ReportPercent(void* context, int percent)
{
    auto* progress = static_cast<VCProgress*>(context);
    // Maps the percent onto the progress's own range: with 50 to 250, 30 percent sets 50 + 200 *
    // 30 / 100 = 110.
    progress->SetPos(progress->GetMin() + (progress->GetMax() - progress->GetMin()) * qBound(0, percent, 100) / 100);
}

} // namespace

TextFilter::TextFilter(std::shared_ptr<VCLibrary> module, const TessaryTextFilterEntry& entry)
    : m_module(std::move(module)), m_id(IdFrom(entry.id)), m_outputType(IdFrom(entry.outputType)),
      m_pConvert(entry.convert)
{
    if (entry.name)
        m_strName = CString::FromUtf8(entry.name);
    if (entry.formats) {
        for (const QString& part : QString::fromUtf8(entry.formats).split(u';', Qt::SkipEmptyParts)) {
            const QUuid format = QUuid::fromString(part.trimmed());
            if (!format.isNull())
                m_formats.push_back(format);
        }
    }
}

bool TextFilter::SupportsFormat(const QUuid& format) const
{
    return std::find(m_formats.begin(), m_formats.end(), format) != m_formats.end();
}

int TextFilter::Convert(VCProgress* progress, const CString& sourcePath, const CString& destinationPath, int) const
{
    if (!m_pConvert)
        return 1;
    // The UTF-8 bytes need names of their own: the module reads them through bare pointers during
    // the whole call.
    const QByteArray source = sourcePath.ToQString().toUtf8();
    const QByteArray destination = destinationPath.ToQString().toUtf8();
    return m_pConvert(source.constData(), destination.constData(), progress ? ReportPercent : nullptr, progress);
}

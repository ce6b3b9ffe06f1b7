/*
 * Builds a plain-text listing of the document's summary and model type, one Name=value pair a
 * line. GetMetadataText reads the summary info, passes free text through OneLine and times through
 * DateText, then joins the lines.
 */
#include "document/DornelDoc.h"

#include <QDateTime>
#include <QStringList>

#include "document/DocSummary.h"
#include "platform/common/files/VCFFSummaryInfo.h"

namespace {

QString DateText(const COleDateTime& time)
{
    // An invalid or zero time gives empty text, so its line stays in the listing as "Created="
    // with no value.
    if (time.GetStatus() != COleDateTime::valid || time.GetDate() == 0)
        return QString();
    return time.ToQDateTime().toString(Qt::ISODate);
}

// One line a value: a line break inside a value would start a false line.
QString OneLine(const CString& text)
{
    QString line = text.ToQString();
    // Each break character becomes its own space, so a CR LF pair leaves two.
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

} // namespace

CString DornelDoc::GetMetadataText()
{
    const VCFFSummaryInfo& summary = m_pSummary->GetSummaryInfo();
    const QStringList lines = {
        QStringLiteral("Title=") + OneLine(summary.GetTitle()),
        QStringLiteral("Author=") + OneLine(summary.GetAuthor()),
        QStringLiteral("LastAuthor=") + OneLine(summary.GetLastAuthor()),
        QStringLiteral("Application=") + OneLine(summary.GetApplicationName()),
        QStringLiteral("Revision=%1").arg(summary.GetRevisionNumber()),
        QStringLiteral("Pages=%1").arg(summary.GetNumPages()),
        QStringLiteral("Created=") + DateText(summary.GetCreateTime()),
        QStringLiteral("Saved=") + DateText(summary.GetLastSaveTime()),
        QStringLiteral("ModelType=%1").arg(m_KeyValues.m_nModelType),
        QStringLiteral("ModelSubType=%1").arg(m_KeyValues.m_nModelSubType),
    };
    // The separator stands between lines only, so the text does not end in a line break.
    return CString(lines.join(QLatin1Char('\n')));
}

/*
 * Turns a load exception into a short reason and appends that reason to a message as a separate
 * paragraph; an empty reason leaves the message unchanged.
 */
#include "document/LoadFailureReason.h"

#include "platform/mfc/CException.h"

CString LoadFailureReason::Of(const CException* exception)
{
    if (!exception)
        return CString();
    CString reason;
    if (const auto* archive = dynamic_cast<const CArchiveException*>(exception)) {
        if (!archive->m_strReason.IsEmpty())
            return archive->m_strReason;
        if (archive->m_cause == CArchiveException::none || archive->m_cause == CArchiveException::genericException)
            return CString();
        // The archive's name is the file the message names already.
        CArchiveException(archive->m_cause).GetErrorMessage(reason);
        return reason;
    }
    return exception->GetErrorMessage(reason) ? reason : CString();
}

CString LoadFailureReason::AddTo(const CString& message, const CString& reason)
{
    QString sentence = reason.ToQString().trimmed();
    if (sentence.isEmpty())
        return message;
    sentence[0] = sentence[0].toUpper();
    if (!sentence.endsWith(u'.'))
        sentence += u'.';
    QString text = message.ToQString();
    // Newlines at the end go first, so one blank line separates the two: "Failed." with a newline
    // and the reason "bad index" give "Failed.", a blank line, then "Bad index."
    while (text.endsWith(u'\n'))
        text.chop(1);
    return CString(text + QStringLiteral("\n\n") + sentence);
}

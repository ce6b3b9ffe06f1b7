/*
 * Collects export warnings, merges lists and words the message for a renamed file.
 */
#include "model/webinfo/WebExportWarningList.h"

#include <algorithm>
#include <iterator>

#include <QFileInfo>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

void WebExportWarningList::Append(WebExportWarningList&& other)
{
    // A vector can't take its own elements as the range to insert, and the clear below would empty
    // the list.
    if (&other == this)
        return;
    m_warnings.insert(m_warnings.end(), std::make_move_iterator(other.m_warnings.begin()),
                      std::make_move_iterator(other.m_warnings.end()));
    // Drops the moved-from warnings, which would otherwise still be counted.
    other.m_warnings.clear();
}

int WebExportWarningList::CountOfKind(int kind) const
{
    return static_cast<int>(
        std::count_if(m_warnings.begin(), m_warnings.end(), [kind](const WebExportWarning& w) { return w.GetKind() == kind; }));
}

void WebExportWarningList::AddRenamed(const CString& wanted, const CString& writtenPath, WebEditCommand* command,
                                      UINT textId)
{
    CString text;
    // The path is cut to its last part: "out/page1.html" shows as "page1.html".
    text.Format(LoadResString(textId), wanted, CString(QFileInfo(writtenPath.ToQString()).fileName()));
    AddWarning(kRenamed, text, command);
}

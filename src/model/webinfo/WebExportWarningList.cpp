#include "model/webinfo/WebExportWarningList.h"

#include <algorithm>
#include <iterator>

void WebExportWarningList::Append(WebExportWarningList&& other)
{
    if (&other == this)
        return;
    m_warnings.insert(m_warnings.end(), std::make_move_iterator(other.m_warnings.begin()),
                      std::make_move_iterator(other.m_warnings.end()));
    other.m_warnings.clear();
}

int WebExportWarningList::CountOfKind(int kind) const
{
    return static_cast<int>(
        std::count_if(m_warnings.begin(), m_warnings.end(), [kind](const WebExportWarning& w) { return w.GetKind() == kind; }));
}

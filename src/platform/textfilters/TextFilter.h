#pragma once

#include <QUuid>

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/textfilters/TextFilterModule.h"

class VCLibrary;
class VCProgress;

// One filter of a text filter module: converts files of the formats it
// supports into a format the text engine imports. Keeps its module loaded.
class TextFilter
{
public:
    TextFilter(std::shared_ptr<VCLibrary> module, const TessaryTextFilterEntry& entry);

    const QUuid& GetId() const { return m_id; }
    const CString& GetName() const { return m_strName; }
    const QUuid& GetOutputType() const { return m_outputType; }
    bool SupportsFormat(const QUuid& format) const;
    bool IsValid() const { return !m_id.isNull() && m_pConvert != nullptr; }

    // 0 on success, else the filter's failure code. The progress, when
    // given, follows the filter's percent.
    int Convert(VCProgress* progress, const CString& sourcePath, const CString& destinationPath, int flags) const;

private:
    std::shared_ptr<VCLibrary> m_module;
    QUuid m_id;
    CString m_strName;
    QUuid m_outputType;
    std::vector<QUuid> m_formats;
    decltype(TessaryTextFilterEntry::convert) m_pConvert = nullptr;
};

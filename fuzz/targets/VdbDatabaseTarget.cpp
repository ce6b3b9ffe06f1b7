// The program's own database files: the bytes as a file, read by the
// reader and through the merge provider over it. Every record the reader
// counted must be reachable, no name may pass the name limit, and a record
// written back from its values reads back, decoded, to the same values.

#include "FuzzSupport.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QBuffer>

#include "merge/CVDB_MM_Provider.h"
#include "merge/CVDBparser.h"
#include "merge/OwnDatabaseFile.h"
#include "web/export/HtmlEscape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const QString path = Fuzz::TempFilePath(QStringLiteral("fuzz.vdb"));
    if (!Fuzz::WriteInputFile(path, data, size))
        return 0;
    CVDBparser parser(u',', u'"');
    if (!parser.Open(CString(path)))
        std::abort();
    const int records = parser.GetRecordCount();
    if (records < 0 && size > 0)
        std::abort();
    for (int i = 0; i < 64; ++i)
        if (parser.GetFieldName(i).GetLength() > CVDBparser::kMaxFieldName)
            std::abort();
    const int visited = std::min(records, 500);
    for (int record = 0; record < visited; ++record) {
        if (!parser.GoToRecord(record))
            std::abort();
        for (int field = 0; field < parser.GetFieldCount(); ++field)
            (void)parser.GetField(field);
    }
    // One line's values written and split again give the same values.
    const std::vector<CString> values = CVDBparser::SplitLine(
        QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(std::min<size_t>(size, 2000))).section(u'\n', 0, 0),
        u',', u'"');
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteDatabaseLine(buffer, values, u',');
    bool any = false;
    for (const CString& value : values)
        any = any || !value.IsEmpty();
    if (any) {
        QByteArray line = buffer.data();
        line.chop(2);
        // The writer escapes what the reader decodes: read as the reader
        // reads, the values come back as written.
        std::vector<CString> again = CVDBparser::SplitLine(QString::fromLatin1(line), u',', u'"');
        for (CString& value : again)
            value = DecodeHtmlEntities(value);
        if (again != values)
            std::abort();
    }
    parser.Close();

    CVDB_MM_Provider provider{CString(path)};
    if (!provider.Open())
        std::abort();
    provider.EnableMerge();
    CStringArray names;
    provider.GetFieldNames(names);
    for (int record = 0; record < std::min(provider.GetRecordCount(), 200); ++record) {
        if (!provider.MoveToRecord(record))
            std::abort();
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            (void)provider.GetFieldText(names[i]);
        (void)provider.GetFieldText(CString(u"_CurrentRecord"));
    }
    return 0;
}

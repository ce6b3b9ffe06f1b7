// A text data source: the part before the first NUL byte is the schema
// section a provider stores (one line per "\n"), the rest the text file.
// An accepted section must write the same lines again; the file is read
// through it, every record with one value per column, and the rows are
// filtered and sorted as a recordset does. The wizard's own splitting and
// break finding run over the file's first lines; breaks must ascend.

#include "FuzzSupport.h"

#include <cstdlib>
#include <vector>

#include "merge/CADOFilter.h"
#include "merge/CADOMappedRecordset.h"
#include "merge/CADOSort.h"
#include "merge/DelimitedTextLayout.h"
#include "merge/FixedWidthLayout.h"
#include "merge/TextFileLines.h"
#include "merge/TextFileSchema.h"
#include "merge/TextSourceReader.h"
#include "platform/data/DataRowset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\0');
    const QByteArray section = split < 0 ? input : input.left(split);
    const QByteArray file = split < 0 ? QByteArray() : input.mid(split + 1);

    std::vector<CString> lines;
    for (const QByteArray& line : section.split('\n'))
        lines.emplace_back(QString::fromUtf8(line) + u'\n');
    TextFileSchema schema;
    if (schema.Parse(lines)) {
        TextFileSchema again;
        if (!again.Parse(schema.BuildLines()) || again.BuildLines() != schema.BuildLines())
            std::abort();
        const QString path = Fuzz::TempFilePath(QStringLiteral("fuzz.txt"));
        if (!Fuzz::WriteInputFile(path, reinterpret_cast<const uint8_t*>(file.constData()), size_t(file.size())))
            return 0;
        DataRowset rows;
        if (!TextSourceReader::Read(path, schema, rows))
            std::abort();
        if (rows.GetColumnCount() != int(schema.columns.size()))
            std::abort();
        CADOMappedRecordset recordset;
        if (rows.GetColumnCount() > 0) {
            const int last = rows.GetColumnCount() - 1;
            recordset.AddFilter(CADOFilter(0, last, CADOFilter::Contains, CString(u"a"), true));
            recordset.AddFilter(CADOFilter(2, 0, CADOFilter::IsNotBlank, CString(), false));
            recordset.AddSort(CADOSort(last, false));
        }
        if (!recordset.OpenRows(rows) || recordset.GetRecordCount() > rows.GetRowCount())
            std::abort();
    }

    const QStringList first = TextFileLines::Split(file, 100);
    for (const bool header : {false, true}) {
        DelimitedTextLayout layout;
        layout.Parse(first, header, QStringLiteral("\""), QStringLiteral(","));
        (void)layout.GetNamesRow();
        (void)layout.GetPreviewRows();
        const std::vector<unsigned> columns = layout.GetBreaks();
        for (size_t i = 1; i < columns.size(); ++i)
            if (columns[i] <= columns[i - 1])
                std::abort();
        std::vector<unsigned> breaks = FixedWidthLayout::DetectBreaks(first);
        for (size_t i = 1; i < breaks.size(); ++i)
            if (breaks[i] <= breaks[i - 1])
                std::abort();
        // A break the user adds inside the first field.
        if (breaks.size() > 1 && breaks[1] > breaks[0] + 1)
            breaks.insert(breaks.begin() + 1, breaks[0] + 1);
        const QString names = FixedWidthLayout::RebuildNamesRow(first, header, breaks);
        for (int k = 0; k < FixedWidthLayout::GetFieldCount(breaks); ++k)
            (void)FixedWidthLayout::GetFieldName(names, header, QStringLiteral("'"), breaks, k);
    }
    return 0;
}

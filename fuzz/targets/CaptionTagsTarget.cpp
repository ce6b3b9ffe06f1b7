// Caption placeholders expanded from metadata items taken from the input:
// the first line is the format, each later line a key, a tab and a value.
// The expansion ends, and never writes more than the format with each of
// its placeholders replaced by the longest value.

#include "FuzzSupport.h"

#include <QString>

#include "gallery/albums/CImageTagList.h"
#include "gallery/objects/ExpandTagPlaceholders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = text.split(u'\n');
    CImageTagList tags;
    qsizetype longest = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype tab = lines[i].indexOf(u'\t');
        const QString key = tab < 0 ? lines[i] : lines[i].left(tab);
        const QString value = tab < 0 ? QString() : lines[i].mid(tab + 1);
        tags.Add(CString(key), CString(value));
        longest = std::max(longest, tags.GetAt(tags.GetCount() - 1)->GetValue().ToQString().size());
    }
    const QString format = lines.value(0);
    CString expanded(format);
    ExpandTagPlaceholders(expanded, &tags);
    if (expanded.ToQString().size() > format.size() + format.count(QStringLiteral("<|")) * longest)
        __builtin_trap();
    CString untouched(format);
    ExpandTagPlaceholders(untouched, nullptr);
    if (untouched.ToQString() != format)
        __builtin_trap();
    return 0;
}

#include "gallery/objects/ExpandTagPlaceholders.h"

#include "gallery/albums/IImageTag.h"
#include "gallery/albums/IImageTagList.h"

void ExpandTagPlaceholders(CString& text, IImageTagList* tags)
{
    if (!tags)
        return;
    QString s = text.ToQString();
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = s.indexOf(QStringLiteral("<|"), from);
        if (open < 0)
            break;
        const qsizetype close = s.indexOf(QStringLiteral("|>"), open + 2);
        if (close < 0)
            break;
        const QString key = s.mid(open + 2, close - open - 2);
        const IImageTag* tag = tags->Find(CString(key));
        const QString value = tag ? tag->GetValue().ToQString() : QString();
        s.replace(open, close + 2 - open, value);
        // On behind what was inserted: a value that itself reads as a
        // placeholder would otherwise be expanded for ever.
        from = open + value.size();
    }
    text = CString(s);
}

/*
 * Keeps form requests as plain lists in call order and hands back list positions as handles. No
 * call here removes or reorders an entry, so a handle stays good as the lists grow.
 */
#include "platform/pdf/PdfFormCalls.h"

#include <QImageReader>

int PdfFormCalls::LoadFont(const QString& name)
{
    if (name.isEmpty())
        return -1;
    for (std::size_t i = 0; i < m_Fonts.size(); ++i)
        if (m_Fonts[i].compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    m_Fonts.push_back(name);
    return int(m_Fonts.size() - 1);
}

int PdfFormCalls::ImageTemplate(const QString& path, const QRectF& rect)
{
    // canRead looks at the file without decoding the whole picture, so one accepted here can still
    // fail to load when its button is written.
    if (path.isEmpty() || !QImageReader(path).canRead())
        return -1;
    m_Templates.push_back({path, rect});
    return int(m_Templates.size() - 1);
}

int PdfFormCalls::Action(const QString& type, const QString& options)
{
    if (type.isEmpty())
        return -1;
    m_Actions.push_back({type, options});
    return int(m_Actions.size() - 1);
}

void PdfFormCalls::Field(const QString& kind, const QString& name, const QRectF& rect, const QString& options)
{
    m_Fields.push_back({kind, name, rect, m_nPage, options});
}

void PdfFormCalls::GroupBox(const QString& name, const QString& options)
{
    for (const GroupCall& group : m_Groups)
        if (group.name == name)
            return;
    m_Groups.push_back({name, options});
}

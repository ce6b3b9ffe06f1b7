/*
 * Finds the default mail program by walking the default-application lists in order, and within a
 * list the ids given for the mailto type. Each id is resolved to an entry file and read; an id
 * without a file or with a hidden entry is passed over, and the first one left gives the name. The
 * kind is then an exact comparison of that name.
 */
#include "web/export/MailClientName.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "platform/common/ResourceStrings.h"
#include "web/export/XdgDesktopEntry.h"

namespace {
constexpr UINT IDS_UNKNOWN = 5917;
const QString kMailto = QStringLiteral("x-scheme-handler/mailto");

// The desktop file ids a list gives as the type's defaults, in order.
QStringList DefaultsIn(const QString& listPath)
{
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    bool inDefaults = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[')) {
            inDefaults = line == u"[Default Applications]";
            continue;
        }
        // The first matching line of the section decides. A value "a.desktop;b.desktop;" gives two
        // ids, as the empty piece after the last semicolon is skipped.
        if (inDefaults && line.section(u'=', 0, 0).trimmed() == kMailto)
            return line.section(u'=', 1).split(u';', Qt::SkipEmptyParts);
    }
    return {};
}

// The entry file of a desktop file id: "a-b.desktop" may stand for
// "a/b.desktop" below an applications folder.
QString FindEntry(const QString& id)
{
    for (const QString& folder : XdgDesktopEntry::ApplicationFolders()) {
        QString path = folder + u'/' + id;
        if (QFileInfo::exists(path))
            return path;
        QString nested = id;
        // Dashes turn into slashes from the left and stay turned: "a-b-c.desktop" is tried as
        // "a/b-c.desktop", then as "a/b/c.desktop". An id that starts with a dash is not tried
        // this way.
        for (qsizetype dash = nested.indexOf(u'-'); dash > 0; dash = nested.indexOf(u'-', dash + 1)) {
            nested[dash] = u'/';
            if (QFileInfo::exists(folder + u'/' + nested))
                return folder + u'/' + nested;
        }
    }
    return {};
}
} // namespace

CString GetDefaultMailClientName()
{
    for (const QString& list : XdgDesktopEntry::DefaultListFiles())
        for (const QString& raw : DefaultsIn(list)) {
            const QString id = raw.trimmed();
            // The suffix test also makes chopped(8) below correct, since ".desktop" is eight
            // characters long.
            const QString path = id.endsWith(QLatin1String(".desktop")) ? FindEntry(id) : QString();
            if (path.isEmpty())
                continue;
            const XdgDesktopEntry entry = XdgDesktopEntry::Read(path);
            if (entry.hidden)
                continue;
            return CString(entry.name.isEmpty() ? id.chopped(8) : entry.name);
        }
    return LoadResString(IDS_UNKNOWN);
}

int MailClientKindOf(const CString& name)
{
    if (name == CString(u"Microsoft Outlook"))
        return MailClientOutlook;
    if (name == CString(u"Outlook Express"))
        return MailClientOutlookExpress;
    if (name == CString(u"Windows Mail"))
        return MailClientWindowsMail;
    return MailClientOther;
}

int GetMailClientKind()
{
    return MailClientKindOf(GetDefaultMailClientName());
}

#include "platform/ui/services/VUIShellRegistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include "platform/common/files/AtomicReplace.h"
#include "platform/desktop/DesktopApps.h"

namespace {

int g_lastWrites = 0;

QString Slug(const QString& typeId)
{
    QString slug = typeId.toLower();
    slug.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    return slug.remove(QRegularExpression(QStringLiteral("^-+|-+$")));
}

QString XmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Writes the bytes when the file holds something else. False when writing
// failed.
bool WriteIfDifferent(const QString& path, const QByteArray& bytes, bool& written)
{
    written = false;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    if (!AtomicReplace::Write(path, bytes, nullptr))
        return false;
    written = true;
    ++g_lastWrites;
    return true;
}

void Refresh(const QString& program, const QStringList& arguments)
{
    // A desktop without the tool still gets the files; its caches catch up.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return;
    // Not waited for: start-up goes on while the cache is rebuilt.
    QProcess::startDetached(program, arguments);
}

// The desktop finds the programs of a type through the applications
// folder's cache, so an entry just written joins it before the default is
// looked up (only on the start that writes the entry).
void RefreshAndWait(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return;
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000))
        tool.kill();
}

} // namespace

QString VUIShellRegistration::MimeTypeOf(const QString& typeId)
{
    return QStringLiteral("application/x-") + Slug(typeId);
}

QString VUIShellRegistration::DesktopFileOf(const QString& typeId)
{
    return Slug(typeId) + QStringLiteral(".desktop");
}

QString VUIShellRegistration::QuoteExecArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        if (reserved.contains(c))
            needsQuotes = true;
    QString quoted;
    if (!needsQuotes) {
        quoted = argument;
    } else {
        quoted = QStringLiteral("\"");
        for (const QChar c : argument) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        quoted += QLatin1Char('"');
    }
    // The key file's own escape: every backslash once more.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return quoted;
}

bool VUIShellRegistration::Register(const Type& type)
{
    g_lastWrites = 0;
    if (type.typeId.isEmpty() || type.extension.isEmpty())
        return false;
    const QString mimeType = MimeTypeOf(type.typeId);
    const QString slug = Slug(type.typeId);
    const QString iconName = QString(mimeType).replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString pattern = QLatin1Char('*') + (type.extension.startsWith(QLatin1Char('.')) ? type.extension
                                                                                          : QLatin1Char('.') + type.extension);
    const QString data = DataHome();
    bool ok = true;

    // The type and its icon where the desktop does not know the type, or
    // knows it from our own earlier start (ours to keep up to date).
    const QString packagePath = data + QStringLiteral("/mime/packages/") + slug + QStringLiteral(".xml");
    bool packageWritten = false;
    if (QFileInfo::exists(packagePath) || !DesktopApps::IsTypeKnown(mimeType)) {
        const QByteArray package =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                           "  <mime-type type=\"%1\">\n"
                           "    <comment>%2</comment>\n"
                           "    <sub-class-of type=\"application/zip\"/>\n"
                           "    <icon name=\"%3\"/>\n"
                           "    <glob pattern=\"%4\" weight=\"60\"/>\n"
                           "  </mime-type>\n"
                           "</mime-info>\n")
                .arg(mimeType, XmlEscaped(type.typeName.isEmpty() ? type.typeId : type.typeName), iconName,
                     XmlEscaped(pattern))
                .toUtf8();
        ok = WriteIfDifferent(packagePath, package, packageWritten) && ok;

        bool iconWritten = false;
        QFile icon(QStringLiteral(":/icons/tessary-document.svg"));
        if (icon.open(QIODevice::ReadOnly))
            ok = WriteIfDifferent(data + QStringLiteral("/icons/hicolor/scalable/mimetypes/") + iconName +
                                      QStringLiteral(".svg"),
                                  icon.readAll(), iconWritten) &&
                 ok;
    }

    // The program's entry: the installed one, else ours for this program.
    // Looked up by file, before the desktop's index of entries is read, so
    // the index read below holds an entry written here.
    QString entryId = type.installedEntry;
    bool entryWritten = false;
    if (entryId.isEmpty() || !DesktopApps::IsEntryInstalled(entryId)) {
        entryId = DesktopFileOf(type.typeId);
        const QByteArray entry = QStringLiteral("[Desktop Entry]\n"
                                                "Type=Application\n"
                                                "Name=%1\n"
                                                "Exec=%2 %f\n"
                                                "Icon=%3\n"
                                                "MimeType=%4;\n"
                                                "Terminal=false\n"
                                                "NoDisplay=true\n")
                                     .arg(type.programName, QuoteExecArgument(type.programPath), iconName, mimeType)
                                     .toUtf8();
        ok = WriteIfDifferent(data + QStringLiteral("/applications/") + entryId, entry, entryWritten) && ok;
        if (entryWritten)
            RefreshAndWait(QStringLiteral("update-desktop-database"), {data + QStringLiteral("/applications")});
    }

    // The program becomes the type's default only where no program opens
    // the type; a default the user chose is theirs.
    if (!DesktopApps::DefaultForType(mimeType)) {
        if (DesktopApps::SetDefaultForType(entryId, mimeType))
            ++g_lastWrites;
        else
            ok = false;
    }

    if (packageWritten)
        Refresh(QStringLiteral("update-mime-database"), {data + QStringLiteral("/mime")});
    return ok;
}

int VUIShellRegistration::LastWriteCount()
{
    return g_lastWrites;
}

/*
 * Registers a document type with a freedesktop.org desktop by generating files in the user's data
 * and config folders. Register derives all names from the type id through Slug, then writes the
 * MIME package, icon, desktop entry and default-program list through WriteIfDifferent. That helper
 * compares contents first and reports whether it wrote, which decides the cache tools to start.
 * The write counter is shared by the whole process and restarts with each Register call.
 */
#include "platform/ui/VUIShellRegistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include "platform/common/AtomicReplace.h"

namespace {

// Counts successful replacements only; files already up to date and failed writes add nothing.
int g_lastWrites = 0;

// Lowercases the id, turns each run of characters outside a-z and 0-9 into one dash, then trims
// dashes at the ends: "My Type (2)!" becomes "my-type-2". The result fits file names, MIME names
// and XML attributes without escaping.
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

QString ConfigHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Writes the bytes when the file holds something else. False when writing
// failed.
bool WriteIfDifferent(const QString& path, const QByteArray& bytes, bool& written)
{
    // Cleared first, so that the early returns, including the one for equal contents, report no
    // write.
    written = false;
    QFile existing(path);
    // A file that cannot be opened, such as one not there yet, falls through to the write.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    // Releases this function's own handle before the file is replaced.
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    if (!AtomicReplace::Write(path, bytes, nullptr))
        return false;
    written = true;
    ++g_lastWrites;
    return true;
}

// The mimeapps.list text with the type's default set to the entry, every
// other line kept.
QByteArray WithDefault(const QByteArray& current, const QString& mimeType, const QString& desktopFile)
{
    QStringList lines = QString::fromUtf8(current).split(QLatin1Char('\n'));
    // Text ending in a newline splits into a last empty element. It is dropped because the return
    // adds the newline again; otherwise the file would gain a blank line each time. Empty input
    // thus becomes an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString entry = mimeType + QLatin1Char('=') + desktopFile + QLatin1Char(';');
    int section = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == QLatin1String("[Default Applications]")) {
            section = i;
            break;
        }
    if (section < 0) {
        // A blank line sets the new section off from existing text; an empty file starts with the
        // header directly.
        if (!lines.isEmpty())
            lines << QString();
        lines << QStringLiteral("[Default Applications]") << entry;
    } else {
        int i = section + 1;
        bool replaced = false;
        // The search stops at the next section header, so the same MIME type listed under another
        // section is left alone.
        for (; i < lines.size() && !lines[i].trimmed().startsWith(QLatin1Char('[')); ++i)
            if (lines[i].section(QLatin1Char('='), 0, 0).trimmed() == mimeType) {
                lines[i] = entry;
                replaced = true;
                break;
            }
        // Inserting right under the header keeps the entry inside its section, even when that
        // section is empty or the last one.
        if (!replaced)
            lines.insert(section + 1, entry);
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// The desktop entry the list names as the type's default; empty for none.
QString CurrentDefault(const QByteArray& list, const QString& mimeType)
{
    // Tracks whether the current line lies under the defaults header; each bracketed line switches
    // it. A value may list several entries, of which the first counts: "type=a.desktop;b.desktop;"
    // gives "a.desktop".
    bool inDefaults = false;
    for (const QString& raw : QString::fromUtf8(list).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inDefaults = line == QLatin1String("[Default Applications]");
        else if (inDefaults && line.section(QLatin1Char('='), 0, 0).trimmed() == mimeType)
            return line.section(QLatin1Char('='), 1).section(QLatin1Char(';'), 0, 0).trimmed();
    }
    return QString();
}

void Refresh(const QString& program, const QStringList& arguments)
{
    // A desktop without the tool still gets the files; its caches catch up.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return;
    // Not waited for: start-up goes on while the cache is rebuilt.
    QProcess::startDetached(program, arguments);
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
    // An empty argument needs quotes too, or it would vanish from the command line; it comes out
    // as "".
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        if (reserved.contains(c))
            needsQuotes = true;
    // Two layers of escaping, in the reverse of the order in which a reader undoes them: quoting
    // for Exec first, then the key file's string escape. For /opt/my $app/run the first gives
    // "/opt/my \$app/run" and the second "/opt/my \\$app/run".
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
    // Reset before the checks, so that a refused call reports zero writes and not the count of the
    // call before.
    g_lastWrites = 0;
    if (type.typeId.isEmpty() || type.extension.isEmpty())
        return false;
    const QString mimeType = MimeTypeOf(type.typeId);
    const QString slug = Slug(type.typeId);
    // Works on a copy, since replace changes the string in place and mimeType is needed again with
    // its slash. The result, such as application-x-tessary-document, names the icon in the
    // package, the icon file and the desktop entry, and has to be the same in all three.
    const QString iconName = QString(mimeType).replace(QLatin1Char('/'), QLatin1Char('-'));
    // Accepts the extension with or without its dot: "tsy" and ".tsy" both give "*.tsy".
    const QString pattern = QLatin1Char('*') + (type.extension.startsWith(QLatin1Char('.')) ? type.extension
                                                                                          : QLatin1Char('.') + type.extension);
    const QString data = DataHome();
    // Gathers the results of all writes. Each write stands to the left of && so that it still runs
    // after an earlier one failed.
    bool ok = true;

    // The four values go into one arg call, which fills them in a single pass; a "%1" inside a
    // type name is therefore not taken for a placeholder. Only name and pattern need XML escaping,
    // as the others are built from the slug.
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
    bool packageWritten = false;
    ok = WriteIfDifferent(data + QStringLiteral("/mime/packages/") + slug + QStringLiteral(".xml"), package,
                          packageWritten) && ok;

    bool iconWritten = false;
    QFile icon(QStringLiteral(":/icons/tessary-document.svg"));
    // When the icon resource cannot be opened this step is passed over and does not count as a
    // failure.
    if (icon.open(QIODevice::ReadOnly))
        ok = WriteIfDifferent(data + QStringLiteral("/icons/hicolor/scalable/mimetypes/") + iconName +
                                  QStringLiteral(".svg"),
                              icon.readAll(), iconWritten) &&
             ok;

    const QString desktopFile = DesktopFileOf(type.typeId);
    // The %f is no numbered placeholder, so arg leaves it for the desktop, which puts the file to
    // open there.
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
    bool entryWritten = false;
    ok = WriteIfDifferent(data + QStringLiteral("/applications/") + desktopFile, entry, entryWritten) && ok;

    // The program becomes the type's default unless it is already.
    const QString listPath = ConfigHome() + QStringLiteral("/mimeapps.list");
    // A list that does not exist yet counts as empty, and WithDefault then starts it with the
    // section and the entry.
    QByteArray list;
    if (QFile file(listPath); file.open(QIODevice::ReadOnly))
        list = file.readAll();
    if (CurrentDefault(list, mimeType) != desktopFile) {
        bool listWritten = false;
        ok = WriteIfDifferent(listPath, WithDefault(list, mimeType, desktopFile), listWritten) && ok;
    }

    // Each tool runs only when its own input changed, after all files are in place. Writing the
    // icon or the default list starts none.
    if (packageWritten)
        Refresh(QStringLiteral("update-mime-database"), {data + QStringLiteral("/mime")});
    if (entryWritten)
        Refresh(QStringLiteral("update-desktop-database"), {data + QStringLiteral("/applications")});
    return ok;
}

int VUIShellRegistration::LastWriteCount()
{
    return g_lastWrites;
}

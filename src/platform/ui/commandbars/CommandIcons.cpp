/*
 * Finds a command's icon in two steps: the table, parsed once from a resource, gives a name, and
 * the name gives a QIcon. Names with our own prefix load from the resources, while others go to
 * Qt's theme lookup, which is set up on the first such request. PaintedPixels is separate and
 * works on a finished picture.
 */
#include "platform/ui/commandbars/CommandIcons.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QStringList>

#include <cstdlib>

namespace {

// Names of our own SVGs start so; they live beside the table.
const QString kOwnPrefix = QStringLiteral("tessary-");

} // namespace

const QString& CommandIcons::ThemeName()
{
    static const QString name = QStringLiteral("breeze");
    return name;
}

const QString& CommandIcons::FallbackThemeName()
{
    static const QString name = QStringLiteral("hicolor");
    return name;
}

void CommandIcons::InstallTheme()
{
    // Paths already known keep their place at the front, and the folders found here are appended,
    // so they are searched later.
    QStringList paths = QIcon::themeSearchPaths();
    // The themes the system installs, wherever the session's data folders say
    // they are, then the usual place in case the session names none.
    QStringList folders = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                    QStandardPaths::LocateDirectory);
    folders << QStringLiteral("/usr/share/icons");
    for (const QString& folder : folders) {
        // Cleaning gives one spelling to each folder, so "/usr/share/icons/" and
        // "/usr/share/icons" are not both added.
        const QString clean = QDir::cleanPath(folder);
        if (!paths.contains(clean))
            paths << clean;
    }
    // Qt's settings are written only where they differ, which makes a repeated call change
    // nothing.
    if (paths != QIcon::themeSearchPaths())
        QIcon::setThemeSearchPaths(paths);
    if (QIcon::themeName() != ThemeName())
        QIcon::setThemeName(ThemeName());
    if (QIcon::fallbackThemeName() != FallbackThemeName())
        QIcon::setFallbackThemeName(FallbackThemeName());
}

bool CommandIcons::Parse(const QString& text, std::map<UINT, QString>& table, QString& error, UINT lowest)
{
    table.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        // Trimming drops a carriage return left by the split, but also a tab at the end: a number
        // followed only by a tab becomes a single field and fails the field count.
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool number = false;
        // A failed conversion also gives 0, so the flag is needed to tell it from a real 0, which
        // is valid when lowest is 0. Reading a field that isn't there gives an empty string, so
        // the count can be tested afterwards.
        const uint id = fields.value(0).toUInt(&number);
        const QString name = fields.value(1).trimmed();
        // The tests run in order, and the last one does the insertion itself: an entry reaches the
        // table only after its line has passed the others, and a number already present is
        // refused.
        const char* why = nullptr;
        if (fields.size() != 2 || !number || id < lowest)
            why = "expected a command number, a tab and an icon name";
        else if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char(' ')))
            why = "bad icon name";
        else if (!table.emplace(id, name).second)
            why = "command listed twice";
        if (why) {
            // The line number starts at 1 and counts blank and comment lines, so it matches what
            // an editor shows.
            error = QStringLiteral("line %1: %2").arg(n + 1).arg(QLatin1String(why));
            table.clear();
            return false;
        }
    }
    return true;
}

const std::map<UINT, QString>& CommandIcons::Table()
{
    // Parsed on the first call and kept for the whole run. If the resource can't be opened or has
    // a bad line, the table is empty and every lookup finds no name.
    static const std::map<UINT, QString> table = [] {
        std::map<UINT, QString> parsed;
        QFile file(QStringLiteral(":/icons/icons.tsv"));
        QString error;
        if (!file.open(QIODevice::ReadOnly) || !Parse(QString::fromUtf8(file.readAll()), parsed, error))
            parsed.clear();
        return parsed;
    }();
    return table;
}

QString CommandIcons::IconName(UINT id)
{
    const auto it = Table().find(id);
    return it == Table().end() ? QString() : it->second;
}

QIcon CommandIcons::IconNamed(const QString& name)
{
    if (name.isEmpty())
        return QIcon();
    if (name.startsWith(kOwnPrefix)) {
        // Checking that the resource exists makes a missing picture come out as a null icon.
        const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
        return QFile::exists(path) ? QIcon(path) : QIcon();
    }
    // The static's initialiser runs once, before the first theme lookup; empty names and our own
    // pictures return earlier and don't trigger it.
    static const bool installed = (InstallTheme(), true);
    (void)installed;
    return QIcon::fromTheme(name);
}

QIcon CommandIcons::Icon(UINT id)
{
    return IconNamed(IconName(id));
}

int CommandIcons::PaintedPixels(const QImage& picture)
{
    // One known format lets pictures of any format be compared by channel. A null picture has no
    // rows and gives 0.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb background = image.pixel(0, y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The differences of the four channels are added up. Against an opaque grey of 240, a
            // grey of 224 gives 3 * 16 = 48 and isn't counted, while 223 gives 51 and is.
            const int difference = std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background)) +
                                   std::abs(qBlue(pixel) - qBlue(background)) + std::abs(qAlpha(pixel) - qAlpha(background));
            painted += difference > 48 ? 1 : 0;
        }
    }
    return painted;
}

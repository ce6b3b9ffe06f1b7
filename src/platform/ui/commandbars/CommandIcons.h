#pragma once

#include <QIcon>
#include <QString>

class QImage;

#include <map>

#include "platform/mfc/Types.h"

// The icon of each command, from the icon table (resources/icons.tsv): a
// name in the program's icon theme, or one of our own SVGs. The program
// sets the theme itself so that it looks the same on every desktop.
class CommandIcons
{
public:
    static const QString& ThemeName();
    static const QString& FallbackThemeName();
    // Points Qt's theme lookup at the installed icon folders and our theme,
    // whatever the desktop's own theme is. Idempotent.
    static void InstallTheme();

    // The table parsed: command id to icon name. A bad line leaves the
    // table empty and says which line in the error. Numbers start at lowest
    // (commands at 1; the panels' picture strips count cells from 0).
    static bool Parse(const QString& text, std::map<UINT, QString>& table, QString& error, UINT lowest = 1);
    static const std::map<UINT, QString>& Table();

    // The command's icon name, empty when the table has none.
    static QString IconName(UINT id);
    // The command's icon; a null icon when the table has none or the theme
    // lacks the name.
    static QIcon Icon(UINT id);
    // The icon of a name of the table.
    static QIcon IconNamed(const QString& name);

    // Pixels of a picture of an icon or a button that stand out from the
    // background, which is each row's first pixel (bars shade from top to
    // bottom): how a drawn icon is told from an empty one.
    static int PaintedPixels(const QImage& picture);
};

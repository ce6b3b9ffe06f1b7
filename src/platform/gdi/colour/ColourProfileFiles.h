#pragma once

#include <QByteArray>
#include <QString>

namespace VorelGDI {

// Colour profiles named by file name: looked for in the user's colour
// folder ($XDG_DATA_HOME/color/icc, or ~/.local/share/color/icc), then in
// the system's (/usr/share/color/icc), each with its sub-folders. The sRGB
// profile the settings name by default is built in when no file has it.
class ColourProfileFiles
{
public:
    // The settings' default name for the sRGB profile.
    static const QString& DefaultRgbName();
    // The profile's path, empty when no folder holds it. A name with a
    // folder in it is never looked up.
    static QString Find(const QString& name);
    // A file of that name exists, or the name is the built-in sRGB's.
    static bool IsAvailable(const QString& name);
    // The profile's bytes (the built-in sRGB's for its name when no file
    // has it); empty when missing or too large.
    static QByteArray Read(const QString& name);
    // Folders searched, first to last (tests set their own).
    static QStringList Folders();
};

} // namespace VorelGDI

#pragma once

#include <QString>
#include <vector>

// What unixODBC's driver manager has registered: the data-source names of
// the user and the system, and the installed drivers.
class OdbcSources
{
public:
    struct Source
    {
        QString name;
        QString description; // the driver it uses
    };

    static std::vector<Source> GetDataSources();
    static std::vector<QString> GetDrivers();
    static bool HasDriver(const QString& name);

    // One attribute of a connection string, "Key=value;"; empty when the
    // value holds a separator or a brace. Drivers split their attributes
    // at every separator and ignore braces, so such a file or source name
    // could add attributes of its own (a library to load, another file):
    // it is refused instead.
    static QString Attribute(const QString& key, const QString& value);
};

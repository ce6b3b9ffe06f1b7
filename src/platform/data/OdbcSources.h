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

    // One attribute of a connection string, "Key=value;". A value that
    // holds a separator, a brace or surrounding blanks goes in braces with
    // each closing brace doubled, so a file or source name cannot add
    // attributes of its own.
    static QString Attribute(const QString& key, const QString& value);
};

/*
 * Lists the data sources and drivers known to the ODBC driver manager and builds single attributes
 * for connection strings. Both listings make a short-lived environment, ask for the first entry
 * and then for the next until the driver manager reports anything but success. They connect to
 * nothing, and without an environment they return an empty list.
 */
#include "platform/data/OdbcSources.h"

#include <algorithm>

#include <sql.h>
#include <sqlext.h>

namespace {

// An ODBC 3 environment for the lifetime of one listing.
class Environment
{
public:
    Environment()
    {
        if (SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_handle) != SQL_SUCCESS) {
            // Set back to null so that the destructor frees nothing and the listings can tell that
            // there is no environment.
            m_handle = SQL_NULL_HENV;
            return;
        }
        // ODBC wants the version declared before the environment is used for anything else, the
        // listing calls included.
        SQLSetEnvAttr(m_handle, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    }
    ~Environment()
    {
        if (m_handle != SQL_NULL_HENV)
            SQLFreeHandle(SQL_HANDLE_ENV, m_handle);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    SQLHENV Get() const { return m_handle; }

private:
    SQLHENV m_handle = SQL_NULL_HENV;
};

bool Succeeded(SQLRETURN result)
{
    // Success with information is also what a text cut to its buffer returns; taking it as an end
    // would lose the entries after it.
    return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO;
}

QString FromOdbc(const SQLCHAR* text, SQLSMALLINT length)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text), length);
}

} // namespace

std::vector<OdbcSources::Source> OdbcSources::GetDataSources()
{
    std::vector<Source> sources;
    Environment environment;
    if (environment.Get() == SQL_NULL_HENV)
        return sources;
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[512];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (Succeeded(SQLDataSources(environment.Get(), direction, name, sizeof(name), &nameLength, description,
                                    sizeof(description), &descriptionLength))) {
        // The length reported is that of the whole text, even when it was cut. A description of
        // 600 bytes leaves 511 and a terminator in the buffer, so 511 are read.
        sources.push_back({FromOdbc(name, std::min<SQLSMALLINT>(nameLength, SQL_MAX_DSN_LENGTH)),
                           FromOdbc(description, std::min<SQLSMALLINT>(descriptionLength, sizeof(description) - 1))});
        // Asking for the first entry again would give the same one for ever.
        direction = SQL_FETCH_NEXT;
    }
    return sources;
}

std::vector<QString> OdbcSources::GetDrivers()
{
    std::vector<QString> drivers;
    Environment environment;
    if (environment.Get() == SQL_NULL_HENV)
        return drivers;
    SQLCHAR name[256];
    SQLCHAR attributes[1024];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (Succeeded(SQLDrivers(environment.Get(), direction, name, sizeof(name), &nameLength, attributes,
                                sizeof(attributes), &attributesLength))) {
        // Clamped as in GetDataSources, here to 255 bytes. The attributes are fetched but not
        // used.
        drivers.push_back(FromOdbc(name, std::min<SQLSMALLINT>(nameLength, sizeof(name) - 1)));
        direction = SQL_FETCH_NEXT;
    }
    return drivers;
}

bool OdbcSources::HasDriver(const QString& name)
{
    // Lists the drivers afresh at each call, so one installed meanwhile can be found.
    for (const QString& driver : GetDrivers())
        if (driver.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString OdbcSources::Attribute(const QString& key, const QString& value)
{
    // A semicolon would end the attribute early and braces have a meaning of their own in
    // connection strings, so such a value gives an empty string, which the caller must check for.
    // "Database" with "/data/club.db" gives "Database=/data/club.db;". The key is taken as it
    // stands.
    if (value.contains(u';') || value.contains(u'{') || value.contains(u'}'))
        return QString();
    return key + u'=' + value + u';';
}

/*
 * Runs SQL and catalogue queries over ODBC and hands the rows back as Qt values. Run, Tables,
 * PrimaryKeys or Columns opens a result on the one statement handle; the caller then asks for the
 * column count and descriptions, calls Fetch row by row, and gives GetValue the type that
 * DescribeColumn reported. Text crosses to and from the driver as UTF-8. A failure that passes
 * through Succeeded leaves the driver's words in one error string, which a later success does not
 * clear.
 */
#include "platform/data/OdbcStatement.h"

#include <cstring>

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

// Text handed to a narrow call: UTF-8, as the drivers read it here.
QByteArray ToOdbc(const QString& text)
{
    return text.toUtf8();
}

// A null text, data or date is bound as SQL's null, as an absent value is.
bool IsNullValue(const QVariant& value)
{
    if (value.isNull())
        return true;
    // Since Qt 6 a variant that holds a null QString or an invalid date is not itself null, so the
    // value inside is asked as well. Text that is empty but not null goes on as empty text.
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QByteArray:
        return value.toByteArray().isNull();
    case QMetaType::QDate:
        return value.toDate().isNull();
    case QMetaType::QTime:
        return value.toTime().isNull();
    case QMetaType::QDateTime:
        return value.toDateTime().isNull();
    default:
        return false;
    }
}

// The ODBC calls take text through non-const pointers, so callers keep a named byte array for it.
// The pointer holds only while that array lives unchanged.
SQLCHAR* Text(QByteArray& bytes)
{
    return reinterpret_cast<SQLCHAR*>(bytes.data());
}

} // namespace

QMetaType OdbcStatement::TypeOf(SQLSMALLINT sqlType)
{
    switch (sqlType) {
    // Exact decimals are read as doubles too, so digits beyond a double's precision are rounded.
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return QMetaType(QMetaType::Double);
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIT:
    case SQL_TINYINT:
        return QMetaType(QMetaType::Int);
    case SQL_BIGINT:
        return QMetaType(QMetaType::LongLong);
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return QMetaType(QMetaType::QByteArray);
    // Dates and times have an ODBC 2 code and an ODBC 3 code; a driver may report either.
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return QMetaType(QMetaType::QDate);
    case SQL_TIME:
    case SQL_TYPE_TIME:
        return QMetaType(QMetaType::QTime);
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return QMetaType(QMetaType::QDateTime);
    // Character types and whatever is not listed above are read as text.
    default:
        return QMetaType(QMetaType::QString);
    }
}

// The connection stays the caller's and must remain open while this object lives, because
// disconnecting frees its statements. When no handle can be had, the reason is read from the
// connection, and IsValid tells the caller.
OdbcStatement::OdbcStatement(SQLHDBC connection)
{
    if (connection == SQL_NULL_HDBC || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &m_handle))) {
        m_handle = SQL_NULL_HSTMT;
        m_strError = connection == SQL_NULL_HDBC ? QStringLiteral("The connection is closed.")
                                                 : Diagnostics(SQL_HANDLE_DBC, connection);
    }
}

OdbcStatement::~OdbcStatement()
{
    if (m_handle != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
}

QString OdbcStatement::Diagnostics(SQLSMALLINT type, SQLHANDLE handle)
{
    QStringList lines;
    // Records count from 1, and the loop ends at the first one the driver does not have; the bound
    // of 32 stops a driver that keeps answering.
    for (SQLSMALLINT record = 1; record < 32; ++record) {
        SQLCHAR state[8] = {};
        SQLCHAR message[1024] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        const SQLRETURN result =
            SQLGetDiagRec(type, handle, record, state, &native, message, sizeof(message) - 1, &length);
        if (!SQL_SUCCEEDED(result))
            break;
        const char* text = reinterpret_cast<const char*>(message);
        // The length is measured in the zeroed buffer, since the one reported is that of the whole
        // message and can exceed what was copied.
        QString line = QString::fromUtf8(text, qsizetype(strnlen(text, sizeof(message) - 1)));
        line = line.trimmed();
        // A record without words is shown by its five-character SQLSTATE.
        if (line.isEmpty())
            line = QString::fromLatin1(reinterpret_cast<const char*>(state), 5);
        lines.append(line);
    }
    return lines.join(u'\n');
}

// Turns a return code into a yes or no and fetches the error text on failure. It has to follow the
// failing call directly, because the next call on the handle discards its diagnostics.
bool OdbcStatement::Succeeded(SQLRETURN result)
{
    if (SQL_SUCCEEDED(result) || result == SQL_NO_DATA)
        return true;
    m_strError = Diagnostics(SQL_HANDLE_STMT, m_handle);
    if (m_strError.isEmpty())
        m_strError = QStringLiteral("The driver reported a failure without saying why.");
    return false;
}

QString OdbcStatement::GetError() const
{
    return m_strError;
}

bool OdbcStatement::Run(const QString& statement, const QVariantList& values)
{
    if (!IsValid())
        return false;
    // An ODBC statement has no terminator, and some drivers refuse one.
    QString body = statement.trimmed();
    // The trim comes first so that "SELECT 1; " also matches. One mark is removed: "SELECT 1;;"
    // keeps its first.
    if (body.endsWith(u';'))
        body.chop(1);
    QByteArray text = ToOdbc(body);
    if (values.isEmpty())
        return Succeeded(SQLExecDirect(m_handle, Text(text), SQL_NTS));
    if (!Succeeded(SQLPrepare(m_handle, Text(text), SQL_NTS)))
        return false;
    // Stands in as a valid address for nulls and empty byte arrays; parameters are input only, so
    // the driver just reads it.
    static char empty[1] = {};
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        // Binding stores addresses, which the driver reads at SQLExecute. A deque leaves its
        // elements in place as it grows, where a vector could move them and leave earlier bindings
        // dangling.
        SQLLEN& length = m_lengths.emplace_back(0);
        SQLSMALLINT valueType = SQL_C_CHAR;
        SQLSMALLINT sqlType = SQL_VARCHAR;
        SQLULEN size = 1;
        SQLPOINTER data = empty;
        SQLLEN capacity = 0;
        if (IsNullValue(value)) {
            length = SQL_NULL_DATA;
        } else {
            switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::LongLong:
            case QMetaType::Bool:
                valueType = SQL_C_SBIGINT;
                sqlType = SQL_BIGINT;
                // The largest 64-bit integer, 9223372036854775807, has 19 digits.
                size = 19;
                data = &m_integers.emplace_back(value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                valueType = SQL_C_DOUBLE;
                sqlType = SQL_DOUBLE;
                size = 15;
                data = &m_doubles.emplace_back(value.toDouble());
                break;
            case QMetaType::QByteArray: {
                QByteArray& bytes = m_texts.emplace_back(value.toByteArray());
                valueType = SQL_C_BINARY;
                sqlType = SQL_LONGVARBINARY;
                // The declared size is at least 1 even for an empty value, while the length bound
                // below is the true 0.
                size = SQLULEN(qMax<qsizetype>(bytes.size(), 1));
                data = bytes.isEmpty() ? SQLPOINTER(empty) : SQLPOINTER(bytes.data());
                capacity = length = SQLLEN(bytes.size());
                break;
            }
            default: {
                QString spelled;
                switch (value.typeId()) {
                case QMetaType::QDate:
                    spelled = value.toDate().toString(Qt::ISODate);
                    break;
                case QMetaType::QTime:
                    spelled = value.toTime().toString(Qt::ISODate);
                    break;
                case QMetaType::QDateTime:
                    // Spelled with a blank between date and time and with milliseconds, as in
                    // "2024-03-05 14:07:09.250"; Qt's ISO form would put a "T" there.
                    spelled = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
                    break;
                default:
                    spelled = value.toString();
                }
                QByteArray& bytes = m_texts.emplace_back(ToOdbc(spelled));
                // The limit counts UTF-8 bytes, not characters: 2001 letters of two bytes each
                // make 4002 and go as long text.
                sqlType = bytes.size() > 4000 ? SQL_LONGVARCHAR : SQL_VARCHAR;
                size = SQLULEN(qMax<qsizetype>(bytes.size(), 1));
                data = bytes.data();
                capacity = length = SQLLEN(bytes.size());
            }
            }
        }
        if (!Succeeded(SQLBindParameter(m_handle, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, valueType, sqlType, size, 0,
                                        data, capacity, &length)))
            return false;
    }
    return Succeeded(SQLExecute(m_handle));
}

bool OdbcStatement::Tables(const QString& type)
{
    if (!IsValid())
        return false;
    QByteArray types = ToOdbc(type);
    return Succeeded(SQLTables(m_handle, nullptr, 0, nullptr, 0, nullptr, 0, Text(types), SQL_NTS));
}

// Null catalogue and schema leave the search unrestricted by them; the table name is taken
// literally here, unlike in Columns.
bool OdbcStatement::PrimaryKeys(const QString& table)
{
    if (!IsValid())
        return false;
    QByteArray name = ToOdbc(table);
    return Succeeded(SQLPrimaryKeys(m_handle, nullptr, 0, nullptr, 0, Text(name), SQL_NTS));
}

bool OdbcStatement::Columns(const QString& table)
{
    if (!IsValid())
        return false;
    QByteArray name = ToOdbc(table);
    return Succeeded(SQLColumns(m_handle, nullptr, 0, nullptr, 0, Text(name), SQL_NTS, nullptr, 0));
}

// Gives 0 for a statement without a result, such as an UPDATE, and also when the count cannot be
// had.
int OdbcStatement::GetColumnCount()
{
    SQLSMALLINT count = 0;
    if (!IsValid() || !SQL_SUCCEEDED(SQLNumResultCols(m_handle, &count)) || count < 0)
        return 0;
    return count;
}

bool OdbcStatement::DescribeColumn(int column, QString& name, QMetaType& type)
{
    SQLCHAR text[512] = {};
    SQLSMALLINT length = 0;
    SQLSMALLINT sqlType = SQL_UNKNOWN_TYPE;
    SQLULEN size = 0;
    SQLSMALLINT digits = 0;
    SQLSMALLINT nullable = 0;
    // Columns count from 0 here and from 1 in ODBC. The driver is told one byte less than the
    // buffer holds, so the last zero survives.
    if (!SQL_SUCCEEDED(SQLDescribeCol(m_handle, SQLUSMALLINT(column + 1), text, sizeof(text) - 1, &length,
                                      &sqlType, &size, &digits, &nullable)))
        return false;
    const char* spelled = reinterpret_cast<const char*>(text);
    name = QString::fromUtf8(spelled, qsizetype(strnlen(spelled, sizeof(text) - 1)));
    type = TypeOf(sqlType);
    return true;
}

bool OdbcStatement::Fetch()
{
    m_bFetchFailed = false;
    if (!IsValid())
        return false;
    const SQLRETURN result = SQLFetch(m_handle);
    if (SQL_SUCCEEDED(result))
        return true;
    // The end of the rows is no failure. Any other code sets the flag, and Succeeded is called
    // just to record the error text.
    if (result != SQL_NO_DATA) {
        m_bFetchFailed = true;
        Succeeded(result);
    }
    return false;
}

// Collects a value of unknown length by repeated SQLGetData calls, each continuing where the last
// stopped. Text of 10000 bytes arrives as 4095, 4095 and 1810, the terminator taking one byte of
// each piece. A failed read is reported as null, with the error kept.
QByteArray OdbcStatement::GetBytes(int column, SQLSMALLINT type, bool& isNull)
{
    // Read in pieces; a text piece ends in a terminator the driver adds.
    const qsizetype terminator = type == SQL_C_CHAR ? 1 : 0;
    QByteArray value;
    char piece[4096];
    for (int round = 0; round < (1 << 20); ++round) {
        piece[0] = '\0';
        // A start value that is neither SQL_NO_TOTAL nor SQL_NULL_DATA, so a length the driver did
        // not write can be recognised below.
        SQLLEN length = SQL_NO_TOTAL - 1;
        const SQLRETURN result =
            SQLGetData(m_handle, SQLUSMALLINT(column + 1), type, piece, sizeof(piece), &length);
        if (result == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(result)) {
            Succeeded(result);
            isNull = true;
            return {};
        }
        if (length == SQL_NULL_DATA) {
            isNull = true;
            return {};
        }
        const qsizetype room = qsizetype(sizeof(piece)) - terminator;
        // The length reported is what remained before this call. A warning alone does not mean
        // truncation; the remainder must also be unknown or larger than the room.
        const bool more = result == SQL_SUCCESS_WITH_INFO && (length == SQL_NO_TOTAL || length > room);
        qsizetype taken = more ? room : qsizetype(length);
        if (length < 0 && !more) // the driver left the length unset
            taken = terminator ? qsizetype(strnlen(piece, sizeof(piece) - 1)) : 0;
        // The cap keeps the copy inside the piece even if the driver reports more than it could
        // deliver.
        value.append(piece, qMin(taken, room));
        if (!more)
            break;
    }
    isNull = false;
    return value;
}

// The driver writes straight into value, so T must be the C type that valueType names.
template <typename T> bool OdbcStatement::GetFixed(int column, SQLSMALLINT valueType, T& value)
{
    SQLLEN length = 0;
    return SQL_SUCCEEDED(SQLGetData(m_handle, SQLUSMALLINT(column + 1), valueType, &value, sizeof(value), &length)) &&
           length != SQL_NULL_DATA;
}

// A null or unreadable value becomes a null variant that still carries the column's type. Read a
// column once per row: after its data has been delivered, a repeated SQLGetData answers
// SQL_NO_DATA.
QVariant OdbcStatement::GetValue(int column, QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
        if (SQLINTEGER value = 0; GetFixed(column, SQL_C_SLONG, value))
            return QVariant(int(value));
        return QVariant(type);
    case QMetaType::LongLong:
        if (SQLBIGINT value = 0; GetFixed(column, SQL_C_SBIGINT, value))
            return QVariant(qlonglong(value));
        return QVariant(type);
    case QMetaType::Double:
        if (SQLDOUBLE value = 0; GetFixed(column, SQL_C_DOUBLE, value))
            return QVariant(double(value));
        return QVariant(type);
    case QMetaType::QDate:
        if (SQL_DATE_STRUCT value = {}; GetFixed(column, SQL_C_TYPE_DATE, value))
            return QVariant(QDate(value.year, value.month, value.day));
        return QVariant(type);
    case QMetaType::QTime:
        if (SQL_TIME_STRUCT value = {}; GetFixed(column, SQL_C_TYPE_TIME, value))
            return QVariant(QTime(value.hour, value.minute, value.second));
        return QVariant(type);
    case QMetaType::QDateTime:
        // The fraction is in billionths of a second, so 250000000 becomes 250 milliseconds.
        if (SQL_TIMESTAMP_STRUCT value = {}; GetFixed(column, SQL_C_TYPE_TIMESTAMP, value))
            return QVariant(QDateTime(QDate(value.year, value.month, value.day),
                                      QTime(value.hour, value.minute, value.second, int(value.fraction / 1000000))));
        return QVariant(type);
    case QMetaType::QByteArray: {
        bool isNull = false;
        QByteArray bytes = GetBytes(column, SQL_C_BINARY, isNull);
        return isNull ? QVariant(type) : QVariant(bytes);
    }
    default: {
        bool isNull = false;
        const QByteArray bytes = GetBytes(column, SQL_C_CHAR, isNull);
        return isNull ? QVariant(type) : QVariant(QString::fromUtf8(bytes));
    }
    }
}

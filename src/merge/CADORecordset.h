#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/common/VCObject.h"
#include "platform/data/DataRowset.h"
#include "platform/mfc/CString.h"

class CADODatabase;
class CADOFilter;
class CADOSort;

// One table of an open data source read as a list of records, narrowed by
// its filters and ordered by its sort keys. The query names the table and
// columns in the source's own quotes; the values the user typed into the
// filters are bound to the statement, never written into its text.
class CADORecordset : public VCObject
{
    DECLARE_SERIAL(CADORecordset)
public:
    enum FailureState
    {
        FailureNone = 0,
        FailureNoTables = 1,
        FailureNoTablesOrViews = 3,
        FailureQuery = 4,
    };

    CADORecordset();
    explicit CADORecordset(CADODatabase* database);
    CADORecordset(const CADORecordset&) = delete;
    CADORecordset& operator=(const CADORecordset&) = delete;
    ~CADORecordset() override;

    void SetDatabase(CADODatabase* database) { m_pDatabase = database; }
    CADODatabase* GetDatabase() const { return m_pDatabase; }

    // Reads the table through the filters and sort keys (the query is built
    // from them here, never taken from stored text); without a name the
    // user picks one of the tables the source lists (the only one is taken
    // without asking). False with a failure state, which stays none when
    // the choice was cancelled.
    virtual bool Open(const CString& table);
    // Reads records already read from a file with no data source behind
    // them (a text source); each query applies the filters and sort keys
    // to them.
    bool OpenRows(const DataRowset& rows);
    bool HasOwnRows() const { return m_bOwnRows; }
    virtual void Close();
    // Runs the query again with the filters and keys as they are now.
    virtual bool Requery();
    virtual int GetRecordCount() const;
    virtual int GetCurrentRecord() const;
    // The chosen table's name, else the name the recordset was opened with.
    virtual CString GetTableName() const;

    bool IsOpen() const { return m_bOpen; }
    bool IsBOF() const { return m_bAtStart; }
    bool IsEOF() const { return m_bAtEnd; }
    // Each lands on a record or answers false (the flags then say where the
    // recordset stands).
    bool MoveFirst();
    bool MoveNext();
    bool MovePrevious();
    bool MoveLast();
    bool MoveTo(int record);
    int GetFailureState() const { return m_nFailure; }
    long GetResult() const { return m_nResult; }
    // The failure state's text, empty when there is none.
    CString GetErrorText() const;

    // Owned; in order.
    void AddFilter(const CADOFilter& filter);
    void AddSort(const CADOSort& sort);
    void RemoveAllFilters();
    void RemoveAllSorts();
    const std::vector<std::unique_ptr<CADOFilter>>& GetFilters() const { return m_filters; }
    const std::vector<std::unique_ptr<CADOSort>>& GetSorts() const { return m_sorts; }

    // The columns of the open table (or of the last one opened).
    int GetColumnCount() const { return m_columns.GetColumnCount(); }
    QString GetColumnName(int column) const { return m_columns.GetColumnName(column); }
    unsigned GetColumnType(int column) const { return m_columns.GetColumnType(column); }
    // The column of that name (any case), or -1.
    int FindColumn(const QString& name) const { return m_columns.FindColumn(name); }
    // The current record's value as text.
    QString GetText(int column) const { return m_rows.GetText(column); }
    // As the merge list shows it: binary data as a marker, else GetText.
    QString GetColumnText(int column) const;
    QVariant GetValue(int column) const { return m_rows.GetValue(column); }
    const DataRowset& GetRows() const { return m_rows; }

    // The filter text from the filters: false when a filter names no column
    // or its value is not of its column's type (the query then fails).
    bool BuildWhereClause();
    // False when a key names no column.
    bool BuildOrderByClause();
    bool BuildQuery();
    const QString& GetSelectText() const { return m_strSelect; }
    const QString& GetFilterText() const { return m_strFilter; }
    const QString& GetOrderText() const { return m_strOrder; }
    // The values bound to the filter text's marks, in order.
    const QVariantList& GetFilterValues() const { return m_filterValues; }
    // Select, filter and order text and ";".
    QString GetQueryText() const;

    // A click on a column heading: an existing key on the column comes back
    // alone with its direction flipped, otherwise one ascending key on it.
    void ToggleSort(int column);

    // The type rules, by the column's type in the data-access numbering:
    // no quote for numbers and flags, "#" for dates and times, else "'".
    static QString GetSqlQuoteForType(unsigned type);
    // The value as the column's type: a date reformatted, a number only
    // when it reads as one; false when it cannot be.
    static bool FormatFilterValue(unsigned type, const QString& value, QVariant& result);
    static bool IsSortableType(unsigned type);

    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    QString QuoteName(const QString& name) const;

    CADODatabase* m_pDatabase = nullptr;
    int m_nFailure = FailureNone;
    long m_nResult = 0;
    std::vector<std::unique_ptr<CADOFilter>> m_filters;
    std::vector<std::unique_ptr<CADOSort>> m_sorts;
    CString m_strTableName;
    // The listed name of the table last opened, or read from a stored
    // select text.
    QString m_strOpened;
    QString m_strSelect;
    QString m_strFilter;
    QString m_strOrder;
    QVariantList m_filterValues;
    bool m_bOpen = false;
    bool m_bAtStart = true;
    bool m_bAtEnd = true;
    // The table's columns (no rows) and the rows of the last query.
    DataRowset m_columns;
    DataRowset m_rows;
    // The rows OpenRows was given; m_bOwnRows while they stand in for a
    // data source.
    DataRowset m_ownRows;
    bool m_bOwnRows = false;
};

#pragma once

#include <QString>

class DataRowset;
class TextFileSchema;

// Reads a delimited or fixed-width text file as the records of its schema:
// one text column per column line, named by it. Delimited fields may be
// quoted with the qualifier, which a doubled qualifier inside stands for;
// fixed-width fields are trimmed of blanks. Empty lines are no records;
// missing fields are empty and fields beyond the columns are dropped.
class TextSourceReader
{
public:
    // False, the rows cleared, when the file cannot be read.
    static bool Read(const QString& path, const TextFileSchema& schema, DataRowset& rows);
};

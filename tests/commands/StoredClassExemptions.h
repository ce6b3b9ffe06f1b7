#pragma once

#include <vector>

// A registered stored class whose stored form the rows of a table cannot
// express, and why, in one line.
struct StoredClassExemption
{
    const char* name;
    const char* reason;
};

const std::vector<StoredClassExemption>& StoredClassExemptions();

// The stored classes that still write their state by hand. Each leaves the
// list as its table is declared; a class written from now on is never added.
const std::vector<const char*>& StoredClassesWithoutTablesYet();

// Stored classes with a table whose archive holds none of their state,
// their base's included, and why: the archive names the class alone.
const std::vector<StoredClassExemption>& ClassesWithoutArchiveForm();

// A row of a base class's table whose value a kind fixes when it reads its
// property form, and why: the row cannot carry another value for that kind.
struct FixedRow
{
    const char* className;
    const char* key;
    const char* reason;
};

const std::vector<FixedRow>& RowsAKindFixes();

// Rows of a class whose values are valid only together, and why: the walk
// gives every one of them its other value whenever it gives one (the other
// values a seed makes fit one another, or only those of the seed given:
// a kind and what only that kind keeps).
struct RowsSetTogether
{
    const char* className;
    std::vector<const char*> keys;
    const char* reason;
    int seed = 0;
};

const std::vector<RowsSetTogether>& RowsValidOnlyTogether();

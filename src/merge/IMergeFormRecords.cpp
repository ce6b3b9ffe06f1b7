/*
 * Keeps one shared pointer, null until Install sets it, which Get returns; nothing here deletes
 * it.
 */
#include "merge/IMergeFormRecords.h"

namespace {

IMergeFormRecords*& Installed()
{
    static IMergeFormRecords* records = nullptr;
    return records;
}

} // namespace

IMergeFormRecords* IMergeFormRecords::Get()
{
    return Installed();
}

void IMergeFormRecords::Install(IMergeFormRecords* records)
{
    Installed() = records;
}

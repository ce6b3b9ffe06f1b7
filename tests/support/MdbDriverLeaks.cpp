// The mdbtools ODBC driver's SQL parser keeps the pieces of a statement it
// refuses (every change is refused: the driver only reads) until the
// process ends. Those leaks are the driver's, not ours: only allocations
// made under its parser are let pass, in the tests that open Access files.
// The driver is built without frame pointers, so the stacks are taken in
// full, or the parser's frame would not be seen.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:mdb_sql_run_query\n";
}
#endif

/*
 * Walks UTF-16 text once, code point by code point, and grows a list of runs, opening a new one
 * where the script changes. Characters without a script of their own extend the last run, while
 * opening brackets are kept on a stack so that the closing one can return to the script outside.
 * The runs carry ICU script codes, which become short names only in the last pass.
 */
#include "platform/story/layout/ScriptRunFinder.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

namespace Story {

namespace {

bool IsReal(UScriptCode script)
{
    return script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_UNKNOWN &&
           script != USCRIPT_INVALID_CODE;
}

struct OpenBracket
{
    UChar32 closing;
    // An index rather than a script, because a run of leading common characters gets its script
    // later: in "(abc)" the bracket opens run 0 before the a makes it Latin.
    size_t run; // the run that was current at the opening bracket
};

} // namespace

std::vector<ScriptRun> ScriptRunFinder::Find(QStringView text)
{
    struct Run
    {
        int start;
        int end;
        UScriptCode script;
    };
    std::vector<Run> runs;
    std::vector<OpenBracket> open;
    const int size = int(text.size());
    const char16_t* s = text.utf16();
    int i = 0;
    while (i < size)
    {
        const int at = i;
        UChar32 c;
        U16_NEXT(s, i, size, c);
        UErrorCode status = U_ZERO_ERROR;
        UScriptCode script = uscript_getScript(c, &status);
        if (U_FAILURE(status))
            script = USCRIPT_COMMON;

        if (!IsReal(script))
        {
            const int type = u_getIntPropertyValue(c, UCHAR_BIDI_PAIRED_BRACKET_TYPE);
            // Without a run, runs.size() - 1 would wrap around, so a closing bracket at the very
            // start is handled like other common characters.
            if (type == U_BPT_CLOSE && !runs.empty())
            {
                // The closing bracket goes with its opening one; brackets
                // opened inside the pair are closed with it.
                size_t k = open.size();
                while (k > 0 && open[k - 1].closing != c)
                    --k;
                const bool matched = k > 0;
                const size_t run = matched ? open[k - 1].run : runs.size() - 1;
                if (matched)
                    open.resize(k - 1);
                // In a Latin "a(" followed by a Hebrew letter and ")", the bracket belongs to run
                // 0 while run 1 is last, so a third run with run 0's script begins.
                if (run + 1 == runs.size() || runs[run].script == runs.back().script)
                    runs.back().end = i;
                else
                    runs.push_back({at, i, runs[run].script});
            }
            else
            {
                if (runs.empty())
                    runs.push_back({at, i, script});
                runs.back().end = i;
                if (type == U_BPT_OPEN)
                    open.push_back({u_getBidiPairedBracket(c), runs.size() - 1});
            }
            continue;
        }
        if (runs.empty())
            runs.push_back({at, i, script});
        else if (!IsReal(runs.back().script))
        {
            // Leading common characters take the first real script.
            runs.back().script = script;
            runs.back().end = i;
        }
        else if (runs.back().script == script)
            runs.back().end = i;
        else
            runs.push_back({at, i, script});
    }

    std::vector<ScriptRun> result;
    for (const Run& run : runs)
    {
        const UScriptCode script = IsReal(run.script) ? run.script : USCRIPT_COMMON;
        result.push_back({run.start, run.end, QString::fromLatin1(uscript_getShortName(script))});
    }
    return result;
}

} // namespace Story

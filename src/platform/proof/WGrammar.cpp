/*
 * Stands in for a grammar engine with fixed answers and keeps no state, so the calls may come in
 * any order.
 */
#include "platform/proof/WGrammar.h"

namespace WGrammar {

namespace {
constexpr short kFailed = -1;
}

short OpenSession(const QByteArray&, const QByteArray&)
{
    return kFailed;
}

short LoadPatternFile(short, const QByteArray&)
{
    return kFailed;
}

short CloseSession(short)
{
    return kFailed;
}

short ResetIgnoreList(short)
{
    return kFailed;
}

short IgnoreProblem(short, int, int)
{
    return kFailed;
}

short SetText(short, const QByteArray&)
{
    return kFailed;
}

short SubstituteText(short, int, int, const QByteArray&)
{
    return kFailed;
}

// 0 means no problem found rather than failure; the four outputs are left untouched.
short Run(short, long&, long&, int&, int&)
{
    return 0;
}

// Clears the text so that a caller's earlier content cannot pass for a replacement.
short GetProblemReplacement(short, long, QByteArray& text)
{
    text.clear();
    return kFailed;
}

short GetProblemDescription(short, long, QByteArray& text)
{
    text.clear();
    return kFailed;
}

} // namespace WGrammar

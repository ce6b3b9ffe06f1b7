#pragma once

#include <QByteArray>

// The grammar engine calls. No grammar engine exists on this platform:
// opening a session always fails (a negative id), so no language gets a
// session and no problem is ever reported; the other calls answer failure
// for any session.
namespace WGrammar {

short OpenSession(const QByteArray& posPFile, const QByteArray& posMFile);
short LoadPatternFile(short session, const QByteArray& patternFile);
short CloseSession(short session);
short ResetIgnoreList(short session);
short IgnoreProblem(short session, int category, int flag);
short SetText(short session, const QByteArray& text);
short SubstituteText(short session, int start, int length, const QByteArray& text);
// 1 when a problem was found.
short Run(short session, long& problem, long& code, int& offset, int& length);
short GetProblemReplacement(short session, long problem, QByteArray& text);
short GetProblemDescription(short session, long problem, QByteArray& text);

} // namespace WGrammar

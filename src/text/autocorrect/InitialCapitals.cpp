/*
 * Fetches the word before the caret through the owner's token former and builds its capitalised
 * spelling.
 */
#include "text/autocorrect/InitialCapitals.h"

#include "text/autocorrect/ApplyAutoCorrect.h"
#include "text/autocorrect/AutoCorrector.h"
#include "text/autocorrect/VisitorFormToken.h"

bool InitialCapitals::FormWordToken(AutoCorrector& owner, int& start, int& end, CString& token)
{
    const int caret = owner.GetCaretPos();
    if (caret < 0 || !owner.GetTokenFormer().IsAfterToken(caret))
        return false;
    // Both input and output: FormToken starts reading at the caret and writes the token's real end
    // back.
    end = caret;
    return owner.GetTokenFormer().FormToken(start, end, token, VisitorFormToken::WordToken);
}

CString InitialCapitals::Capitalised(const CString& token)
{
    // Lowering the tail too turns "mONDAY" into "Monday".
    return CString(ApplyAutoCorrect::MapCase(token.Left(1), true).ToQString() +
                   ApplyAutoCorrect::MapCase(token.Mid(1), false).ToQString());
}

#include "document/text/ProofLists.h"

#include <algorithm>

void ProofLists::AddOnce(std::vector<CString>& list, const CString& word)
{
    if (!word.IsEmpty() && std::find(list.begin(), list.end(), word) == list.end())
        list.push_back(word);
}

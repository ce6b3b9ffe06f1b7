#pragma once

#include "model/Page.h"

#include <memory>
#include <utility>

// The model library keeps the page's destructor to itself (the PDF library
// loaded beside it has a class of the same name whose calls must not reach
// ours), so tests make their pages on the heap and put them down through
// the base class's virtual destructor.
struct PutDownThroughBase {
    void operator()(Page* page) const { delete static_cast<VCObject*>(page); }
};
using OwnedPage = std::unique_ptr<Page, PutDownThroughBase>;

template <typename... Args>
OwnedPage MakeOwnedPage(Args&&... args)
{
    return OwnedPage(new Page(std::forward<Args>(args)...));
}

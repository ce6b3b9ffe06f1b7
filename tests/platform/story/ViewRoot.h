#pragma once

#include "platform/story/text/CRoot.h"

namespace Story {
class CSelection;
}

// A root whose active selection is the view's, as the program's is.
class ViewRoot : public Story::CRoot
{
public:
    Story::CSelection* GetActiveSelection() const override { return active; }
    Story::CSelection* active = nullptr;
};

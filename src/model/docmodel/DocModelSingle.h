#pragma once

#include "model/docmodel/DocModelMultiple.h"

// A document of single pages whose page count and arrangement do not change.
// It is stored as a multi-page model.
class DocModelSingle : public DocModelMultiple
{
public:
    DocModel* Clone() const override { return CloneInto(new DocModelSingle); }
    bool CanChangePageCount() const override { return false; }
    bool IsFacing() const override { return false; }
    bool IsLeftStart() const override { return false; }
    bool IsVertical() const override { return false; }
    bool IsDoubleMasterPage() const override { return false; }
};

#pragma once

#include "model/visitors/Visitor.h"

// The repair pass run over a document after it was read: resources that
// objects name but the document lost are mended here. No object keeps such
// a reference yet, so the walk finds nothing to mend.
class ResourceFixVisitor : public Visitor
{
};

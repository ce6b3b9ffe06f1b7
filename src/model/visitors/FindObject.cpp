/*
 * Compares visited nodes by address and stops the walk at the target.
 */
#include "model/visitors/FindObject.h"

int FindObject::VisitObject(Tree* node)
{
    if (node == Target) {
        Found = true;
        return 2;
    }
    return 0;
}

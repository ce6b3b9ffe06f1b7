#pragma once

class Tree;

// Finds whether a form holds a file-upload field, which e-mail submission
// cannot send and which needs POST with "multipart/form-data".
class WebFormProblemVisitor
{
public:
    void WalkSubtree(const Tree* node);
    bool HasFileField() const { return m_bHasFileField; }

private:
    bool m_bHasFileField = false;
};

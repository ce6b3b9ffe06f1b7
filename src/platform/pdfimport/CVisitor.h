#pragma once

namespace VorelPdfImport {

class CGroup;
class CPath;
class CBitmap;
class CColumn;

// Called for each object of a page as CPdfDocument walks it, in drawing
// order. A group's default visit walks its children.
class CVisitor
{
public:
    virtual ~CVisitor() = default;
    // True stops the walk (the page is then incomplete).
    virtual bool CheckTimeout() { return false; }
    virtual void VisitGroup(const CGroup& group);
    virtual void VisitPath(const CPath& path) = 0;
    virtual void VisitBitmap(const CBitmap& bitmap) = 0;
    virtual void VisitColumn(const CColumn& column) = 0;

protected:
    void VisitChildren(const CGroup& group);
};

} // namespace VorelPdfImport

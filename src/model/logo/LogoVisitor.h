#pragma once

#include <vector>

#include "model/logo/LogoParam.h"
#include "model/visitors/Visitor.h"

// Collects the parameters of a logo: every picture and text object inside it
// whose label is set (and is not "Unnamed"). Objects of one kind sharing a
// label form one parameter, in order of first appearance. A text object
// counts only when it holds text.
class LogoVisitor : public Visitor
{
public:
    explicit LogoVisitor(bool stopAtFirst) : m_bStopAtFirst(stopAtFirst) {}

    int VisitPictureObject(PictureObject* object) override;
    int VisitTextObject(TextObject* object) override;
    // Walks the object's children (the object itself is no parameter).
    virtual int Visit(DrawObject* object);

    std::vector<LogoParam>& GetParams() { return m_Params; }
    const std::vector<LogoParam>& GetParams() const { return m_Params; }

    // The label when it marks a parameter, else empty.
    static CString ParameterLabel(const DrawObject* object);

private:
    void Add(DrawObject* object, const CString& name, int kind);

    bool m_bStopAtFirst;
    std::vector<LogoParam> m_Params;
};

// Whether the object (a logo) holds any parameter; false for none.
bool HasLogoParameters(DrawObject* object);

#pragma once

class BasePaginate;
class CCropMark;
class DNDocPrintInfo;

namespace VorelGDI
{
class CRenderContextStack;
}

// Draws the printer marks the print settings switch on, in sheet
// coordinates: crop marks around the cells, registration marks, the colour
// and shade bars and the job information line.
class CPageMarksHelper
{
public:
    virtual ~CPageMarksHelper() = default;

    // Every mark of the paginator's sheet.
    void DrawAllPageMarks(const DNDocPrintInfo& printInfo, VorelGDI::CRenderContextStack& rc,
                          const BasePaginate& paginator, int sheet, int flags);
    // The marks of one cell on its edges.
    static void DrawCropMark(VorelGDI::CRenderContextStack& rc, const CCropMark& mark);
};

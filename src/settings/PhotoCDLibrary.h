#pragma once

#include <cstdint>

#include "platform/common/VCLibrary.h"

// The Kodak Photo CD access toolkit, loaded at run time by its file name
// and never linked: its entry points by name, each null when absent. The
// toolkit is a Windows library that has no Linux build, so in the program
// Load finds nothing and every Photo CD operation takes its
// missing-library road; tests fill the table with functions of their own.
class PhotoCDLibrary : public VCLibrary
{
public:
    using Handle = uint32_t;
    using Status = int16_t;
    // A rectangle of four 16-bit values: first axis start, second axis
    // start, first axis end, second axis end.
    using Rect = int16_t[4];
    using Progress = int16_t (*)(int16_t done, int16_t total, intptr_t data);
    using Other = void (*)();

    static constexpr const char* kFileName = "pcdlib32.dll";
    static constexpr int kEntryCount = 28;
    // The names, in the table's order.
    static const char* const kEntryNames[kEntryCount];

    // Opens the toolkit and resolves every entry point; false (and a table
    // of nulls) when it is not there.
    bool Load();
    void Close();

    // 1 to 14.
    Status (*PCDopen)(const char* path, Handle* image) = nullptr;
    Status (*PCDclose)(Handle image) = nullptr;
    Status (*PCDgetSize)(Handle image, Rect rect) = nullptr;
    Status (*PCDgetFormat)(Handle image, int16_t* format) = nullptr;
    Status (*PCDgetTransform)(Handle image, int16_t* transform) = nullptr;
    Status (*PCDsetTransform)(Handle image, int16_t transform) = nullptr;
    Status (*PCDsetProgress)(Handle image, Progress callback, intptr_t data) = nullptr;
    Status (*PCDsetFormat)(Handle image, int16_t format) = nullptr;
    Other PCDsetPalette = nullptr;
    // Fills rows of the band, the highest of the first axis first, each
    // row length bytes long.
    Status (*PCDgetBlock)(Handle image, const Rect rect, uint8_t* buffer, int32_t rowLength) = nullptr;
    Status (*PCDgetProgress)(Progress* callback, intptr_t* data) = nullptr;
    Status (*PCDgetAllowance)(int32_t* allowance) = nullptr;
    Status (*PCDsetAllowance)(int32_t allowance) = nullptr;
    // The memory holds a bitmap information header and its colour table.
    Status (*PCDloadImage)(Handle image, int32_t* flags, uint8_t** memory) = nullptr;
    // 15 to 28.
    // The overview file of a disc: its images counted from 1.
    Status (*PCDOopen)(const char* path, Handle* overview) = nullptr;
    Status (*PCDOsetSelect)(Handle overview, int16_t image) = nullptr;
    // The selected image's thumbnail: a bitmap information header, its
    // colour table and its bits, bytes long.
    Status (*PCDOloadImage)(Handle overview, uint8_t** memory, int32_t* bytes) = nullptr;
    Status (*PCDOclose)(Handle overview) = nullptr;
    Status (*PCDOgetCount)(Handle overview, int16_t* count) = nullptr;
    // The selected image's file name, in the ANSI code page.
    Status (*PCDOgetFriend)(Handle overview, char* name, int32_t size) = nullptr;
    // The image's default resolution number.
    Status (*PCDgetResolution)(Handle image, int16_t* resolution) = nullptr;
    // The mask of the resolutions the image has, and their number.
    Status (*PCDgetCount)(Handle image, uint32_t* mask, int16_t* count) = nullptr;
    Status (*PCDlistResolution)(int16_t resolution, int16_t* width, int16_t* height) = nullptr;
    Other PCDsetResolution = nullptr;
    Other PCDcreatePalette = nullptr;
    Status (*PCDOsetResolution)(Handle overview, int16_t resolution) = nullptr;
    Status (*PCDfreeBitmap)(uint8_t* memory) = nullptr;
    Other PCDOsetFormat = nullptr;

private:
    // The table's slots in the order of the names.
    void** Slots();
};

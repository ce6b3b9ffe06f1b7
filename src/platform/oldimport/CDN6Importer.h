/*
 * Declares the abstract set of callbacks through which a reader hands over an old document piece
 * by piece, leaving the implementation to decide what to build. Content travels as OldRecord
 * references, while pages, stories, frames, objects and groups are named by plain int ids that
 * link one call to another. The interface keeps no state of its own, so an implementation has to
 * remember whatever later calls refer to.
 */
#pragma once

#include <QByteArray>

#include <cstdint>

#include "platform/oldimport/OldRecord.h"

// What the reader tells about an old document's pages, colours and
// objects. The reader calls the operations by their place in this order.
// Pages are numbered from 1; -1 and -2 are master pages, -3 the pasteboard.
// The creation operations answer nonzero when they made their object.
class CDN6Importer
{
public:
    virtual ~CDN6Importer() = default;
    // Comes before BeginDocument because the list follows place, not time; swapping the two would
    // change which one the reader reaches.
    virtual void EndDocument() = 0;
    virtual void BeginDocument(const OldRecord& document) = 0;
    virtual void SetPages(const OldRecord& pages) = 0;
    virtual void SetWebSettings(const OldRecord& settings) = 0;
    // The 4 is this operation's place, counted from 0 at EndDocument and leaving out the
    // destructor. Ignored4 and Ignored9 hold their places so that those after them do not shift.
    virtual void Ignored4(const OldRecord& record) = 0;
    virtual void SetPalette(const OldRecord& palette) = 0;
    virtual void SetPageInfo(int page, const OldRecord& info) = 0;
    virtual void SetPageSound(int page, const OldRecord& sound) = 0;
    virtual void SetDefaultAttributes(const OldRecord& attributes, int ignored) = 0;
    virtual void Ignored9(const OldRecord& record) = 0;
    virtual void AddStory(int storyId, const QByteArray& name) = 0;
    virtual void MarkIndexStory(int storyId) = 0;
    virtual void MarkContentsStory(int storyId) = 0;
    virtual void MoveFrameToPage(int page, int frameId) = 0;
    // Story and frame have separate ids here. All the ids are plain int, so the compiler does not
    // notice two that are swapped.
    virtual int AddTextFrame(int page, int storyId, int frameId, int shapeCode, const OldRecord& geometry,
                             const OldRecord& attributes, int ignored) = 0;
    virtual int AddTextBlock(int page, int objectId, const OldRecord& block) = 0;
    virtual void RotateTextBlock(int page, int storyId, int angle, OldPoint centre) = 0;
    virtual void SetTextBlockRect(int page, int storyId, const OldRecord& rect) = 0;
    virtual int AddCalendar(int page, int objectId, const OldRecord& calendar) = 0;
    virtual int AddOleObject(int page, int objectId, const OldRecord& ole) = 0;
    virtual int AddJavaApplet(int page, int objectId, const OldRecord& applet) = 0;
    virtual int AddMarquee(int page, int objectId, const OldRecord& marquee) = 0;
    virtual int AddBitmap(int page, int objectId, const OldRecord& bitmap) = 0;
    virtual int AddEpsPicture(int page, int objectId, const OldRecord& eps, int ignored) = 0;
    virtual int AddMetafilePicture(int page, int objectId, const OldRecord& metafile) = 0;
    // corner is the only pointer parameter in this interface, so an implementation must allow for
    // null before reading it.
    virtual int AddShape(int page, int objectId, int shapeCode, const OldRecord& shape,
                         const OldRecord* corner) = 0;
    virtual int AddLine(int page, int objectId, const OldRecord& line) = 0;
    virtual int AddHotSpot(int page, int objectId, const OldRecord& hotSpot) = 0;
    virtual void LockFrame(int page, int frameId) = 0;
    virtual void LockObject(int page, int objectId) = 0;
    // vertical comes before horizontal, as in SetCrop; both have the same type, so a swap would
    // compile.
    virtual void FlipObject(int page, int objectId, std::uint8_t vertical, std::uint8_t horizontal) = 0;
    virtual int AddGroup(int page, int groupId) = 0;
    // One operation serves both kinds of id, with isFrame telling them apart, whereas locking and
    // joining a group have an operation for each kind.
    virtual void SetWrapOutline(int page, int id, const OldRecord& wrap, std::uint8_t isFrame) = 0;
    virtual void AddObjectToGroup(int page, int objectId, int groupId) = 0;
    virtual void EndGroup(int page, int groupId) = 0;
    virtual void AddFrameToGroup(int page, int frameId, int groupId) = 0;
    virtual void RotateObject(int page, int objectId, int angle) = 0;
    virtual void SetCrop(int page, int objectId, const OldRecord& rect, std::uint8_t vertical,
                         std::uint8_t horizontal) = 0;
    virtual void SetWebExportOptions(int page, int objectId, const OldRecord& options) = 0;
    virtual void SetHyperlink(int page, int objectId, const OldRecord& link) = 0;
    virtual int AddMedia(int page, int objectId, const OldRecord& media) = 0;
    virtual int AddHtmlFragment(int page, int objectId, const OldRecord& fragment) = 0;
};

#pragma once

#include <memory>
#include <vector>

#include "model/themegraphics/ThemeGraphicParam.h"

class DrawObject;
class IDornelDoc;
class ThemeGraphic;
class ThemeGraphicParams;
class TreeConnection;

// What every instance of a theme graphic shares: its definition, its own
// parameter values chained for look-up, regeneration, and the use count it
// holds on the definition. When the last counting user lets a definition go,
// that user keeps it (disconnected from its set) for undo.
class ThemeGraphicUser
{
public:
    ThemeGraphicUser();
    ThemeGraphicUser(const ThemeGraphicUser&) = delete;
    ThemeGraphicUser& operator=(const ThemeGraphicUser&) = delete;
    // Deletes a definition this user still holds released.
    virtual ~ThemeGraphicUser();

    virtual ThemeGraphic* GetThemeGraphic() const = 0;
    virtual DrawObject* GetDrawObject() = 0;
    virtual void SetThemeGraphic(ThemeGraphic* definition) = 0;
    virtual bool Regenerate() = 0;
    virtual void EnsureUpToDate();
    virtual bool IsUpToDate() const = 0;
    // The user's own values, chained to the next level first.
    virtual ThemeGraphicParams& GetParams() = 0;
    // Whether the definition declares a parameter the user may set.
    virtual bool HasUserParams() const;
    // The definition's visible declarations, sorted, each once.
    std::vector<ThemeGraphicParam> GetUserParamDeclarations() const;
    // Whether the users drawn as this one's children draw smoothed.
    virtual bool SmoothsChildren() const { return true; }
    virtual void AddRefThemeGraphic();
    virtual void ReleaseThemeGraphic();

    bool HoldsReleasedThemeGraphic() const { return m_bReleased; }
    int GetRegenerationCount() const { return m_nRegenerations; }

protected:
    void CountRegeneration() { ++m_nRegenerations; }

private:
    bool m_bReleased = false;
    std::unique_ptr<TreeConnection> m_pReleased;
    int m_nRegenerations = 0;
    IDornelDoc* m_pReleasedDocument = nullptr;
};

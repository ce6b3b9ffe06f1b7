#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/mfc/CString.h"

// The fonts the user chose last, the latest first, kept in the user's
// registry so that the font lists offer them again at the next start.
class VCMRUFonts
{
public:
    // How many faces are remembered.
    static constexpr int kMaxFonts = 10;

    static VCMRUFonts& Instance();

    // Read from the user's registry the first time they are asked for.
    const std::vector<CString>& GetFonts();
    // The face goes to the top (once, whatever its case); the oldest beyond
    // the limit drops off. The list is stored at once; an empty face is
    // ignored.
    void Add(const CString& face);
    // Forgets what was read, so that the registry is read again.
    void Reload();

    // Told after each change; the number undoes the listening.
    using Listener = std::function<void()>;
    int AddListener(Listener listener);
    void RemoveListener(int id);

private:
    VCMRUFonts() = default;
    void Load();
    void Store() const;

    bool m_bLoaded = false;
    std::vector<CString> m_fonts;
    std::map<int, Listener> m_listeners;
    int m_nNextListener = 1;
};

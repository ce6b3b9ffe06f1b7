#pragma once

// One registry of the application: 0 the user's, 2 the installation's.
class VCRegistry
{
public:
    explicit VCRegistry(int type) : m_nType(type) {}
    int GetType() const { return m_nType; }

private:
    int m_nType;
};

// The application's registries, one object for the program.
class VCAppRegistry
{
public:
    static VCAppRegistry* Instance();
    // The registry of that type (0 user, 2 installation); null for others.
    VCRegistry* GetRegistry(int type);

private:
    VCAppRegistry() = default;

    VCRegistry m_user{0};
    VCRegistry m_install{2};
};

#pragma once

namespace ol {

enum class OLPreferencePaneType { General = 0, Security = 1, Account = 4, Voice = 5 };

/// Opens the host's preferences window.
class OLPreferencesMediator {
public:
    virtual ~OLPreferencesMediator() = default;

    virtual void openPreferences() = 0;
    virtual void openPreferencePaneWithType(OLPreferencePaneType type) = 0;
};

} // namespace ol

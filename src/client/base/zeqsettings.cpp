/*
 * Keeps one settings object per name in a process-wide map, creating it on first request and
 * handing out a bare pointer while the map stays the owner.
 */
#include "zeqsettings.h"

#include "simreset.h"

#include <map>
#include <memory>

namespace {

const QLocale s_defaultLocale(QLocale::English, QLocale::UnitedStates);

std::map<QString, std::unique_ptr<ZeqSettings>>& all()
{
    static std::map<QString, std::unique_ptr<ZeqSettings>> settings;
    return settings;
}

// Objects stay (callers may keep the pointer); only their values return.
const SimResetHook s_resetSettings([] {
    for (auto& entry : all())
        entry.second->setUiLocaleLang(s_defaultLocale);
});

} // namespace

ZeqSettings::ZeqSettings(const QString& name) : m_name(name), m_uiLocale(s_defaultLocale) { }

ZeqSettings* ZeqSettings::instance(const QString& name)
{
    // operator[] adds an empty pointer for a new name, which the check below then fills.
    std::unique_ptr<ZeqSettings>& settings = all()[name];
    if (!settings)
        settings.reset(new ZeqSettings(name));
    return settings.get();
}

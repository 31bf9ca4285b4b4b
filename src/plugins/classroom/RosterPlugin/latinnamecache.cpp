#include "latinnamecache.h"

#include "cnlhelper.h"

namespace {

// Renames could grow it without end; a class holds far fewer names.
constexpr int kMostNames = 1 << 18;

} // namespace

QString LatinNameCache::of(const QString& name)
{
    const auto found = m_latin.constFind(name);
    if (found != m_latin.constEnd())
        return found.value();
    if (m_latin.size() >= kMostNames)
        m_latin.clear();
    const QString latin = CNLHelper::Instance()->CNToEL(name);
    m_latin.insert(name, latin);
    return latin;
}

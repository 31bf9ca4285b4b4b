#pragma once

#include <QString>
#include <QVariant>

// Settings kept per local user by the client.
class ZeqUserSettings final
{
public:
    static ZeqUserSettings* instance();

    QVariant getUserSettings(const QString& key, const QVariant& defaultValue) const;
    void setUserSettings(const QString& key, const QVariant& value);

private:
    ZeqUserSettings() = default;
};

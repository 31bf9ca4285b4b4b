#pragma once

#include <QLocale>
#include <QString>

// One named set of the client's application settings.
class ZeqSettings final
{
public:
    // One object per name, for the life of the process.
    static ZeqSettings* instance(const QString& name);

    QLocale getUiLocaleLang() const { return m_uiLocale; }
    void setUiLocaleLang(const QLocale& locale) { m_uiLocale = locale; }

    QString name() const { return m_name; }

private:
    explicit ZeqSettings(const QString& name);

    const QString m_name;
    QLocale m_uiLocale;
};

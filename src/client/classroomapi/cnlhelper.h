#pragma once

#include <QHash>
#include <QString>

// Writes names in Latin letters, for sorting and the letter index.
class CNLHelper final
{
public:
    static CNLHelper* Instance();

    // ASCII stays as it is; each Chinese character the table knows becomes its
    // syllable with a capital first letter ("王小明" -> "WangXiaoMing"); every
    // other character stays as it is.
    QString CNToEL(const QString& text) const;

    // Adds or replaces the syllable of one character.
    void addEntry(char32_t character, const QString& latin);
    void resetEntries();

private:
    CNLHelper();
    QHash<char32_t, QString> m_table;
};

#pragma once

#include <QChar>
#include <QString>

// The key a member's latin name files under, for the controller's letter
// index and for the sort that lists the lettered names before the others.
namespace LetterKey {

// The key of the names that begin with anything but a letter.
constexpr char16_t kOther = u'#';

// The key of the teachers' list, ahead of every letter.
constexpr char kTeacher[] = "teacher";

inline bool beginsWithLetter(const QString& latinName)
{
    return !latinName.isEmpty() && latinName.at(0).isLetter();
}

// Its first letter in upper case, "#" for anything else, none (null) for an
// empty name.
inline QChar of(const QString& latinName)
{
    if (latinName.isEmpty())
        return {};
    return beginsWithLetter(latinName) ? latinName.at(0).toUpper() : QChar(kOther);
}

} // namespace LetterKey

#pragma once

#include "commandlog.h"
#include "simdelivery.h"

#include <QVariant>

#include <set>
#include <vector>

// How every stand-in command goes out: logged at once, answered later.
namespace SimCommand {

inline QVariant id(quint64 uid)
{
    return QVariant::fromValue<qulonglong>(uid);
}

template<class Ids>
QVariantList ids(const Ids& uids)
{
    QVariantList list;
    for (const quint64 uid : uids)
        list.append(id(uid));
    return list;
}

template<class Answer>
void send(const char* name, const QVariantList& arguments, Answer answer)
{
    CommandLog::instance().append(QString::fromLatin1(name), arguments);
    SimDelivery::answer(std::move(answer));
}

// Logged only: the server has nothing to say back.
inline void record(const char* name, const QVariantList& arguments = {})
{
    CommandLog::instance().append(QString::fromLatin1(name), arguments);
}

} // namespace SimCommand

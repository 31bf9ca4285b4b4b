#include "rosterclientlink.h"

bool listsGroupOf(quint64 uid)
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return false;
    const RosterMembership membership(*model);
    return membership.listsGroupOf(membership.member(uid));
}

std::set<quint64> awardedMembers(const AwardUserMap& users)
{
    std::set<quint64> awarded;
    for (const auto& entry : users) {
        if (entry.first != 0) // the class total
            awarded.insert(awarded.end(), entry.first);
    }
    return awarded;
}

/*
 * Orders members by last stage move and then uid, reading the move times live from the state.
 */
#include "downstageearlier.h"

#include "simobjects.h"
#include "simstate.h"

#include <tuple>

bool DownStageEarlier::operator()(quint64 left, quint64 right) const
{
    // Without a model, plain uid order applies.
    if (!SimObjects::model())
        return left < right;
    const auto moved = [](quint64 uid) {
        const MemberSpec* member = SimState::find(uid);
        return member ? member->stageMoveTime : 0;
    };
    // The uid settles equal times, so distinct uids never count as equivalent in a sorted set.
    // Times 0 and 50 put uid 9 before uid 3. Sort again after a move, as the order has changed.
    return std::make_tuple(moved(left), left) < std::make_tuple(moved(right), right);
}

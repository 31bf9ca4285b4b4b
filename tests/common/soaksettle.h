#pragma once

// Everything sent is delivered and every pass it asks for has run. A dialog
// that opens meanwhile (counted in answered) makes changes of its own, which
// settle too.

#include "clientsim.h"

#include <QCoreApplication>

inline void settleSoak(const int& answered)
{
    for (int round = 0; round < 8; ++round) {
        const int before = answered;
        ClientSim::flush();
        QCoreApplication::sendPostedEvents();
        if (before == answered)
            return;
    }
}

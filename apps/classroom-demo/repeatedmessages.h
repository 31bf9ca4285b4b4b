#pragma once

#include <QtGlobal>

// While it lives, shows each distinct Qt message once and only counts its
// repeats; at its end it tells how often each repeated message came. A style
// sheet with an unknown property warns at every polish, hundreds of times a
// minute, and would bury everything else the demo prints.
class RepeatedMessages final
{
    Q_DISABLE_COPY(RepeatedMessages)
public:
    RepeatedMessages();
    ~RepeatedMessages();
};

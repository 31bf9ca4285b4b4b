#pragma once

#include "listenable.h"

namespace ZQ {

// The connection to the classroom's access server was lost.
class AccessDisconnected final : public ListenAble
{
public:
    ~AccessDisconnected() override;
};

} // namespace ZQ

/*
 * Keeps one device type for the whole process and returns it to Mouse when the harness resets.
 */
#include "zeqtouch.h"

#include "simreset.h"

ZeqTouch* ZeqTouch::instance()
{
    static ZeqTouch touch;
    return &touch;
}

static const SimResetHook s_resetTouch([] {
    ZeqTouch::instance()->setDeviceType(ZeqTouch::Mouse);
});

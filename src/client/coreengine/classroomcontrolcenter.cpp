/*
 * Holds the single dock object and logs every dock button request made through its signal. The
 * object is created on first use and destroyed by the reset hook, after which the next instance()
 * call builds a new one. Pointers and connections to the old object do not carry over, so fetch it
 * again after a reset.
 */
#include "classroomcontrolcenter.h"

#include "commandlog.h"
#include "simreset.h"

#include <memory>

namespace {

std::unique_ptr<ClassroomControlCenter>& holder()
{
    static std::unique_ptr<ClassroomControlCenter> center;
    return center;
}

const SimResetHook s_destroyCenter([] { holder().reset(); }, SimResetHook::DestroyObjects);

} // namespace

ClassroomControlCenter* ClassroomControlCenter::instance()
{
    std::unique_ptr<ClassroomControlCenter>& center = holder();
    if (!center)
        center.reset(new ClassroomControlCenter);
    return center.get();
}

// Connecting here means a recreated object logs again without further setup.
ClassroomControlCenter::ClassroomControlCenter()
{
    // The dock is the client's: here every request to open a tool is only recorded.
    connect(this, &ClassroomControlCenter::signalDockButtonClick, this,
            [](const QString& buttonName) {
                CommandLog::instance().append(
                    QStringLiteral("ClassroomControlCenter::signalDockButtonClick"), {buttonName});
            });
}

ClassroomControlCenter::~ClassroomControlCenter() = default;

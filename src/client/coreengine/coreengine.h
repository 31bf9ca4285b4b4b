#pragma once

#include <QObject>

namespace ZeqEngine {

// The client's connection engine.
class CoreEngine final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CoreEngine)
public:
    static CoreEngine* instance();
    ~CoreEngine() override;

signals:
    // The basic connection to the classroom came back after a loss.
    void signalBasicReconnected();

private:
    CoreEngine();
};

} // namespace ZeqEngine

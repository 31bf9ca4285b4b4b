#pragma once

#include <QObject>
#include <QString>

// The classroom's tool dock: whoever emits signalDockButtonClick opens the
// tool of that dock button.
class ClassroomControlCenter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ClassroomControlCenter)
public:
    static ClassroomControlCenter* instance();
    ~ClassroomControlCenter() override;

signals:
    void signalDockButtonClick(const QString& buttonName);

private:
    ClassroomControlCenter();
};

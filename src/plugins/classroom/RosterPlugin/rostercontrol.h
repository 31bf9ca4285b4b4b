#pragma once

#include <QObject>
#include <QPointer>

class ClassroomInterface;
class QWidget;

// Controller of the redesigned roster: stands between the client and its
// own roster window.
class RosterControl final : public QObject
{
    Q_OBJECT
public:
    RosterControl(ClassroomInterface* classroom, QObject* parent);
    ~RosterControl() override;

    QWidget* rosterWidget();

private:
    ClassroomInterface* m_classroom = nullptr;
    QPointer<QWidget> m_view;
};

#pragma once

#include <QObject>

class ClassroomInterface;
class QWidget;

// What the client asks of a roster plug-in: make, hand out and discard the
// roster window of a classroom.
class IRosterMgr : public QObject
{
    Q_OBJECT
public:
    explicit IRosterMgr(QObject* parent);
    ~IRosterMgr() override;

public slots:
    virtual void createRosterWidget(ClassroomInterface* classroom) = 0;
    virtual void deleteRosterWidget() = 0;
    virtual QWidget* getRosterWidget() = 0;
};

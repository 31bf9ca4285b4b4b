#pragma once

#include <QWidget>

// Base of both roster windows: the signals the client may listen to.
class RosterWidgetBase : public QWidget
{
    Q_OBJECT
public:
    explicit RosterWidgetBase(QWidget* parent);
    ~RosterWidgetBase() override;

signals:
    void signalClose();
    void signalKickout(qulonglong uid, int kickoutTime);
    void upStage(qulonglong uid, bool up);
};

#pragma once

#include "rosternewtypes.h"

#include <QPointer>
#include <QWidget>

class QToolButton;

// The student filter above the controller roster's list: three exclusive pill
// buttons, all, online and offline, each with its count.
class StudentSelectWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(StudentSelectWidget)
public:
    StudentSelectWidget(double scale, QWidget* parent);
    ~StudentSelectWidget() override;

    void setAllCount(int n);
    // Set the total first: the offline count is the last total minus n.
    void setOnlineCount(int n);

signals:
    void signalSelectChanged(SelectItemType type);

private:
    QToolButton* makeFilterButton(SelectItemType type);
    void fitButtonWidth(QToolButton* button);

    double m_scale;
    int m_allCount = 0;
    QPointer<QToolButton> m_allButton;
    QPointer<QToolButton> m_onlineButton;
    QPointer<QToolButton> m_offlineButton;
};

#pragma once

#include "rosterperson.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class RosterWidget;

// The whole-class bar below the classic roster's tables: the class teacher on
// the left, the whole-class controls on the right.
class RosterTeacherWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterTeacherWidget)
public:
    explicit RosterTeacherWidget(QWidget* parent);
    ~RosterTeacherWidget() override;

    void setTeacher(Roster::Person teacher);
    const Roster::Person& teacher() const { return m_teacher; }
    void setConfigVisible(bool visible);
    void setAssistantPermissionVisible(bool visible);
    void setTabletStyle();
    void updateTurnPlayVisible();
    void updateButtonsEnabled();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initUI();

    Roster::Person m_teacher;
    QString m_teacherName;
    QPointer<RosterWidget> m_roster;
    QLabel* m_colonLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
    QWidget* m_configWidget = nullptr;
    QWidget* m_turnPlayWidget = nullptr;
    QWidget* m_assistantPermissionWidget = nullptr;
};

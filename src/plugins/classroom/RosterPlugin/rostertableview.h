#pragma once

#include "rostertableviewbase.h"

#include <QModelIndex>
#include <QString>
#include <QVector>

// A classic roster table: turns hover and press into index signals for the
// model's highlights, and a click on an actionable cell into one action on
// that row's member plus a usage-tracking name. Not final: a form passes the
// co-teacher flag through a subclass.
class RosterTableView : public RosterTableViewBase
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterTableView)
public:
    // assTea: the table lists the co-teachers, else the students.
    explicit RosterTableView(QWidget* parent = nullptr, bool assTea = false);
    ~RosterTableView() override;

    // The name column keeps its width, the others share the rest.
    void setColumnWidths(QVector<int> widths);

signals:
    void stageChanged(qulonglong uid, bool up);
    void authChanged(qulonglong uid, bool on);
    void micChanged(qulonglong uid, bool on);
    void awardChanged(qulonglong uid, bool increase);
    void canChatChanged(qulonglong uid, bool can);
    void startPrivateChat(qulonglong uid);
    void showPrivateChatDisableTip();
    void kickout(qulonglong uid);
    void hoverIndexChanged(QModelIndex index);
    void pressIndexChanged(QModelIndex index);
    void trackRosterToUse(QString name);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void onHeaderMouseEntered();
    void onCellClicked(const QModelIndex& index);
    void onCoTeacherClicked(const QModelIndex& index);
    void onStudentClicked(const QModelIndex& index);
    void award(quint64 uid, bool online);

    bool m_assTea = false;
};

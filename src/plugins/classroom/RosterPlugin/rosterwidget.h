#pragma once

#include "awardusermap.h"
#include "memberactions.h"
#include "moleheader.h"
#include "rosterdatarole.h"
#include "rostermembership.h"
#include "rosterperson.h"
#include "rosterviewer.h"
#include "rosterwidgetbase.h"
#include "windowawardguard.h"

#include <QDateTime>
#include <QMap>
#include <QPointer>
#include <QVector>

#include <memory>
#include <set>

class BalloonTipInRoom;
class ClassroomInterface;
class Model;
class QAbstractItemDelegate;
class QAbstractItemModel;
class QLabel;
class QPoint;
template<class Front>
class RosterClientLink;
class RosterItemDelegate;
class RosterItemDelegate_AssTea;
class RosterModel;
class RosterModel_AssTea;
class RosterSortFilterProxyModel;
class RosterSortFilterProxyModel_AssTea;
class RosterTableView;
class RosterTeacherWidget;

namespace Ui {
class RosterWidget;
}

// The classic roster window of one classroom: the students' and the
// co-teachers' tables, the search field and the whole-class bar, kept in step
// with the client's change signals.
class RosterWidget final : public RosterWidgetBase
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterWidget)
    friend class RosterClientLink<RosterWidget>;

public:
    using Person = Roster::Person;

    explicit RosterWidget(ClassroomInterface* classroom);
    // Declared here without a body because the unique_ptr to the form needs the complete Ui type
    // to delete it. Defaulting it in this header would fail to compile wherever that type is
    // merely forward declared.
    ~RosterWidget() override;

    // What the whole-class bar asks of the classroom through the window.
    bool classroomRegionAShown() const;
    bool classroomRegionBShown() const;
    bool classroomHasAbility() const;
    bool classroomScreenSharing() const;

    void track(const QString& buttonName);
    void updateUpStageEnableState();
    void updateAwardEnableState();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onResetView();
    void loadAllPersons();
    void loadTeacher(Person teacher);
    // The vector arrives by value, which is cheap: QVector is implicitly shared, so its elements
    // are copied when one holder modifies them.
    void loadAssistant(QVector<Person> assistant);
    void loadStudents(QVector<Person> students);
    void onPersonOnlineStateChanged(qulonglong member);
    void onPageToggled(bool bChecked);
    void addPerson(qulonglong member);
    void removePerson(qulonglong member);
    void updatePersonAuthority(qulonglong personId);
    void updateSilenceState();
    void updatePersonEquipmentState(qulonglong personId);
    void onPersonDataChanged(PersonDataRole changed, qulonglong member);
    void onKickoutEnabledChanged();
    void requestChangeStage(qulonglong uid, bool up);
    void requestChangeAuth(qulonglong uid, bool on);
    void requestChangeMute(qulonglong uid, bool on);
    void requestChangeAward(qulonglong uid, bool increase);
    void requestChangeChat(qulonglong uid, bool canChat);
    void onStartPrivateChat(qulonglong uid);
    void onShowPrivateChatDisableTip();
    void requestKickout(qulonglong uid);
    void showEmptyLogo(bool bshow, bool bistea);
    void onPrivateChatEnabledChanged();
    void slotEnablePrivateChat();

private:
    using Destination = RosterMembership::List;
    using Viewer = RosterViewer;

    void setupForm();
    void setupSearchField();
    void setupTables();
    // A template because the two proxies are separate classes, while the model and delegate are
    // taken through their Qt base classes. A source file that calls it needs the definition in
    // view.
    template<class Proxy>
    void setupTable(RosterTableView* view, Proxy* proxy, QAbstractItemModel* source,
                    QAbstractItemDelegate* delegate, QVector<int> columnWidths);
    void setupEmptyLabels();
    void connectClient();
    void connectClassroom();
    void registerFrameless();
    void styleScrollBars();

    bool isInTitleBar(const QPoint& point) const;
    bool isSameGroup(qulonglong uid) const;
    Destination destinationOf(qulonglong uid) const;
    void applyUserList();
    void applyViewerRules(Model& model);
    void onAward(const MoleHeader& header, const AwardUserMap& awards);
    template<class Build>
    void updateMany(const std::set<quint64>& uids, PersonDataRole changed, Build build);
    void refreshStandings();
    void onSearchFocusIn();
    void onSearchFocusOut();
    void updateStudentTabText();
    void updateAssTeaTabText();

    void repaintTables();
    // Whether a member's cell of that students' column acts, asked when a
    // dialog opened on it has closed.
    MemberRule studentCellActs(int column) const;

    std::unique_ptr<Ui::RosterWidget> ui;
    ClassroomInterface* m_classroom = nullptr;
    WindowAwardGuard m_lastAwardTime {WindowAwardGuard::TimeQuoting::Plain};
    // The first-time private-chat question and the kick-out dialog.
    ModalTurn m_questionTurn;
    ModalTurn m_kickoutTurn;
    RosterModel* m_studentModel = nullptr;
    RosterSortFilterProxyModel* m_studentProxy = nullptr;
    RosterItemDelegate* m_studentDelegate = nullptr;
    RosterModel_AssTea* m_assTeaModel = nullptr;
    RosterSortFilterProxyModel_AssTea* m_assTeaProxy = nullptr;
    RosterItemDelegate_AssTea* m_assTeaDelegate = nullptr;
    QLabel* m_studentEmptyLogo = nullptr;
    QLabel* m_studentEmptyText = nullptr;
    QLabel* m_assTeaEmptyLogo = nullptr;
    QLabel* m_assTeaEmptyText = nullptr;
    // The client's change signals, the settled reload and the user-list merge.
    std::unique_ptr<RosterClientLink<RosterWidget>> m_client;
    Viewer m_loadedFor;
    // QPointer turns null by itself when the tip is destroyed, so test it before each use instead
    // of assuming an earlier tip still exists.
    QPointer<BalloonTipInRoom> m_privateChatTip;
};

#pragma once

#include "rosterdatarole.h"
#include "rosternewtypes.h"
#include "rosterperson.h"
#include "rostertopmembers.h"
#include "rosterwidgetbase.h"

#include <QChar>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class AnimationStackedWidget;
class AvatarPixmapCache;
class MoreSettingWidget;
class NavigationBar;
class QLabel;
class QMoveHandler;
class QPushButton;
class QScrollArea;
class RosterHeaderViewNew;
class RosterItemDelegateNew;
class RosterModelNew;
class RosterSearchEditNew;
class RosterSortFilterProxyModelNew;
class RosterTableViewNew;
class StageSettingWidget;
class StudentSelectWidget;

// The controller roster's window: teachers and students in two tables under
// one header, with search, student filter, letter index, per-member pop-up
// and the stage-settings page. Its controller alone fills it and listens to it.
class RosterWidgetNew final : public RosterWidgetBase
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterWidgetNew)
public:
    using Person = Roster::Person;

    RosterWidgetNew(double scale, bool isTeacherLike, bool showNavigation, QWidget* parent);
    ~RosterWidgetNew() override;

    void initStudents(QVector<Person> persons);
    void initTeachers(QVector<Person> persons);
    void clear();
    void addStudent(Person person);
    void removeStudent(quint64 uid);
    void addTeacher(Person person);
    void removeTeacher(quint64 uid);
    // Many members joining or leaving at once, as the one-by-one operations
    // would place them, each run of neighbouring rows in one step.
    void addStudents(QVector<Person> persons);
    void removeStudents(const std::vector<quint64>& uids);
    void addTeachers(QVector<Person> persons);
    void removeTeachers(const std::vector<quint64>& uids);
    // Members' records built anew, shown wherever they read otherwise than
    // the held ones; members not held are left out.
    void replaceStudents(QVector<Person> persons);
    void replaceTeachers(QVector<Person> persons);
    void updateStudent(Person person, PersonDataRole role);
    void updateTeacher(Person person, PersonDataRole role);
    // The same change for many members at once, the lists told once.
    void updateStudents(QVector<Person> persons, PersonDataRole role);
    void updateTeachers(QVector<Person> persons, PersonDataRole role);
    Person getPerson(quint64 uid) const;
    // Whether a pop-up choice of that type acts on uid as his record stands
    // now; never on one neither list holds.
    bool choiceActs(quint64 uid, MoreSettingType type) const;
    // The uids each list holds, ascending.
    std::vector<quint64> teacherUids() const;
    std::vector<quint64> studentUids() const;
    void setLocalUserId(quint64 uid);
    std::vector<quint64> reSort();
    // Group membership changed: who may act on whom, in both lists at once.
    void refreshStandings(const std::function<Roster::Standing(quint64 uid)>& standingOf);

    void enableStudentUpStage(bool enable);
    void enableTeacherUpStage(bool enable);
    void enableAward(bool enable);
    void setKickoutEnabled(bool enabled);
    void setPrivateChatEnabled(bool enabled);
    void setPrivateChatDisabledTip(QString tip);
    void setGroupToolVisible(bool visible);
    void setRandomToolVisible(bool visible);

    // Passed on to the stage-settings page.
    void setCarouselEnabled(bool enabled);
    void setCarouselOn(bool on);
    void setHandupStage(bool on);
    void setCarouselState(bool on, bool cameraOnly, bool sequence, int seconds);
    bool isCarouselOn() const;
    bool isCameraOnly() const;
    bool isSequence() const;
    int carouselInterval() const;
    // Whether the user moved the interval since the last setCarouselState.
    bool isIntervalChangedByUser() const;
    void setAssistantPermissionVisible(bool visible);
    void setRestrictAssistantPermission(bool restrict);

    // The pop-up's device badges: the first device's icon, then the second's.
    static QStringList deviceIconPaths(int device, int secondDevice);

signals:
    void groupTool();
    void randomTool();
    void stageChanged(qulonglong uid, bool up);
    void authChanged(qulonglong uid, bool on);
    void awardChanged(qulonglong uid, bool increase);
    void micChanged(qulonglong uid);
    void chatChanged(qulonglong uid);
    void startPrivateChat(qulonglong uid);
    void kickout(qulonglong uid);
    void CarouselStateChange(int operationType);
    void handupStage(bool autoStage);
    void dragPerson(qulonglong uid);
    void trackSignal(QString name);
    void restrictAssistantPermissionChanged(bool restrict);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void sortChanged();
    void setShowFilterType(int type);
    void jumpTo(QString str);
    void updateNavigationCurrent(int value);
    void moreSettingTeacher(QModelIndex index);
    void moreSettingStudent(QModelIndex index);
    void updateMoreSettingStudent(Person person, bool forceUpdate = false);
    void updateMoreSettingTeacher(Person person, bool forceUpdate = false);
    void updateMoreSettingWidgetPos(QPoint globalPos, QRect clickItemRect);
    void clickItemonMoreSetting(qulonglong personID, MoreSettingType type);
    void updateShowEmptyWidget();

private:
    void buildTables();
    void buildTitleBar(double listWidth);
    void buildList(double listWidth);
    void buildBottomBar();
    void buildEmptyResult();
    void connectTables();

    void updateNavigationBar();
    void scheduleNavigationBar();
    void placeNavigationBar();
    // Where the letter index may stand, in the roster page.
    QRect navigationRoom() const;
    QPushButton* makeBottomButton(QString text);
    void updateStudentCounts();
    void updateListHeights();
    void studentsAboutToMove();
    void studentsMoved();
    // What a list change refreshes once the event loop turns.
    enum Refresh { RefreshHeights = 1, RefreshCounts = 2, RefreshLetters = 4 };
    void scheduleRefresh(int what);
    void scheduleListHeights();
    int reachableStudents() const;
    void openPopup(RosterTableViewNew* table, const QModelIndex& index, bool teacher);
    void setPopupPerson(const Person& person, bool forceUpdate, bool teacher);
    void popupMemberRemoved(quint64 uid);
    // The pop-up shows its member as the rows first to last of model have him.
    void popupFollowRows(const RosterModelNew* model, int first, int last);
    // His record, and whether the teachers' list holds it; uid 0 if unlisted.
    std::pair<Person, bool> listedRecord(quint64 uid) const;
    // The open pop-up shows its member as his record and the window's
    // switches stand now; false when neither list holds him.
    bool refillPopup();
    void popupFollowReload();
    void forgetAvatars(const RosterModelNew* model);
    void addPersons(RosterModelNew* model, QVector<Person> persons, bool teachers);
    void updatePersons(RosterModelNew* model, QVector<Person> persons, PersonDataRole role,
                       bool teachers);
    bool replacePersons(RosterModelNew* model, QVector<Person> persons);
    QPixmap avatarPixmap(const Person& person) const;

    double m_scale;
    std::unique_ptr<AvatarPixmapCache> m_avatars;
    QPointer<RosterHeaderViewNew> m_header;
    QPointer<RosterModelNew> m_teacherModel;
    QPointer<RosterModelNew> m_studentModel;
    QPointer<RosterTableViewNew> m_teacherTable;
    QPointer<RosterTableViewNew> m_studentTable;
    QPointer<RosterItemDelegateNew> m_teacherDelegate;
    QPointer<RosterItemDelegateNew> m_studentDelegate;
    QPointer<RosterSortFilterProxyModelNew> m_studentProxy;
    QPointer<RosterSortFilterProxyModelNew> m_teacherProxy;
    QPointer<RosterSearchEditNew> m_searchEdit;
    QPointer<StudentSelectWidget> m_studentFilter;
    QPointer<QWidget> m_titleBar;
    QPointer<QWidget> m_bottomBar;
    QPointer<QWidget> m_bottomDivider;
    QPointer<QScrollArea> m_scrollArea;
    QPointer<QWidget> m_listContent;
    QPointer<QPushButton> m_settingsButton;
    QPointer<QPushButton> m_groupButton;
    QPointer<QPushButton> m_randomButton;
    bool m_kickoutEnabled = false;
    QMoveHandler* m_moveHandler = nullptr;
    QPointer<NavigationBar> m_navigationBar;
    bool m_navigationVisible = true;
    // The letter keys the index shows, "#" included.
    QList<QChar> m_shownKeys;
    // The students' keys that go under a shown letter; "#" holds the rest.
    QList<QChar> m_letterKeys;
    QPointer<MoreSettingWidget> m_moreSetting;
    QPointer<AnimationStackedWidget> m_pageStack;
    QPointer<StageSettingWidget> m_stageSetting;
    QPointer<QLabel> m_teacherLabel;
    QPointer<QWidget> m_emptyResult;
    bool m_isTeacherLike;
    bool m_privateChatEnabled = true;
    QString m_privateChatDisabledTip;
    int m_showFilterType = AllStudents;

    QPointer<QWidget> m_rosterPage;
    int m_pendingRefresh = 0;
    bool m_refreshQueued = false;
    // The member whose pop-up waits for the event loop to tell a leave from
    // an online change (a remove, then an add); 0 when none.
    quint64 m_popupLeaving = 0;
    RosterTopMembers m_topStudents;
};

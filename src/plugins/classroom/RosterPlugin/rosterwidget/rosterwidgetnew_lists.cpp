#include "rosterwidgetnew.h"

#include "avatarpixmapcache.h"
#include "moresettingwidget.h"
#include "rostermodelnew.h"
#include "rostersortfilterproxymodelnew.h"
#include "stagesettingwidget.h"

#include <QPushButton>

#include <utility>

void RosterWidgetNew::initStudents(QVector<Person> persons)
{
    forgetAvatars(m_studentModel);
    m_studentModel->init(std::move(persons));
    updateStudentCounts();
    updateListHeights();
    popupFollowReload();
}

void RosterWidgetNew::initTeachers(QVector<Person> persons)
{
    forgetAvatars(m_teacherModel);
    m_teacherModel->init(std::move(persons));
    updateListHeights();
    popupFollowReload();
}

void RosterWidgetNew::clear()
{
    forgetAvatars(m_studentModel);
    forgetAvatars(m_teacherModel);
    m_studentModel->clear();
    m_teacherModel->clear();
    updateStudentCounts();
    updateListHeights();
    popupFollowReload();
}

void RosterWidgetNew::addStudent(Person person)
{
    // One who comes back may bring another avatar than the one rendered.
    m_avatars->remove(person.uid);
    m_studentModel->addPerson(person);
    scheduleRefresh(RefreshCounts);
    scheduleNavigationBar();
    if (m_popupLeaving == person.uid)
        m_popupLeaving = 0;
    updateMoreSettingStudent(person, false);
}

void RosterWidgetNew::removeStudent(quint64 uid)
{
    m_studentModel->removePerson(uid);
    scheduleRefresh(RefreshCounts);
    scheduleNavigationBar();
    popupMemberRemoved(uid);
}

void RosterWidgetNew::addTeacher(Person person)
{
    m_avatars->remove(person.uid);
    m_teacherModel->addPerson(person);
    if (m_popupLeaving == person.uid)
        m_popupLeaving = 0;
    updateMoreSettingTeacher(person, false);
}

void RosterWidgetNew::removeTeacher(quint64 uid)
{
    m_teacherModel->removePerson(uid);
    popupMemberRemoved(uid);
}

void RosterWidgetNew::addStudents(QVector<Person> persons)
{
    addPersons(m_studentModel, std::move(persons), false);
    scheduleRefresh(RefreshCounts);
    scheduleNavigationBar();
}

void RosterWidgetNew::removeStudents(const std::vector<quint64>& uids)
{
    m_studentModel->removePersons(uids);
    scheduleRefresh(RefreshCounts);
    scheduleNavigationBar();
    for (const quint64 uid : uids)
        popupMemberRemoved(uid);
}

void RosterWidgetNew::addTeachers(QVector<Person> persons)
{
    addPersons(m_teacherModel, std::move(persons), true);
}

void RosterWidgetNew::removeTeachers(const std::vector<quint64>& uids)
{
    m_teacherModel->removePersons(uids);
    for (const quint64 uid : uids)
        popupMemberRemoved(uid);
}

void RosterWidgetNew::addPersons(RosterModelNew* model, QVector<Person> persons, bool teachers)
{
    // As addStudent and addTeacher do one by one, with one insertion per run
    // of neighbouring rows.
    const quint64 popupId = m_moreSetting ? m_moreSetting->personId() : 0;
    Person popupPerson;
    for (const Person& person : persons) {
        m_avatars->remove(person.uid);
        if (m_popupLeaving == person.uid)
            m_popupLeaving = 0;
        if (popupId != 0 && person.uid == popupId)
            popupPerson = person;
    }
    model->addPersons(std::move(persons));
    if (popupPerson.uid != 0)
        setPopupPerson(popupPerson, false, teachers);
}

void RosterWidgetNew::replaceStudents(QVector<Person> persons)
{
    if (!replacePersons(m_studentModel, std::move(persons)))
        return;
    // A name, a state or a standing may have changed the counts, the
    // filtered list and the letters.
    scheduleRefresh(RefreshCounts | RefreshHeights);
    scheduleNavigationBar();
}

void RosterWidgetNew::replaceTeachers(QVector<Person> persons)
{
    replacePersons(m_teacherModel, std::move(persons));
}

bool RosterWidgetNew::replacePersons(RosterModelNew* model, QVector<Person> persons)
{
    if (!model)
        return false;
    const std::vector<quint64> replaced = model->replacePersons(std::move(persons));
    // A record built anew may come with another picture, as on a reload.
    for (const quint64 uid : replaced)
        m_avatars->remove(uid);
    // The open pop-up follows its member's row as the model tells it.
    return !replaced.empty();
}

void RosterWidgetNew::updateStudent(Person person, PersonDataRole role)
{
    if (role == PersonAvatar)
        m_avatars->remove(person.uid);
    m_studentModel->updatePerson(person, role);
    scheduleRefresh(RefreshCounts);
    // Who goes offline may leave the filtered list; a new name a new initial.
    if (role == PersonOnline)
        scheduleListHeights();
    if (role == PersonOnline || role == PersonName)
        scheduleNavigationBar();
    updateMoreSettingStudent(person, false);
}

void RosterWidgetNew::updateTeacher(Person person, PersonDataRole role)
{
    if (role == PersonAvatar)
        m_avatars->remove(person.uid);
    m_teacherModel->updatePerson(person, role);
    updateMoreSettingTeacher(person, false);
}

void RosterWidgetNew::updateStudents(QVector<Person> persons, PersonDataRole role)
{
    if (persons.isEmpty())
        return;
    updatePersons(m_studentModel, std::move(persons), role, false);
    scheduleRefresh(RefreshCounts);
    if (role == PersonOnline)
        scheduleListHeights();
    if (role == PersonOnline || role == PersonName)
        scheduleNavigationBar();
}

void RosterWidgetNew::updateTeachers(QVector<Person> persons, PersonDataRole role)
{
    if (!persons.isEmpty())
        updatePersons(m_teacherModel, std::move(persons), role, true);
}

void RosterWidgetNew::updatePersons(RosterModelNew* model, QVector<Person> persons,
                                    PersonDataRole role, bool teachers)
{
    // As updateStudent and updateTeacher do one by one; the open pop-up shows
    // its member's record as stored once the change is in.
    const quint64 popupId = m_moreSetting ? m_moreSetting->personId() : 0;
    bool popupChanged = false;
    for (const Person& person : persons) {
        if (role == PersonAvatar)
            m_avatars->remove(person.uid);
        popupChanged = popupChanged || (popupId != 0 && person.uid == popupId);
    }
    model->updatePersons(std::move(persons), role);
    if (popupChanged)
        setPopupPerson(model->personByUid(popupId), false, teachers);
}

RosterWidgetNew::Person RosterWidgetNew::getPerson(quint64 uid) const
{
    return listedRecord(uid).first;
}

void RosterWidgetNew::setLocalUserId(quint64 uid)
{
    if (m_teacherModel)
        m_teacherModel->setLocalUserId(uid);
    if (m_studentModel)
        m_studentModel->setLocalUserId(uid);
}

std::vector<quint64> RosterWidgetNew::teacherUids() const
{
    return m_teacherModel ? m_teacherModel->uids() : std::vector<quint64>();
}

std::vector<quint64> RosterWidgetNew::studentUids() const
{
    return m_studentModel ? m_studentModel->uids() : std::vector<quint64>();
}

void RosterWidgetNew::refreshStandings(
    const std::function<Roster::Standing(quint64 uid)>& standingOf)
{
    if (m_teacherModel)
        m_teacherModel->refreshStandings(standingOf);
    if (m_studentModel)
        m_studentModel->refreshStandings(standingOf);
}

std::vector<quint64> RosterWidgetNew::reSort()
{
    return m_studentProxy ? m_studentProxy->reSort() : std::vector<quint64>();
}

void RosterWidgetNew::enableStudentUpStage(bool enable)
{
    m_studentModel->enableUpStage(enable);
}

void RosterWidgetNew::enableTeacherUpStage(bool enable)
{
    m_teacherModel->enableUpStage(enable);
}

void RosterWidgetNew::enableAward(bool enable)
{
    m_studentModel->enableAward(enable);
    m_teacherModel->enableAward(false);
}

void RosterWidgetNew::setKickoutEnabled(bool enabled)
{
    m_kickoutEnabled = enabled;
    refillPopup();
}

void RosterWidgetNew::setPrivateChatEnabled(bool enabled)
{
    m_privateChatEnabled = enabled;
    refillPopup();
}

void RosterWidgetNew::setPrivateChatDisabledTip(QString tip)
{
    m_privateChatDisabledTip = std::move(tip);
    refillPopup();
}

void RosterWidgetNew::setGroupToolVisible(bool visible)
{
    if (m_groupButton)
        m_groupButton->setVisible(visible);
}

void RosterWidgetNew::setRandomToolVisible(bool visible)
{
    if (m_randomButton)
        m_randomButton->setVisible(visible);
}

void RosterWidgetNew::setCarouselEnabled(bool enabled)
{
    if (m_stageSetting)
        m_stageSetting->setCarouselEnabled(enabled);
}

void RosterWidgetNew::setCarouselOn(bool on)
{
    if (m_stageSetting)
        m_stageSetting->setCarouselOn(on);
}

void RosterWidgetNew::setHandupStage(bool on)
{
    if (m_stageSetting)
        m_stageSetting->setHandupStage(on);
}

void RosterWidgetNew::setCarouselState(bool on, bool cameraOnly, bool sequence, int seconds)
{
    if (m_stageSetting)
        m_stageSetting->setCarouselState(on, cameraOnly, sequence, seconds);
}

bool RosterWidgetNew::isCarouselOn() const
{
    return m_stageSetting && m_stageSetting->isCarouselOn();
}

bool RosterWidgetNew::isCameraOnly() const
{
    return m_stageSetting && m_stageSetting->isCameraOnly();
}

bool RosterWidgetNew::isIntervalChangedByUser() const
{
    return m_stageSetting && m_stageSetting->isIntervalChangedByUser();
}

bool RosterWidgetNew::isSequence() const
{
    return m_stageSetting && m_stageSetting->isSequence();
}

int RosterWidgetNew::carouselInterval() const
{
    return m_stageSetting ? m_stageSetting->carouselInterval() : 0;
}

void RosterWidgetNew::setAssistantPermissionVisible(bool visible)
{
    if (m_stageSetting)
        m_stageSetting->setAssistantPermissionVisible(visible);
}

void RosterWidgetNew::setRestrictAssistantPermission(bool restrict)
{
    if (m_stageSetting)
        m_stageSetting->setRestrictAssistantPermission(restrict);
}

void RosterWidgetNew::forgetAvatars(const RosterModelNew* model)
{
    // A reload may bring avatars that were missing at the first render.
    if (!model)
        return;
    const int rows = model->rowCount(QModelIndex());
    for (int row = 0; row < rows; ++row)
        m_avatars->remove(model->personAt(row).uid);
}

#include "rosterwidgetnew.h"

#include "avatarpixmapcache.h"
#include "moresettingoffer.h"
#include "moresettingwidget.h"
#include "popupplacement.h"
#include "rostermodelnew.h"
#include "rostertableviewnew.h"

#include <QScreen>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace {

const QSize kPopupAvatarSize(40, 40);

} // namespace

void RosterWidgetNew::moreSettingStudent(QModelIndex index)
{
    openPopup(m_studentTable, index, false);
}

void RosterWidgetNew::moreSettingTeacher(QModelIndex index)
{
    openPopup(m_teacherTable, index, true);
}

void RosterWidgetNew::openPopup(RosterTableViewNew* table, const QModelIndex& index, bool teacher)
{
    if (!table || !table->model() || !m_moreSetting)
        return;
    const Person person = qvariant_cast<Person>(table->model()->data(index, PersonRole));
    m_moreSetting->setPersonId(person.uid);
    setPopupPerson(person, true, teacher);
    const QRect rect = table->visualRect(index);
    updateMoreSettingWidgetPos(table->mapToGlobal(rect.topRight()), rect);
    m_moreSetting->show();
}

void RosterWidgetNew::updateMoreSettingStudent(Person person, bool forceUpdate)
{
    setPopupPerson(person, forceUpdate, false);
}

void RosterWidgetNew::updateMoreSettingTeacher(Person person, bool forceUpdate)
{
    setPopupPerson(person, forceUpdate, true);
}

void RosterWidgetNew::setPopupPerson(const Person& person, bool forceUpdate, bool teacher)
{
    MoreSettingWidget* popup = m_moreSetting;
    if (!popup || (!popup->isVisible() && !forceUpdate) || popup->personId() != person.uid)
        return;
    popup->setItemVisible(MoreSettingMic, true);
    popup->setMicIcons(person.microphone != Roster::MicrophoneDisabled);
    popup->setItemVisible(MoreSettingCamera, true);
    popup->setItemDisabled(MoreSettingCamera, true);
    // A teacher's pop-up, like one outside the user's authority, only shows
    // his state.
    const MoreSettingOffer offer
        = MoreSettingOffer::of(person, teacher, m_isTeacherLike, m_kickoutEnabled);
    const bool restricted = !offer.manages;
    popup->setItemDisabled(MoreSettingMic, restricted);
    popup->setItemChecked(MoreSettingMic, person.muted);
    popup->setItemChecked(MoreSettingCamera, person.camera == Roster::CameraOn);
    popup->setItemVisible(MoreSettingPrivateChat, !restricted);
    popup->setItemDisabled(MoreSettingPrivateChat, !m_privateChatEnabled);
    if (!m_privateChatEnabled)
        popup->setItemTip(MoreSettingPrivateChat, m_privateChatDisabledTip);
    popup->setItemVisible(MoreSettingChat, !restricted);
    popup->setItemDisabled(MoreSettingChat, false);
    popup->setItemChecked(MoreSettingChat, !person.canChat);
    popup->setKickoutVisible(offer.kickout);
    popup->setPersonInfo(person.name, avatarPixmap(person),
                         deviceIconPaths(person.device, person.secondDevice));
}

void RosterWidgetNew::popupFollowRows(const RosterModelNew* model, int first, int last)
{
    if (!m_moreSetting || !m_moreSetting->isVisible() || !model || first < 0)
        return;
    const quint64 uid = m_moreSetting->personId();
    last = std::min(last, model->rowCount() - 1);
    for (int row = first; row <= last; ++row) {
        const Person& person = model->personAt(row);
        if (person.uid == uid) {
            setPopupPerson(person, false, model == m_teacherModel);
            return;
        }
    }
}

std::pair<RosterWidgetNew::Person, bool> RosterWidgetNew::listedRecord(quint64 uid) const
{
    if (m_teacherModel) {
        Person teacher = m_teacherModel->personByUid(uid);
        if (teacher.uid != 0)
            return {std::move(teacher), true};
    }
    if (m_studentModel)
        return {m_studentModel->personByUid(uid), false};
    return {};
}

bool RosterWidgetNew::refillPopup()
{
    if (!m_moreSetting || !m_moreSetting->isVisible())
        return false;
    const auto [person, teacher] = listedRecord(m_moreSetting->personId());
    if (person.uid == 0)
        return false;
    setPopupPerson(person, false, teacher);
    return true;
}

bool RosterWidgetNew::choiceActs(quint64 uid, MoreSettingType type) const
{
    const auto [person, teacher] = listedRecord(uid);
    if (person.uid == 0)
        return false;
    return MoreSettingOffer::of(person, teacher, m_isTeacherLike, m_kickoutEnabled).allows(type);
}

void RosterWidgetNew::popupMemberRemoved(quint64 uid)
{
    if (!m_moreSetting || !m_moreSetting->isVisible() || m_moreSetting->personId() != uid)
        return;
    // An online change is a remove and then an add: only one who is still
    // gone when the event loop turns has left.
    m_popupLeaving = uid;
    QMetaObject::invokeMethod(
        this,
        [this, uid] {
            if (m_popupLeaving != uid)
                return;
            m_popupLeaving = 0;
            if (m_moreSetting && m_moreSetting->personId() == uid && getPerson(uid).uid == 0)
                m_moreSetting->hide();
        },
        Qt::QueuedConnection);
}

void RosterWidgetNew::popupFollowReload()
{
    // A reload is a leave of everyone it drops and a return of everyone it
    // keeps: the pop-up shows its member as reloaded, or goes with him.
    if (!m_moreSetting || !m_moreSetting->isVisible())
        return;
    if (!refillPopup())
        popupMemberRemoved(m_moreSetting->personId());
}

void RosterWidgetNew::updateMoreSettingWidgetPos(QPoint globalPos, QRect clickItemRect)
{
    if (!m_moreSetting)
        return;
    std::optional<QRect> screenGeometry;
    if (const QScreen* screen = this->screen())
        screenGeometry = screen->geometry();
    m_moreSetting->move(PopupPlacement::position(globalPos, clickItemRect.width(),
                                                 m_moreSetting->size(), screenGeometry, m_scale));
}

void RosterWidgetNew::clickItemonMoreSetting(qulonglong personID, MoreSettingType type)
{
    // The pop-up may still show an offer that his record, as it stands now,
    // no longer makes.
    if (!choiceActs(personID, type)) {
        refillPopup();
        return;
    }
    switch (type) {
    case MoreSettingMic:
        emit micChanged(personID);
        break;
    case MoreSettingPrivateChat:
        // The pop-up's input grab would fight the dialogs these open.
        if (m_moreSetting)
            m_moreSetting->hide();
        emit startPrivateChat(personID);
        close();
        break;
    case MoreSettingChat:
        emit chatChanged(personID);
        break;
    case MoreSettingKickout:
        if (m_moreSetting)
            m_moreSetting->hide();
        emit kickout(personID);
        break;
    default:
        break;
    }
}

QStringList RosterWidgetNew::deviceIconPaths(int device, int secondDevice)
{
    static const char* const names[] = {"windows", "iphone", "ipad", "andoid",
                                        "andoidPad", "macOS", "windows"};
    const auto path = [](int value, const char* suffix) {
        if (value < 0 || value >= int(std::size(names)))
            return QString();
        return QStringLiteral(":/Images/rosterNew/more/device/%1%2.svg")
            .arg(QLatin1String(names[value]), QLatin1String(suffix));
    };
    QStringList paths;
    for (const QString& p : {path(device, ""), path(secondDevice, "1")}) {
        if (!p.isEmpty())
            paths << p;
    }
    return paths;
}

QPixmap RosterWidgetNew::avatarPixmap(const Person& person) const
{
    if (!person.avatar.isNull())
        return person.avatar;
    return m_avatars->get(person.uid, kPopupAvatarSize, devicePixelRatioF());
}

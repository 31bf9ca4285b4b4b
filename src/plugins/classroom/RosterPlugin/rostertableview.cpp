#include "rostertableview.h"

#include "model.h"
#include "rostercolumns.h"
#include "rosterdatarole.h"
#include "rosterheaderview.h"
#include "rosterperson.h"
#include "rostertracknames.h"

#include <QMouseEvent>

namespace {

constexpr int kMaxWidth = 832;
constexpr int kRowHeight = 44;

// Returns a copy, so the record stays usable while the emitted signals cause the model to change.
Roster::Person personAt(const QModelIndex& index)
{
    return qvariant_cast<Roster::Person>(index.data(PersonRole));
}

} // namespace

RosterTableView::RosterTableView(QWidget* parent, bool assTea)
    : RosterTableViewBase(parent), m_assTea(assTea)
{
    auto* header = new RosterHeaderView(Qt::Horizontal, this);
    header->setAssTea(assTea);
    header->setSectionsClickable(true);
    setHorizontalHeader(header);

    connect(header, &RosterHeaderView::mouseEntered, this, &RosterTableView::onHeaderMouseEntered);
    connect(header, &RosterHeaderView::trackHeaderClick, this, &RosterTableView::trackRosterToUse);
    connect(this, &QAbstractItemView::clicked, this, &RosterTableView::onCellClicked);
}

RosterTableView::~RosterTableView() = default;

// Call it once the model is set, since only sections that exist are sized. The table becomes as
// wide as the sum, up to kMaxWidth: 800 stays 800, 900 becomes 832.
void RosterTableView::setColumnWidths(QVector<int> widths)
{
    if (widths.isEmpty())
        return;
    const int sum = applyColumnWidths(widths, QHeaderView::Stretch, kRowHeight);
    resize(qMin(sum, kMaxWidth), height());
}

// Over an empty area indexAt gives an invalid index, which clears the hover. The index belongs to
// the view's own model, so with a proxy in between it must be mapped before it reaches the roster
// model.
void RosterTableView::mouseMoveEvent(QMouseEvent* e)
{
    QTableView::mouseMoveEvent(e);
    emit hoverIndexChanged(indexAt(e->pos()));
}

void RosterTableView::leaveEvent(QEvent* e)
{
    QTableView::leaveEvent(e);
    emit hoverIndexChanged(QModelIndex());
}

void RosterTableView::mousePressEvent(QMouseEvent* e)
{
    QTableView::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        emit pressIndexChanged(indexAt(e->pos()));
}

// The base class emits clicked from its own handler, so a click's action runs before the press
// highlight is cleared. Releasing any button clears it, though only the left one sets it.
void RosterTableView::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    emit pressIndexChanged(QModelIndex());
}

// The header is a child of the view, so moving onto it from a cell brings no leaveEvent, and the
// hover would stay on the last cell.
void RosterTableView::onHeaderMouseEntered()
{
    emit hoverIndexChanged(QModelIndex());
}

void RosterTableView::onCellClicked(const QModelIndex& index)
{
    if (m_assTea)
        onCoTeacherClicked(index);
    else
        onStudentClicked(index);
}

void RosterTableView::onCoTeacherClicked(const QModelIndex& index)
{
    if (!index.data(EnabledRole).toBool() || index.column() != CoTeacherColumn::Stage)
        return;
    const Roster::Person person = personAt(index);
    // An assistant moves only himself; without the client nobody may act.
    const QPointer<Model> client = Model::getInstance();
    if (!client)
        return;
    const bool mayAct = client->isTeacher(0)
        || (client->isTeacherAssistant(0) && Model::getLocalUserId() == person.uid);
    if (!mayAct)
        return;
    emit stageChanged(person.uid, !person.onStage);
    emit trackRosterToUse(RosterTrackName::kCoTeacherStage.toString());
}

void RosterTableView::onStudentClicked(const QModelIndex& index)
{
    if (!index.data(EnabledRole).toBool()) {
        // Say why private chat is off, unless a shared screen or an absent
        // student explains it already.
        if (index.column() == StudentColumn::PrivateChat && index.data(OnlineRole).toBool()
            && index.data(PrivateChatAvailableRole).toBool()
            && !index.data(ScreenSharingRole).toBool())
            emit showPrivateChatDisableTip();
        return;
    }
    const Roster::Person person = personAt(index);
    switch (index.column()) {
    case StudentColumn::Stage:
        emit stageChanged(person.uid, !person.onStage);
        emit trackRosterToUse(RosterTrackName::kStudentStage.toString());
        break;
    case StudentColumn::Auth:
        emit authChanged(person.uid, !person.authorized);
        emit trackRosterToUse(RosterTrackName::kStudentAuthorize.toString());
        break;
    case StudentColumn::Chat:
        emit canChatChanged(person.uid, !person.canChat);
        emit trackRosterToUse(RosterTrackName::kStudentChatBan.toString());
        break;
    case StudentColumn::Microphone:
        emit micChanged(person.uid, person.microphone == Roster::MicrophoneOff);
        emit trackRosterToUse(QStringLiteral("学生麦克风开关"));
        break;
    case StudentColumn::Award:
        award(person.uid, person.online);
        break;
    case StudentColumn::PrivateChat:
        emit startPrivateChat(person.uid);
        emit trackRosterToUse(QStringLiteral("私聊"));
        break;
    case StudentColumn::Kickout:
        emit kickout(person.uid);
        emit trackRosterToUse(QStringLiteral("移出学生"));
        break;
    default:
        break;
    }
}

void RosterTableView::award(quint64 uid, bool online)
{
    if (awardGuard().accept(uid))
        emit awardChanged(uid, true);
    emit trackRosterToUse(RosterTrackName::studentAward(online));
}

#include "rostertableview.h"

#include "model.h"
#include "rostercolumns.h"
#include "rosterdatarole.h"
#include "rosterheaderview.h"
#include "rosterperson.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QTimer>

#include <numeric>

namespace {

constexpr int kMaxWidth = 832;
constexpr int kRowHeight = 44;
// Two award clicks on one member closer than this are one award.
constexpr int kAwardGuardMs = 250;

Roster::Person personAt(const QModelIndex& index)
{
    return qvariant_cast<Roster::Person>(index.data(PersonRole));
}

} // namespace

RosterTableView::RosterTableView(QWidget* parent, bool assTea)
    : QTableView(parent), m_assTea(assTea), m_awardTimer(new QTimer(this))
{
    auto* header = new RosterHeaderView(Qt::Horizontal, this);
    header->setAssTea(assTea);
    header->setSectionsClickable(true);
    setHorizontalHeader(header);

    connect(header, &RosterHeaderView::mouseEntered, this, &RosterTableView::onHeaderMouseEntered);
    connect(header, &RosterHeaderView::trackHeaderClick, this, &RosterTableView::trackRosterToUse);
    connect(this, &QAbstractItemView::clicked, this, &RosterTableView::onCellClicked);

    // One timer for the guard: it closes for the full interval after the last
    // accepted award, whoever was awarded before.
    m_awardTimer->setSingleShot(true);
    m_awardTimer->setInterval(kAwardGuardMs);
    connect(m_awardTimer, &QTimer::timeout, this, &RosterTableView::reenableAward);
}

RosterTableView::~RosterTableView() = default;

void RosterTableView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    // Qt 5 lays out and repaints the whole table on every header change, and
    // the models announce one with each member's change. Nothing here follows
    // header data: the header has a fixed height, the sections fixed or
    // stretched widths, and the header repaints itself on its own.
    static const int relayout
        = QAbstractItemView::staticMetaObject.indexOfSlot("_q_headerDataChanged()");
    if (model && relayout >= 0) {
        disconnect(model, QMetaMethod::fromSignal(&QAbstractItemModel::headerDataChanged), this,
                   QAbstractItemView::staticMetaObject.method(relayout));
    }
    sortByColumn(0, Qt::AscendingOrder);
}

void RosterTableView::setColumnWidths(QVector<int> widths)
{
    if (widths.isEmpty())
        return;
    QHeaderView* header = horizontalHeader();
    // Only sections the model has: a resize mode for a missing one would
    // write outside the header's sections.
    for (int section = 0; section < widths.size() && section < header->count(); ++section) {
        header->setSectionResizeMode(section,
                                     section == 0 ? QHeaderView::Fixed : QHeaderView::Stretch);
        setColumnWidth(section, widths.at(section));
    }
    const int sum = std::accumulate(widths.cbegin(), widths.cend(), 0);
    resize(qMin(sum, kMaxWidth), height());
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void RosterTableView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QVector<int>& roles)
{
    // Qt 5 repaints the whole viewport for any change wider than one cell,
    // and the models announce a changed member as his whole row: passed on
    // cell by cell, only that row is repainted, and only while it is on
    // screen.
    if (topLeft.isValid() && bottomRight.isValid() && topLeft.row() == bottomRight.row()
        && topLeft.parent() == bottomRight.parent() && topLeft.column() < bottomRight.column()) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            const QModelIndex cell = topLeft.siblingAtColumn(column);
            QTableView::dataChanged(cell, cell, roles);
        }
        return;
    }
    QTableView::dataChanged(topLeft, bottomRight, roles);
}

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

void RosterTableView::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    emit pressIndexChanged(QModelIndex());
}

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
    emit trackRosterToUse(QStringLiteral("联席教师上下台"));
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
        emit trackRosterToUse(QStringLiteral("学生上下台"));
        break;
    case StudentColumn::Auth:
        emit authChanged(person.uid, !person.authorized);
        emit trackRosterToUse(QStringLiteral("学生授权"));
        break;
    case StudentColumn::Chat:
        emit canChatChanged(person.uid, !person.canChat);
        emit trackRosterToUse(QStringLiteral("学生禁言"));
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
    // A click on another member is always an award of its own.
    if (m_lastAwardUid != uid)
        m_awardEnabled = true;
    if (m_awardEnabled) {
        m_awardEnabled = false;
        m_lastAwardUid = uid;
        emit awardChanged(uid, true);
        m_awardTimer->start();
    }
    emit trackRosterToUse(online ? QStringLiteral("奖励在线学生") : QStringLiteral("奖励离线学生"));
}

void RosterTableView::reenableAward()
{
    m_awardEnabled = true;
}

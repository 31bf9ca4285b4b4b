#include "rostertableviewnew.h"

#include "balloontipinroom.h"
#include "controllertip.h"
#include "rosterdatarole.h"
#include "rostermodelnew.h"
#include "rosterperson.h"

#include <QMouseEvent>
#include <QtMath>

RosterTableViewNew::RosterTableViewNew(double scale, QWidget* parent)
    : RosterTableViewBase(parent), m_scale(scale)
{
    setStyleSheet(QStringLiteral("QTableView{background:transparent;border:none;}"));
    // The window shows one header above both tables; this one only keeps the
    // sort state.
    horizontalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractItemView::clicked, this, &RosterTableViewNew::onCellClicked);
}

RosterTableViewNew::~RosterTableViewNew() = default;

void RosterTableViewNew::setColumnWidths(QVector<int> widths)
{
    const int sum = applyColumnWidths(widths, QHeaderView::Fixed, int(72 * m_scale));
    resize(sum, height());
}

void RosterTableViewNew::sortByColumn(int column, Qt::SortOrder order)
{
    QTableView::sortByColumn(column, order);
}

void RosterTableViewNew::mouseReleaseEvent(QMouseEvent* e)
{
    // The click is reported from inside the release; it is hit-tested where
    // it was released.
    m_clickPos = e->pos();
    RosterTableViewBase::mouseReleaseEvent(e);
}

void RosterTableViewNew::onCellClicked(const QModelIndex& index)
{
    // Only a click on the icon counts, not one beside it in the cell.
    const QRect rect = visualRect(index);
    const int side = qFloor(36 * m_scale);
    const QRect icon(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    if (!icon.contains(m_clickPos))
        return;

    const Roster::Person r = qvariant_cast<Roster::Person>(index.data(PersonRole));
    const int column = index.column();
    // An absent member can still be awarded, nothing else; an absent
    // student is told why.
    if (!r.online && column != RosterModelNew::AwardColumn) {
        if ((column == RosterModelNew::StageColumn || column == RosterModelNew::AuthColumn)
            && r.identity == Roster::IdentityStudent)
            showOfflineTip(viewport()->mapToGlobal(rect.center()));
        return;
    }

    // A group leader cannot be moved on stage or authorised; a local user
    // with a group leader's limited authority neither awards nor opens the
    // member's settings.
    const bool mayMoveOrAuthorise = r.sameGroup && r.identity != Roster::IdentityLeader
        && r.manageState != Roster::AuthorityNone;
    switch (column) {
    case RosterModelNew::AwardColumn:
        awardGuard().noteClick(r.uid);
        if (!r.sameGroup || r.manageState != Roster::AuthorityFull)
            return;
        if (awardGuard().accept(r.uid))
            emit awardChanged(r.uid, true);
        break;
    case RosterModelNew::StageColumn:
        if (mayMoveOrAuthorise)
            emit stageChanged(r.uid, !r.onStage);
        break;
    case RosterModelNew::AuthColumn:
        if (mayMoveOrAuthorise)
            emit authChanged(r.uid, !r.authorized);
        break;
    case RosterModelNew::MoreColumn:
        if (r.sameGroup && r.manageState != Roster::AuthorityGroup)
            emit moreSetting(index);
        break;
    default:
        break;
    }
}

void RosterTableViewNew::showOfflineTip(QPoint globalPos)
{
    // One tip at a time: a new click replaces it.
    delete m_offlineTip;
    BalloonTipInRoom* tip = makeControllerTip(QStringLiteral("#303030"), QStringLiteral("#606060"),
                                              m_scale, 3000, this);
    m_offlineTip = tip;
    tip->setText(qtTrId("ID_StudentOfflineCannotUse"), Qt::PlainText, false);
    // Centred on the clicked icon.
    tip->setPositionFunction([placed = QPointer<BalloonTipInRoom>(tip), globalPos] {
        if (placed)
            placed->move(globalPos - QPoint(placed->width() / 2, placed->height() / 2));
    });
    tip->show();
}

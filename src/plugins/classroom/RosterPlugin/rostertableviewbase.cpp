#include "rostertableviewbase.h"

#include "rostersortfilterproxybase.h"

#include <QMetaMethod>
#include <QScrollBar>

#include <numeric>

RosterTableViewBase::RosterTableViewBase(QWidget* parent) : QTableView(parent), m_awardGuard(this)
{ }

RosterTableViewBase::~RosterTableViewBase() = default;

void RosterTableViewBase::setModel(QAbstractItemModel* model)
{
    for (const QMetaObject::Connection& connection : m_modelConnections)
        disconnect(connection);
    m_modelConnections.clear();
    m_topMembers.clear();
    QTableView::setModel(model);
    // After the view's and its header's own handlers: the rows are laid out
    // anew when the view hears of the change.
    if (model) {
        m_modelConnections
            << connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
                       &RosterTableViewBase::membersAboutToMove)
            << connect(model, &QAbstractItemModel::layoutChanged, this,
                       &RosterTableViewBase::membersMoved);
    }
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

void RosterTableViewBase::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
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

void RosterTableViewBase::membersAboutToMove()
{
    m_topMembers.clear();
    const auto* proxy = qobject_cast<const RosterSortFilterProxyBase*>(model());
    // Only a table that scrolls itself; a new order or a search moves the
    // screen as a table does.
    if (!proxy || !proxy->followsMembers() || verticalScrollMode() != ScrollPerPixel
        || verticalScrollBar()->value() == 0)
        return;
    m_topMembers.remember(*this, 0, viewport()->height());
}

void RosterTableViewBase::membersMoved()
{
    const std::optional<int> shift = m_topMembers.shift(*this);
    m_topMembers.clear();
    if (!shift)
        return;
    // The scroll range for the rows there are now.
    updateGeometries();
    verticalScrollBar()->setValue(verticalScrollBar()->value() + *shift);
}

int RosterTableViewBase::applyColumnWidths(const QVector<int>& widths,
                                           QHeaderView::ResizeMode otherSections, int rowHeight)
{
    QHeaderView* header = horizontalHeader();
    // Only sections the model has: Qt's header asserts on, or writes beyond,
    // a section it does not have.
    for (int section = 0; section < widths.size() && section < header->count(); ++section) {
        header->setSectionResizeMode(section, section == 0 ? QHeaderView::Fixed : otherSections);
        setColumnWidth(section, widths.at(section));
    }
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return std::accumulate(widths.cbegin(), widths.cend(), 0);
}

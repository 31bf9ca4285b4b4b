#include "rosterwidgetnew.h"

#include "listextent.h"
#include "rostermodelnew.h"
#include "rostersortfilterproxymodelnew.h"
#include "rostertableviewnew.h"
#include "studentselectwidget.h"

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <iterator>
#include <optional>
#include <utility>

void RosterWidgetNew::setShowFilterType(int type)
{
    m_showFilterType = type;
    m_studentProxy->setFilterType(type);
    updateListHeights();
    updateNavigationBar();
    static const char* const names[] = {"全体学生", "在线学生", "离线学生"};
    if (type >= 0 && type < int(std::size(names)))
        emit trackSignal(QString::fromUtf8(names[type]));
}

void RosterWidgetNew::scheduleListHeights()
{
    scheduleRefresh(RefreshHeights);
}

void RosterWidgetNew::scheduleRefresh(int what)
{
    // A burst of joins or leaves costs one pass over the class, and one resize
    // of tables that walk all their rows on each, not one of each per member.
    m_pendingRefresh |= what;
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refreshQueued = false;
            const int pending = m_pendingRefresh;
            if (pending & RefreshHeights)
                updateListHeights();
            if (pending & RefreshCounts)
                updateStudentCounts();
            if (pending & RefreshLetters)
                updateNavigationBar();
        },
        Qt::QueuedConnection);
}

int RosterWidgetNew::reachableStudents() const
{
    return ListExtent::reachableStudents(m_showFilterType, m_studentModel->rowCount(QModelIndex()),
                                         m_studentModel->onlineCount());
}

void RosterWidgetNew::studentsAboutToMove()
{
    m_topStudents.clear();
    if (!m_studentProxy || !m_studentProxy->followsMembers() || !m_scrollArea || !m_studentTable
        || !m_listContent)
        return;
    // Where the screen's top lies in the students' table; above it, the
    // teachers are on top and stay there.
    const QWidget* rows = m_studentTable->viewport();
    const int top = m_scrollArea->verticalScrollBar()->value()
        - rows->mapTo(m_listContent, QPoint(0, 0)).y();
    if (top >= 0)
        m_topStudents.remember(*m_studentTable, top, m_scrollArea->viewport()->height());
}

void RosterWidgetNew::studentsMoved()
{
    if (!m_studentTable || !m_scrollArea)
        return;
    const std::optional<int> shift = m_topStudents.shift(*m_studentTable);
    m_topStudents.clear();
    if (!shift)
        return;
    // The list's new height first, for the scroll range to hold the place.
    updateListHeights();
    QScrollBar* bar = m_scrollArea->verticalScrollBar();
    bar->setValue(bar->value() + *shift);
}

void RosterWidgetNew::updateListHeights()
{
    m_pendingRefresh &= ~RefreshHeights;
    if (!m_teacherTable || !m_studentTable || !m_listContent || !m_teacherModel || !m_studentModel)
        return;
    const int teachers = m_teacherModel->rowCount(QModelIndex());
    const int students = reachableStudents();
    // Whole rows of the tables' own height: at a fractional scale n times
    // the design height leaves blank space growing with the class.
    for (const auto& [table, rows] :
         {std::pair(m_teacherTable.data(), teachers), std::pair(m_studentTable.data(), students)})
        table->setFixedHeight(
            ListExtent::tableHeight(rows, table->verticalHeader()->defaultSectionSize()));
    // The content ends where the students' last row does: as tall as its
    // layout stacks the labels, divider, filter and both tables.
    QLayout* layout = m_listContent->layout();
    layout->invalidate();
    m_listContent->setFixedHeight(ListExtent::contentHeight(layout->sizeHint().height(),
                                                            m_showFilterType, students, m_scale));
}

void RosterWidgetNew::updateStudentCounts()
{
    m_pendingRefresh &= ~RefreshCounts;
    if (!m_studentModel || !m_studentFilter)
        return;
    m_studentFilter->setAllCount(m_studentModel->rowCount(QModelIndex()));
    m_studentFilter->setOnlineCount(m_studentModel->onlineCount());
}

void RosterWidgetNew::updateShowEmptyWidget()
{
    if (!m_studentModel || !m_teacherModel || !m_studentProxy || !m_teacherProxy)
        return;
    if (m_emptyResult) {
        const int held = m_studentModel->rowCount(QModelIndex())
            + m_teacherModel->rowCount(QModelIndex());
        const int shown = m_studentProxy->rowCount() + m_teacherProxy->rowCount();
        m_emptyResult->setVisible(ListExtent::showsNotice(held, shown));
        if (m_emptyResult->isVisible())
            m_emptyResult->raise();
    }
    if (m_teacherLabel)
        m_teacherLabel->setVisible(m_teacherProxy->rowCount() > 0);
}

#include "rosterwidgetnew.h"

#include "letterjump.h"
#include "letterkey.h"
#include "navigationbar.h"
#include "rosterheaderviewnew.h"
#include "rostersortfilterproxymodelnew.h"
#include "rostertableviewnew.h"
#include "rostertracknames.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <iterator>

void RosterWidgetNew::sortChanged()
{
    const int section = m_header->sortIndicatorSection();
    const Qt::SortOrder order = m_header->sortIndicatorOrder();
    m_studentTable->sortByColumn(section, order);
    m_navigationVisible = section == 0;
    if (m_navigationBar) {
        m_navigationBar->setVisible(m_navigationVisible);
        m_navigationBar->raise();
    }
    static constexpr QStringView names[]
        = {RosterTrackName::kStudentNameSort, RosterTrackName::kStudentAwardSort,
           RosterTrackName::kStudentStageSort, RosterTrackName::kStudentAuthorizeSort};
    if (section >= 0 && section < int(std::size(names)))
        emit trackSignal(names[section].toString());
}

void RosterWidgetNew::updateNavigationBar()
{
    m_pendingRefresh &= ~RefreshLetters;
    if (!m_navigationBar || !m_studentProxy)
        return;
    // A class whose latin names keep a script of many letters would give a
    // key per syllable: the index keeps to the room it has, its cells
    // shrinking to a legible least before letters share a cell.
    const int room = navigationRoom().height();
    const int capacity = LetterJump::legibleCapacity(room, m_scale) - 1;
    const QList<QChar> keys = m_studentProxy->navigationLetters();
    m_shownKeys = LetterJump::shownKeys(keys, capacity);
    m_letterKeys = LetterJump::letterKeys(keys, m_shownKeys);
    m_navigationBar->setLetters(m_shownKeys, room);
    placeNavigationBar();
}

QRect RosterWidgetNew::navigationRoom() const
{
    // The list's side of the page: below the title bar, whose close button
    // the index must not cover, and above the bottom bar's divider while the
    // bar shows its buttons.
    if (!m_rosterPage)
        return {};
    if (QLayout* layout = m_rosterPage->layout())
        layout->activate();
    const int top = m_titleBar ? m_titleBar->geometry().bottom() + 1 : 0;
    int bottom = m_rosterPage->height();
    if (m_bottomBar && !m_bottomBar->isHidden())
        bottom = m_bottomDivider ? m_bottomDivider->y() : m_bottomBar->y();
    return QRect(0, top, m_rosterPage->width(), qMax(0, bottom - top));
}

void RosterWidgetNew::scheduleNavigationBar()
{
    // A hidden window catches up when it shows.
    if (m_navigationBar && isVisible())
        scheduleRefresh(RefreshLetters);
}

void RosterWidgetNew::placeNavigationBar()
{
    if (!m_navigationBar)
        return;
    const double s = m_scale;
    const QRect room = navigationRoom();
    m_navigationBar->move(int(width() - m_navigationBar->width() - 30 * s - 48 * s),
                          LetterJump::barTop(height(), m_navigationBar->height(), room.top(),
                                             room.top() + room.height()));
}

void RosterWidgetNew::jumpTo(QString str)
{
    emit trackSignal(QString::fromUtf8("定位"));
    if (str.isEmpty() || !m_scrollArea || !m_listContent || !m_studentTable || !m_studentProxy)
        return;
    QScrollBar* bar = m_scrollArea->verticalScrollBar();
    disconnect(bar, &QScrollBar::valueChanged, this, &RosterWidgetNew::updateNavigationCurrent);
    if (str == QLatin1String(LetterKey::kTeacher)) {
        bar->setValue(0);
    } else {
        const QChar key = str.at(0);
        // "#" also holds the letters the index had no room for.
        const QModelIndex index = key == QChar(LetterKey::kOther)
            ? m_studentProxy->firstIndexOutside(m_letterKeys)
            : m_studentProxy->firstIndexForLetter(key);
        // Without a row for the key the corner is the table's own top.
        const QPoint corner = m_studentTable->visualRect(index).topLeft();
        const qint64 y = m_studentTable->viewport()->mapTo(m_listContent, corner).y();
        bar->setValue(LetterJump::jumpValue(y, bar->minimum(), bar->maximum()));
    }
    connect(bar, &QScrollBar::valueChanged, this, &RosterWidgetNew::updateNavigationCurrent);
}

void RosterWidgetNew::updateNavigationCurrent(int value)
{
    if (!m_scrollArea || !m_listContent || !m_studentTable || !m_navigationBar)
        return;
    const int maximum = m_scrollArea->verticalScrollBar()->maximum();
    bool onStudent = false;
    QString latinName;
    if (maximum != 0) {
        // The bar's value is the content's offset: the row at the view's top edge.
        const QPoint inTable =
            m_studentTable->viewport()->mapFrom(m_listContent, QPoint(0, value));
        const QModelIndex index = m_studentTable->indexAt(QPoint(2, inTable.y()));
        onStudent = index.isValid();
        if (onStudent)
            latinName = qvariant_cast<Person>(index.data(PersonRole)).latinName;
    }
    const QString mark = LetterJump::markOf(maximum, value, onStudent, latinName, m_shownKeys);
    if (!mark.isNull())
        m_navigationBar->setCurrent(mark);
}

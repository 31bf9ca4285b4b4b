/*
 * Paints the co-teachers' icon cells, with a dash for members who are offline or, outside the main
 * classroom, in another group. isShown decides this from two answers kept for the current paint:
 * one for the class as a whole and one for the row last asked about. The name cell goes by the
 * person record through isAbsent instead.
 */
#include "rosteritemdelegate_asstea.h"

#include "model.h"
#include "rostercolumns.h"
#include "rosterdatarole.h"

#include <QStringList>

RosterItemDelegate_AssTea::RosterItemDelegate_AssTea(QObject* parent)
    : RosterItemDelegateBase(parent)
{ }

RosterItemDelegate_AssTea::~RosterItemDelegate_AssTea() = default;

bool RosterItemDelegate_AssTea::isAbsent(const Roster::Person& person) const
{
    return !person.online || !person.sameGroup;
}

bool RosterItemDelegate_AssTea::isShown(const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    if (!index.data(OnlineRole).toBool())
        return false;
    const quint64 paint = paintOf(option);
    const Class& now = m_class.get(paint, [] {
        const QPointer<Model> client = Model::getInstance();
        return client ? Class {client->inMasterClassoom(), Model::getLocalGroupId()} : Class {};
    });
    if (now.inMasterClassroom)
        return true;
    // The paint number is part of the key because a member may change group between paints. Paint
    // numbers start above 0, so the initial Row matches nothing. The later icon cells of a row
    // skip unpacking the person and asking the client.
    if (m_row.paint != paint || m_row.model != index.model() || m_row.row != index.row()) {
        // Without the client nobody is shown as present.
        const QPointer<Model> client = Model::getInstance();
        const quint64 uid = qvariant_cast<Roster::Person>(index.data(PersonRole)).uid;
        m_row = {paint, index.model(), index.row(),
                 client && client->getGroupId(uid) == now.localGroup};
    }
    return m_row.inLocalGroup;
}

void RosterItemDelegate_AssTea::paintIconCell(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    if (!isShown(option, index)) {
        drawDash(painter, option.rect);
        return;
    }
    const QString path = index.data(Qt::DecorationRole).toString();
    if (index.column() == CoTeacherColumn::Device && path.contains(QLatin1Char(';'))) {
        // Both clients, meeting at the middle of the cell.
        const QStringList parts = path.split(QLatin1Char(';'));
        if (parts.size() == 2) {
            // For two 16 by 16 icons in a cell centred on (50, 20), the first is drawn at (34, 12)
            // and the second at (50, 12).
            const QPoint centre = option.rect.center();
            const QSize first = iconSize(parts.at(0));
            const QSize second = iconSize(parts.at(1));
            drawIcon(painter, parts.at(0), centre - QPoint(first.width(), first.height() / 2),
                     first);
            drawIcon(painter, parts.at(1), centre - QPoint(0, second.height() / 2), second);
            return;
        }
    }
    drawCentred(painter, option.rect, path);
}

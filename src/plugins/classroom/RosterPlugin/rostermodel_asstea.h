#pragma once

#include "rostertablemodel.h"

// The co-teachers' page of the classic roster: five columns, and the one
// action of moving a member on or off the stage.
class RosterModel_AssTea final : public RosterTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterModel_AssTea)
public:
    explicit RosterModel_AssTea(QObject* parent = nullptr);
    ~RosterModel_AssTea() override;

private:
    bool isEnabled(const Member& member, int column) const override;
    const QString& decoration(const Member& member, const QModelIndex& index) const override;
    bool countsInHeader(const Person& person) const override;
    GrantRule grantRule(Model& client) const override;
    const QStringList& headerTitles() const override;
};

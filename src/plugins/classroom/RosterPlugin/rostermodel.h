#pragma once

#include "rostertablemodel.h"

// The students' page of the classic roster: eleven columns from the name to
// the device, and on which cells the local user may act.
class RosterModel final : public RosterTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterModel)
public:
    explicit RosterModel(QObject* parent = nullptr);
    ~RosterModel() override;

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void enableAward(bool enable);
    void enablePrivateChat(bool enable);
    void synScreenSharingState(bool isSharing);

protected:
    QVariant memberData(const Member& member, const QModelIndex& index, int role) const override;
    void storeField(int row, const Person& person, PersonDataRole changedRole) override;
    void hoverMoved(const QModelIndex& hoverIndex) override;

private:
    bool isEnabled(const Member& member, int column) const override;
    const QString& decoration(const Member& member, const QModelIndex& index) const override;
    bool countsInHeader(const Person& person) const override;
    GrantRule grantRule(Model& client) const override;
    const QStringList& headerTitles() const override;

    bool m_enableAward = true;
    bool m_enablePrivateChat = true;
    bool m_isScreenSharing = false;
    bool m_privateChatAvailable = false;
};

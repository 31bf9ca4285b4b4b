#pragma once

#include <QObject>

// Whether each client of a member has a usable camera and microphone.
class CommandEquipmentState final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CommandEquipmentState)
public:
    enum EquipmentType { Camera = 1, Microphone = 2 };

    CommandEquipmentState();
    ~CommandEquipmentState() override;

    bool equipmentEnabled(int type, quint64 uid, quint8 clientId) const;

signals:
    void equipmentStateChanged(quint64 uid);
};

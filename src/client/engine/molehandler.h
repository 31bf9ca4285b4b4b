#pragma once

#include <QByteArray>
#include <QObject>

#include <map>

// Packs one value as the payload of a synchronised switch; defined by the code
// that instantiates sendMoleValue.
template<typename T>
QByteArray packMoleValue(const T& value);

// One synchronised classroom value (a class-wide switch, or per-member values
// keyed by uid) shared by every client of the class.
class MoleHandler final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(MoleHandler)
public:
    enum Kind { Handsup, AuthorizeByStage, AutoHandupStage };

    explicit MoleHandler(Kind kind, QObject* parent = nullptr);
    ~MoleHandler() override;

    void sendMolePalette(quint64 key, quint64 target, const QByteArray& payload, bool persist,
                         int flags);
    QByteArray getData() const; // empty while unset

    template<typename T>
    void sendMoleValue(quint64 key, const T& value)
    {
        sendMolePalette(key, m_personal ? key : 0, packMoleValue(value), true, 0);
        m_keyStates[key] = 0;
    }

    Kind kind() const { return m_kind; }

signals:
    void moleResponse(QByteArray payload);
    void personalMoleResponse(const quint64& key, const QByteArray& payload, bool fromServer,
                              quint64 senderId);

private:
    friend class ClientSim;
    Kind m_kind;
    bool m_personal = false; // values addressed per key
    std::map<quint64, quint8> m_keyStates; // per key: 0 once sent, awaiting the echo
};

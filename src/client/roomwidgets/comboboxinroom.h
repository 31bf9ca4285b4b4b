#pragma once

#include <QComboBox>

// The classroom's themed combo box. Its two flags choose details of the
// client's theme; here they are only kept.
class ComboBoxInRoom final : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY(ComboBoxInRoom)
public:
    ComboBoxInRoom(QWidget* parent, bool styleFlag1, bool styleFlag2);
    ~ComboBoxInRoom() override;

    bool styleFlag1() const { return m_styleFlag1; }
    bool styleFlag2() const { return m_styleFlag2; }

private:
    const bool m_styleFlag1;
    const bool m_styleFlag2;
};

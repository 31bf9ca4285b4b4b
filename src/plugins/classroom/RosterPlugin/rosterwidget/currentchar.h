#pragma once

#include <QString>
#include <QWidget>

// The bubble beside the letter index that shows the key being picked, large,
// while the mouse button is down on the index.
class CurrentChar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(CurrentChar)
public:
    CurrentChar(double scale, QWidget* parent);
    ~CurrentChar() override;

    void setChar(const QString& text);
    QString currentChar() const { return m_char; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    double m_scale;
    QString m_char;
};

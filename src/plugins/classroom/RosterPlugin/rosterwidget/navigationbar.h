#pragma once

#include <QChar>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class CurrentChar;

// The letter index beside the controller roster's students: a teacher cell,
// then one cell per initial. Pressing or dragging over it picks a key, on
// which the window scrolls; the bubble shows the key while the button is down.
class NavigationBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(NavigationBar)
public:
    NavigationBar(double scale, QWidget* parent);
    ~NavigationBar() override;

    // The cells keep their design size while they fit in `room` pixels, else
    // they share it evenly.
    void setLetters(const QList<QChar>& letters, int room = QWIDGETSIZE_MAX);
    // Marks the key the list shows first; the user did not pick it, so
    // nothing is emitted.
    void setCurrent(const QString& key);

    QString current() const { return m_current; }
    QMap<QString, QRect> cells() const { return m_cells; }

signals:
    void selectType(QString key);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void adjustHeight(int room);
    void selectAt(const QPoint& pos);

    double m_scale;
    QString m_current;
    QMap<QString, QRect> m_cells;
    QPointer<CurrentChar> m_bubble;
    bool m_pressed = false;
};

/*
 * Declares the stage widget, which keeps a snapshot of the tiles between timer ticks and paints
 * from it.
 */
#pragma once

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <QWidget>

class SimClassroomWindow;

// The classroom's stage as the class sees it: one tile per member on stage,
// hidden with region A.
class StageArea final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(StageArea)
public:
    StageArea(SimClassroomWindow* classroom, QWidget* parent);
    ~StageArea() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What one tile shows, copied out of the class state so that two snapshots can be compared.
    struct Tile
    {
        quint64 uid = 0;
        QString name;
        bool teacher = false;
        bool mic = false;
        bool camera = false;
        // A new field that affects painting must be compared here too, or refresh() will miss its
        // changes.
        bool operator==(const Tile& o) const
        {
            return uid == o.uid && name == o.name && teacher == o.teacher && mic == o.mic
                && camera == o.camera;
        }
    };
    void refresh();
    QPixmap avatar(quint64 uid);

    // Becomes null by itself when the window is destroyed.
    QPointer<SimClassroomWindow> m_classroom;
    QVector<Tile> m_tiles;
    bool m_shown = true;
    QHash<quint64, QPixmap> m_avatars;
    QTimer m_timer;
};

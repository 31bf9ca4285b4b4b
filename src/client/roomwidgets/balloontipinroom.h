#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;

// A small frameless tip window. Shown, it places itself (through the position
// function when one is set) within the screen and, unless auto-hide is off,
// hides after its show time and deletes itself; keep it in a QPointer.
class BalloonTipInRoom final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(BalloonTipInRoom)
public:
    explicit BalloonTipInRoom(QWidget* parent);
    BalloonTipInRoom(const QString& background, const QString& textColor, QWidget* parent);
    ~BalloonTipInRoom() override;

    void setText(const QString& text, Qt::TextFormat format, bool wordWrap);
    void setTopmost();
    void disableAutoHide();
    void setPositionFunction(std::function<void()> position);
    void setTextStyleSheet(const QString& styleSheet);
    void setShowTime(int ms);

    QString text() const;
    Qt::TextFormat textFormat() const;
    bool wordWrap() const;
    bool isTopmost() const { return m_topmost; }
    bool autoHide() const { return m_autoHide; }
    bool hasPositionFunction() const { return bool(m_position); }
    QString textStyleSheet() const;
    int showTime() const { return m_showTime; }
    QString background() const { return m_background; }
    QString textColor() const { return m_textColor; }
    QLabel* label() const { return m_label; }

    void setVisible(bool visible) override;

private:
    void build();
    void placeDefault();
    void keepOnScreen();
    void onShowTimeOver();

    const QString m_background;
    const QString m_textColor;
    QLabel* m_label = nullptr;
    QTimer m_hideTimer;
    std::function<void()> m_position;
    int m_showTime = 3000;
    bool m_autoHide = true;
    bool m_topmost = false;
};

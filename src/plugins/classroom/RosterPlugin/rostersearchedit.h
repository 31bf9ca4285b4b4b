#pragma once

#include "zeqbaselineedit.h"

#include <QIcon>
#include <QSize>
#include <QString>

class QToolButton;

// The roster's search field: an SVG icon at its left, a clear button at its
// right shown only while there is text, and focus signals with which the
// window widens and narrows it.
class RosterSearchEdit final : public ZeqBaseLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterSearchEdit)
public:
    explicit RosterSearchEdit(QWidget* parent = nullptr);
    ~RosterSearchEdit() override;

    void setIcon(QString path, QSize size);
    void setIconLeft(int x);
    void setClearButtonSize(int w, int h);
    void setPlaceholder(QString text);

signals:
    void focusIn();
    void focusOut();

public slots:
    void clear();

protected slots:
    void updateClearButtonStatus();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void init();
    bool hasIcon() const { return !m_icon.isNull(); }
    void updateTextMargins();
    int iconMargin() const;

    QIcon m_icon;
    QString m_iconPath;
    QSize m_iconSize;
    QToolButton* m_clearButton = nullptr;
    int m_iconLeft = -1;
    QString m_placeholder;
};

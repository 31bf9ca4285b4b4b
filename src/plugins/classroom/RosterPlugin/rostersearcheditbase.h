#pragma once

#include "zeqbaselineedit.h"

#include <QIcon>
#include <QMargins>
#include <QSize>
#include <QString>

class QToolButton;

// A roster search field: an SVG icon at its left, a clear button at its
// right shown only while there is text, and the placeholder back whenever
// the field is left empty. The roster windows' fields differ only in their
// margins, where an unplaced icon sits and what focus does to them.
class RosterSearchEditBase : public ZeqBaseLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterSearchEditBase)
public:
    ~RosterSearchEditBase() override;

    void setIcon(QString path, QSize size);
    void setIconLeft(int x);
    void setClearButtonSize(int w, int h);
    void setPlaceholder(QString text);

public slots:
    void clear();

protected slots:
    void updateClearButtonStatus();

protected:
    // iconTextMargins: the text's margins beside the icon and the button;
    // unsetIconLeft: the icon's x while none below 1 is set.
    RosterSearchEditBase(QMargins iconTextMargins, int unsetIconLeft, QWidget* parent);

    // Run between the shared focus handling and QLineEdit's own.
    virtual void onFocusIn() { }
    virtual void onFocusOut() { }

    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void init();
    bool hasIcon() const { return !m_icon.isNull(); }
    void updateTextMargins();
    int iconMargin() const;

    const QMargins m_iconTextMargins;
    const int m_unsetIconLeft;
    QIcon m_icon;
    QString m_iconPath;
    QSize m_iconSize;
    QToolButton* m_clearButton = nullptr;
    int m_iconLeft = -1;
    QString m_placeholder;
};

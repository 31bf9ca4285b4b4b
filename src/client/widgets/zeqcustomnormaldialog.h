#pragma once

#include "icustomedtitlebar.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QVBoxLayout;

// The client's framed dialog: its own title bar above a centre area that the
// caller fills.
class ZeqCustomNormalDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeqCustomNormalDialog)
public:
    enum Type { Standard = 0, Message = 1, Content = 2 };
    Q_ENUM(Type)

    explicit ZeqCustomNormalDialog(Type type, QWidget* parent = nullptr, Qt::WindowFlags flags = {},
                                   ICustomedTitleBar* titleBar = nullptr, bool withShadow = false);
    ~ZeqCustomNormalDialog() override;

    // With takeOwnership false the widget is handed back (unparented) when it
    // is replaced or the dialog goes.
    void setCenterWidget(QWidget* widget, bool takeOwnership);
    QWidget* centerWidget() const { return m_centerWidget; }
    bool ownsCenterWidget() const { return m_ownsCenterWidget; }

    void setTitleVisible(bool visible);
    bool isTitleVisible() const { return m_titleVisible; }
    void setTitleText(const QString& text);
    QString titleText() const { return m_titleText; }

    Type type() const { return m_type; }
    ICustomedTitleBar* customTitleBar() const { return m_customTitleBar; }
    bool withShadow() const { return m_withShadow; }

    // Runs the harness's exec hook when one is set, else the modal loop.
    int exec() override;

private:
    void releaseCenterWidget();

    const Type m_type;
    ICustomedTitleBar* const m_customTitleBar;
    const bool m_withShadow;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_titleBar = nullptr;
    QLabel* m_titleLabel = nullptr;
    QPointer<QWidget> m_centerWidget;
    bool m_ownsCenterWidget = false;
    bool m_titleVisible = true;
    QString m_titleText;
};

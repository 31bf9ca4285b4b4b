/*
 * Builds a frameless modal dialog from a title bar and one replaceable centre widget, and runs it
 * either through the harness's hook or Qt's modal loop. Replacing the centre widget and destroying
 * the dialog share one release path, which deletes the widget or hands it back according to the
 * ownership flag. The title bar doubles as the drag handle.
 */
#include "zeqcustomnormaldialog.h"

#include "commandlog.h"
#include "qmovehandler.h"
#include "simwidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ZeqCustomNormalDialog::ZeqCustomNormalDialog(Type type, QWidget* parent, Qt::WindowFlags flags,
                                             ICustomedTitleBar* titleBar, bool withShadow)
    : QDialog(parent, flags), m_type(type), m_customTitleBar(titleBar), m_withShadow(withShadow)
{
    // The dialog draws its own title bar.
    setWindowFlag(Qt::FramelessWindowHint);
    setModal(true);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("customDialogTitleBar"));
    m_titleBar->setFixedHeight(28);
    auto* titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setContentsMargins(12, 0, 6, 0);
    m_titleLabel = new QLabel(m_titleBar);
    m_titleLabel->setTextFormat(Qt::PlainText);
    titleLayout->addWidget(m_titleLabel, 1);
    auto* close = new QPushButton(QStringLiteral("\u00D7"), m_titleBar);
    close->setObjectName(QStringLiteral("customDialogClose"));
    close->setFlat(true);
    close->setFixedSize(22, 22);
    close->setFocusPolicy(Qt::NoFocus);
    titleLayout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    m_layout->addWidget(m_titleBar);

    // Not stored: the handler is a child of the dialog and is deleted with it.
    new QMoveHandler(this, {m_titleBar}, true);
}

ZeqCustomNormalDialog::~ZeqCustomNormalDialog()
{
    // Must happen before the base destructor, which deletes all children and would take a widget
    // the caller still owns.
    releaseCenterWidget();
}

void ZeqCustomNormalDialog::setCenterWidget(QWidget* widget, bool takeOwnership)
{
    // Releasing first would delete or unparent the very widget being set, so only its ownership
    // changes.
    if (widget == m_centerWidget) {
        m_ownsCenterWidget = takeOwnership;
        return;
    }
    releaseCenterWidget();
    m_centerWidget = widget;
    m_ownsCenterWidget = takeOwnership;
    if (widget)
        m_layout->addWidget(widget, 1);
}

void ZeqCustomNormalDialog::releaseCenterWidget()
{
    // The pointer is also null when the widget was destroyed elsewhere, and then nothing is left
    // to release.
    if (!m_centerWidget)
        return;
    m_layout->removeWidget(m_centerWidget);
    if (m_ownsCenterWidget) {
        delete m_centerWidget.data();
    } else {
        m_centerWidget->hide();
        // Without a parent the widget outlives the dialog and is the caller's to delete.
        m_centerWidget->setParent(nullptr);
    }
    m_centerWidget = nullptr;
}

void ZeqCustomNormalDialog::setTitleVisible(bool visible)
{
    m_titleVisible = visible;
    m_titleBar->setVisible(visible);
}

void ZeqCustomNormalDialog::setTitleText(const QString& text)
{
    m_titleText = text;
    m_titleLabel->setText(text);
    setWindowTitle(text);
}

int ZeqCustomNormalDialog::exec()
{
    SimWidgets::countDialogExec();
    // A copy, so the function stays alive while it runs even if it sets another hook.
    const SimWidgets::DialogExecHook hook = SimWidgets::dialogExecHook();
    CommandLog::instance().append(QStringLiteral("ZeqCustomNormalDialog::exec"),
                                  {m_titleText, static_cast<int>(m_type), bool(hook)});
    if (!hook)
        return QDialog::exec();

    // What QDialog::exec() does around its loop, with the hook in its place.
    const bool deleteOnClose = testAttribute(Qt::WA_DeleteOnClose);
    // Closing inside the hook must not delete the dialog, since its state is still used below; the
    // deletion is done by hand at the end.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPointer<ZeqCustomNormalDialog> guard(this);
    show();
    const int result = hook(this);
    // The hook may have destroyed the dialog. No member may be touched then, and the hook's own
    // result is dropped.
    if (!guard)
        return QDialog::Rejected;
    // A dialog still open is closed with done(), which emits finished(). One the hook already
    // closed has emitted its signals, so only the stored result is replaced.
    if (isVisible())
        done(result);
    else
        setResult(result);
    // Requires a dialog created with new; from here on only the local result may be used.
    if (deleteOnClose)
        delete this;
    return result;
}

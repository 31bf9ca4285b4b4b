#include "rosterteacherwidget.h"
#include "rosterteacherwidget_p.h"

#include "avatarlabel.h"
#include "balloontipinroom.h"
#include "commandusersettings.h"
#include "model.h"
#include "rosterclient.h"
#include "teachernamefit.h"

#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QtGlobal>

namespace {

constexpr int kNameTipMs = 2000;
constexpr int kNameTipAbove = 42;
constexpr int kNameTipMaxWidth = 416;

} // namespace

void RosterTeacherWidget::initTeacherLook()
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return;
    const quint64 teacher = model->getTeacherId();
    m_avatar->updateAvatar(teacher, TeacherBar::kAvatarSize);
    setPresent(model->isOnline(teacher) && model->getGroupId(teacher) == Model::getLocalGroupId());
}

void RosterTeacherWidget::setPresent(bool present)
{
    m_handMask->setVisible(!present);
    const QString style = present ? QStringLiteral(" QLabel { font-size: 14px; color: #C3C3C3; }")
                                  : QStringLiteral(" QLabel { font-size: 14px; color: #808080; }");
    m_colonLabel->setStyleSheet(style);
    m_nameLabel->setStyleSheet(style);
}

void RosterTeacherWidget::setTeacher(Roster::Person teacher)
{
    setTeacherName(teacher.name);
    m_avatar->updateAvatar(teacher.uid, TeacherBar::kAvatarSize);
    setPresent(teacher.online && teacher.sameGroup);
    m_teacher = std::move(teacher);
    // A teacher who joins late shows at once.
    showTeachername();
}

void RosterTeacherWidget::setTeacherName(const QString& name)
{
    m_teacherName = name;
}

// Fits the name into the room its label got once the bar was laid out; the
// label never gets less than the name's first character and the ellipsis.
void RosterTeacherWidget::showTeachername()
{
    m_nameLabel->ensurePolished();
    m_colonLabel->ensurePolished();
    const QFontMetrics metrics(m_nameLabel->font());
    const TeacherNameFit::Widths name = TeacherNameFit::Widths::of(m_teacherName, metrics);
    const int gap = m_nameLabel->contentsMargins().left() + m_nameLabel->contentsMargins().right();
    if (m_nameLabel->minimumWidth() != name.least + gap)
        m_nameLabel->setMinimumWidth(name.least + gap);
    if (!isVisible()) {
        // Nothing to fit into yet; the label's first layout fits it.
        m_nameElided = false;
        TeacherBar::setShown(m_colonLabel, true);
        m_nameLabel->setText(m_teacherName);
        return;
    }
    // The caption and the name share what the panel leaves; with the
    // caption shown, it takes its own width of it.
    const int colonWidth = m_colonLabel->sizeHint().width();
    // A bar narrower than its parts need squeezes them all, the panel's too:
    // what it lacks is not the name's to take.
    const int lacking = qMax(0, layout()->minimumSize().width() - width());
    const int shared = m_nameLabel->contentsRect().width()
        + (m_colonLabel->isHidden() ? 0 : colonWidth) - lacking;
    const TeacherNameFit fit = TeacherNameFit::of(name, shared, colonWidth);
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info()
        << "**RosterTeacherWidget namelabelWidth=" << fit.room
        << "namwNeedshowWidth= " << name.whole;
    m_nameElided = fit.elided;
    TeacherBar::setShown(m_colonLabel, fit.caption);
    m_nameLabel->setText(fit.text(m_teacherName, metrics));
    m_nameLabel->repaint();
}

void RosterTeacherWidget::showNameTip(bool show)
{
    if (!m_nameElided)
        return;
    if (!m_nameTip) {
        m_nameTip = new BalloonTipInRoom(this);
        // Added to the tip's own look, which it keeps.
        m_nameTip->setStyleSheet(m_nameTip->styleSheet()
                                 + QStringLiteral("QLabel { background:transparent ;}"));
        m_nameTip->setMaximumWidth(kNameTipMaxWidth);
        m_nameTip->setTopmost();
        m_nameTip->disableAutoHide();
    }
    if (!m_tipTimer) {
        m_tipTimer = new QTimer(this);
        m_tipTimer->setSingleShot(true);
        connect(m_tipTimer, &QTimer::timeout, this, &RosterTeacherWidget::onNameTipTimeout);
    }
    m_nameTip->setText(m_colonLabel->text() + m_teacherName, Qt::PlainText, false);
    m_tipTimer->stop();
    m_nameTip->setPositionFunction([this] { nameTipPosition(); });
    m_nameTip->setVisible(show);
    m_tipTimer->start(kNameTipMs);
}

void RosterTeacherWidget::nameTipPosition()
{
    if (!m_nameTip)
        return;
    const QPoint topLeft = m_avatar->parentWidget()->mapToGlobal(m_avatar->geometry().topLeft());
    m_nameTip->move(topLeft - QPoint(0, kNameTipAbove));
}

void RosterTeacherWidget::onNameTipTimeout()
{
    if (m_nameTip)
        m_nameTip->hide();
}

bool RosterTeacherWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_turnPlayWidget) {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && isVisible())
            showTeachername();
        return QWidget::eventFilter(watched, event);
    }
    if (watched != m_nameLabel && watched != m_colonLabel && watched != m_avatar)
        return QWidget::eventFilter(watched, event);
    if (watched == m_nameLabel && event->type() == QEvent::Resize) {
        showTeachername();
        return QWidget::eventFilter(watched, event);
    }

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragArmed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        break;
    case QEvent::MouseButtonRelease:
        m_dragArmed = false;
        showNameTip(true);
        break;
    case QEvent::MouseMove: {
        // Dragging the teacher, while region A is hidden, drags the local
        // user onto the stage: asked once per press of the left button.
        const bool leftHeld = static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton;
        const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings();
        if (m_dragArmed && leftHeld && settings && !regionAShown() && hasAbility()) {
            m_dragArmed = false;
            settings->dragToStage(Model::getLocalUserId(), false);
        }
        break;
    }
    case QEvent::Enter:
        showNameTip(true);
        break;
    case QEvent::Leave:
        showNameTip(false);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

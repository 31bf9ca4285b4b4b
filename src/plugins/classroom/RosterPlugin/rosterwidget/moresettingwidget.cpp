/*
 * Builds a translucent pop-up of fixed width from a header, a column of action rows and a remove
 * section, and reports clicks through one signal. addItem creates the rows and files them by type
 * in m_items, where the item setters look them up. Clicks go through a small handler per action,
 * which emits clickItem with the stored person id, so the id has to be set before the pop-up is
 * used. The height is fixed by adjustHeight, so a change of visibility must go through the setters
 * here, which recompute it.
 */
#include "moresettingwidget.h"

#include "controlcenterbackground.h"
#include "personwidget.h"
#include "settingitembutton.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetricsF>
#include <QPushButton>
#include <QtMath>

namespace {

QStringList moreIcons(std::initializer_list<const char*> names)
{
    // The order of the names is kept, because the callers pick the icons by position.
    QStringList paths;
    for (const char* name : names)
        paths << QStringLiteral(":/Images/rosterNew/more/") + QLatin1String(name);
    return paths;
}

} // namespace

MoreSettingWidget::MoreSettingWidget(double scale, QWidget* parent)
    : QWidget(parent)
    , m_scale(scale)
{
    // Qt::Popup makes Qt close the window on a click outside it, so no code here handles that.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(0, 0, 0, 0);
    new ControlCenterBackground(this, scale, nullptr, false, true, QMargins(24, 24, 24, 24), true);
    const int width = int(264 * scale);
    setFixedWidth(width);

    m_personWidget = new PersonWidget(scale, this);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(int(32 * scale), int(48 * scale), int(32 * scale),
                                     int(37 * scale));
    m_mainLayout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addSpacing(int(8 * scale));
    header->addWidget(m_personWidget);
    m_mainLayout->addLayout(header);
    m_mainLayout->addSpacing(int(11 * scale));

    addItem(MoreSettingMic, "ID_Mute",
            moreIcons({"mic_open.svg", "mic_mute.svg", "mic_open_disable.svg",
                       "mic_mute_disable.svg"}),
            &MoreSettingWidget::onMuteItemClicked);
    // Display only: checked means the camera is on.
    addItem(MoreSettingCamera, "ID_VideoSetting",
            moreIcons({"camera_close_disable.svg", "camera_open_disable.svg",
                       "camera_close_disable.svg", "camera_open_disable.svg"}),
            &MoreSettingWidget::onVideoItemClicked);
    addItem(MoreSettingPrivateChat, "ID_PrivateChat",
            moreIcons({"privateChat.svg", "privateChat.svg", "privateChat_disable.svg",
                       "privateChat_disable.svg"}),
            &MoreSettingWidget::onPrivateChatItemClicked);
    addItem(MoreSettingChat, "ID_ChatNotSpeaker",
            moreIcons({"chat.svg", "chat_close.svg", "chat_disable.svg", "chat_close_disable.svg"}),
            &MoreSettingWidget::onChatItemClicked);
    m_mainLayout->addSpacing(int(10 * scale));

    m_kickoutSection = new QWidget(this);
    // At scale 1 the width is 264 - 16 - 48 = 200, the pop-up less its two 32 px margins. The
    // height of 56 is the 1 px line, the 9 px gap and the 46 px button; change them together.
    m_kickoutSection->setFixedSize(int(width - 16 * scale - 48 * scale), int(55 * scale + 1));
    m_kickoutSection->setStyleSheet(QStringLiteral("QWidget{background:transparent;border:none;}"));
    auto* section = new QVBoxLayout(m_kickoutSection);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(0);
    auto* separatorRow = new QHBoxLayout;
    separatorRow->setContentsMargins(int(16 * scale), 0, int(16 * scale), 0);
    auto* separator = new QWidget(m_kickoutSection);
    // At scale 1 this is 264 - 96 = 168, the section's 200 less the two 16 px margins of the row.
    separator->setFixedSize(int(width - 48 * scale - 48 * scale), 1);
    separator->setStyleSheet(QStringLiteral("QWidget{background:#2E2E2E;border:none;}"));
    separatorRow->addWidget(separator);
    section->addLayout(separatorRow);
    section->addSpacing(int(9 * scale));

    m_kickoutButton = new QPushButton(m_kickoutSection);
    m_kickoutButton->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent;padding:0px;border:none;font-size:%1px;"
                       "color:#F33B1F;}QPushButton:hover{background:#1ABBBBBB;border-radius:%2px;}")
            .arg(qFloor(18 * scale))
            .arg(qFloor(8 * scale)));
    m_kickoutButton->setFixedHeight(int(46 * scale));
    // The text is measured at the same pixel size that the style sheet sets, so that the ellipsis
    // falls where the drawn text would outgrow the section.
    QFont font = QApplication::font();
    font.setPixelSize(qFloor(18 * scale));
    m_kickoutButton->setText(QFontMetricsF(font).elidedText(
        qtTrId("ID_RemoveClassroom"), Qt::ElideRight, m_kickoutSection->width()));
    connect(m_kickoutButton, &QPushButton::clicked, this, &MoreSettingWidget::onKickoutClicked);
    section->addWidget(m_kickoutButton);
    m_mainLayout->addWidget(m_kickoutSection);

    adjustHeight();
}

MoreSettingWidget::~MoreSettingWidget() = default;

void MoreSettingWidget::addItem(MoreSettingType type, const char* textId, const QStringList& icons,
                                void (MoreSettingWidget::*handler)())
{
    // Rows stack in the order of the calls, and icons must hold at least four paths because
    // positions 0 to 3 are read.
    auto* item = new SettingItemButton(m_scale, qtTrId(textId), this);
    item->setIcons(icons.at(0), icons.at(1), icons.at(2), icons.at(3));
    connect(item, &SettingItemButton::clickedButton, this, handler);
    m_mainLayout->addWidget(item);
    m_items.insert(type, item);
}

void MoreSettingWidget::setItemVisible(MoreSettingType type, bool visible)
{
    // value() gives a null pointer for a type that has no row and inserts nothing, so such a call
    // has no effect. The other item setters rely on the same lookup.
    if (SettingItemButton* item = m_items.value(type)) {
        item->setItemVisible(visible);
        // The window's height is fixed, so it would not follow the row's appearing or disappearing
        // by itself.
        adjustHeight();
    }
}

void MoreSettingWidget::setItemDisabled(MoreSettingType type, bool disabled)
{
    if (SettingItemButton* item = m_items.value(type))
        item->setItemDisabled(disabled);
}

void MoreSettingWidget::setItemChecked(MoreSettingType type, bool checked)
{
    if (SettingItemButton* item = m_items.value(type))
        item->setItemChecked(checked);
}

void MoreSettingWidget::setItemTip(MoreSettingType type, const QString& tip)
{
    if (SettingItemButton* item = m_items.value(type))
        item->setItemTip(tip);
}

void MoreSettingWidget::setMicIcons(bool hasMicrophone)
{
    SettingItemButton* const item = m_items.value(MoreSettingMic);
    if (!item)
        return;
    // Just the first and third icons depend on the microphone; the muted ones at the second and
    // fourth place are the same in both lists.
    const QStringList icons = hasMicrophone
        ? moreIcons({"mic_open.svg", "mic_mute.svg", "mic_open_disable.svg",
                     "mic_mute_disable.svg"})
        : moreIcons({"mic_close.svg", "mic_mute.svg", "mic_close_disable.svg",
                     "mic_mute_disable.svg"});
    item->setIcons(icons.at(0), icons.at(1), icons.at(2), icons.at(3));
}

void MoreSettingWidget::setPersonInfo(const QString& name, const QPixmap& avatar,
                                      const QStringList& deviceIcons)
{
    if (!m_personWidget)
        return;
    m_personWidget->setName(name);
    m_personWidget->setAvatar(avatar);
    m_personWidget->setIcons(deviceIcons);
}

void MoreSettingWidget::setKickoutVisible(bool visible)
{
    if (!m_kickoutSection)
        return;
    m_kickoutSection->setVisible(visible);
    adjustHeight();
}

void MoreSettingWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Measured again on showing, since a row or the header may have changed height without a call
    // to one of the visibility setters.
    adjustHeight();
}

// At scale 1, with all four rows hidden and the remove section shown, the sum is 96 + 44 for the
// header + 56 = 196.
void MoreSettingWidget::adjustHeight()
{
    // The margins and the gap under the header; the gap above the remove
    // button is left out of the sum.
    int height = int(96 * m_scale);
    if (m_personWidget)
        height += m_personWidget->height();
    for (const QPointer<SettingItemButton>& item : qAsConst(m_items)) {
        // isVisibleTo asks whether the row would show once the pop-up does. isVisible would be
        // false for every row while the pop-up is still hidden, and the height would come out too
        // small.
        if (item && item->isVisibleTo(this))
            height += item->height();
    }
    if (m_kickoutSection && m_kickoutSection->isVisibleTo(this))
        height += m_kickoutSection->height();
    setFixedHeight(height);
}

void MoreSettingWidget::onMuteItemClicked()
{
    // The id is read at the time of the click, so a pop-up refilled for another member reports
    // that member. It is 0 until setPersonId is called.
    emit clickItem(m_personId, MoreSettingMic);
}

void MoreSettingWidget::onVideoItemClicked()
{
    emit clickItem(m_personId, MoreSettingCamera);
}

void MoreSettingWidget::onPrivateChatItemClicked()
{
    emit clickItem(m_personId, MoreSettingPrivateChat);
}

void MoreSettingWidget::onChatItemClicked()
{
    emit clickItem(m_personId, MoreSettingChat);
}

void MoreSettingWidget::onKickoutClicked()
{
    // The remove button shares the rows' signal and differs by type, though it has no entry in
    // m_items.
    emit clickItem(m_personId, MoreSettingKickout);
}

#pragma once

#include "framelessmanager.h"
#include "zeqcolor.h"
#include "zeqgesture.h"
#include "zeqmessagebox.h"

#include <QLocale>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWindow>

#include <functional>
#include <optional>

class BalloonTipInRoom;
class QDialog;
class QWidget;

// The test harness of the stand-in widget, core-engine, base and touch
// libraries: scripted modal answers, what the widgets were asked to do, and
// the values the client's settings and theme answer. GUI thread only.
// Everything here returns to its default with SimResetHook::runAll().
class SimWidgets final
{
public:
    SimWidgets() = delete;

    // ---- Message boxes ------------------------------------------------------
    // The next ZeqMessageBox::exec() answers this at once, without a loop.
    // Without a queued answer the box is a real modal dialog.
    static void queueMessageBoxAnswer(ZeqMessageBox::StandardButton answer);
    static int queuedMessageBoxAnswers();
    struct MessageBoxRecord
    {
        QPointer<QWidget> parent;
        int theme = 0;
        QString title;
        QString text;
        ZeqMessageBox::StandardButtons buttons;
        ZeqMessageBox::StandardButton defaultButton = ZeqMessageBox::NoButton;
        int answer = 0; // what exec() returned
        bool scripted = false;
    };
    // Every box that ran exec(), in order.
    static QVector<MessageBoxRecord> messageBoxes();

    // ---- Dialogs --------------------------------------------------------------
    // ZeqCustomNormalDialog::exec() calls the hook (the dialog is shown meanwhile)
    // and returns what it returns; an empty function restores the modal loop.
    using DialogExecHook = std::function<int(QDialog*)>;
    static void setDialogExecHook(DialogExecHook hook);
    static bool hasDialogExecHook();
    static int dialogExecCount();

    // ---- Balloon tips ---------------------------------------------------------
    struct TipRecord
    {
        QPointer<BalloonTipInRoom> tip;
        QString text;
        int showTime = 0;
        bool autoHide = true;
        bool topmost = false;
        QRect geometry; // where it showed, after placing itself
    };
    // Every show of a tip, in order.
    static QVector<TipRecord> shownTips();
    // Tips that still exist, oldest first.
    static QVector<BalloonTipInRoom*> liveTips();

    // ---- Frameless windows, gestures, drops -------------------------------------
    struct FramelessRecord
    {
        QPointer<QWindow> window;
        FramelessManager::Options options;
    };
    // The registered windows that still exist; their hit tests may be called.
    static QVector<FramelessRecord> framelessWindows();
    // The options registered last for that window, if it was registered.
    static std::optional<FramelessManager::Options> framelessOptions(const QWindow* window);
    struct GestureGrab
    {
        QPointer<QWidget> widget;
        ZeqGesture::Type type = ZeqGesture::Pan;
        QPointer<QWidget> target;
    };
    static QVector<GestureGrab> gestureGrabs();

    // ---- Values the client answers ------------------------------------------------
    static void setTextColor(ZeqColor::ColorLevel level, const QColor& color);
    // Interface locale of the settings of that name (the roster asks the empty name).
    static void setUiLocale(const QLocale& locale, const QString& settingsName = QString());
    static void setTouchDeviceType(int type); // 1 mouse, 2 touch
    static void setLatinName(char32_t character, const QString& latin);

    // ---- Avatars ---------------------------------------------------------------------
    // What the avatar store knows of a member. The class simulation installs a
    // source; without one every member has a picture labelled with its id.
    struct AvatarInfo
    {
        bool known = false;
        QString name;
        bool hasAvatar = true;
    };
    using AvatarInfoSource = std::function<AvatarInfo(quint64 uid)>;
    // Wiring, not state: survives a reset.
    static void setAvatarInfoSource(AvatarInfoSource source);
    // Overrides the generated picture (a null pixmap: "no avatar").
    static void setAvatar(quint64 uid, const QPixmap& avatar);
    static void clearAvatarOverrides();
    static int avatarRequests(); // AvatarManager::getUserAvatar calls
    static int avatarRequests(quint64 uid);
    static int avatarGenerations(); // pictures drawn (cache misses)
    static int magicAvatarCalls(); // ImageOp::magicAvatarSvg calls
    static void resetAvatarCounters();

    // ---- Used by the stand-ins themselves ------------------------------------------
    static bool takeMessageBoxAnswer(ZeqMessageBox::StandardButton* answer);
    static void recordMessageBox(const MessageBoxRecord& record);
    static const DialogExecHook& dialogExecHook();
    static void countDialogExec();
    static void registerTip(BalloonTipInRoom* tip);
    static void recordTipShown(const TipRecord& record);
    static void recordFrameless(QWindow* window, const FramelessManager::Options& options);
    static void recordGestureGrab(const GestureGrab& grab);
    static AvatarInfo avatarInfo(quint64 uid);
    static bool avatarOverride(quint64 uid, QPixmap* avatar);
    static void countAvatarRequest(quint64 uid);
    static void countAvatarGeneration();
    static void countMagicAvatar();
};

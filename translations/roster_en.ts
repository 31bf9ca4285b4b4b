<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="ID_1v1NoSupportedGroup">
        <source>Breakout rooms are not available in a one-to-one class.</source>
        <translation>Breakout rooms are not available in a one-to-one class.</translation>
    </message>
    <message id="ID_ActionGroup_BreakoutRooms">
        <source>Breakout Rooms</source>
        <translation>Breakout Rooms</translation>
    </message>
    <message id="ID_AfterTimeStudentshowCamera">
        <source>After each interval, the next students' cameras are shown on stage.</source>
        <translation>After each interval, the next students' cameras are shown on stage.</translation>
    </message>
    <message id="ID_All_Back_To_Offstage">
        <source>All Off Stage</source>
        <translation>All Off Stage</translation>
    </message>
    <message id="ID_All_People2">
        <source>all</source>
        <translation>all</translation>
    </message>
    <message id="ID_Available_NonDisabled">
        <source>cams</source>
        <translation>cams</translation>
    </message>
    <message id="ID_Camera">
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message id="ID_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="ID_Cancle">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="ID_CarouselOrder">
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message id="ID_CarouselTime">
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message id="ID_ChatNotSpeaker">
        <source>Ban from Chat</source>
        <translation>Ban from Chat</translation>
    </message>
    <message id="ID_Confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="ID_GroupSetWidget_LastName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="ID_JustSee">
        <source>You can only view this setting.</source>
        <translation>You can only view this setting.</translation>
    </message>
    <message id="ID_lotteryWidget_AllStudents">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="ID_lotteryWidget_OnlineStudents">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="ID_Mute">
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message id="ID_Mute_microphone">
        <source>Mic</source>
        <translation>Mic</translation>
    </message>
    <message id="ID_Name_CoTeacher">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="ID_Name_StudentName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="ID_OffLine">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="ID_offLineStudent">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="ID_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="ID_OnStage">
        <source>On Stage</source>
        <translation>On Stage</translation>
    </message>
    <message id="ID_OutMessageBox_AfterReEnter">
        <source>until they may rejoin</source>
        <translation>until they may rejoin</translation>
    </message>
    <message id="ID_OutMessageBox_CanReEnterClassroomImmediately">
        <source>They may rejoin the class at once.</source>
        <translation>They may rejoin the class at once.</translation>
    </message>
    <message id="ID_OutMessageBox_minute" numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message id="ID_OutMessageBox_NotAllowedReEnter">
        <source>They may not rejoin this class.</source>
        <translation>They may not rejoin this class.</translation>
    </message>
    <message id="ID_OutMessageBox_RemoveClassroomOnlyOnce">
        <source>Removed this once; they may rejoin at once.</source>
        <translation>Removed this once; they may rejoin at once.</translation>
    </message>
    <message id="ID_PrivateChat">
        <source>Private Chat</source>
        <translation>Private Chat</translation>
    </message>
    <message id="ID_PrivateChat_1V0NotSupport">
        <source>Private chat is not available in this class.</source>
        <translation>Private chat is not available in this class.</translation>
    </message>
    <message id="ID_PrivateChat_CanNotStartWhenInDiscussing">
        <source>Private chat cannot start while breakout rooms are in discussion.</source>
        <translation>Private chat cannot start while breakout rooms are in discussion.</translation>
    </message>
    <message id="ID_PrivateChat_FirstTip">
        <source>A private chat is seen only by you and this member. Start it now?</source>
        <translation>A private chat is seen only by you and this member. Start it now?</translation>
    </message>
    <message id="ID_qhanduplist_OnStageWhenRaise">
        <source>Raised hand goes on stage</source>
        <translation>Raised hand goes on stage</translation>
    </message>
    <message id="ID_RandomCandidate">
        <source>Random Pick</source>
        <translation>Random Pick</translation>
    </message>
    <message id="ID_Recommend">
        <source>Recommended</source>
        <translation>Recommended</translation>
    </message>
    <message id="ID_Remove_RemoveOut">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="ID_RemoveClassroom">
        <source>Remove from Class</source>
        <translation>Remove from Class</translation>
    </message>
    <message id="ID_roster_Auth">
        <source>Authorize</source>
        <translation>Authorize</translation>
    </message>
    <message id="ID_roster_NoStudent">
        <source>No students yet</source>
        <translation>No students yet</translation>
    </message>
    <message id="ID_roster_NoTeacher">
        <source>No teachers yet</source>
        <translation>No teachers yet</translation>
    </message>
    <message id="ID_roster_PrivateChat">
        <source>Chat 1:1</source>
        <translation>Chat 1:1</translation>
    </message>
    <message id="ID_roster_Raise">
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message id="ID_roster_Reward">
        <source>Award</source>
        <translation>Award</translation>
    </message>
    <message id="ID_roster_Silence">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="ID_roster_Student">
        <source>Students (%1)</source>
        <translation>Students (%1)</translation>
    </message>
    <message id="ID_roster_SystemTip">
        <source>Remove from Class</source>
        <translation>Remove from Class</translation>
    </message>
    <message id="ID_roster_Teacher">
        <source>Co-teachers (%1)</source>
        <translation>Co-teachers (%1)</translation>
    </message>
    <message id="ID_roster_title">
        <source>Roster</source>
        <translation>Roster</translation>
    </message>
    <message id="ID_rostermodelAssTea_Device">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="ID_rostermodelAssTea_Device2">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="ID_RostermodelAssTea_microphone">
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message id="ID_rosterteacher_AssistantPermission">
        <source>Limit assistants</source>
        <translation>Limit assistants</translation>
    </message>
    <message id="ID_rosterteacher_AssistantPermissionTip">
        <source>Limited assistants cannot act on stage, microphones, awards or chat.</source>
        <translation>Limited assistants cannot act on stage, microphones, awards or chat.</translation>
    </message>
    <message id="ID_rosterteacher_AuthorizeAutomaticallyOnStage">
        <source>Authorize on Stage Entry</source>
        <translation>Authorize on Stage Entry</translation>
    </message>
    <message id="ID_rosterteacher_AuthorizeOnStage">
        <source>Authorize All on Stage</source>
        <translation>Authorize All on Stage</translation>
    </message>
    <message id="ID_rosterteacher_CancelAutomaticAuthorizationOnStage">
        <source>Stop Authorizing on Stage Entry</source>
        <translation>Stop Authorizing on Stage Entry</translation>
    </message>
    <message id="ID_rosterteacher_DeauthorizeAll">
        <source>Deauthorize All</source>
        <translation>Deauthorize All</translation>
    </message>
    <message id="ID_rosterteacher_DeauthorizeOnStage">
        <source>Deauthorize All on Stage</source>
        <translation>Deauthorize All on Stage</translation>
    </message>
    <message id="ID_rosterteacher_IntervalTip">
        <source>How many seconds each turn on stage lasts</source>
        <translation>How many seconds each turn on stage lasts</translation>
    </message>
    <message id="ID_rosterteacher_MoveAllStudentCamerasToBlackboard">
        <source>Move All Cameras to Board</source>
        <translation>Move All Cameras to Board</translation>
    </message>
    <message id="ID_rosterteacher_MuteAll">
        <source>Mute All</source>
        <translation>Mute All</translation>
    </message>
    <message id="ID_rosterteacher_OrderEvery">
        <source>every</source>
        <translation>every</translation>
    </message>
    <message id="ID_rosterteacher_OrderTip">
        <source>The order students come on stage in</source>
        <translation>The order students come on stage in</translation>
    </message>
    <message id="ID_rosterteacher_PermissionSetting">
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message id="ID_rosterteacher_random">
        <source>randomly</source>
        <translation>randomly</translation>
    </message>
    <message id="ID_rosterteacher_RangeTip">
        <source>Who takes part: all students, or only those with their camera on</source>
        <translation>Who takes part: all students, or only those with their camera on</translation>
    </message>
    <message id="ID_rosterteacher_ReplaceOnStage">
        <source>Replace Students on Stage</source>
        <translation>Replace Students on Stage</translation>
    </message>
    <message id="ID_rosterteacher_ResetVideo">
        <source>Reset Video Layout</source>
        <translation>Reset Video Layout</translation>
    </message>
    <message id="ID_rosterteacher_RewardOnStage">
        <source>Award All on Stage</source>
        <translation>Award All on Stage</translation>
    </message>
    <message id="ID_rosterteacher_sequence">
        <source>in turn</source>
        <translation>in turn</translation>
    </message>
    <message id="ID_rosterteacher_Shift">
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message id="ID_rosterteacher_ShiftTip">
        <source>Rotate students through the stage, a few at a time</source>
        <translation>Rotate students through the stage, a few at a time</translation>
    </message>
    <message id="ID_rosterteacher_StudentsIn">
        <source> </source>
        <translation> </translation>
    </message>
    <message id="ID_rosterteacher_UnmuteAll">
        <source>Unmute All</source>
        <translation>Unmute All</translation>
    </message>
    <message id="ID_Search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="ID_SearchName">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="ID_SearchUserNo">
        <source>No matching members</source>
        <translation>No matching members</translation>
    </message>
    <message id="ID_SeatingOrderContain">
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message id="ID_SeatingOrderEvery">
        <source>Rotate students on stage</source>
        <translation>Rotate students on stage</translation>
    </message>
    <message id="ID_seconds_once">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="ID_Settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="ID_StudentHandup_CameraAtEnd">
        <source>A student who raises a hand comes on stage while there is room.</source>
        <translation>A student who raises a hand comes on stage while there is room.</translation>
    </message>
    <message id="ID_StudentOfflineCannotUse">
        <source>This student is offline.</source>
        <translation>This student is offline.</translation>
    </message>
    <message id="ID_StudentOpenCamera">
        <source>Students with camera on</source>
        <translation>Students with camera on</translation>
    </message>
    <message id="ID_SystemTip">
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message id="ID_Teacher">
        <source>Teachers</source>
        <translation>Teachers</translation>
    </message>
    <message id="ID_TeacherAssistants">
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message id="ID_TeacherColon">
        <source>Teacher: </source>
        <translation>Teacher: </translation>
    </message>
    <message id="ID_TeacherMaster">
        <source>Teacher</source>
        <translation>Teacher</translation>
    </message>
    <message id="ID_UpstageSetting">
        <source>Stage</source>
        <translation>Stage</translation>
    </message>
    <message id="ID_VideoSetting">
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
</TS>
